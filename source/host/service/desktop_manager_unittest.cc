#include "host/service/desktop_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <signal.h>

#include "base/crypto/secure_string.h"
#include "base/ipc/ipc_test_support.h"
#include "base/linux/process_files.h"
#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/peer/user.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/service/service_child_test_support.h"
#include "host/service/stale_agent_reaper.h"
#include "host/sessions/desktop_session_service_test_support.h"
#include "host/storage/database.h"
#include "proto/desktop_control.pb.h"
#include "proto/desktop_internal.pb.h"
#include "proto/desktop_video.pb.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"
#include "testing/user_process.h"

namespace host {
namespace {

using namespace std::chrono_literals;

const QString kPassword = "correct horse 1";

int capabilityAnswers(ConsoleProgram& console)
{
    int count = 0;
    for (const proto::control::HostToClient& message : receivedOn<proto::control::HostToClient>(console, 1))
        count += message.has_capabilities() ? 1 : 0;
    return count;
}

int temporaryVideoErrors(ConsoleProgram& console)
{
    int count = 0;
    for (const proto::video::HostToClient& message : receivedOn<proto::video::HostToClient>(console, 3))
        count += message.packet().error_code() == proto::video::ERROR_CODE_TEMPORARY ? 1 : 0;
    return count;
}

// Runs the calling asio thread meanwhile.
template <typename Condition> bool waitFor(Condition condition)
{
    for (int i = 0; i < 600 && !condition(); ++i)
        base::runFor(50ms);
    return condition();
}

TEST_F(DesktopSessionServiceTest, AgentServesTheConsoleComesBackAfterItDiesAndFollowsTheSession)
{
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("Control IPC channel is connected")) << service.log().toStdString();
    ASSERT_EQ(calls().size(), 1);
    EXPECT_EQ(
        calls().first(),
        QString("systemd-run|--collect|--setenv=TELVO_LOG_LEVEL=0|%1|--agent|desktop").arg(executable_));
    ASSERT_EQ(agentPids().size(), 1) << agentLog().toStdString();
    const pid_t first_agent = agentPids().first();

    // The console's capabilities reach the agent, whose answer reaches the console.
    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    proto::control::ClientToHost capabilities;
    for (const char* name : { "vp8", "vp9", "opus" })
    {
        proto::control::Capabilities_Flag* flag = capabilities.mutable_capabilities()->add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    proto::control::ClientToHost config;
    config.mutable_config()->set_audio(true);
    config.mutable_config()->set_cursor_shape(true);
    console.write("send 1 " + hexOf(capabilities));
    console.write("send 1 " + hexOf(config));
    ASSERT_TRUE(waitUntil([&] { return capabilityAnswers(console) == 1; }))
        << console.output().toStdString() << service.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return agentLog().contains("Merged configuration:"); }))
        << agentLog().toStdString();
    EXPECT_TRUE(agentLog().contains("vp8: true vp9: true opus: true"));

    // The agent dies: the console hears that video is on its way, a new agent is launched a second
    // later, and it learns the console's capabilities and configuration without the console
    // repeating them.
    ASSERT_EQ(::kill(first_agent, SIGKILL), 0);
    ASSERT_TRUE(service.waitForLog("Dettach desktop agent from session")) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLogCount("Control IPC channel is connected", 2))
        << service.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return capabilityAnswers(console) == 2; })) << console.output().toStdString();
    EXPECT_GE(temporaryVideoErrors(console), 1);
    EXPECT_EQ(calls().size(), 2);
    ASSERT_TRUE(waitUntil([&] { return agentLog().count("Merged configuration:") == 2; }))
        << agentLog().toStdString();

    // Another session becomes seat0's active one: the agent follows it.
    addSession("c8", "8");
    login_.setActiveSession("c8", login_.uid());
    addSession("c9", "9");
    ASSERT_TRUE(service.waitForLog("Active console session changed to 8 - reattaching"))
        << service.log().toStdString();
    ASSERT_TRUE(service.waitForLogCount("Control IPC channel is connected", 3))
        << service.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return capabilityAnswers(console) == 3; })) << console.output().toStdString();
    EXPECT_EQ(calls().size(), 3);
    ASSERT_TRUE(waitUntil([&] { return agentPids().size() == 1; })) << agentLog().toStdString();

    // Strangers on the agent's control channel are turned away; the console's session goes on.
    QProcess stranger;
    stranger.start(QString::fromStdString(testing_support::childProgramPath("ipc_child")),
                   { "echo-client", "/run/telvo/", "org.telvo.host.desktop-agent" });
    ASSERT_TRUE(service.waitForLog("Rejecting IPC client with unexpected executable"))
        << service.log().toStdString();
    QProcess other_user;
    other_user.start(QString::fromStdString(testing_support::childProgramPath("ipc_child")),
                     { "echo-client", "/run/telvo/", "org.telvo.host.desktop-agent",
                       QString("--drop-to=%1").arg(login_.uid()) });
    // Another user cannot even reach root's socket.
    ASSERT_TRUE(other_user.waitForFinished(30000));
    EXPECT_EQ(other_user.exitCode(), 1);
    EXPECT_TRUE(stranger.waitForFinished(30000));
    console.write("send 1 " + hexOf(capabilities));
    ASSERT_TRUE(waitUntil([&] { return capabilityAnswers(console) == 4; })) << console.output().toStdString();
    EXPECT_EQ(service.logCount("Control IPC channel is connected"), 3);
    EXPECT_FALSE(console.output().contains("closed"));

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
    // The agent ends with its control channel.
    EXPECT_TRUE(waitUntil([&] { return agentPids().isEmpty(); })) << agentLog().toStdString();
}

