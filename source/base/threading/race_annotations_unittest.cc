#include "base/threading/race_annotations.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace base {

namespace {

// Only a thread-sanitizer build can tell whether the annotations hide a race.
#if defined(TELVO_THREAD_SANITIZER)

TEST(RaceAnnotationsTest, RaceBehindAnUnrelatedHandOffIsReported)
{
    QProcess child;
    child.start(TELVO_TEST_CHILDREN_DIR "/planted_race_child", QStringList());
    ASSERT_TRUE(child.waitForFinished(60000)) << "planted_race_child did not finish";
    const QString output = QString::fromUtf8(child.readAllStandardError());
    EXPECT_TRUE(output.contains("WARNING: ThreadSanitizer: data race")) << output.toStdString();
    EXPECT_TRUE(output.contains("planted_race_child.cc")) << output.toStdString();
}

#endif

} // namespace

} // namespace base
