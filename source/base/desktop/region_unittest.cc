#include "base/desktop/region.h"

#include <gtest/gtest.h>

#include <QList>

#include "base/desktop/region_test_support.h"
#include "testing/qt_gtest_printers.h"
#include <array>
#include <random>
#include <vector>

namespace base {

using Row = Region::Row;

void PrintTo(const Row& row, std::ostream* os)
{
    *os << "[" << row.top << ", " << row.bottom << "):";
    for (const Region::RowSpan& span : row.spans)
        *os << " [" << span.left << ", " << span.right << ")";
}

namespace {

using Rect = std::array<int, 4>; // left, top, right, bottom; half-open

Region regionOf(const std::vector<Rect>& rects)
{
    Region region;
    for (const Rect& r : rects)
        region.addRect(r[0], r[1], r[2], r[3]);
    return region;
}

// The pixels of a small grid that a region covers, as its iterator reports them.
constexpr int kGrid = 48;
using Bitmap = std::vector<bool>;

Bitmap bitmapOf(const Region& region)
{
    Bitmap bitmap(kGrid * kGrid, false);
    for (const QRect& rect : region)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
        {
            for (int x = rect.left(); x <= rect.right(); ++x)
            {
                EXPECT_FALSE(bitmap[y * kGrid + x]) << "rectangles overlap at " << x << "," << y;
                bitmap[y * kGrid + x] = true;
            }
        }
    }
    return bitmap;
}

// The canonical form: one representation per set of pixels.
void expectCanonical(const Region& region)
{
    const std::vector<Row>& rows = region.rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_LT(rows[i].top, rows[i].bottom);
        ASSERT_FALSE(rows[i].spans.empty());
        for (size_t s = 0; s < rows[i].spans.size(); ++s)
        {
            ASSERT_LT(rows[i].spans[s].left, rows[i].spans[s].right);
            if (s > 0)
            {
                ASSERT_LT(rows[i].spans[s - 1].right, rows[i].spans[s].left) << "spans touch or overlap";
            }
        }
        if (i > 0)
        {
            ASSERT_LE(rows[i - 1].bottom, rows[i].top);
            if (rows[i - 1].bottom == rows[i].top)
            {
                ASSERT_NE(rows[i - 1].spans, rows[i].spans) << "equal adjacent rows left unmerged";
            }
        }
    }
}

struct AddCase
{
    const char* name;
    std::vector<Rect> rects;
    std::vector<Row> rows;
};

TEST(RegionTest, AddRectKeepsTheBandedForm)
{
    const AddCase cases[] = {
        { "touching spans merge", { { 0, 0, 10, 10 }, { 10, 0, 20, 10 } }, { { 0, 10, { { 0, 20 } } } } },
        { "touching rows merge", { { 0, 0, 10, 10 }, { 0, 10, 10, 20 } }, { { 0, 20, { { 0, 10 } } } } },
        { "overlap splits into three bands",
          { { 0, 0, 10, 10 }, { 20, 5, 30, 15 } },
          { { 0, 5, { { 0, 10 } } }, { 5, 10, { { 0, 10 }, { 20, 30 } } }, { 10, 15, { { 20, 30 } } } } },
        { "a rectangle inside changes nothing",
          { { 0, 0, 100, 100 }, { 10, 10, 20, 20 } },
          { { 0, 100, { { 0, 100 } } } } },
        { "empty rectangles are ignored",
          { { 0, 0, 10, 10 }, { 5, 5, 5, 20 }, { 5, 5, 20, 5 }, { 9, 9, 3, 3 } },
          { { 0, 10, { { 0, 10 } } } } },
        { "added above the last row",
          { { 0, 20, 10, 30 }, { 0, 0, 10, 10 } },
          { { 0, 10, { { 0, 10 } } }, { 20, 30, { { 0, 10 } } } } },
        { "a bridge merges the rows around it",
          { { 0, 0, 10, 10 }, { 0, 20, 10, 30 }, { 0, 5, 10, 25 } },
          { { 0, 30, { { 0, 10 } } } } },
        { "a gap filled from between",
          { { 0, 0, 10, 5 }, { 0, 10, 10, 15 }, { 0, 5, 10, 10 } },
          { { 0, 15, { { 0, 10 } } } } },
        { "one span swallows several",
          { { 0, 0, 5, 10 }, { 10, 0, 15, 10 }, { 20, 0, 25, 10 }, { 3, 0, 22, 10 } },
          { { 0, 10, { { 0, 25 } } } } },
        { "a span between others that touches none",
          { { 0, 0, 5, 10 }, { 20, 0, 25, 10 }, { 10, 0, 12, 10 } },
          { { 0, 10, { { 0, 5 }, { 10, 12 }, { 20, 25 } } } } },
        { "a span that ends where the next begins",
          { { 0, 0, 5, 10 }, { 20, 0, 25, 10 }, { 8, 0, 20, 10 } },
          { { 0, 10, { { 0, 5 }, { 8, 25 } } } } },
        { "a taller rectangle over a short row",
          { { 0, 5, 10, 10 }, { 20, 0, 30, 20 } },
          { { 0, 5, { { 20, 30 } } }, { 5, 10, { { 0, 10 }, { 20, 30 } } }, { 10, 20, { { 20, 30 } } } } },
    };

    for (const AddCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Region region = regionOf(c.rects);
        EXPECT_EQ(region.rows(), c.rows);
        expectCanonical(region);
    }
}