// Seconds since boot, the clock of the stand-in's call_times.
double uptime()
{
    QFile file("/proc/uptime");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').first().toDouble() : 0;
}

QList<double> callTimes(const QTemporaryDir& stand_in)
{
    QList<double> times;
    QFile file(stand_in.filePath("call_times"));
    if (file.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : file.readAll().split('\n'))
        {
            if (!line.isEmpty())
                times.append(line.toDouble());
        }
    }
    return times;
}

TEST_F(DesktopSessionServiceTest, FailedLaunchesComeLaterAndLaterUntilAConsoleWaits)
{
    ASSERT_TRUE(QDir(stand_in_.path()).mkpath("fail"));
    {
        QFile fail(stand_in_.filePath("fail/exit"));
        ASSERT_TRUE(fail.open(QIODevice::WriteOnly));
        fail.write("3");
    }
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    // Nobody waits: one, two, then four seconds between the launches, each failure said once.
    ASSERT_TRUE(waitUntil([&] { return callTimes(stand_in_).size() >= 4; })) << service.log().toStdString();
    QList<double> times = callTimes(stand_in_);
    EXPECT_GE(times[2] - times[1], 1.5) << service.log().toStdString();
    EXPECT_GE(times[3] - times[2], 3.5) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("Desktop agent launch failed. Restarting after 8000 ms"))
        << service.log().toStdString();
    EXPECT_EQ(service.logCount("Desktop agent launch finished (code: 3 output: \"stand-in failure\" )"), 4);
    EXPECT_EQ(service.logCount("Spawn desktop agent"), 1);

    // A console comes: it does not wait out the eight seconds, and is told that video is coming.
    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    const double authenticated = uptime();
    ASSERT_TRUE(waitUntil([&] { return callTimes(stand_in_).size() >= 5; })) << service.log().toStdString();
    times = callTimes(stand_in_);
    EXPECT_LT(times[4] - authenticated, 3.0) << service.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return temporaryVideoErrors(console) >= 2; }))
        << console.output().toStdString();
    EXPECT_TRUE(agentPids().isEmpty());

    // While it waits the launches go on every second: once one works, the agent comes within the
    // console's own deadline and the console is attached to it.
    ASSERT_TRUE(service.waitForLogCount("Desktop agent launch failed. Restarting after 1000 ms", 2))
        << service.log().toStdString();
    ASSERT_TRUE(QFile::remove(stand_in_.filePath("fail/exit")));
    ASSERT_TRUE(service.waitForLog("Control IPC channel is connected")) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("Send command to start IPC connection")) << service.log().toStdString();
    EXPECT_FALSE(console.output().contains("closed"));
    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

