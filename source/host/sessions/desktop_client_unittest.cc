#include "host/sessions/desktop_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/ipc/ipc_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/logging/security_log_message.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/service/console_test_support.h"
#include "host/service/service_with_user_test_support.h"
#include "host/sessions/desktop_session_channels.h"
#include "proto/desktop_audio.pb.h"
#include "proto/desktop_control.pb.h"
#include "proto/desktop_internal.pb.h"
#include "proto/desktop_power.pb.h"
#include "proto/desktop_screen.pb.h"
#include "proto/desktop_video.pb.h"
#include "proto/peer.pb.h"
#include "proto/task_manager.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/user_process.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kSession = 1u << 16;

// The lines of |log| that contain |text|.
int linesWith(const std::string& log, std::string_view text)
{
    int count = 0;
    for (size_t position = log.find(text); position != std::string::npos;
         position = log.find(text, position + 1))
        ++count;
    return count;
}

template <typename Condition> bool waitFor(Condition condition)
{
    for (int i = 0; i < 600 && !condition(); ++i)
        base::runFor(50ms);
    return condition();
}

QByteArray capabilitiesMessage()
{
    proto::control::ClientToHost message;
    proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
    flag->set_name("vp8");
    flag->set_value(true);
    return base::serialize(message);
}

QByteArray configMessage(bool clipboard)
{
    proto::control::ClientToHost message;
    message.mutable_config()->set_clipboard(clipboard);
    message.mutable_config()->set_audio(true);
    return base::serialize(message);
}

// The console's report of |bytes_per_second| received over the last second.
QByteArray receiveRateMessage(int64_t bytes_per_second)
{
    proto::peer::ClientToHost message;
    message.mutable_receive_rate()->set_bytes(static_cast<uint64_t>(bytes_per_second));
    message.mutable_receive_rate()->set_interval_ms(1000);
    return base::serialize(message);
}

bool isTemporaryVideoError(const testing_support::ScriptedConsole::Message& message)
{
    proto::video::HostToClient video;
    return message.channel_id == 3 &&
           video.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())) &&
           video.packet().error_code() == proto::video::ERROR_CODE_TEMPORARY;
}

// The messages of |recorder| for session channel |channel|.
QList<QByteArray> sessionMessages(const base::ChannelRecorder& recorder, uint8_t channel)
{
    QList<QByteArray> found;
    for (const base::ChannelRecorder::Message& message : recorder.messages)
    {
        if (message.channel_id == (kSession | channel))
            found.append(message.data);
    }
    return found;
}

QList<proto::desktop::ServiceToAgentClient> serviceMessages(const base::ChannelRecorder& recorder)
{
    QList<proto::desktop::ServiceToAgentClient> found;
    for (const base::ChannelRecorder::Message& message : recorder.messages)
    {
        proto::desktop::ServiceToAgentClient parsed;
        if (message.channel_id == 0 &&
            parsed.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())))
            found.append(parsed);
    }
    return found;
}

// A desktop session in the service, a console logged in over loopback on one side and the agent's
// end of the session channel on the other, all on one asio thread with synthetic ticks.
struct Session
{
    Session()
    {
        login = logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        if (!login.channel)
            return;
        client = std::make_unique<DesktopClient>(login.channel, nullptr);
        QObject::connect(client.get(), &DesktopClient::sig_userMessage, client.get(),
                         [this](quint8 channel, const QByteArray& data) {
                             user_messages.append({ channel, data });
                         });
        QObject::connect(client.get(), &DesktopClient::sig_finished, client.get(), [this]() { ++finished; });
        client->start(QString(), 0);
    }

    // An agent of this process (so of the service's own executable) on the session's channel.
    std::unique_ptr<base::RecordingClient> connectAgent(const QString& name)
    {
        auto agent = std::make_unique<base::RecordingClient>();
        agent->channel.connectTo(name);
        return agent;
    }

    base::IpcTestDirectory directory;
    base::TestTicker ticker;
    ConsoleLogins logins;
    ConsoleLogins::Login login;
    std::unique_ptr<DesktopClient> client;
    QList<std::pair<quint8, QByteArray>> user_messages;
    int finished = 0;
};

