#include "host/service/user_session.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include "base/back_pressure.h"
#include "base/crypto/secure_string.h"
#include "base/ipc/ipc_channel.h"
#include "base/logging/log_capture_test_support.h"
#include "base/peer/relay_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "host/service/client.h"
#include "host/service/console_test_support.h"
#include "host/service/fake_tray_test_support.h"
#include "host/service/runuser_stand_in_test_support.h"
#include "host/sessions/chat_client.h"
#include "host/sessions/desktop_client.h"
#include "host/sessions/desktop_session_channels.h"
#include "proto/chat.pb.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/user_process.h"

namespace host {

using namespace std::chrono_literals;

constexpr char kChannel[] = "org.telvo.host.ui.test";
constexpr int32_t kConsoleSession = 7;

// What the link's signals told, written on the link's thread.
struct LinkEvents
{
    int attached = 0;
    int dettached = 0;
    QList<uint32_t> stopped_clients;
    // The tray's commands and network messages as "<signal> <value>".
    QStringList from_tray;
};

// The tray link on a thread of its own inside a private login world: seat0, its sessions and /run
// are the test's, "runuser" is a recording stand-in and the tray is the fake_tray program, run as
// the sandbox's user. The deadlines are driven by calling the tick with a time of the test's choice.
class UserSessionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(login_.ready()) << login_.error();
        // The service makes the directory of its local sockets before the link starts.
        ASSERT_TRUE(QDir().mkpath("/run/telvo"));
        ASSERT_EQ(::chmod("/run/telvo", 0755), 0);
        UserSession::setTrayExecutableForTesting(trayProgram());
    }

    void TearDown() override
    {
        thread_.call([this] {
            delete desktop_client_;
            delete session_;
            session_ = nullptr;
            base::runSettledFor(0ms);
        });
        UserSession::setTrayExecutableForTesting(QString());
    }

    static QString trayProgram()
    {
        return QFileInfo(QString::fromStdString(testing_support::childProgramPath("fake_tray")))
            .canonicalFilePath();
    }

    // A session of the sandbox's user on |vt|, active on seat0, of class |session_class|.
    void activateSession(const QString& id, const QString& session_class, int vt)
    {
        login_.addSession(id, { { "UID", QString::number(login_.uid()) },
                                { "USER", login_.userName() },
                                { "TYPE", "x11" },
                                { "CLASS", session_class },
                                { "STATE", "active" },
                                { "VTNR", QString::number(vt) },
                                { "SEAT", "seat0" } });
        login_.setActiveSession(id, login_.uid());
    }

    // The user's graphical session on VT 7 with a process of the user that has a display.
    void activateGraphicalSession()
    {
        activateSession("c7", "user", kConsoleSession);
        desktop_ = std::make_unique<testing_support::UserProcess>(
            login_.uid(), QStringList(), std::map<QString, QString> { { "DISPLAY", ":7" } });
        ASSERT_TRUE(desktop_->ready());
    }

    void makeSession()
    {
        thread_.call([this] {
            session_ = new UserSession(kChannel, nullptr);
            QObject::connect(session_, &UserSession::sig_attached, [this] { ++events_.attached; });
            QObject::connect(session_, &UserSession::sig_dettached, [this] { ++events_.dettached; });
            QObject::connect(session_, &UserSession::sig_stopClient, [this](uint32_t id) {
                events_.stopped_clients.append(id);
                events_.from_tray.append(QString("stop %1").arg(id));
            });
            auto record = [this](const char* name) {
                return [this, name](bool enable) {
                    events_.from_tray.append(QString("%1 %2").arg(name).arg(enable));
                };
            };
            QObject::connect(session_, &UserSession::sig_pauseChanged, record("pause"));
            QObject::connect(session_, &UserSession::sig_lockMouseChanged, record("lock_mouse"));
            QObject::connect(session_, &UserSession::sig_lockKeyboardChanged, record("lock_keyboard"));
            QObject::connect(session_, &UserSession::sig_changeOneTimePassword,
                             [this] { events_.from_tray.append("new_password"); });
            QObject::connect(session_, &UserSession::sig_userMessage,
                             [this](quint8 channel, const QByteArray& data) {
                                 events_.from_tray.append(
                                     QString("network %1 %2").arg(channel).arg(QString::fromLatin1(data)));
                             });
        });
    }

    bool start()
    {
        return thread_.call([this] { return session_->start(); });
    }

    UserSession::State state()
    {
        return thread_.call([this] { return session_->state(); });
    }

    LinkEvents events()
    {
        return thread_.call([this] { return events_; });
    }

    // The link's tick |later| after now.
    void tick(std::chrono::seconds later)
    {
        thread_.call([this, later] { session_->onTimer(std::chrono::steady_clock::now() + later); });
    }

    void sessionChanged(int32_t session_id)
    {
        thread_.call(
            [this, session_id] { session_->onUserSessionEvent(0, static_cast<quint32>(session_id)); });
    }

    // On the link's thread.
    static bool hasTrayChannel(const UserSession* session) { return !session->ipc_channel_.isNull(); }
    // What waits to be written to the tray, on the link's thread.
    static int64_t trayQueue(const UserSession* session)
    {
        return session->ipc_channel_ ? session->ipc_channel_->pendingBytes() : 0;
    }

    // Waits until |condition|, looked at on the link's thread, holds; this thread's events (the
    // fake tray's output) are served meanwhile.
    bool waitOnLink(const std::function<bool()>& condition)
    {
        return test::waitUntil([&] { return thread_.call(condition); }, 30s);
    }

    // A started link whose launched tray has connected.
    std::unique_ptr<FakeTray> attachTray()
    {
        makeSession();
        EXPECT_TRUE(start());
        EXPECT_TRUE(test::waitUntil([&] { return runuser_.calls().size() == 1; }, 30s));
        auto tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", kChannel, FakeTray::Answer::NONE,
                                               trayProgram());
        EXPECT_TRUE(tray->waitConnected(30s));
        EXPECT_TRUE(waitOnLink([this] { return session_->state() == UserSession::State::ATTACHED; }));
        return tray;
    }

    static std::string outgoingPassword(const UserSession* session)
    {
        return session->outgoing_message_.credentials().password();
    }

    static bool buffersHold(const UserSession* session, const QByteArray& bytes)
    {
        for (const QByteArray& buffer : session->buffers_)
        {
            if (buffer.contains(bytes))
                return true;
        }
        return false;
    }

    testing_support::LoginSandbox login_;
    std::unique_ptr<testing_support::UserProcess> desktop_;
    RunuserStandIn runuser_;
    base::ScopedLogCapture log_;
    // State the link's handlers use goes before the thread that runs them.
    LinkEvents events_;
    UserSession* session_ = nullptr;
    DesktopClient* desktop_client_ = nullptr;
    base::TestThread thread_;
};