TEST_F(DesktopSessionServiceTest, WithoutAnActiveSessionNothingIsLaunchedAndTheWaitIsLoggedOnce)
{
    login_.setActiveSession(QString(), 0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    // No active session means no session number either, which is where the launch stops.
    ASSERT_TRUE(service.waitForLog("An attempt was detected to start a process in a INVALID session"))
        << service.log().toStdString();
    // Tried again every second, said once: a headless machine's log does not fill up.
    EXPECT_FALSE(
        service.waitForLogCount("An attempt was detected to start a process in a INVALID session", 2, 3500ms))
        << service.log().toStdString();
    EXPECT_EQ(service.logCount("Spawn desktop agent"), 1) << service.log().toStdString();
    EXPECT_TRUE(calls().isEmpty());

    // The session that comes later is taken at the next attempt.
    login_.setActiveSession("c7", login_.uid());
    ASSERT_TRUE(service.waitForLog("Control IPC channel is connected")) << service.log().toStdString();
    EXPECT_EQ(calls().size(), 1);
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// The manager in this process, on an asio thread with synthetic ticks, against a greeter session of
// seat0 by logind's files and a systemd-run stand-in that never returns; the agent is played by the
// test (the same executable as the "service").
// The last value of each command an agent stand-in received.
std::map<std::string, bool> switchesOf(const base::RecordingClient& agent)
{
    std::map<std::string, bool> switches;
    for (const base::ChannelRecorder::Message& message : agent.recorder.messages)
    {
        proto::desktop::ServiceToAgent command;
        if (command.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())))
            switches[command.control().command_name()] = command.control().boolean();
    }
    return switches;
}