class DesktopClientTest : public testing::Test
{
protected:
    base::TestThread thread_;
};

TEST_F(DesktopClientTest, RoutesEveryChannelBothWaysAndGatesTheClipboard)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.directory.isValid());
        ASSERT_TRUE(session.login.channel);
        testing_support::ScriptedConsole& console = *session.login.console;

        // While no agent is there, the console hears once per tick that video is on its way.
        session.ticker.advance(1s);
        ASSERT_TRUE(console.waitMessages(1, 30s));
        EXPECT_TRUE(isTemporaryVideoError(console.takeMessages().first()));

        const QString name = session.client->attach();
        ASSERT_FALSE(name.isEmpty());
        std::unique_ptr<base::RecordingClient> agent = session.connectAgent(name);
        ASSERT_TRUE(waitFor([&] { return agent->recorder.connected == 1; }));

        base::ScopedLogCapture log;
        // Clipboard before any configuration: nowhere.
        console.send(6, "early clipboard");
        console.send(9, "user message");
        for (const uint8_t channel : { 0, 2, 3, 4, 5, 7, 13, 200 })
            console.send(channel, QByteArray("to agent ") + QByteArray::number(channel));
        console.send(1, configMessage(true));
        console.send(6, "clipboard");
        console.send(10, "clipboard file");
        console.send(11, "task manager");
        console.send(12, "tools");
        console.send(1, "\xff\xff");
        proto::power::ClientToHost power;
        power.mutable_power_control()->set_action(proto::power::Control::ACTION_LOCK);
        console.send(8, base::serialize(power));
        power.mutable_power_control()->set_action(proto::power::Control::ACTION_REBOOT_SAFE_MODE);
        console.send(8, base::serialize(power));
        console.send(8, "\xff");

        ASSERT_TRUE(waitFor([&] { return sessionMessages(agent->recorder, 8).size() == 1; }));
        for (const uint8_t channel : { 0, 2, 3, 4, 5, 7, 13, 200 })
        {
            SCOPED_TRACE(channel);
            ASSERT_EQ(sessionMessages(agent->recorder, channel),
                      QList<QByteArray>({ "to agent " + QByteArray::number(channel) }));
        }
        for (const base::ChannelRecorder::Message& message : agent->recorder.messages)
            EXPECT_TRUE(message.reliable);
        // The configuration goes on as the console sent it; the lock goes to the agent's session.
        EXPECT_EQ(sessionMessages(agent->recorder, 1), QList<QByteArray>({ configMessage(true) }));
        proto::power::ClientToHost forwarded;
        ASSERT_TRUE(
            forwarded.ParseFromArray(sessionMessages(agent->recorder, 8).first().constData(),
                                     static_cast<int>(sessionMessages(agent->recorder, 8).first().size())));
        EXPECT_EQ(forwarded.power_control().action(), proto::power::Control::ACTION_LOCK);
        for (const uint8_t channel : { 6, 9, 10, 11, 12 })
            EXPECT_TRUE(sessionMessages(agent->recorder, channel).isEmpty()) << int(channel);

        using UserMessages = QList<std::pair<quint8, QByteArray>>;
        EXPECT_EQ(session.user_messages,
                  UserMessages({ { 9, "user message" }, { 6, "clipboard" }, { 10, "clipboard file" } }));
        const std::string routed = log.take();
        EXPECT_EQ(linesWith(routed, "Unable to parse service message"), 1);
        EXPECT_EQ(linesWith(routed, "Unable to parse power message"), 1);
        EXPECT_EQ(linesWith(routed, "Task manager worker is not available"), 1);
        EXPECT_EQ(linesWith(routed, "Tools worker is not available"), 1);

        // The agent's session messages reach the console on their channel; service ids and the
        // connection's own channel do not.
        console.takeMessages();
        agent->channel.send(kSession | 3, "video", false, false);
        agent->channel.send(0, "service", true, false);
        agent->channel.send(kSession | 254, "peer control", true, false);
        agent->channel.send(kSession | 0x1FF, "too far", true, false);
        agent->channel.send(kSession | 4, "cursor", false, false);
        ASSERT_TRUE(console.waitMessages(2, 30s));
        base::runFor(200ms);
        const QList<testing_support::ScriptedConsole::Message> received = console.takeMessages();
        ASSERT_EQ(received.size(), 2);
        EXPECT_EQ(received[0].channel_id, 3);
        EXPECT_EQ(received[0].data, "video");
        EXPECT_EQ(received[1].channel_id, 4);
        EXPECT_EQ(log.takeCount("Agent message for an invalid channel:"), 2);

        // The tray's clipboard reaches the console only while the configuration allows it.
        session.client->onUserMessage(6, "tray clipboard");
        console.send(1, configMessage(false));
        ASSERT_TRUE(waitFor([&] { return sessionMessages(agent->recorder, 1).size() == 2; }));
        session.client->onUserMessage(6, "tray clipboard refused");
        session.client->onUserMessage(10, "tray file refused");
        session.client->onUserMessage(9, "tray user message");
        ASSERT_TRUE(console.waitMessages(2, 30s));
        base::runFor(200ms);
        const QList<testing_support::ScriptedConsole::Message> from_tray = console.takeMessages();
        ASSERT_EQ(from_tray.size(), 2);
        EXPECT_EQ(from_tray[0].data, "tray clipboard");
        EXPECT_EQ(from_tray[1].data, "tray user message");
        EXPECT_EQ(session.finished, 0);
    });
}