namespace {

int occurrences(const std::string& text, std::string_view part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(UserSessionTest, LaunchedTrayAttachesOutlivesTheAttachDeadlineAndTheLinkEndsWhenItStaysAway)
{
    activateGraphicalSession();
    makeSession();
    ASSERT_TRUE(start());
    EXPECT_EQ(state(), UserSession::State::ATTACHING);
    EXPECT_EQ(thread_.call([this] { return session_->sessionId(); }), kConsoleSession);
    ASSERT_TRUE(test::waitUntil([&] { return runuser_.calls().size() == 1; }, 30s));
    EXPECT_TRUE(runuser_.arguments().startsWith(QString("-u %1 -- env").arg(login_.userName())))
        << runuser_.arguments().toStdString();

    auto tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", kChannel, FakeTray::Answer::NONE,
                                           trayProgram());
    ASSERT_TRUE(tray->waitConnected(30s));
    ASSERT_TRUE(waitOnLink([this] { return events_.attached == 1; }));
    EXPECT_EQ(state(), UserSession::State::ATTACHED);

    // Accepting the tray disarmed the attach deadline: its moment passes without a detach or a
    // second launch.
    tick(UserSession::kAttachTimeout + 1s);
    tick(UserSession::kAttachTimeout + UserSession::kRelaunchDelay + 2s);
    EXPECT_EQ(state(), UserSession::State::ATTACHED);
    EXPECT_EQ(events().dettached, 0);
    EXPECT_EQ(runuser_.calls().size(), 1);
    EXPECT_EQ(log_.takeCount("UI process did not attach in time"), 0);

    // The tray goes and comes back within the stop deadline: the clients stay.
    tray.reset();
    ASSERT_TRUE(waitOnLink([this] { return !hasTrayChannel(session_); }));
    EXPECT_EQ(state(), UserSession::State::ATTACHED);
    tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", kChannel, FakeTray::Answer::NONE,
                                      trayProgram());
    ASSERT_TRUE(tray->waitConnected(30s));
    ASSERT_TRUE(waitOnLink([this] { return events_.attached == 2; }));
    tick(UserSession::kStopTimeout + 1s);
    EXPECT_TRUE(events().stopped_clients.isEmpty());
    EXPECT_EQ(events().dettached, 0);