TEST(DesktopManagerTest, LateAgentIsKeptSupersededAndReplacedWhenItGoes)
{
    base::TestThread thread;
    thread.call([] {
        testing_support::LoginSandbox login;
        ASSERT_TRUE(login.ready()) << login.error();
        login.addSession("c7", { { "UID", "0" },
                                 { "USER", "root" },
                                 { "TYPE", "wayland" },
                                 { "CLASS", "greeter" },
                                 { "STATE", "active" },
                                 { "VTNR", "7" },
                                 { "SEAT", "seat0" } });
        login.setActiveSession("c7", 0);

        QTemporaryDir stand_in;
        ASSERT_TRUE(stand_in.isValid());
        ASSERT_TRUE(QFile::link(
            QString::fromStdString(testing_support::testingSourcePath("stand_ins/systemd_run_stand_in.sh")),
            stand_in.filePath("systemd-run")));
        QFile hang(stand_in.filePath("hang"));
        ASSERT_TRUE(hang.open(QIODevice::WriteOnly));
        hang.close();
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(stand_in.path()) + ":" + path);
        qputenv("TELVO_STAND_IN_DIR", QFile::encodeName(stand_in.path()));

        base::IpcTestDirectory directory;
        ASSERT_TRUE(directory.isValid());
        base::TestTicker ticker;
        base::ScopedLogCapture log;
        std::string lines;
        auto logged = [&](const char* text) {
            lines += log.take();
            return lines.find(text) != std::string::npos;
        };
        auto waitLogged = [&](const char* text) {
            for (int i = 0; i < 600 && !logged(text); ++i)
                base::runFor(50ms);
            return logged(text);
        };

        DesktopManager manager("org.telvo.host.desktop-agent", nullptr);
        int attached = 0;
        int dettached = 0;
        QObject::connect(&manager, &DesktopManager::sig_attached, &manager, [&] { ++attached; });
        QObject::connect(&manager, &DesktopManager::sig_dettached, &manager, [&] { ++dettached; });

        // Nothing to talk to yet.
        manager.onUserPause(true);
        EXPECT_TRUE(logged("IPC channel is not connected"));

        manager.start();
        EXPECT_EQ(manager.state(), DesktopManager::State::ATTACHING);
        ASSERT_TRUE(waitLogged("Start desktop session agent:"));

        // The agent is late: its deadline passes and a restart is scheduled...
        ticker.advance(16s);
        EXPECT_TRUE(logged("Attach timeout. Restarting after 1000 ms"));
        // ...but it arrives before the restart, and it stays.
        auto first = std::make_unique<base::RecordingClient>();
        first->channel.connectTo("org.telvo.host.desktop-agent");
        ASSERT_TRUE(waitLogged("Control IPC channel is connected"));
        EXPECT_EQ(attached, 1);
        // Recorded beside the socket as this service's agent, which a later start ends as stale.
        QFile record(directory.namePrefix() + "desktop-agents");
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_TRUE(record.readAll().startsWith(QByteArray::number(getpid()) + ' '));
        EXPECT_EQ(record.permissions() &
                      (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteGroup),
                  QFileDevice::Permissions());
        ticker.advance(2s);
        EXPECT_FALSE(logged("Restarting..."));
        EXPECT_EQ(manager.state(), DesktopManager::State::ATTACHED);

        manager.onUserLockKeyboard(true);
        manager.addClient(QString());
        manager.onClientSwitchSession(8);
        // The pause the tray asked for before there was an agent reaches it too.
        ASSERT_TRUE(waitFor([&] { return first->recorder.messages.size() == 2; }));
        EXPECT_EQ(switchesOf(*first),
                  (std::map<std::string, bool> { { "pause", true }, { "lock_keyboard", true } }));
        EXPECT_TRUE(logged("Empty IPC channel name"));
        EXPECT_TRUE(logged("Unable to switch session (client count: 0 session id: 8 )"));

        // A second agent takes over; the first one's end then changes nothing.
        auto second = std::make_unique<base::RecordingClient>();
        second->channel.connectTo("org.telvo.host.desktop-agent");
        ASSERT_TRUE(waitLogged("Superseding the previously connected desktop agent"));
        EXPECT_EQ(attached, 2);
        // As a restarted agent would be: told every switch that is on.
        ASSERT_TRUE(waitFor([&] { return second->recorder.messages.size() == 2; }));
        EXPECT_EQ(switchesOf(*second), switchesOf(*first));
        ticker.advance(2s);
        EXPECT_FALSE(logged("Restarting..."));
        EXPECT_EQ(dettached, 0);

        // The agent of the console session goes soon after it came, after a launch that timed out:
        // the desktop clients let go of it at once, and the next launch waits the doubled delay.
        second.reset();
        ASSERT_TRUE(waitLogged("Dettach desktop agent from session 7"));
        EXPECT_EQ(dettached, 1);
        EXPECT_TRUE(logged("Desktop agent went away. Restarting after 2000 ms"));
        EXPECT_EQ(manager.state(), DesktopManager::State::DETTACHED);
        ticker.advance(1s);
        EXPECT_FALSE(logged("Restarting..."));
        ticker.advance(1s);
        EXPECT_TRUE(logged("Restarting..."));
        EXPECT_EQ(manager.state(), DesktopManager::State::ATTACHING);
        // Leaving ATTACHING is no detach of an agent the clients had.
        manager.dettach(FROM_HERE);
        EXPECT_EQ(dettached, 1);

        // One that served a minute worked: after its loss the delay starts over.
        auto third = std::make_unique<base::RecordingClient>();
        third->channel.connectTo("org.telvo.host.desktop-agent");
        ASSERT_TRUE(waitFor([&] { return attached == 3; }));
        ticker.advance(61s);
        third.reset();
        ASSERT_TRUE(waitLogged("Desktop agent went away. Restarting after 1000 ms"));
        EXPECT_EQ(dettached, 2);

        qputenv("PATH", path);
        qunsetenv("TELVO_STAND_IN_DIR");
    });
}

