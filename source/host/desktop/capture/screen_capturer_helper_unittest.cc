#include "host/desktop/capture/screen_capturer_helper.h"

#include <gtest/gtest.h>

#include <QList>

#include "base/desktop/region_test_support.h"
#include "testing/qt_gtest_printers.h"
#include <thread>
#include <vector>

namespace host {
namespace {

using base::rectsOf;

base::Region regionOf(const QRect& rect)
{
    base::Region region;
    region = rect;
    return region;
}

TEST(ScreenCapturerHelperTest, ExpandToGrid)
{
    struct Case
    {
        QRect in;
        int log_grid;
        QRect out;
    };
    const Case cases[] = {
        { QRect(QPoint(17, 5), QPoint(17, 5)), 4, QRect(QPoint(16, 0), QPoint(31, 15)) },
        { QRect(QPoint(0, 0), QPoint(16, 16)), 4, QRect(QPoint(0, 0), QPoint(31, 31)) },
        { QRect(QPoint(32, 16), QPoint(63, 47)), 4, QRect(QPoint(32, 16), QPoint(63, 47)) },
        { QRect(QPoint(3, 9), QPoint(4, 9)), 1, QRect(QPoint(2, 8), QPoint(5, 9)) },
        { QRect(QPoint(-3, -20), QPoint(-1, -17)), 4, QRect(QPoint(-16, -32), QPoint(-1, -17)) },
    };
    for (const Case& c : cases)
    {
        base::Region out;
        out.addRect(1000, 1000, 1001, 1001); // cleared first
        ScreenCapturerHelper::expandToGrid(regionOf(c.in), c.log_grid, &out);
        EXPECT_EQ(rectsOf(out), QList<QRect> { c.out }) << c.in.x() << "," << c.in.y();
    }
}

TEST(ScreenCapturerHelperTest, TakeLeavesNothingBehind)
{
    ScreenCapturerHelper helper;
    helper.invalidateRegion(regionOf(QRect(0, 0, 10, 10)));
    helper.invalidateRegion(regionOf(QRect(10, 0, 5, 10)));

    base::Region taken;
    taken.addRect(500, 500, 501, 501);
    helper.takeInvalidRegion(&taken);
    EXPECT_EQ(rectsOf(taken), QList<QRect> { QRect(0, 0, 15, 10) });

    helper.takeInvalidRegion(&taken);
    EXPECT_TRUE(taken.isEmpty());

    helper.invalidateRegion(regionOf(QRect(1, 1, 1, 1)));
    helper.clearInvalidRegion();
    helper.takeInvalidRegion(&taken);
    EXPECT_TRUE(taken.isEmpty());
}

TEST(ScreenCapturerHelperTest, GridRegionIsClippedToTheScreen)
{
    ScreenCapturerHelper helper;
    helper.setLogGridSize(4);
    helper.setSizeMostRecent(QSize(1366, 768));
    helper.invalidateRegion(regionOf(QRect(QPoint(1361, 760), QPoint(1361, 760))));
    helper.invalidateRegion(regionOf(QRect(QPoint(17, 5), QPoint(17, 5))));

    base::Region taken;
    helper.takeInvalidRegion(&taken);
    EXPECT_EQ(rectsOf(taken), (QList<QRect> { QRect(16, 0, 16, 16), QRect(1360, 752, 6, 16) }));
}

// Damage arrives on other threads while the capturer takes it: nothing is lost or invented.
TEST(ScreenCapturerHelperTest, NoDamageIsLostAcrossThreads)
{
    ScreenCapturerHelper helper;
    constexpr int kThreads = 4;
    constexpr int kRectsPerThread = 500;

    base::Region expected;
    for (int t = 0; t < kThreads; ++t)
    {
        for (int i = 0; i < kRectsPerThread; ++i)
            expected.addRect(i * 3, t * 7, i * 3 + 2, t * 7 + 5);
    }

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&helper, t] {
            for (int i = 0; i < kRectsPerThread; ++i)
            {
                base::Region damage;
                damage.addRect(i * 3, t * 7, i * 3 + 2, t * 7 + 5);
                helper.invalidateRegion(damage);
            }
        });
    }

    base::Region collected;
    base::Region taken;
    for (int round = 0; round < 200; ++round)
    {
        helper.takeInvalidRegion(&taken);
        collected.addRegion(taken);
    }
    for (std::thread& thread : threads)
        thread.join();
    helper.takeInvalidRegion(&taken);
    collected.addRegion(taken);

    EXPECT_EQ(collected, expected);
}

} // namespace
} // namespace host
