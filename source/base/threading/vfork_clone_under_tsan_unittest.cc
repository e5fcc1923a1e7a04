#include <QProcess>

#include <gtest/gtest.h>

#include <thread>

#include "base/threading/threading_test_support.h"

namespace base {
namespace {

// A thread that starts a child while others run is still the checker's to follow afterwards: what
// it wrote before and hands over is not taken for a race, and the process may start threads again.
// In a ThreadSanitizer build without the clone of vfork_clone_under_tsan.cc both end the test
// with reports or the checker's death; elsewhere it shows that starting children leaves threads be.
TEST(VforkCloneUnderTsanTest, AThreadThatStartedAChildIsStillFollowed)
{
    TestThread other;
    int written_before = 41;

    QProcess child;
    child.start("true", QStringList());
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);

    EXPECT_EQ(other.call([&] { return ++written_before; }), 42);
    int written_later = 0;
    std::thread later([&] { written_later = written_before; });
    later.join();
    EXPECT_EQ(written_later, 42);
}

} // namespace
} // namespace base
