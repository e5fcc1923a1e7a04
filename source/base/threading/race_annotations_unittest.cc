#include "base/threading/race_annotations.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace base {

namespace {

// Only a thread-sanitizer build can tell whether the annotations hide a race.
#if defined(TELVO_THREAD_SANITIZER)

struct ChildRun
{
    int exit_code = -1;
    QString output;
    QString standard_error;
};

ChildRun runChild(const QString& name, const QStringList& arguments = {})
{
    QProcess child;
    child.start(TELVO_TEST_CHILDREN_DIR "/" + name, arguments);
    ChildRun run;
    if (!child.waitForFinished(60000))
        return run;
    run.exit_code = child.exitCode();
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    run.standard_error = QString::fromUtf8(child.readAllStandardError());
    return run;
}

TEST(RaceAnnotationsTest, RaceBehindAnUnrelatedHandOffIsReported)
{
    const ChildRun run = runChild("planted_race_child");
    EXPECT_TRUE(run.standard_error.contains("WARNING: ThreadSanitizer: data race"))
        << run.standard_error.toStdString();
    EXPECT_TRUE(run.standard_error.contains("planted_race_child.cc")) << run.standard_error.toStdString();
}

// The receiver takes the signal's event before the emitting thread has left Qt's post, which is
// where the event loop's own annotation comes.
TEST(RaceAnnotationsTest, QueuedSignalArgumentIsHandedOverWithoutAReport)
{
    const ChildRun run = runChild("queued_signal_child");
    EXPECT_EQ(run.exit_code, 0) << run.standard_error.toStdString();
    EXPECT_EQ(run.output, "1 0\n");
    EXPECT_FALSE(run.standard_error.contains("ThreadSanitizer")) << run.standard_error.toStdString();
}

TEST(RaceAnnotationsTest, RaceInAQueuedSignalsSlotIsReported)
{
    const ChildRun run = runChild("queued_signal_child", { "--plant" });
    EXPECT_EQ(run.exit_code, 66);
    EXPECT_TRUE(run.standard_error.contains("WARNING: ThreadSanitizer: data race"))
        << run.standard_error.toStdString();
    EXPECT_TRUE(run.standard_error.contains("queued_signal_child.cc")) << run.standard_error.toStdString();
}

#endif

} // namespace

} // namespace base
