#include "base/threading/race_annotations.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace base {

namespace {

// Only a thread-sanitizer build can tell whether the annotations hide a race.
#if defined(TELVO_THREAD_SANITIZER)

// The planted race is reported, also one planted after the process started a child (in the
// parent's memory, as Qt does) while it had threads.
TEST(RaceAnnotationsTest, RaceBehindAnUnrelatedHandOffIsReported)
{
    for (const QStringList& arguments : { QStringList(), QStringList({ "--after-child" }) })
    {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess child;
        child.start(TELVO_TEST_CHILDREN_DIR "/planted_race_child", arguments);
        ASSERT_TRUE(child.waitForFinished(60000)) << "planted_race_child did not finish";
        const QString output = QString::fromUtf8(child.readAllStandardError());
        EXPECT_TRUE(output.contains("WARNING: ThreadSanitizer: data race")) << output.toStdString();
        EXPECT_TRUE(output.contains("planted_race_child.cc")) << output.toStdString();
    }
}

#endif

} // namespace

} // namespace base