    // It stays away: every client is stopped and the link is detached.
    tray.reset();
    ASSERT_TRUE(waitOnLink([this] { return !hasTrayChannel(session_); }));
    tick(UserSession::kStopTimeout - 5s);
    EXPECT_TRUE(events().stopped_clients.isEmpty());
    tick(UserSession::kStopTimeout + 1s);
    EXPECT_EQ(events().stopped_clients, QList<uint32_t> { 0 });
    EXPECT_EQ(events().dettached, 1);
    EXPECT_EQ(state(), UserSession::State::DETTACHED);
    EXPECT_EQ(thread_.call([this] { return session_->sessionId(); }), UserSession::kInvalidSessionId);
}

TEST_F(UserSessionTest, AFailedAttachIsNotRetriedByTheAttachDeadline)
{
    // A greeter holds seat0: no tray is started, and none is tried again until the session changes.
    activateSession("c1", "greeter", 1);
    makeSession();
    ASSERT_TRUE(start());
    EXPECT_EQ(state(), UserSession::State::DETTACHED);
    std::string logged = log_.take();
    EXPECT_EQ(occurrences(logged, "Active session is not a user session; the GUI is not started"), 1);
    EXPECT_EQ(occurrences(logged, "Attaching to UI process"), 1);

    for (std::chrono::seconds later : { 16s, 18s, 20s, 40s })
        tick(later);
    logged = log_.take();
    EXPECT_EQ(occurrences(logged, "UI process did not attach in time"), 0) << logged;
    EXPECT_EQ(occurrences(logged, "Attaching to UI process"), 0) << logged;
    EXPECT_EQ(state(), UserSession::State::DETTACHED);
    EXPECT_TRUE(runuser_.calls().isEmpty());

    // The user logs in: the change starts the tray a second later.
    activateGraphicalSession();
    sessionChanged(kConsoleSession);
    tick(0s);
    EXPECT_EQ(state(), UserSession::State::DETTACHED);
    tick(UserSession::kRelaunchDelay + 1s);
    EXPECT_EQ(state(), UserSession::State::ATTACHING);
    EXPECT_TRUE(test::waitUntil([&] { return runuser_.calls().size() == 1; }, 30s));
}

TEST_F(UserSessionTest, StartupChecksStopAfterSixtyOneAndBeginAgainOnASessionChange)
{
    // The user's session is active but nothing of the user has a display yet.
    activateSession("c7", "user", kConsoleSession);
    makeSession();
    ASSERT_TRUE(start());
    EXPECT_EQ(state(), UserSession::State::DETTACHED);
    std::string logged = log_.take();
    EXPECT_EQ(occurrences(logged, "is not ready yet; will retry"), 1);

    for (int second = 2; second < 2 * (UserSession::kMaxStartupChecks + 10); second += 2)
        tick(std::chrono::seconds(second));
    logged = log_.take();
    EXPECT_EQ(occurrences(logged, "Attaching to UI process"), UserSession::kMaxStartupChecks + 1);
    EXPECT_EQ(occurrences(logged, "Graphical environment did not become ready in time"), 1);
    EXPECT_TRUE(runuser_.calls().isEmpty());

    // A session change counts anew, and this time the display is there.
    activateGraphicalSession();
    sessionChanged(kConsoleSession);
    tick(UserSession::kRelaunchDelay + 1s);
    EXPECT_EQ(state(), UserSession::State::ATTACHING);
    EXPECT_EQ(log_.takeCount("Attaching to UI process"), 1);
}