TEST_F(DesktopClientTest, NewAgentGetsCapabilitiesThenConfigurationAndTheOverflowEveryTick)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        testing_support::ScriptedConsole& console = *session.login.console;

        // Said before any agent exists: kept for the agent that comes. Of the screen, video and
        // sound requests the last of each kind; a key frame is no setting.
        console.send(1, capabilitiesMessage());
        console.send(1, configMessage(true));
        proto::screen::ClientToHost screen;
        screen.mutable_screen()->set_id(7);
        console.send(2, base::serialize(screen));
        proto::video::ClientToHost video;
        video.mutable_preferred_size()->set_width(640);
        video.mutable_preferred_size()->set_height(480);
        console.send(3, base::serialize(video));
        video.mutable_preferred_size()->set_width(800);
        const QByteArray preferred_size = base::serialize(video);
        console.send(3, preferred_size);
        video.Clear();
        video.mutable_pause()->set_enable(true);
        const QByteArray video_pause = base::serialize(video);
        console.send(3, video_pause);
        video.Clear();
        video.mutable_key_frame()->set_dummy(1);
        console.send(3, base::serialize(video));
        proto::audio::ClientToHost audio;
        audio.mutable_pause()->set_enable(true);
        console.send(7, base::serialize(audio));
        base::runFor(300ms);
        const QMap<uint8_t, QList<QByteArray>> settings = { { 2, { base::serialize(screen) } },
                                                            { 3, { preferred_size, video_pause } },
                                                            { 7, { base::serialize(audio) } } };
        const auto settingsOf = [](const base::RecordingClient& agent) {
            QMap<uint8_t, QList<QByteArray>> found;
            for (const uint8_t channel : { 2, 3, 7 })
                found[channel] = sessionMessages(agent.recorder, channel);
            return found;
        };

        std::unique_ptr<base::RecordingClient> first = session.connectAgent(session.client->attach());
        ASSERT_TRUE(waitFor([&] { return sessionMessages(first->recorder, 7).size() == 1; }));
        EXPECT_EQ(sessionMessages(first->recorder, 1).size(), 2);
        EXPECT_EQ(settingsOf(*first), settings);
        session.ticker.advance(1s);
        ASSERT_TRUE(waitFor([&] { return serviceMessages(first->recorder).size() == 1; }));
        EXPECT_EQ(serviceMessages(first->recorder).first().overflow().state(),
                  proto::desktop::Overflow::STATE_NONE);

        // The agent goes: the console hears that video is on its way again, and the next agent is
        // told everything without the console repeating it.
        base::ScopedLogCapture log;
        first.reset();
        std::string seen;
        ASSERT_TRUE(waitFor([&] { return linesWith(seen += log.take(), "IPC channel disconnected") == 1; }));
        console.takeMessages();
        session.ticker.advance(1s);
        ASSERT_TRUE(console.waitMessages(1, 30s));
        EXPECT_TRUE(isTemporaryVideoError(console.messages().first()));

        std::unique_ptr<base::RecordingClient> second = session.connectAgent(session.client->attach());
        ASSERT_TRUE(waitFor([&] { return second->recorder.messages.size() >= 2; }));
        proto::control::ClientToHost replayed_capabilities;
        proto::control::ClientToHost replayed_config;
        const QList<QByteArray> control = sessionMessages(second->recorder, 1);
        ASSERT_EQ(control.size(), 2);
        ASSERT_TRUE(replayed_capabilities.ParseFromArray(control[0].constData(),
                                                         static_cast<int>(control[0].size())));
        ASSERT_TRUE(
            replayed_config.ParseFromArray(control[1].constData(), static_cast<int>(control[1].size())));
        EXPECT_EQ(replayed_capabilities.capabilities().flag(0).name(), "vp8");
        EXPECT_TRUE(replayed_config.config().clipboard());
        EXPECT_TRUE(replayed_config.config().audio());
        ASSERT_TRUE(waitFor([&] { return sessionMessages(second->recorder, 7).size() == 1; }));
        EXPECT_EQ(settingsOf(*second), settings);
        EXPECT_EQ(session.finished, 0);
    });
}