TEST(StaleAgentReaperTest, CommandLineMatchesOnlyTheExactOptionPair)
{
    struct Case
    {
        QList<QByteArray> arguments;
        bool matches;
    };
    const Case cases[] = {
        { { "/usr/bin/telvo_host", "--agent", "desktop" }, true },
        { { "telvo_host", "--verbose", "--agent", "desktop", "--more" }, true },
        { { "telvo_host", "--agent", "file" }, false },
        { { "telvo_host", "--agent", "desktop2" }, false },
        { { "telvo_host", "--agent=desktop" }, false },
        { { "telvo_host", "desktop", "--agent" }, false },
        { { "telvo_host", "--agentx", "desktop" }, false },
        { { "telvo_host", "--agent" }, false },
        // The program's own name is not an option.
        { { "--agent", "desktop" }, false },
        { {}, false },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.arguments.join(' ').toStdString());
        EXPECT_EQ(StaleAgentReaper::isAgentCommandLine(test_case.arguments, "desktop"), test_case.matches);
    }
}

// Two services on one machine, each in its own mount namespace with its own /run, and an agent of
// a third installation: each service's sweep ends only the agent it recorded, however alike the
// others look (same name, root's, "--agent desktop").
TEST(StaleAgentReaperTest, EachServiceEndsOnlyTheAgentsItRecorded)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // The kernel names a process after the link it was started through.
    const QString program = directory.filePath("tvh_stale");
    ASSERT_TRUE(QFile::link("/bin/sh", program));

    QProcess agents[3];
    for (QProcess& agent : agents)
    {
        agent.start(program, { "-c", "while :; do sleep 0.2; done", "--agent", "desktop" });
        ASSERT_TRUE(agent.waitForStarted());
    }
    QProcess& first_agent = agents[0];
    QProcess& second_agent = agents[1];
    QProcess& foreign_agent = agents[2];

    struct Service
    {
        base::TestThread thread;
        std::unique_ptr<testing_support::ServiceSandbox> sandbox;
        std::unique_ptr<StaleAgentReaper> reaper;
    };
    Service services[2];
    for (int i = 0; i < 2; ++i)
    {
        Service& service = services[i];
        const auto pid = static_cast<uint32_t>(agents[i].processId());
        service.thread.call([&] {
            service.sandbox = std::make_unique<testing_support::ServiceSandbox>();
            ASSERT_TRUE(service.sandbox->ready()) << service.sandbox->error();
            ASSERT_TRUE(QDir().mkpath("/run/telvo"));
            service.reaper = std::make_unique<StaleAgentReaper>("/run/telvo/desktop-agents");
            service.reaper->recordAgent(pid);
        });
    }
    auto sweep = [](Service& service) {
        return service.thread.call(
            [&] { return service.reaper->terminate("tvh_stale", "desktop", StaleAgentReaper::TimePoint()); });
    };

    EXPECT_EQ(sweep(services[0]), 1);
    EXPECT_TRUE(first_agent.waitForFinished(10000));
    EXPECT_FALSE(second_agent.waitForFinished(500));
    EXPECT_EQ(sweep(services[1]), 1);
    EXPECT_TRUE(second_agent.waitForFinished(10000));
    // Ended once: a later sweep of either finds nothing of its own.
    EXPECT_EQ(sweep(services[0]), 0);
    EXPECT_FALSE(foreign_agent.waitForFinished(500));

    for (Service& service : services)
    {
        service.thread.call([&] {
            service.reaper.reset();
            service.sandbox.reset();
        });
    }
    for (QProcess& agent : agents)
    {
        agent.kill();
        agent.waitForFinished();
    }
}

} // namespace
} // namespace host
