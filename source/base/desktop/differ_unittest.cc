#include "base/desktop/differ.h"

#include <gtest/gtest.h>

#include <QList>

#include <cstring>
#include <random>
#include <vector>

#include "base/desktop/region.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "testing/qt_gtest_printers.h"

namespace base {
namespace {

// Two images of one size, with rows padded past the pixels so that reads beyond the row show; the
// current one's rows may lie further apart (a frame against the X server's copy of a wider root).
class ImagePair
{
public:
    ImagePair(const QSize& size, int padding_bytes = 0, int current_extra_padding = 0)
        : size_(size),
          stride_(size.width() * 4 + padding_bytes),
          current_stride_(stride_ + current_extra_padding),
          previous_(static_cast<size_t>(stride_) * size.height(), 0x11),
          current_(static_cast<size_t>(current_stride_) * size.height(), 0x11)
    {
    }

    int stride() const { return stride_; }

    void change(int x, int y) { current_[static_cast<size_t>(y) * current_stride_ + x * 4 + 2] = 0x99; }
    void changeByte(int byte, int y) { current_[static_cast<size_t>(y) * current_stride_ + byte] ^= 0x01; }
    void changePadding(int y)
    {
        current_[static_cast<size_t>(y) * current_stride_ + size_.width() * 4] ^= 0x80;
    }

    QList<QRect> dirtyRects() const
    {
        Differ differ(size_, stride_, current_stride_);
        Region region;
        region.addRect(0, 0, 1, 1); // left over from before: must be cleared
        differ.calcDirtyRegion(previous_.data(), current_.data(), &region);
        return rectsOf(region);
    }