TEST_F(DesktopClientTest, EstimatePublishedBeforeTheAgentConnectsReachesItBeforeTheConsolesWishes)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        testing_support::ScriptedConsole& console = *session.login.console;
        base::ScopedLogCapture log;

        console.send(1, capabilitiesMessage());
        console.send(1, configMessage(false));
        console.send(proto::peer::CHANNEL_ID_CONTROL, receiveRateMessage(1048576));
        std::string seen;
        ASSERT_TRUE(waitFor([&] {
            return linesWith(seen += log.take(), "Publishing bandwidth estimate: 1024 kB/s") == 1;
        })) << seen;

        // The agent picks its codec when it is configured: the estimate comes first.
        for (int agent_start = 0; agent_start < 2; ++agent_start)
        {
            SCOPED_TRACE(agent_start);
            std::unique_ptr<base::RecordingClient> agent = session.connectAgent(session.client->attach());
            ASSERT_TRUE(waitFor([&] { return agent->recorder.messages.size() >= 3; }));
            const base::ChannelRecorder::Message& first = agent->recorder.messages.first();
            ASSERT_EQ(first.channel_id, 0u);
            proto::desktop::ServiceToAgentClient message;
            ASSERT_TRUE(message.ParseFromArray(first.data.constData(), static_cast<int>(first.data.size())));
            EXPECT_EQ(message.bandwidth_change().bandwidth(), 1048576);
            EXPECT_EQ(sessionMessages(agent->recorder, 1).size(), 2);

            agent.reset();
            ASSERT_TRUE(waitFor([&] {
                return linesWith(seen += log.take(), "IPC channel disconnected") == agent_start + 1;
            }));
        }
        EXPECT_EQ(session.finished, 0);
    });
}

// The kB/s of every "Publishing bandwidth estimate:" line of |log|, in order.
std::vector<int64_t> publishedEstimates(const std::string& log)
{
    std::vector<int64_t> found;
    const std::string text = "Publishing bandwidth estimate: ";
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        found.push_back(std::stoll(log.substr(at + text.size())));
    return found;
}