TEST_F(UserSessionTest, TrayMessagesAreDispatchedByKindAndMalformedOnesChangeNothing)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);

    auto control = [](const char* name, std::function<void(proto::user::ServiceControl*)> value) {
        proto::user::UserToService message;
        proto::user::ServiceControl* command = message.mutable_control();
        command->set_command_name(name);
        if (value)
            value(command);
        return base::serialize(message);
    };
    auto number = [](uint64_t n) {
        return [n](proto::user::ServiceControl* c) { c->set_unsigned_integer(n); };
    };
    auto flag = [](bool b) { return [b](proto::user::ServiceControl* c) { c->set_boolean(b); }; };
    proto::user::UserToService new_password;
    new_password.mutable_credentials_request()->set_type(proto::user::CredentialsRequest::NEW_PASSWORD);

    const uint32_t kService = uint32_t(proto::user::CHANNEL_ID_SERVICE) << 16;
    const uint32_t kNetwork = uint32_t(proto::user::CHANNEL_ID_NETWORK) << 16;
    struct Case
    {
        const char* what;
        uint32_t id;
        QByteArray payload;
        const char* log; // What the link writes; empty for a line of no interest.
        QString signal;  // What it emits; empty for nothing.
    } const cases[] = {
        { "stop_client is cut to 32 bits", kService, control("stop_client", number(4294967301ull)),
          "stop_client", "stop 5" },
        { "stop_client with a flag", kService, control("stop_client", flag(true)),
          "Malformed stop_client command", "" },
        { "pause", kService, control("pause", flag(true)), "pause", "pause 1" },
        { "pause with a number", kService, control("pause", number(1)), "Malformed pause command", "" },
        { "pause without a value", kService, control("pause", nullptr), "Malformed pause command", "" },
        { "lock_mouse", kService, control("lock_mouse", flag(false)), "lock_mouse", "lock_mouse 0" },
        { "lock_mouse with a number", kService, control("lock_mouse", number(0)),
          "Malformed lock_mouse command", "" },
        { "lock_keyboard", kService, control("lock_keyboard", flag(true)), "lock_keyboard",
          "lock_keyboard 1" },
        { "lock_keyboard with a number", kService, control("lock_keyboard", number(1)),
          "Malformed lock_keyboard command", "" },
        { "unknown command", kService, control("reboot", flag(true)), "Unhandled command: \"reboot\"", "" },
        { "new password", kService, base::serialize(new_password), "New credentials requested",
          "new_password" },
        // Field 15, unknown to this build: an envelope with none of the fields it knows.
        { "envelope of a newer tray", kService, QByteArray("\x78\x01", 2), "Unhandled message from UI", "" },
        { "not a message", kService, QByteArray("\xff\xff\xff", 3), "Invalid message from UI", "" },
        { "clipboard", kNetwork | 6, "clip", "", "network 6 clip" },
        { "clipboard file", kNetwork | 10, "file", "", "network 10 file" },
        { "input is not the tray's", kNetwork | 5, "keys",
          "Network message from UI on a channel it may not use: 5", "" },
        { "user channel is not the tray's", kNetwork | 9, "user",
          "Network message from UI on a channel it may not use: 9", "" },
        // The tray's channel takes more than a console's: relayed, it would end the sessions.
        { "clipboard larger than a console takes", kNetwork | 6, QByteArray(Client::kMaxMessageSize + 1, 'c'),
          "does not fit a console's channel; dropped", "" },
        // Far beyond what any console takes: the link passes over it without reading it in.
        { "clipboard of 12 MiB", kNetwork | 6, QByteArray(12 * 1024 * 1024, 'c'),
          "is larger than this link takes", "" },
        // Only the low byte would read as the clipboard's channel.
        { "lower half above one byte", kNetwork | 0x106, "clip",
          "Network message from UI on a channel it may not use: 262", "" },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        thread_.call([this] { events_.from_tray.clear(); });
        tray->send(c.id, c.payload);
        // A marker after each case: once it is handled, so is the case.
        tray->send(kService, control("pause", flag(false)));
        ASSERT_TRUE(waitOnLink([this] { return events_.from_tray.contains("pause 0"); }));
        const QStringList emitted = thread_.call([this] { return events_.from_tray; });
        const QStringList expected =
            c.signal.isEmpty() ? QStringList { "pause 0" } : QStringList { c.signal, "pause 0" };
        EXPECT_EQ(emitted, expected);
        if (*c.log)
            EXPECT_GE(log_.takeCount(c.log), 1);
        else
            log_.take();
    }
    // None of it has touched the link.
    EXPECT_EQ(state(), UserSession::State::ATTACHED);
    EXPECT_TRUE(tray->waitConnected(0ms));
}