    QList<QRect> dirtyRectsWithin(const Region& within) const
    {
        Differ differ(size_, stride_, current_stride_);
        Region region;
        region.addRect(0, 0, 1, 1);
        differ.calcDirtyRegionWithin(previous_.data(), current_.data(), within, &region);
        return rectsOf(region);
    }

private:
    const QSize size_;
    const int stride_;
    const int current_stride_;
    std::vector<uint8_t> previous_;
    std::vector<uint8_t> current_;
};

struct DiffCase
{
    const char* name;
    QSize size;
    std::vector<QPoint> changes;
    QList<QRect> rects;
};

TEST(DifferTest, ChangedBlocksBecomeRectangles)
{
    const DiffCase cases[] = {
        { "identical images", QSize(64, 48), {}, {} },
        { "one pixel", QSize(1920, 1080), { QPoint(17, 33) }, { QRect(16, 32, 16, 16) } },
        { "bottom-right pixel of a partial column and row",
          QSize(1366, 768),
          { QPoint(1365, 767) },
          { QRect(1360, 752, 6, 16) } },
        { "last pixel row of 1920 x 1080",
          QSize(1920, 1080),
          { QPoint(0, 1079) },
          { QRect(0, 1072, 16, 8) } },
        { "a square of four blocks",
          QSize(64, 64),
          { QPoint(16, 16), QPoint(47, 16), QPoint(16, 47), QPoint(47, 47) },
          { QRect(16, 16, 32, 32) } },
        { "an L of three blocks",
          QSize(64, 64),
          { QPoint(0, 0), QPoint(16, 0), QPoint(0, 16) },
          { QRect(0, 0, 32, 16), QRect(0, 16, 16, 16) } },
        { "narrower than a block", QSize(10, 40), { QPoint(9, 39) }, { QRect(0, 32, 10, 8) } },
        { "a run into the partial column",
          QSize(40, 16),
          { QPoint(20, 3), QPoint(35, 3) },
          { QRect(16, 0, 24, 16) } },
        { "corner block only", QSize(20, 20), { QPoint(19, 19) }, { QRect(16, 16, 4, 4) } },
        { "two runs of one row",
          QSize(80, 16),
          { QPoint(0, 0), QPoint(40, 0), QPoint(60, 0) },
          { QRect(0, 0, 16, 16), QRect(32, 0, 32, 16) } },
    };

    for (const DiffCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int padding : { 0, 12 })
        {
            ImagePair images(c.size, padding);
            for (const QPoint& p : c.changes)
                images.change(p.x(), p.y());
            EXPECT_EQ(images.dirtyRects(), c.rects) << "padding " << padding;
        }
    }
}

TEST(DifferTest, BytesPastTheRowAreNotCompared)
{
    ImagePair images(QSize(1366, 20), 40);
    for (int y = 0; y < 20; ++y)
        images.changePadding(y);
    EXPECT_TRUE(images.dirtyRects().isEmpty());
}

// A difference at any byte of a block's rows is found, in a full block and in the partial column,
// beside a block found changed before it in the same row and beside one that stays clean; also
// where the current image's rows lie further apart than the previous one's.
TEST(DifferTest, FindsADifferenceAtEveryByteOfABlock)
{
    const QSize size(40, 20);
    for (const int current_extra_padding : { 0, 72 })
        for (const int block_x : { 0, 16, 32 })
        {
            const int block_width = block_x == 32 ? 8 : 16;
            for (int y = 0; y < 20; ++y)
            {
                for (int byte = 0; byte < block_width * 4; ++byte)
                {
                    ImagePair images(size, 8, current_extra_padding);
                    if (block_x != 0)
                        images.change(0, 0); // found first, on the first row
                    images.changeByte(block_x * 4 + byte, y);
                    QList<QRect> expected;
                    const QRect block(block_x, y / 16 * 16, block_width, y < 16 ? 16 : 4);
                    if (block_x != 0 && y < 16)
                    {
                        expected.push_back(block_x == 16 ? QRect(0, 0, 32, 16) : QRect(0, 0, 16, 16));
                        if (block_x == 32)
                            expected.push_back(block);
                    }
                    else
                    {
                        if (block_x != 0)
                            expected.push_back(QRect(0, 0, 16, 16));
                        expected.push_back(block);
                    }
                    ASSERT_EQ(images.dirtyRects(), expected)
                        << block_x << "," << y << "," << byte << " extra padding " << current_extra_padding;
                }
            }
        }
}

// Random changes against the blocks they fall in: every changed block is covered, nothing else,
// and the rectangles do not overlap.
TEST(DifferTest, CoversExactlyTheChangedBlocks)
{
    std::mt19937 random(1219);
    const QSize size(203, 117);
    for (int trial = 0; trial < 50; ++trial)
    {
        ImagePair images(size, 4);
        std::vector<bool> changed_blocks(13 * 8, false);
        const int changes = 1 + trial % 9;
        for (int i = 0; i < changes; ++i)
        {
            const int x = std::uniform_int_distribution<int>(0, size.width() - 1)(random);
            const int y = std::uniform_int_distribution<int>(0, size.height() - 1)(random);
            images.change(x, y);
            changed_blocks[(y / 16) * 13 + x / 16] = true;
        }

        std::vector<int> covered(13 * 8, 0);
        for (const QRect& rect : images.dirtyRects())
        {
            ASSERT_TRUE(QRect(QPoint(0, 0), size).contains(rect));
            for (int by = rect.top() / 16; by <= rect.bottom() / 16; ++by)
            {
                for (int bx = rect.left() / 16; bx <= rect.right() / 16; ++bx)
                    ++covered[by * 13 + bx];
            }
        }
        for (size_t b = 0; b < covered.size(); ++b)
            ASSERT_EQ(covered[b], changed_blocks[b] ? 1 : 0) << "trial " << trial << " block " << b;
    }
}

// A repaint reported as one large area, in which a few blocks changed: only the blocks the area
// touches are read (also the partial ones at the edges, and once where two rectangles share one).
TEST(DifferTest, WithinAnAreaFindsOnlyItsChangedBlocks)
{
    ImagePair images(QSize(203, 117), 4, 1000);
    images.change(5, 5);     // outside the area: not read
    images.change(40, 40);   // in the area
    images.change(41, 41);   // same block
    images.change(202, 116); // the partial corner block, which the area touches
    images.change(100, 60);  // in a block shared by both rectangles of the area

    Region within;
    within.addRect(QRect(33, 33, 170, 30));
    within.addRect(QRect(90, 63, 113, 54));
    EXPECT_EQ(images.dirtyRectsWithin(within),
              QList<QRect>({ QRect(32, 32, 16, 16), QRect(96, 48, 16, 16), QRect(192, 112, 11, 5) }));
    EXPECT_TRUE(images.dirtyRectsWithin(Region()).isEmpty());
    Region everything;
    everything = QRect(0, 0, 203, 117);
    EXPECT_EQ(images.dirtyRectsWithin(everything), images.dirtyRects());
}

TEST(DifferTest, ImpossibleGeometryReportsTheWholeScreen)
{
    ScopedLogCapture log(LOG_ERROR);
    Differ differ(QSize(100, 50), 399);
    EXPECT_EQ(log.takeCount("Invalid differ geometry:"), 1);

    Region region;
    const uint8_t byte = 0;
    differ.calcDirtyRegion(&byte, &byte, &region);
    EXPECT_EQ(region.rows(), (std::vector<Region::Row> { { 0, 50, { { 0, 100 } } } }));
}

} // namespace
} // namespace base