TEST(RegionTest, QRectConversionIsInclusive)
{
    Region region;
    region = QRect(QPoint(2, 3), QPoint(4, 7));
    ASSERT_EQ(region.rows(), (std::vector<Row> { { 3, 8, { { 2, 5 } } } }));
    EXPECT_EQ(rectsOf(region), QList<QRect> { QRect(QPoint(2, 3), QPoint(4, 7)) });

    region = QRect();
    EXPECT_TRUE(region.isEmpty());
    EXPECT_EQ(region.begin(), region.end());
}

TEST(RegionTest, IteratesRowByRowLeftToRight)
{
    const Region region = regionOf({ { 0, 0, 10, 10 }, { 20, 5, 30, 15 } });
    EXPECT_EQ(rectsOf(region), (QList<QRect> { QRect(0, 0, 10, 5), QRect(0, 5, 10, 5), QRect(20, 5, 10, 5),
                                               QRect(20, 10, 10, 5) }));

    RegionIterator it = region.begin();
    for (int i = 0; i < 4; ++i)
        it.advance();
    EXPECT_EQ(it, region.end());
    EXPECT_EQ(it.rect(), QRect(20, 10, 10, 5)) << "the last rectangle stays at the end";
    it.advance();
    EXPECT_EQ(it, region.end());
}

struct IntersectCase
{
    const char* name;
    QRect clip;
    std::vector<Row> rows;
};

TEST(RegionTest, IntersectClipsAndMerges)
{
    const IntersectCase cases[] = {
        { "empty rectangle", QRect(), {} },
        { "the right span and the bottom row go",
          QRect(QPoint(0, 0), QPoint(9, 14)),
          { { 0, 10, { { 0, 10 } } } } },
        { "a rectangle that covers all",
          QRect(-100, -100, 1000, 1000),
          { { 0, 5, { { 0, 10 } } }, { 5, 10, { { 0, 10 }, { 20, 30 } } }, { 10, 15, { { 20, 30 } } } } },
        { "a rectangle between the spans", QRect(12, 0, 5, 20), {} },
        { "rows clipped vertically",
          QRect(QPoint(5, 3), QPoint(24, 11)),
          { { 3, 5, { { 5, 10 } } }, { 5, 10, { { 5, 10 }, { 20, 25 } } }, { 10, 12, { { 20, 25 } } } } },
    };

    const Region three_rows = regionOf({ { 0, 0, 10, 10 }, { 20, 5, 30, 15 } });
    for (const IntersectCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(three_rows.intersected(c.clip).rows(), c.rows);
        expectCanonical(three_rows.intersected(c.clip));
    }
}

TEST(RegionTest, Translate)
{
    Region region = regionOf({ { 0, 0, 10, 10 }, { 20, 5, 30, 15 } });
    const Region before = region;
    region.translate(0, 0);
    EXPECT_EQ(region, before);

    region.translate(-5, 3);
    EXPECT_EQ(region, regionOf({ { -5, 3, 5, 13 }, { 15, 8, 25, 18 } }));
}

// Random rectangles against a plain bitmap: whatever the order, the region holds exactly the pixels
// added, in its canonical form, and the union of two regions does not depend on their order.
TEST(RegionTest, MatchesABitmapForRandomRectangles)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> coordinate(0, kGrid);

    for (int trial = 0; trial < 300; ++trial)
    {
        Region region;
        Region other;
        Bitmap expected(kGrid * kGrid, false);
        const int count = 1 + trial % 12;
        for (int i = 0; i < count; ++i)
        {
            const int x1 = coordinate(random);
            const int x2 = coordinate(random);
            const int y1 = coordinate(random);
            const int y2 = coordinate(random);
            const int left = std::min(x1, x2);
            const int right = std::max(x1, x2);
            const int top = std::min(y1, y2);
            const int bottom = std::max(y1, y2);
            (i % 2 ? other : region).addRect(left, top, right, bottom);
            for (int y = top; y < bottom; ++y)
            {
                for (int x = left; x < right; ++x)
                    expected[y * kGrid + x] = true;
            }
        }

        Region merged = region;
        merged.addRegion(other);
        Region merged_the_other_way = other;
        merged_the_other_way.addRegion(region);

        ASSERT_NO_FATAL_FAILURE(expectCanonical(merged)) << "trial " << trial;
        ASSERT_EQ(bitmapOf(merged), expected) << "trial " << trial;
        ASSERT_EQ(merged, merged_the_other_way) << "trial " << trial;

        const QRect clip(coordinate(random) - 4, coordinate(random) - 4, coordinate(random),
                         coordinate(random));
        Bitmap clipped = expected;
        for (int y = 0; y < kGrid; ++y)
        {
            for (int x = 0; x < kGrid; ++x)
                clipped[y * kGrid + x] = clipped[y * kGrid + x] && clip.contains(x, y);
        }
        const Region intersection = merged.intersected(clip);
        ASSERT_NO_FATAL_FAILURE(expectCanonical(intersection)) << "trial " << trial;
        ASSERT_EQ(bitmapOf(intersection), clipped) << "trial " << trial;
    }
}

} // namespace
} // namespace base
