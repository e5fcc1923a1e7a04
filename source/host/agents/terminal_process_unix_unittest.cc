#include "host/agents/terminal_process_unix.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "base/threading/threading_test_support.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// A shell of the test's own account on a pseudo-terminal, with everything it printed.
struct RecordedShell
{
    RecordedShell() : process(std::make_unique<TerminalProcessUnix>(nullptr))
    {
        QObject::connect(process.get(), &TerminalProcess::sig_output, [this](const QByteArray& data) {
            output += data;
            ++chunks;
        });
        QObject::connect(process.get(), &TerminalProcess::sig_finished, [this]() { ++finished; });
    }

    // Waits for |text| in the output; the echo of the typed command does not count, so commands
    // print computed values.
    bool waitFor(const QByteArray& text)
    {
        return test::processEventsUntil([&]() { return output.contains(text); }, 30s);
    }

    std::unique_ptr<TerminalProcessUnix> process;
    QByteArray output;
    int chunks = 0;
    int finished = 0;
};

class TerminalProcessUnixTest : public testing::Test
{
protected:
    base::TestThread thread_;
};

TEST_F(TerminalProcessUnixTest, RunsShellWithSizeInputInOrderAndEnds)
{
    thread_.call([] {
        RecordedShell shell;
        // Before the start there is nothing to write to or resize.
        shell.process->writeInput("echo early-$((1+1))\n");
        shell.process->resize(10, 10);

        ASSERT_TRUE(shell.process->start(100, 30));
        shell.process->writeInput("stty size; echo \"term=$TERM\" size-$((6*7))\n");
        ASSERT_TRUE(shell.waitFor("size-42")) << shell.output.toStdString();
        EXPECT_TRUE(shell.output.contains("30 100")) << shell.output.toStdString();
        EXPECT_TRUE(shell.output.contains("term=xterm-256color")) << shell.output.toStdString();
        EXPECT_FALSE(shell.output.contains("early-2"));

        shell.process->resize(120, 40);
        // One command in several pieces: they arrive in order, without interleaving.
        for (const char* piece : { "stty si", "ze; echo pie", "ces-$((2", "*3))", "\n" })
            shell.process->writeInput(piece);
        ASSERT_TRUE(shell.waitFor("pieces-6")) << shell.output.toStdString();
        EXPECT_TRUE(shell.output.contains("40 120")) << shell.output.toStdString();

        shell.process->writeInput("exit\n");
        ASSERT_TRUE(test::processEventsUntil([&]() { return shell.finished == 1; }, 30s));
    });
}

// A program that prints a lot is read in buffers, not in the scraps the terminal holds at each
// moment; what the shell prints right before it ends still comes, ahead of the end.
TEST_F(TerminalProcessUnixTest, OutputIsGatheredIntoBuffers)
{
    thread_.call([] {
        RecordedShell shell;
        int largest = 0;
        QObject::connect(shell.process.get(), &TerminalProcess::sig_output, [&](const QByteArray& data) {
            largest = std::max(largest, static_cast<int>(data.size()));
        });
        ASSERT_TRUE(shell.process->start(80, 24));
        constexpr int kPrinted = 4 * 1024 * 1024;
        shell.process->writeInput(
            QString("stty -echo; head -c %1 /dev/zero | tr '\\0' x; echo; echo done-$((5*5))\n")
                .arg(kPrinted)
                .toUtf8());
        ASSERT_TRUE(shell.waitFor("done-25"));
        EXPECT_GE(shell.output.count('x'), kPrinted);
        EXPECT_LE(largest, static_cast<int>(TerminalProcessUnix::kOutputBufferSize));
        EXPECT_LT(shell.chunks, kPrinted / (16 * 1024)) << "largest chunk " << largest;

        shell.process->writeInput("echo last-$((3*3)); exit\n");
        ASSERT_TRUE(test::processEventsUntil([&]() { return shell.finished == 1; }, 30s));
        EXPECT_TRUE(shell.output.contains("last-9"));
    });
}

// Output held back (a console that reads slowly) and let go again: what the shell printed
// meanwhile comes out at once, though it prints nothing more. The terminal's readiness was told
// while the output was held, and waiting for the next one waited for the user's next key.
TEST_F(TerminalProcessUnixTest, OutputPrintedWhileHeldComesOnceLetGo)
{
    thread_.call([] {
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString printed = directory.filePath("printed");
        RecordedShell shell;
        ASSERT_TRUE(shell.process->start(80, 24));
        shell.process->writeInput("stty -echo; echo ready-$((1+1))\n");
        ASSERT_TRUE(shell.waitFor("ready-2"));

        for (int round = 0; round < 3; ++round)
        {
            shell.process->setOutputPaused(true);
            const QString marker = QString("held-%1").arg(round);
            // The shell prints nothing after the marker, not even its prompt, until the sleep ends.
            shell.process->writeInput(
                QString("echo held-$((%1+0)); touch %2-%1; sleep 100\n").arg(round).arg(printed).toUtf8());
            ASSERT_TRUE(test::processEventsUntil(
                [&]() { return QFileInfo::exists(QString("%1-%2").arg(printed).arg(round)); }, 30s));
            EXPECT_FALSE(shell.output.contains(marker.toUtf8()));
            shell.process->setOutputPaused(false);
            ASSERT_TRUE(shell.waitFor(marker.toUtf8())) << shell.output.toStdString();
            // Ctrl-C ends the sleep; the prompt comes back for the next round.
            shell.process->writeInput("\x03");
        }
    });
}

TEST_F(TerminalProcessUnixTest, ShellThatIgnoresHangupIsKilled)
{
    thread_.call([] {
        RecordedShell shell;
        ASSERT_TRUE(shell.process->start(80, 24));
        // The hang-up is ignored, and the program that replaces the shell never reads the terminal.
        shell.process->writeInput("trap '' HUP; echo pid-$$-end-$((1+1)); exec sleep 100\n");
        ASSERT_TRUE(shell.waitFor("-end-2"));
        const qsizetype end = shell.output.indexOf("-end-2");
        const qsizetype start = shell.output.lastIndexOf("pid-", end) + 4;
        const pid_t pid = shell.output.mid(start, end - start).toInt();
        ASSERT_GT(pid, 0) << shell.output.toStdString();

        const auto before = std::chrono::steady_clock::now();
        shell.process.reset();
        // Two seconds of polls before the kill, and the shell is reaped: its pid is gone.
        EXPECT_GE(std::chrono::steady_clock::now() - before, 1900ms);
        EXPECT_EQ(kill(pid, 0), -1);
    });
}

} // namespace
} // namespace host