// An estimate cut low (as by a console that stalled) rises again once the console's reports show
// that it receives most of what the estimate allows, as the host sends then; a console that gets
// much less than that keeps it where it is. A report counts only as far as the session sent what
// it says: one from before the agent had anything to send raises nothing.
TEST_F(DesktopClientTest, AnEstimateCutLowRisesOnceTheConsoleKeepsPace)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        testing_support::ScriptedConsole& console = *session.login.console;
        base::ScopedLogCapture log;
        const auto report = [&](int64_t bytes_per_second) {
            console.send(proto::peer::CHANNEL_ID_CONTROL, receiveRateMessage(bytes_per_second));
        };
        std::string seen;
        const auto waitForPublished = [&](size_t count) {
            return waitFor([&] { return publishedEstimates(seen += log.take()).size() >= count; });
        };

        report(40 * 1024);
        ASSERT_TRUE(waitForPublished(1)) << seen;
        ASSERT_EQ(publishedEstimates(seen).back(), 40);

        // Twice the estimate, every second, while there is no agent and the session sends nothing.
        for (int second = 0; second < 6; ++second)
            report(80 * 1024);

        // From now on the agent sends the console, in a second, as much as the console then reports.
        std::unique_ptr<base::RecordingClient> agent = session.connectAgent(session.client->attach());
        // Taken by the service once it has sent the agent the estimate.
        ASSERT_TRUE(waitFor([&] { return !agent->recorder.messages.isEmpty(); }));
        const auto sendAndReport = [&](int64_t bytes_per_second) {
            console.takeMessages();
            agent->channel.send(kSession | 3, QByteArray(static_cast<qsizetype>(bytes_per_second), 'v'), true,
                                false);
            bool received = false;
            ASSERT_TRUE(waitFor([&] {
                for (const testing_support::ScriptedConsole::Message& message : console.takeMessages())
                    received =
                        received || (message.channel_id == 3 && message.data.size() == bytes_per_second);
                return received;
            }));
            report(bytes_per_second);
        };

        // Half of what is allowed: the link says nothing of more. A report above the estimate
        // then shows that the ones before were read and changed nothing.
        sendAndReport(20 * 1024);
        sendAndReport(20 * 1024);
        sendAndReport(80 * 1024);
        ASSERT_TRUE(waitForPublished(2)) << seen;
        EXPECT_EQ(publishedEstimates(seen).back(), 60) << seen;

        // The console gets 85 % of every estimate: each is followed by a higher one, past the
        // rate at which the agent holds the session at its lowest frame rate.
        for (int round = 0; round < 4; ++round)
        {
            const int64_t allowed = publishedEstimates(seen).back() * 1024;
            sendAndReport(allowed / 100 * 85);
            sendAndReport(allowed / 100 * 85);
            ASSERT_TRUE(waitForPublished(static_cast<size_t>(3 + round))) << seen;
            EXPECT_GT(publishedEstimates(seen).back() * 1024, allowed) << seen;
        }
        EXPECT_GT(publishedEstimates(seen).back() * 1024, 71680) << seen;
    });
}

TEST_F(DesktopClientTest, StrangerOnTheSessionChannelIsDroppedAndTheSessionWaitsOn)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        const QString name = session.client->attach();
        ASSERT_FALSE(name.isEmpty());

        base::ScopedLogCapture log;
        // Another program of root's on the session's socket.
        QProcess stranger;
        stranger.start(QString::fromStdString(testing_support::childProgramPath("ipc_child")),
                       { "echo-client", session.directory.namePrefix(), name });
        std::string seen;
        ASSERT_TRUE(waitFor(
            [&] { return linesWith(seen += log.take(), "IPC client has unexpected executable") == 1; }));
        EXPECT_EQ(session.finished, 0);

        std::unique_ptr<base::RecordingClient> agent = session.connectAgent(name);
        ASSERT_TRUE(waitFor([&] { return agent->recorder.connected == 1; }));
        session.login.console->send(2, "screen");
        ASSERT_TRUE(waitFor([&] { return sessionMessages(agent->recorder, 2).size() == 1; }));
        stranger.kill();
        stranger.waitForFinished(30000);
    });
}

TEST_F(DesktopClientTest, SessionWithoutAgentEndsAfterItsStartTimeout)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        base::ScopedLogCapture log;
        session.ticker.advance(14s);
        EXPECT_EQ(session.finished, 0);
        session.ticker.advance(2s);
        EXPECT_EQ(session.finished, 1);
        EXPECT_EQ(log.takeCount("Timeout when desktop client starting"), 1);
    });
}