TEST_F(UserSessionTest, OneTimePasswordReachesTheTrayAndIsWipedFromTheLinksMemory)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);

    const QString password = "k7Qx9mPz";
    thread_.call([&] { session_->onUpdateCredentials(4242, base::SecureString(password)); });
    const std::optional<proto::user::ServiceToUser> sent = tray->waitService(
        [](const proto::user::ServiceToUser& message) { return message.has_credentials(); }, 30s);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->credentials().host_id(), 4242u);
    EXPECT_EQ(sent->credentials().password(), password.toStdString());

    thread_.call([&] {
        EXPECT_EQ(outgoingPassword(session_), std::string(8, '\0'));
        EXPECT_FALSE(buffersHold(session_, password.toUtf8()));
    });

    // Without a tray nothing is sent, and nothing of the password stays behind either.
    tray.reset();
    ASSERT_TRUE(waitOnLink([this] { return !hasTrayChannel(session_); }));
    const QString next = "w1pedToo";
    thread_.call([&] {
        session_->onUpdateCredentials(4242, base::SecureString(next));
        EXPECT_EQ(outgoingPassword(session_), std::string(8, '\0'));
        EXPECT_FALSE(buffersHold(session_, next.toUtf8()));
    });
    EXPECT_EQ(log_.takeCount("IPC channel is not connected"), 1);
}

TEST_F(UserSessionTest, SwitchSessionIsRefusedUnlessOfferedAndMovesTheLinkOtherwise)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);

    thread_.call([this] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        ASSERT_NE(login.channel, nullptr);
        desktop_client_ = new DesktopClient(login.channel, nullptr);

        // No session list has been offered: no identifier gets through, the reserved ones least.
        for (uint32_t session_id : { 0u, 0xFFFFFFFFu, uint32_t(kConsoleSession), 8u })
            EXPECT_FALSE(desktop_client_->switchSession(session_id)) << session_id;
        EXPECT_EQ(session_->state(), UserSession::State::ATTACHED);
    });
    // The reserved identifiers are refused as invalid before the offer is looked at.
    EXPECT_EQ(log_.takeCount("Switch to another session refused, none is offered:"), 2);

    // The link's own session changes nothing; another one moves the link there.
    thread_.call([this] { session_->onClientSwitchSession(kConsoleSession); });
    EXPECT_EQ(state(), UserSession::State::ATTACHED);
    EXPECT_EQ(events().dettached, 0);
    thread_.call([this] { session_->onClientSwitchSession(8); });
    EXPECT_EQ(log_.takeCount("Switch session: 8"), 1);
    EXPECT_EQ(events().dettached, 1);
    EXPECT_EQ(state(), UserSession::State::ATTACHING);
    EXPECT_EQ(thread_.call([this] { return session_->sessionId(); }), 8);
    EXPECT_TRUE(test::waitUntil([&] { return runuser_.calls().size() == 2; }, 30s));
}

