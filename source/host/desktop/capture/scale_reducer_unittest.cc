#include "host/desktop/capture/scale_reducer.h"

#include <gtest/gtest.h>

#include <libyuv/scale_argb.h>

#include <QList>

#include <cstring>
#include <vector>

#include "base/desktop/frame_aligned.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "testing/qt_gtest_printers.h"

namespace host {
namespace {

using base::rectsOf;

// A picture with detail everywhere, so that any pixel scaled from the wrong source shows.
void paint(base::Frame* frame, const QRect& rect, uint32_t seed)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        for (int x = rect.left(); x <= rect.right(); ++x)
        {
            const uint32_t pixel = 0xFF000000u | ((x * 7 + seed) & 0xFF) << 16 |
                                   ((y * 5 + seed * 3) & 0xFF) << 8 | ((x ^ y ^ seed) & 0xFF);
            memcpy(frame->frameDataAtPos(x, y), &pixel, 4);
        }
    }
}

// What a whole-frame scale of |source| to |size| gives.
std::vector<uint8_t> wholeScale(const base::Frame& source, const QSize& size)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(size.width()) * size.height() * 4);
    libyuv::ARGBScale(source.frameData(), source.stride(), source.size().width(), source.size().height(),
                      pixels.data(), size.width() * 4, size.width(), size.height(), libyuv::kFilterBox);
    return pixels;
}

std::vector<uint8_t> pixelsOf(const base::Frame& frame)
{
    const QSize size = frame.size();
    std::vector<uint8_t> pixels(static_cast<size_t>(size.width()) * size.height() * 4);
    for (int y = 0; y < size.height(); ++y)
        memcpy(pixels.data() + static_cast<size_t>(y) * size.width() * 4, frame.frameDataAtPos(0, y),
               static_cast<size_t>(size.width()) * 4);
    return pixels;
}

class ScaleReducerTest : public testing::Test
{
protected:
    ScaleReducerTest() : source_(base::FrameAligned::create(QSize(1920, 1080), 32))
    {
        paint(source_.get(), QRect(0, 0, 1920, 1080), 1);
    }

    // The capturer marks every frame anew.
    void capture(const QRect& changed)
    {
        source_->updatedRegion().clear();
        source_->updatedRegion().addRect(changed);
    }

    ScaleReducer reducer_ { ScaleReducer::QUALITY_BOX };
    std::unique_ptr<base::FrameAligned> source_;
};

TEST_F(ScaleReducerTest, SameSizeGivesTheSourceAndWidensOnlyTheFirstRegion)
{
    capture(QRect(10, 10, 4, 4));
    EXPECT_EQ(reducer_.scaleFrame(source_.get(), QSize(1920, 1080)), source_.get());
    EXPECT_EQ(rectsOf(source_->updatedRegion()), QList<QRect> { QRect(0, 0, 1920, 1080) });
    EXPECT_EQ(reducer_.scaleX(), 100.0);
    EXPECT_EQ(reducer_.scaleY(), 100.0);

    capture(QRect(10, 10, 4, 4));
    EXPECT_EQ(reducer_.scaleFrame(source_.get(), QSize(1920, 1080)), source_.get());
    EXPECT_EQ(rectsOf(source_->updatedRegion()), QList<QRect> { QRect(10, 10, 4, 4) });
}

TEST_F(ScaleReducerTest, ScaledRectangleCoversTheFilter)
{
    capture(QRect());
    ASSERT_TRUE(reducer_.scaleFrame(source_.get(), QSize(960, 540)));
    EXPECT_EQ(reducer_.scaleX(), 50.0);
    EXPECT_EQ(reducer_.scaleY(), 50.0);
    EXPECT_EQ(reducer_.scaledRect(QRect(QPoint(100, 100), QPoint(199, 149))),
              QRect(QPoint(49, 49), QPoint(101, 76)));
}

// Rescaling only the changed rectangles gives what scaling the whole new picture gives.
TEST_F(ScaleReducerTest, ChangedRectanglesMatchAWholeRescale)
{
    const QSize target(1280, 720);
    capture(QRect());
    const base::Frame* scaled = reducer_.scaleFrame(source_.get(), target);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->size(), target);
    EXPECT_EQ(pixelsOf(*scaled), wholeScale(*source_, target)) << "a new target frame is scaled whole";

    const QRect changes[] = { QRect(301, 207, 95, 33), QRect(1500, 40, 400, 3) };
    for (const QRect& change : changes)
        paint(source_.get(), change, 99);
    source_->updatedRegion().clear();
    for (const QRect& change : changes)
        source_->updatedRegion().addRect(change);

    scaled = reducer_.scaleFrame(source_.get(), target);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(pixelsOf(*scaled), wholeScale(*source_, target));
    EXPECT_EQ(rectsOf(scaled->updatedRegion()), (QList<QRect> { QRect(QPoint(999, 25), QPoint(1268, 30)),
                                                                QRect(QPoint(199, 137), QPoint(265, 161)) }));
}

// A change at the bottom rescales everything, elsewhere only the change: seen through a change the
// region does not mention.
TEST_F(ScaleReducerTest, ChangeAtTheBottomRescalesTheWholeFrame)
{
    const QSize target(960, 540);
    capture(QRect());
    ASSERT_TRUE(reducer_.scaleFrame(source_.get(), target));
    const std::vector<uint8_t> before = wholeScale(*source_, target);
    paint(source_.get(), QRect(0, 0, 100, 100), 42); // unannounced

    capture(QRect(800, 500, 10, 10));
    const base::Frame* scaled = reducer_.scaleFrame(source_.get(), target);
    EXPECT_EQ(memcmp(scaled->frameData(), before.data(), 40 * 4), 0) << "the unannounced change stays out";

    capture(QRect(800, 1077, 10, 3));
    scaled = reducer_.scaleFrame(source_.get(), target);
    EXPECT_EQ(pixelsOf(*scaled), wholeScale(*source_, target));
}

TEST_F(ScaleReducerTest, NewTargetSizeRescalesEverything)
{
    capture(QRect());
    const base::Frame* first = reducer_.scaleFrame(source_.get(), QSize(960, 540));
    ASSERT_TRUE(first);

    paint(source_.get(), QRect(0, 0, 1920, 1080), 7);
    capture(QRect(5, 5, 1, 1));
    const base::Frame* second = reducer_.scaleFrame(source_.get(), QSize(1600, 900));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), QSize(1600, 900));
    EXPECT_EQ(rectsOf(source_->updatedRegion()), QList<QRect> { QRect(0, 0, 1920, 1080) });
    EXPECT_EQ(pixelsOf(*second), wholeScale(*source_, QSize(1600, 900)));
}

TEST_F(ScaleReducerTest, FailuresGiveNoFrame)
{
    base::ScopedLogCapture log(base::LOG_ERROR);
    capture(QRect());
    EXPECT_FALSE(reducer_.scaleFrame(source_.get(), QSize(0, 540)));
    EXPECT_EQ(log.takeCount("Unable to create target frame"), 1);

    // A 2^29 x 2^29 target does not fit: an error, not a stop.
    EXPECT_FALSE(reducer_.scaleFrame(source_.get(), QSize(1 << 29, 1 << 29)));
    EXPECT_EQ(log.takeCount("Unable to create target frame"), 1);

    // Back to a sane size, the reducer works again.
    EXPECT_TRUE(reducer_.scaleFrame(source_.get(), QSize(640, 360)));
}

} // namespace
} // namespace host