TEST_F(DesktopClientTest, ControlRequestsThatChangeNothing)
{
    thread_.call([] {
        Session session;
        ASSERT_TRUE(session.login.channel);
        std::optional<std::pair<QString, QString>> credentials;
        QObject::connect(session.client.get(), &DesktopClient::sig_credentials, session.client.get(),
                         [&](const base::SecureString& user, const base::SecureString& password) {
                             credentials.emplace(user.value(), password.value());
                         });

        base::ScopedLogCapture log;
        for (const uint32_t id : { 0u, 0xFFFFFFFFu, 0x80000000u, 7u })
        {
            proto::control::ClientToHost message;
            message.mutable_switch_session()->set_session_id(id);
            session.login.console->send(1, base::serialize(message));
        }
        proto::control::ClientToHost feedback;
        feedback.mutable_feedback()->set_command_name("reliable");
        feedback.mutable_feedback()->set_unsigned_integer(1);
        session.login.console->send(1, base::serialize(feedback));
        feedback.mutable_feedback()->set_command_name("faster");
        session.login.console->send(1, base::serialize(feedback));
        feedback.mutable_feedback()->set_command_name("reliable");
        feedback.mutable_feedback()->set_boolean(true);
        session.login.console->send(1, base::serialize(feedback));
        proto::control::ClientToHost login;
        login.mutable_credentials()->set_username("bob");
        login.mutable_credentials()->set_password("secret");
        session.login.console->send(1, base::serialize(login));

        ASSERT_TRUE(waitFor([&] { return credentials.has_value(); }));
        EXPECT_EQ(credentials->first, "bob");
        EXPECT_EQ(credentials->second, "secret");
        // Three ids out of range; the one in range was never offered, as no session is.
        const std::string lines = log.take();
        EXPECT_EQ(linesWith(lines, "Invalid session id:"), 3);
        EXPECT_EQ(linesWith(lines, "Switch to another session refused, none is offered: 7"), 1);
        EXPECT_EQ(linesWith(lines, "Feedback 'reliable' expects boolean value"), 1);
        EXPECT_EQ(linesWith(lines, "Unknown feedback command: \"faster\""), 1);
        EXPECT_EQ(linesWith(lines, "Force reliable changed: false -> true"), 1);
    });
}

TEST(DesktopClientOverflowTest, StateFromTheQueueAndItsDrainTime)
{
    struct Case
    {
        int64_t excess;
        int64_t bandwidth;
        proto::desktop::Overflow_State state;
    };
    using proto::desktop::Overflow;
    const Case cases[] = {
        { 0, 0, Overflow::STATE_NONE },
        { 524288, 0, Overflow::STATE_NONE },
        { 524289, 0, Overflow::STATE_WARNING },
        { 1048576, 0, Overflow::STATE_WARNING },
        { 1048577, 0, Overflow::STATE_CRITICAL },
        { 300, 1000, Overflow::STATE_NONE },
        { 301, 1000, Overflow::STATE_WARNING },
        { 1000, 1000, Overflow::STATE_WARNING },
        { 1001, 1000, Overflow::STATE_CRITICAL },
        // The drain time only ever raises the state the bytes give.
        { 600000, 100000000, Overflow::STATE_WARNING },
        { 1048577, 100000000, Overflow::STATE_CRITICAL },
        { int64_t(1) << 62, 1, Overflow::STATE_CRITICAL },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(testing::Message() << test_case.excess << " bytes at " << test_case.bandwidth);
        EXPECT_EQ(DesktopClient::overflowState(test_case.excess, test_case.bandwidth), test_case.state);
    }
}