// A tray that reads nothing while a desktop console sends 40 MB on its user channel holds the
// link's queue at the bound: the console is no longer read. Once the tray reads, it gets every
// message in order.
TEST_F(UserSessionTest, ATrayThatDoesNotReadHoldsTheConsolesItRelays)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);
    ASSERT_EQ(kill(static_cast<pid_t>(tray->pid()), SIGSTOP), 0);

    constexpr int kMessages = 160;
    constexpr qsizetype kMessageSize = 262144;
    struct Console
    {
        ConsoleLogins logins;
        ConsoleLogins::Login login;
    };
    std::unique_ptr<Console> console;
    // Written on the link's thread.
    QList<int> relayed;
    const auto [most, queued, held] = thread_.call([&] {
        console = std::make_unique<Console>();
        console->login = console->logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        EXPECT_NE(console->login.channel, nullptr);
        desktop_client_ = new DesktopClient(console->login.channel, nullptr);
        // Wired as the service worker wires it.
        QObject::connect(desktop_client_, &DesktopClient::sig_userMessage, session_,
                         &UserSession::onClientMessage);
        QObject::connect(desktop_client_, &DesktopClient::sig_holdTray, session_,
                         &UserSession::onClientHoldsTray);
        QObject::connect(session_, &UserSession::sig_holdConsoles, desktop_client_, [this](bool hold) {
            desktop_client_->holdConsole(Client::ConsoleHold::TRAY, hold);
        });
        desktop_client_->start(QString(), 0);
        // What the link takes from the console, in the order it queues it for the tray.
        QObject::connect(desktop_client_, &DesktopClient::sig_userMessage,
                         [&](quint8 /* channel */, const QByteArray& message) {
                             int index = -1;
                             memcpy(&index, message.constData(), sizeof(index));
                             relayed.append(index);
                         });

        for (int i = 0; i < kMessages; ++i)
        {
            QByteArray message(kMessageSize, char('a' + i % 26));
            memcpy(message.data(), &i, sizeof(i));
            console->login.console->send(desktop_channel::kUser, message);
        }
        const int64_t queued_at_start = console->login.console->pendingBytes();
        int64_t most_queued = 0;
        test::processEventsUntil(
            [&] {
                most_queued = std::max(most_queued, trayQueue(session_));
                return false;
            },
            4s);
        return std::tuple(most_queued, queued_at_start, console->login.console->pendingBytes());
    });
    // The bound, and the message that passed it.
    EXPECT_LE(most, base::BackPressure::kBound + kMessageSize);
    EXPECT_GT(most, base::BackPressure::kBound / 2);
    // The rest stays with the console, but for what the kernel's buffers hold.
    EXPECT_GT(held, queued / 2);

    // Once the tray reads, the link queues and writes the rest, all of it and in order.
    ASSERT_EQ(kill(static_cast<pid_t>(tray->pid()), SIGCONT), 0);
    // The fake tray's output is read on this thread, so that it can go on reading the link.
    EXPECT_TRUE(test::processEventsUntil(
        [&] { return thread_.call([&] { return relayed.size() == kMessages && trayQueue(session_) == 0; }); },
        30s));
    QList<int> expected(kMessages);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(thread_.call([&] { return relayed; }), expected);
    thread_.call([&] {
        delete desktop_client_;
        desktop_client_ = nullptr;
        console.reset();
    });
}

// A chat console of its own, wired to the link as the service worker wires it. Made and used on
// the link's thread.
struct ChatConsole
{
    explicit ChatConsole(UserSession* session)
    {
        login = logins.login(proto::peer::SESSION_TYPE_CHAT);
        EXPECT_NE(login.channel, nullptr);
        client = std::make_unique<ChatClient>(login.channel, nullptr);
        QObject::connect(client.get(), &ChatClient::sig_messageReceived, session,
                         [session](const proto::chat::Chat& chat) { session->onClientChat(1, chat); });
        QObject::connect(session, &UserSession::sig_chatMessage, client.get(), &ChatClient::onSendChat);
        QObject::connect(client.get(), &ChatClient::sig_holdSenders, session,
                         &UserSession::onClientHoldsTray);
        QObject::connect(
            session, &UserSession::sig_holdConsoles, client.get(),
            [chat = client.get()](bool hold) { chat->holdConsole(Client::ConsoleHold::TRAY, hold); });
        client->start(QString(), 0);
    }

    ConsoleLogins logins;
    ConsoleLogins::Login login;
    std::unique_ptr<ChatClient> client;
};

constexpr int kChats = 200;
// Enough that most of it is more than the kernel's buffers take.
constexpr qsizetype kChatSize = 131072;
// The fake tray takes its messages as text lines: less is enough to pass the console's buffers.
constexpr qsizetype kTrayChatSize = 65536;

// Chat |index|: its number first, then enough text that a few pass the relay's bound.
proto::chat::Chat numberedChat(int index, qsizetype size)
{
    proto::chat::Chat chat;
    std::string text = std::to_string(index) + ' ';
    text.resize(static_cast<size_t>(size), char('a' + index % 26));
    chat.mutable_chat_message()->set_text(text);
    return chat;
}

QList<int> chatNumbers(const QList<proto::chat::Chat>& chats)
{
    QList<int> numbers;
    for (const proto::chat::Chat& chat : chats)
    {
        if (chat.has_chat_message())
            numbers.append(std::stoi(chat.chat_message().text()));
    }
    return numbers;
}