// The whole service with a user at seat0: a console's task manager ends what that user could end,
// and nothing of root's, and each attempt is in the security log.
TEST(DesktopTaskManagerServiceTest, ConsoleEndsOnlyTheProcessesOfTheUserAtTheComputer)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        ServiceChild& service = host.service();

        const pid_t root_sleep = fork();
        ASSERT_GE(root_sleep, 0);
        if (root_sleep == 0)
        {
            execl("/bin/sleep", "sleep", "300", nullptr);
            _exit(127);
        }
        const auto reap = qScopeGuard([&] {
            kill(root_sleep, SIGKILL);
            waitpid(root_sleep, nullptr, 0);
        });
        testing_support::UserProcess user_sleep(host.uid(), "/bin/sh", { "-c", "echo up; exec sleep 300" },
                                                {});
        ASSERT_TRUE(user_sleep.ready());
        const qint64 user_pid = user_sleep.pid();

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_DESKTOP)) << service.log().toStdString();
        const auto send = [&](const proto::task_manager::ClientToHost& message) {
            console.send(desktop_channel::kTaskManager, base::serialize(message));
        };
        // Both processes in the service's table, with their images: the list shows them as sleep.
        const auto listed = [&] {
            proto::task_manager::ClientToHost list;
            list.mutable_process_list_request()->set_flags(
                proto::task_manager::ProcessListRequest::RESET_CACHE);
            console.takeMessages();
            send(list);
            if (!console.waitMessages(1, 30s))
                return false;
            proto::task_manager::HostToClient reply;
            const QByteArray& data = console.messages().first().data;
            if (!reply.ParseFromArray(data.constData(), static_cast<int>(data.size())))
                return false;
            int sleeping = 0;
            for (const auto& process : reply.process_list().process())
            {
                if ((process.process_id() == static_cast<uint64_t>(root_sleep) ||
                     process.process_id() == static_cast<uint64_t>(user_pid)) &&
                    process.process_name() == "sleep")
                    ++sleeping;
            }
            return sleeping == 2;
        };
        bool both_listed = false;
        for (int attempt = 0; attempt < 50 && !both_listed; ++attempt)
            both_listed = listed();
        ASSERT_TRUE(both_listed) << service.log().toStdString();

        int actions_logged = 0;
        for (const qint64 pid : { static_cast<qint64>(root_sleep), user_pid })
        {
            proto::task_manager::ClientToHost end;
            end.mutable_end_process_request()->set_pid(static_cast<uint64_t>(pid));
            send(end);
            // The console writes while this thread serves its events.
            ++actions_logged;
            ASSERT_TRUE(test::processEventsUntil(
                [&] { return service.logCount("Console action") >= actions_logged; }, 60s))
                << service.log().toStdString();
        }
        ASSERT_TRUE(user_sleep.waitForEnd()) << service.log().toStdString();
        // Not reaped, not ended: a killed child would be waiting here.
        EXPECT_EQ(waitpid(root_sleep, nullptr, WNOHANG), 0) << "root's process was ended";

        QStringList actions;
        for (const QFileInfo& file : QDir(base::securityLogDirectory()).entryInfoList(QDir::Files))
        {
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly))
                actions += QString::fromUtf8(log.readAll()).split('\n').filter("[console action]");
        }
        const QString user = QString("telvo_user%1").arg(getpid());
        const QString asked =
            " [console action] user: \"alice\" address: \"127.0.0.1\" action: \"end process\" ";
        const QStringList expected = {
            " WARNING" + asked +
                QString("target: \"%1 (sleep, user root)\" outcome: \"refused: not a process of %2\"")
                    .arg(root_sleep)
                    .arg(user),
            " INFO" + asked +
                QString("target: \"%1 (sleep, user %2)\" outcome: \"ended as %2\"").arg(user_pid).arg(user),
        };
        ASSERT_EQ(actions.size(), expected.size()) << actions.join('\n').toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(actions[i].trimmed().endsWith(expected[i])) << actions[i].toStdString();
    });
}

// The executables of |uid|'s processes that run |path|.
int runningCopies(uid_t uid, const QString& path)
{
    int copies = 0;
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        struct stat info;
        if (stat(entry.filePath().toLocal8Bit().constData(), &info) == 0 && info.st_uid == uid &&
            QFile::symLinkTarget(entry.filePath() + "/exe") == path)
            ++copies;
    }
    return copies;
}