QList<int> allChatNumbers()
{
    QList<int> numbers(kChats);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// The most |queue| held while this thread served its events: for |period| at least, and until it
// has held half the bound, however long a loaded machine takes to fill it.
int64_t peakQueue(const std::function<int64_t()>& queue, std::chrono::milliseconds period)
{
    int64_t most = 0;
    const auto window_end = std::chrono::steady_clock::now() + period;
    test::processEventsUntil(
        [&] {
            most = std::max(most, queue());
            return std::chrono::steady_clock::now() >= window_end && most > base::BackPressure::kBound / 2;
        },
        60s);
    return most;
}

// A chat console that writes 26 MB towards a tray that reads nothing is held at the bound, and the
// tray gets every message in order once it reads.
TEST_F(UserSessionTest, ATrayThatDoesNotReadHoldsTheChatConsoles)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);
    ASSERT_EQ(kill(static_cast<pid_t>(tray->pid()), SIGSTOP), 0);

    std::unique_ptr<ChatConsole> console;
    const auto [most, held] = thread_.call([&] {
        console = std::make_unique<ChatConsole>(session_);
        for (int i = 0; i < kChats; ++i)
            console->login.console->send(0, base::serialize(numberedChat(i, kChatSize)));
        const int64_t most_queued = peakQueue([&] { return trayQueue(session_); }, 4s);
        return std::pair(most_queued, console->login.console->pendingBytes());
    });
    EXPECT_LE(most, base::BackPressure::kBound + 2 * kChatSize);
    EXPECT_GT(most, base::BackPressure::kBound / 2);
    // Most of it still waits with the console.
    EXPECT_GT(held, kChats * kChatSize / 2);

    ASSERT_EQ(kill(static_cast<pid_t>(tray->pid()), SIGCONT), 0);
    const auto tray_chats = [&] {
        QList<proto::chat::Chat> chats;
        for (const proto::user::ServiceToUser& message : tray->serviceMessages())
            chats.append(message.chat());
        return chatNumbers(chats);
    };
    // Counted, not decoded, while they arrive: decoding megabytes every few milliseconds would
    // starve the link and the fake tray on a loaded machine.
    EXPECT_TRUE(test::processEventsUntil(
        [&] {
            const QList<proto::user::ServiceToUser>& messages = tray->serviceMessages();
            return std::count_if(messages.begin(), messages.end(), [](const proto::user::ServiceToUser& m) {
                       return m.has_chat() && m.chat().has_chat_message();
                   }) >= kChats;
        },
        60s));
    EXPECT_EQ(tray_chats(), allChatNumbers());
    thread_.call([&] { console.reset(); });
}

// The other way: a chat console that reads nothing holds the tray's messages with the tray.
TEST_F(UserSessionTest, AChatConsoleThatDoesNotReadHoldsTheTray)
{
    activateGraphicalSession();
    std::unique_ptr<FakeTray> tray = attachTray();
    ASSERT_TRUE(tray);

    std::unique_ptr<ChatConsole> console;
    thread_.call([&] {
        console = std::make_unique<ChatConsole>(session_);
        console->login.console->setPaused(true);
    });
    for (int i = 0; i < kChats; ++i)
    {
        proto::user::UserToService message;
        *message.mutable_chat() = numberedChat(i, kTrayChatSize);
        tray->send(message);
    }
    // The fake tray's input is written while this thread serves its events, so every wait here
    // serves them.
    const int64_t most =
        peakQueue([&] { return thread_.call([&] { return console->client->pendingBytes(); }); }, 5s);
    EXPECT_LE(most, base::BackPressure::kBound + 2 * kTrayChatSize);
    EXPECT_GT(most, base::BackPressure::kBound / 2);

    thread_.call([&] { console->login.console->setPaused(false); });
    EXPECT_TRUE(test::processEventsUntil(
        [&] {
            return thread_.call([&] {
                const auto& messages = console->login.console->messages();
                return std::count_if(messages.begin(), messages.end(), [](const auto& received) {
                           return received.data.size() >= kTrayChatSize;
                       }) >= kChats;
            });
        },
        60s));
    const QList<proto::chat::Chat> chats = thread_.call([&] {
        QList<proto::chat::Chat> received_chats;
        for (const auto& received : console->login.console->messages())
        {
            proto::chat::Chat chat;
            chat.ParseFromArray(received.data.constData(), static_cast<int>(received.data.size()));
            received_chats.append(chat);
        }
        return received_chats;
    });
    EXPECT_EQ(chatNumbers(chats), allChatNumbers());
    thread_.call([&] { console.reset(); });
}

} // namespace

} // namespace host