// Any local account decides what the process list holds: its processes of a program under a path
// of nearly 4 KiB make it larger than a console's channel takes, which once ended the desktop
// session of whoever opened the task manager. The list is cut where it fits, and the session stays.
TEST(DesktopTaskManagerServiceTest, ProcessListOfLongPathsIsCutToFitAndTheSessionStays)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        ServiceChild& service = host.service();

        // 1400 processes of about 4.2 KB each in the list: more than the channel's 5 MiB.
        constexpr int kCopies = 1400;
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_EQ(chmod(root.path().toLocal8Bit().constData(), 0755), 0);
        QString directory = root.path();
        while (directory.size() < 3700)
            directory += '/' + QString(200, QChar('d'));
        ASSERT_TRUE(QDir().mkpath(directory));
        const QString program = directory + '/' + QString(4000 - directory.size() - 1, QChar('s'));
        ASSERT_TRUE(QFile::copy("/bin/sleep", program));
        ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));

        // A session of its own, so that all of them go with one signal to its group.
        testing_support::UserProcess copies(
            host.uid(), "/usr/bin/setsid",
            { "/bin/sh", "-c",
              QString("i=0; while [ $i -lt %1 ]; do \"$0\" 300 & i=$((i+1)); done; echo up; wait")
                  .arg(kCopies),
              program },
            {});
        const auto end_copies = qScopeGuard([&] { kill(-static_cast<pid_t>(copies.pid()), SIGKILL); });
        ASSERT_TRUE(copies.ready());
        ASSERT_TRUE(
            test::processEventsUntil([&] { return runningCopies(host.uid(), program) == kCopies; }, 60s))
            << runningCopies(host.uid(), program);

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_DESKTOP)) << service.log().toStdString();
        for (const uint32_t flags : { uint32_t(proto::task_manager::ProcessListRequest::RESET_CACHE), 0u })
        {
            SCOPED_TRACE(flags);
            proto::task_manager::ClientToHost request;
            request.mutable_process_list_request()->set_flags(flags);
            console.takeMessages();
            console.send(desktop_channel::kTaskManager, base::serialize(request));
            const auto answer = [&console]() -> std::optional<QByteArray> {
                for (const testing_support::ScriptedConsole::Message& message : console.messages())
                {
                    if (message.channel_id == desktop_channel::kTaskManager)
                        return message.data;
                }
                return std::nullopt;
            };
            ASSERT_TRUE(test::processEventsUntil([&] { return answer() || console.isClosed(); }, 60s));
            ASSERT_FALSE(console.isClosed()) << service.log().toStdString();
            const QByteArray data = *answer();
            proto::task_manager::HostToClient reply;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            const auto& processes = reply.process_list().process();
            int listed = 0;
            for (const proto::task_manager::Process& process : processes)
            {
                if (process.file_path() == program.toStdString())
                    ++listed;
            }
            EXPECT_GT(listed, kCopies / 2);
            EXPECT_LT(listed, kCopies);
            EXPECT_LE(data.size(), 4 * 1024 * 1024 + 1024);
        }
        EXPECT_EQ(service.logCount("Too big outgoing message"), 0);
        EXPECT_EQ(service.logCount("Process list cut to"), 2) << service.log().toStdString();
    });
}

// A console that asks the task manager again and again and reads nothing: the service takes only a
// few requests at a time and then holds the console, and once it reads it gets every answer.
TEST(DesktopTaskManagerServiceTest, ConsoleThatAsksWithoutReadingGetsEveryAnswerOnceItReads)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        ServiceChild& service = host.service();

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_DESKTOP)) << service.log().toStdString();
        console.setPaused(true);

        // Past what the session takes at once, so that it holds the console and must let go; and no
        // more, since each answer is a scan of every process and they all have to come within the
        // session's start time: the test's seat has no desktop agent, and under a sanitizer on a busy
        // machine sixty scans took longer than that.
        constexpr int kRequests = DesktopClient::kMaxWorkerRequestsInFlight +
                                  static_cast<int>(DesktopClient::kMaxWaitingWorkerRequests) + 4;
        proto::task_manager::ClientToHost list;
        list.mutable_process_list_request()->set_flags(proto::task_manager::ProcessListRequest::RESET_CACHE);
        for (int i = 0; i < kRequests; ++i)
            console.send(desktop_channel::kTaskManager, base::serialize(list));
        // Within the session's start time: the test's seat has no desktop agent.
        test::processEventsUntil([] { return false; }, 1s);

        console.setPaused(false);
        const auto answers = [&console] {
            QList<QByteArray> task_manager;
            for (const auto& message : console.messages())
            {
                if (message.channel_id == desktop_channel::kTaskManager)
                    task_manager.append(message.data);
            }
            return task_manager;
        };
        ASSERT_TRUE(test::processEventsUntil([&] { return answers().size() >= kRequests; }, 120s))
            << answers().size() << service.log().toStdString();
        const QList<QByteArray> received = answers();
        EXPECT_EQ(received.size(), kRequests);
        for (const QByteArray& data : received)
        {
            proto::task_manager::HostToClient reply;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            ASSERT_GT(reply.process_list().process_size(), 0);
        }
    });
}

} // namespace
} // namespace host
