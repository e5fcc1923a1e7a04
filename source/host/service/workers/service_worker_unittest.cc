#include "host/service/workers/service_worker.h"

#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "base/crypto/secure_string.h"
#include "base/logging/security_log_message.h"
#include "base/peer/router_test_support.h"
#include "base/peer/user.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "host/service/fake_tray_test_support.h"
#include "host/service/runuser_stand_in_test_support.h"
#include "host/service/service_child_test_support.h"
#include "host/storage/database.h"
#include "host/storage/system_settings.h"
#include "proto/chat.pb.h"
#include "proto/peer.pb.h"
#include "proto/system_info.pb.h"
#include "proto/system_info_constants.h"
#include "proto/terminal.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/logind_mock.h"
#include "testing/service_sandbox.h"
#include "testing/task_limit.h"
#include "testing/user_process.h"

namespace host {

namespace {

using namespace std::chrono_literals;

const QString kPassword = "correct horse 1";

TEST(ShortSessionTypeTest, WordAndClientId)
{
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_DESKTOP, 12), "DESKTOP (12)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_FILE_TRANSFER, 1), "FILE_TRANSFER (1)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_SYSTEM_INFO, 2), "SYSTEM_INFO (2)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_CHAT, 3), "CHAT (3)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_TERMINAL, 4), "TERMINAL (4)");
    EXPECT_EQ(shortSessionType(static_cast<proto::peer::SessionType>(2), 5), "UNKNOWN (5)");
}

uint16_t freePort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::Any, 0));
    return server.serverPort();
}

// The whole security log the service wrote inside the sandbox.
QStringList securityLog()
{
    QStringList lines;
    const QDir directory(base::securityLogDirectory());
    for (const QString& name : directory.entryList({ "*.log" }, QDir::Files, QDir::Name))
    {
        QFile file(directory.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

QStringList linesWith(const QStringList& lines, const QString& text)
{
    return lines.filter(text);
}

// The service as a child inside a private mount namespace, its database holding "alice", who may
// open every session type, and listening on a free port.
class ServiceWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        port_ = freePort();
        ASSERT_TRUE(writeServiceDatabase(kPassword, port_));
    }

    testing_support::ServiceSandbox sandbox_;
    uint16_t port_ = 0;
};

TEST_F(ServiceWorkerTest, ConsolesOpenEverySessionKindAndTheSecurityLogFollows)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    const QStringList kinds = { "desktop", "file_transfer", "system_info", "chat", "terminal" };
    const QStringList words = { "DESKTOP", "FILE_TRANSFER", "SYSTEM_INFO", "CHAT", "TERMINAL" };
    for (qsizetype i = 0; i < kinds.size(); ++i)
    {
        SCOPED_TRACE(kinds[i].toStdString());
        ConsoleProgram console(port_, kinds[i], kPassword, { "--display-name", "Bob's laptop" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        // No tray and nobody at the console, confirmation off: the session starts.
        ASSERT_TRUE(service.waitForLog("Accept: ")) << service.log().toStdString();
        console.write("close");
        ASSERT_TRUE(console.waitForEnd());
    }
    ASSERT_TRUE(service.waitForLog("[Client#5] The console closed the connection \n"))
        << service.log().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList log = securityLog();
    for (qsizetype i = 0; i < words.size(); ++i)
    {
        SCOPED_TRACE(words[i].toStdString());
        const QString type = QString("\"%1 (%2)\"").arg(words[i]).arg(i + 1);
        const QStringList connects = linesWith(log, " CONNECT " + type);
        ASSERT_EQ(connects.size(), 1) << log.join('\n').toStdString();
        EXPECT_TRUE(connects.first().contains(type +
                                              " user: \"alice\" (display name \"Bob's laptop\" , address: "
                                              "\"127.0.0.1\" , computer name: \""))
            << connects.first().toStdString();
        EXPECT_TRUE(connects.first().endsWith(", version: \"3.0.36\" ) ")) << connects.first().toStdString();
        // The end of a chat is not a security event.
        EXPECT_EQ(linesWith(log, "DISCONNECT " + type + " user: \"alice\"").size(),
                  words[i] == "CHAT" ? 0 : 1)
            << log.join('\n').toStdString();
    }
}

// A service that cannot listen ends, so that systemd's restart can help, and says why.
TEST_F(ServiceWorkerTest, APortInUseEndsTheServiceWithOneClearLine)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, port_));
    ServiceChild service;
    const std::optional<int> exit_code = service.waitForExit();
    ASSERT_TRUE(exit_code) << service.log().toStdString();
    EXPECT_EQ(*exit_code, 1);
    EXPECT_TRUE(service.log().contains(
        QString("\ntelvo_host: TCP port %1 cannot be listened on; the service ends\n").arg(port_)))
        << service.log().toStdString();
    EXPECT_FALSE(service.log().contains("Host server is started successfully"))
        << service.log().toStdString();
}

// Without its database nobody can log in: the service ends with a failure and says why.
TEST_F(ServiceWorkerTest, ADatabaseThatCannotBeOpenedEndsTheServiceWithOneClearLine)
{
    const QString directory = Database::directoryPath();
    ASSERT_TRUE(QDir(directory).removeRecursively());
    QFile in_the_way(directory);
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.close();

    ServiceChild service;
    const std::optional<int> exit_code = service.waitForExit();
    ASSERT_TRUE(exit_code) << service.log().toStdString();
    EXPECT_EQ(*exit_code, 1);
    EXPECT_TRUE(service.log().contains(
        QString("\ntelvo_host: the database %1/host.db3 cannot be opened; the service ends\n")
            .arg(directory)))
        << service.log().toStdString();
}

// The scripted console reads its script on a thread of its own; a script that keeps coming while
// the program ends (its host refused the connection) must not reach the script after main.
TEST(ScriptedConsoleProgramTest, EndsCleanlyWhileItsScriptKeepsComing)
{
    QTcpServer closed_port;
    ASSERT_TRUE(closed_port.listen(QHostAddress::LocalHost));
    const QString port = QString::number(closed_port.serverPort());
    closed_port.close();

    for (int run = 0; run < 10; ++run)
    {
        QProcess console;
        console.start(QString::fromStdString(testing_support::childProgramPath("telvo_console")),
                      { "--port", port, "--user", "alice" });
        ASSERT_TRUE(console.waitForStarted());
        const QByteArray lines = QByteArray("sleep 1\n").repeated(4096);
        while (console.state() == QProcess::Running && console.write(lines) > 0)
            console.waitForBytesWritten(100);
        ASSERT_TRUE(console.state() == QProcess::NotRunning || console.waitForFinished(30000));
        EXPECT_EQ(console.exitStatus(), QProcess::NormalExit) << "run " << run;
        EXPECT_EQ(console.exitCode(), 1) << "run " << run;
    }
}

TEST_F(ServiceWorkerTest, OlderConsoleAndWrongPasswordAreTurnedAway)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    {
        ConsoleProgram console(port_, "desktop", kPassword, { "--console-version", "3.0.35.9000" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        ASSERT_TRUE(console.waitForLine("closed")) << console.output().toStdString();
        EXPECT_TRUE(service.waitForLog("Version mismatch (host: QVersionNumber(3.0.36) client: "
                                       "QVersionNumber(3.0.35) )"))
            << service.log().toStdString();
    }
    {
        ConsoleProgram console(port_, "chat", "wrong password");
        ASSERT_TRUE(console.waitForEnd()) << console.output().toStdString();
        EXPECT_FALSE(console.output().contains("authenticated"));
    }
    {
        // A newer console goes on to its session.
        ConsoleProgram console(port_, "system_info", kPassword, { "--console-version", "3.1" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        ASSERT_TRUE(service.waitForLog("Accept: confirmation for system info session NOT required"));
        console.write("close");
    }
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList log = securityLog();
    EXPECT_EQ(linesWith(log, " CONNECT ").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(linesWith(log, " ERROR [connection failed] address: \"127.0.0.1\" user: \"alice\" ").size(), 1)
        << log.join('\n').toStdString();
}

TEST_F(ServiceWorkerTest, SessionsBeyondTheLimitsAreRefusedAndLogged)
{
    {
        Database database;
        ASSERT_TRUE(database.open(Database::filePath()));
        base::User bob = base::User::create("bob", base::SecureString(kPassword));
        bob.sessions = proto::peer::SESSION_TYPE_ALL;
        bob.flags = base::User::ENABLED;
        ASSERT_TRUE(database.addUser(bob));
        base::User bartest = base::User::create("bartest", base::SecureString(kPassword));
        bartest.sessions = proto::peer::SESSION_TYPE_ALL;
        bartest.flags = base::User::ENABLED;
        ASSERT_TRUE(database.addUser(bartest));
        SystemSettings settings;
        settings.setMaxSessionsPerUser(2);
        settings.setMaxSessions(3);
    }
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    // Each console holds its session open until the test ends it; a refused one sees its channel
    // close right after the login.
    auto open = [&](const QString& user, const QString& kind) {
        auto console =
            std::make_unique<ConsoleProgram>(port_, kind, kPassword, QStringList { "--user", user });
        EXPECT_TRUE(console->waitForLine("authenticated")) << console->output().toStdString();
        return console;
    };
    auto started = [&](int count) { return service.waitForLogCount("Accept: ", count); };

    // Logins match names without regard to case; every spelling is the one account.
    auto bartest_first = open("bartest", "chat");
    ASSERT_TRUE(started(1)) << service.log().toStdString();
    auto bartest_second = open("BARTEST", "chat");
    ASSERT_TRUE(started(2)) << service.log().toStdString();
    for (const QString spelling : { "Bartest", "bartesT" })
    {
        auto refused = open(spelling, "chat");
        ASSERT_TRUE(refused->waitForLine("closed")) << refused->output().toStdString();
    }

    // Another user still gets in, up to the limit of all sessions together.
    auto bob_first = open("bob", "chat");
    ASSERT_TRUE(started(3)) << service.log().toStdString();
    // A terminal console, which waits for the answer to its credentials, is told it has none.
    auto bob_second = open("bob", "terminal");
    ASSERT_TRUE(bob_second->waitForLine("closed")) << bob_second->output().toStdString();
    proto::terminal::HostToClient denied;
    denied.mutable_result()->set_code(proto::terminal::Result::CODE_ACCESS_DENIED);
    EXPECT_TRUE(
        bob_second->output().contains("recv 0 " + QString::fromLatin1(base::serialize(denied).toHex())))
        << bob_second->output().toStdString();

    // A session that ends gives its place back.
    bartest_first->write("close");
    ASSERT_TRUE(bartest_first->waitForEnd());
    ASSERT_TRUE(service.waitForLog("[Client#1] The console closed the connection"))
        << service.log().toStdString();
    auto bartest_again = open("bartesT", "chat");
    ASSERT_TRUE(started(4)) << service.log().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList log = securityLog();
    for (const QString spelling : { "Bartest", "bartesT" })
    {
        EXPECT_EQ(linesWith(log, " ERROR [session refused] address: \"127.0.0.1\" user: \"" + spelling +
                                     "\" account: \"bartest\" sessions of the user: 2 limit: 2 ")
                      .size(),
                  1)
            << log.join('\n').toStdString();
    }
    EXPECT_EQ(linesWith(log, " ERROR [session refused] address: \"127.0.0.1\" user: \"bob\" account: \"bob\" "
                             "sessions of all users: 3 limit: 3 ")
                  .size(),
              1)
        << log.join('\n').toStdString();
    EXPECT_EQ(linesWith(log, " CONNECT ").size(), 4) << log.join('\n').toStdString();
}

// A console asks the running service process for a few categories; each reply parses and holds
// what this machine really has, and the service's secrets and internals stay out of it.
TEST_F(ServiceWorkerTest, SystemInformationConsoleGetsThisMachinesDataFromTheRunningService)
{
    QProcessEnvironment extra;
    extra.insert("TELVO_TEST_INTERNAL", "internal");
    extra.insert("SYSINFO_TEST_TOKEN", "hunter2");
    extra.insert("SYSINFO_TEST_PLAIN", "visible");
    ServiceChild service(extra);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    ConsoleProgram console(port_, "system_info", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    const char* const categories[] = { proto::system_info::kSystemInfo_Computer,
                                       proto::system_info::kSystemInfo_OperatingSystem,
                                       proto::system_info::kSystemInfo_Processor,
                                       proto::system_info::kSystemInfo_Processes,
                                       proto::system_info::kSystemInfo_EnvironmentVariables,
                                       proto::system_info::kSystemInfo_Dmi };
    for (const char* category : categories)
    {
        proto::system_info::SystemInfoRequest request;
        request.set_category(category);
        console.write("send 0 " + QString::fromLatin1(base::serialize(request).toHex()));
    }
    // The header comes first in a reply, so its category shows in the hex of the line.
    for (const char* category : categories)
        ASSERT_TRUE(console.waitForLine(QString::fromLatin1(QByteArray(category).toHex())))
            << category << "\n"
            << service.log().toStdString();
    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    std::vector<proto::system_info::SystemInfo> replies;
    for (const QString& line : console.output().split('\n'))
    {
        if (!line.startsWith("recv "))
            continue;
        ASSERT_TRUE(line.startsWith("recv 0 ")) << line.toStdString();
        const QByteArray data = QByteArray::fromHex(line.mid(7).toLatin1());
        ASSERT_TRUE(replies.emplace_back().ParseFromArray(data.constData(), static_cast<int>(data.size())));
    }
    ASSERT_EQ(replies.size(), std::size(categories));
    for (size_t i = 0; i < replies.size(); ++i)
        EXPECT_EQ(replies[i].header().category(), categories[i]);

    char host_name[256] = {};
    ASSERT_EQ(gethostname(host_name, sizeof(host_name) - 1), 0);
    EXPECT_EQ(replies[0].computer().name(), host_name);
    EXPECT_GT(replies[0].computer().uptime(), 0u);

    EXPECT_FALSE(replies[1].operating_system().name().empty());
    utsname system = {};
    ASSERT_EQ(uname(&system), 0);
    EXPECT_EQ(replies[1].operating_system().arch(), system.machine);

    EXPECT_EQ(replies[2].processor().threads(), static_cast<uint32_t>(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_GE(replies[2].processor().cores(), 1u);
    EXPECT_FALSE(replies[2].processor().vendor().empty());

    // This test's own process is on the list under its name and account.
    bool found_self = false;
    for (const auto& process : replies[3].processes().process())
    {
        if (process.pid() == static_cast<uint32_t>(getpid()))
        {
            found_self = true;
            EXPECT_EQ(process.user(), "root");
            EXPECT_GT(process.memory(), 0);
        }
    }
    EXPECT_TRUE(found_self);

    std::map<std::string, std::string> variables;
    for (const auto& variable : replies[4].env_vars().variable())
        variables.emplace(variable.name(), variable.value());
    EXPECT_EQ(variables["SYSINFO_TEST_PLAIN"], "visible");
    EXPECT_EQ(variables["SYSINFO_TEST_TOKEN"], "********");
    for (const auto& [name, value] : variables)
    {
        EXPECT_FALSE(name.starts_with("TELVO_")) << name;
        EXPECT_NE(value, "hunter2") << name;
        EXPECT_NE(value, "internal") << name;
    }

    // The category is always there; its summary only where the firmware exports tables.
    EXPECT_TRUE(replies[5].has_dmi());
    EXPECT_EQ(replies[5].dmi().has_misc(), QFile::exists("/sys/firmware/dmi/tables/DMI"));
    EXPECT_FALSE(service.log().contains("hunter2")) << service.log().toStdString();
}

// The system may refuse the service a thread at any moment: the unit's task limit, or a machine whose
// process table a local account has filled. Collecting the large lists and sealing their replies want
// threads of their own; the service does that work on the threads it has, answers, and stays (it once
// ended on an exception of the refused thread).
TEST_F(ServiceWorkerTest, ServiceThatGetsNoThreadMoreStillAnswersAndStays)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ConsoleProgram console(port_, "system_info", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();

    testing_support::TaskLimit limit(static_cast<pid_t>(service.processId()), 0);
    if (!limit.ready())
        GTEST_SKIP() << limit.error();
    const char* const categories[] = { proto::system_info::kSystemInfo_Processes,
                                       proto::system_info::kSystemInfo_Connections,
                                       proto::system_info::kSystemInfo_Processes };
    for (const char* category : categories)
    {
        proto::system_info::SystemInfoRequest request;
        request.set_category(category);
        console.write("send 0 " + QString::fromLatin1(base::serialize(request).toHex()));
    }
    const QString processes =
        QString::fromLatin1(QByteArray(proto::system_info::kSystemInfo_Processes).toHex());
    const QString connections =
        QString::fromLatin1(QByteArray(proto::system_info::kSystemInfo_Connections).toHex());
    ASSERT_TRUE(console.waitForLine(connections)) << service.log().toStdString();
    const auto replies = [&]() {
        int count = 0;
        for (const QString& line : console.output().split('\n'))
            count += line.startsWith("recv 0 ") ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(test::processEventsUntil(
        [&]() { return replies() == 3 || console.output().contains("closed"); }, std::chrono::seconds(60)))
        << service.log().toStdString();
    EXPECT_EQ(replies(), 3) << console.output().left(2000).toStdString();
    EXPECT_EQ(console.output().count(processes), 2);
    EXPECT_GT(limit.refusals(), 0);
    EXPECT_GE(service.logCount("Unable to start a thread for"), 1) << service.log().toStdString();

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    EXPECT_TRUE(service.stop()) << service.log().toStdString();
}

bool hasConfirmationRequest(const proto::user::ServiceToUser& message)
{
    return message.has_confirmation_request();
}

// A user at seat0 with a graphical session, whose tray the service launches; the tray is the
// fake_tray program put in the place of the service's own executable.
class ServiceTrayTest : public ServiceWorkerTest
{
protected:
    void SetUp() override
    {
        ServiceWorkerTest::SetUp();
        ASSERT_TRUE(login_.ready()) << login_.error();
        login_.addActiveSession("c7", "x11", "7");
        desktop_ = std::make_unique<testing_support::UserProcess>(
            login_.uid(), QStringList(), std::map<QString, QString> { { "DISPLAY", ":7" } });
        ASSERT_TRUE(desktop_->ready());
    }

    // Once the service runs from its file, the tray program takes the file's place.
    void putTrayInPlace()
    {
        ASSERT_TRUE(
            sandbox_.bind(QString::fromStdString(testing_support::childProgramPath("fake_tray")), trayPath()))
            << sandbox_.error();
    }

    QString trayPath() const { return QString::fromStdString(testing_support::hostExecutablePath()); }

    testing_support::LoginSandbox login_;
    std::unique_ptr<testing_support::UserProcess> desktop_;
    RunuserStandIn launcher_;
};

TEST_F(ServiceTrayTest, TrayLaunchedForTheUserConfirmsAndStopsConsoles)
{
    {
        Database database;
        ASSERT_TRUE(database.open(Database::filePath()));
        ASSERT_TRUE(database.setConnectConfirmation(true));
    }
    ServiceChild service(launcher_.environment());
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("GUI launch finished (code: 0")) << service.log().toStdString();
    ASSERT_EQ(launcher_.calls().size(), 1);
    EXPECT_TRUE(launcher_.calls().first().startsWith(
        QString(
            "-u %1 -- env XDG_RUNTIME_DIR=/run/user/%2 DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/%2/bus "
            "systemd-run --user --collect")
            .arg(login_.userName())
            .arg(login_.uid())))
        << launcher_.calls().first().toStdString();
    EXPECT_TRUE(launcher_.calls().first().endsWith(trayPath() + " --hidden"));

    // A console that comes while the tray is still on its way waits for it.
    ConsoleProgram early(port_, "desktop", kPassword, { "--display-name", "Bob's laptop" });
    ASSERT_TRUE(early.waitForLine("authenticated")) << early.output().toStdString();
    ASSERT_TRUE(service.waitForLog("Confirmation request 1 waits for the tray interface"))
        << service.log().toStdString();

    putTrayInPlace();
    // Another user's tray program is refused whatever it is.
    FakeTray stranger(0, "/run/telvo/", "org.telvo.host.ui", FakeTray::Answer::ACCEPT, trayPath());
    ASSERT_TRUE(stranger.waitDisconnected(30s));
    EXPECT_TRUE(service.log().contains("IPC client is not the active console user"))
        << service.log().toStdString();

    FakeTray tray(login_.uid(), "/run/telvo/", "org.telvo.host.ui", FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(tray.waitConnected(30s));
    std::optional<proto::user::ServiceToUser> request = tray.waitService(hasConfirmationRequest, 30s);
    ASSERT_TRUE(request) << service.log().toStdString();
    EXPECT_EQ(request->confirmation_request().id(), 1u);
    EXPECT_EQ(request->confirmation_request().user_name(), "alice");
    EXPECT_EQ(request->confirmation_request().session_type(), proto::peer::SESSION_TYPE_DESKTOP);
    tray.reply(1, true);

    std::optional<proto::user::ServiceToUser> connected =
        tray.waitService([](const auto& message) { return message.has_connect_event(); }, 30s);
    ASSERT_TRUE(connected) << service.log().toStdString();
    EXPECT_EQ(connected->connect_event().client_id(), 1u);
    EXPECT_EQ(connected->connect_event().display_name(), "Bob's laptop");

    // A second tray of the same user is one too many.
    FakeTray second(login_.uid(), "/run/telvo/", "org.telvo.host.ui", FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(second.waitDisconnected(30s));
    EXPECT_TRUE(service.log().contains("IPC channel is already connected"));

    // A rejected console sees its connection close.
    ConsoleProgram rejected(port_, "file_transfer", kPassword);
    ASSERT_TRUE(rejected.waitForLine("authenticated"));
    request = tray.waitService(hasConfirmationRequest, 30s);
    ASSERT_TRUE(request);
    tray.reply(request->confirmation_request().id(), false);
    ASSERT_TRUE(rejected.waitForLine("closed")) << service.log().toStdString();

    // The tray's stop command names the client by the lower 32 bits of its value.
    proto::user::UserToService stop;
    stop.mutable_control()->set_command_name("stop_client");
    stop.mutable_control()->set_unsigned_integer((uint64_t(1) << 32) | 1);
    tray.send(stop);
    ASSERT_TRUE(early.waitForLine("closed")) << service.log().toStdString();
    ASSERT_TRUE(tray.waitService([](const auto& message) { return message.has_disconnect_event(); }, 30s));

    // Session channels other than the clipboard's are not the tray's to send.
    tray.send((1u << 16) | 9, "user channel");
    ASSERT_TRUE(service.waitForLog("Network message from UI on a channel it may not use: 9"));

    ASSERT_TRUE(service.stop()) << service.log().toStdString();
    const QStringList log = securityLog();
    EXPECT_EQ(linesWith(log, " CONNECT ").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(linesWith(log, " DISCONNECT \"DESKTOP (1)\" user: \"alice\" ").size(), 1);
}

// The chat messages a console received, from its "recv 0 <hex>" lines.
QList<proto::chat::Chat> chatsOf(ConsoleProgram& console)
{
    QList<proto::chat::Chat> chats;
    for (const QString& line : console.output().split('\n'))
    {
        if (!line.startsWith("recv 0 "))
            continue;
        const QByteArray payload = QByteArray::fromHex(line.mid(7).toLatin1());
        proto::chat::Chat chat;
        if (chat.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
            chats.append(chat);
    }
    return chats;
}

bool hasChatText(const QList<proto::chat::Chat>& chats, const std::string& text, const std::string& source)
{
    return std::any_of(chats.begin(), chats.end(), [&](const proto::chat::Chat& chat) {
        return chat.chat_message().text() == text && chat.chat_message().source() == source;
    });
}

TEST_F(ServiceTrayTest, ChatIsRelayedUnderTheConsolesOwnName)
{
    ServiceChild service(launcher_.environment());
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    putTrayInPlace();
    FakeTray tray(login_.uid(), "/run/telvo/", "org.telvo.host.ui", FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(tray.waitConnected(30s));

    ConsoleProgram a(port_, "chat", kPassword, { "--display-name", "Ann" });
    ASSERT_TRUE(a.waitForLine("authenticated"));
    ConsoleProgram b(port_, "chat", kPassword, { "--display-name", "Ben" });
    ASSERT_TRUE(b.waitForLine("authenticated"));
    ASSERT_TRUE(service.waitForLogCount("Text chat session started", 2));

    // The console writes another sender; the service names the one that logged in.
    proto::chat::Chat forged;
    forged.mutable_chat_message()->set_text("hello");
    forged.mutable_chat_message()->set_source("Administrator");
    a.write("send 0 " + QString::fromLatin1(base::serialize(forged).toHex()));
    // Nor may a console speak for the service.
    proto::chat::Chat status;
    status.mutable_chat_status()->set_code(proto::chat::Status::CODE_USER_DISCONNECTED);
    a.write("send 0 " + QString::fromLatin1(base::serialize(status).toHex()));

    std::optional<proto::user::ServiceToUser> relayed = tray.waitService(
        [](const auto& message) { return message.has_chat() && message.chat().has_chat_message(); }, 30s);
    ASSERT_TRUE(relayed) << service.log().toStdString();
    EXPECT_EQ(relayed->chat().chat_message().text(), "hello");
    EXPECT_EQ(relayed->chat().chat_message().source(), "Ann");
    ASSERT_TRUE(b.waitForLine("recv 0 "));
    ASSERT_TRUE(service.waitForLog("Chat status from the console refused"));

    // From the tray to every console chat.
    proto::user::UserToService from_tray;
    from_tray.mutable_chat()->mutable_chat_message()->set_text("hi all");
    from_tray.mutable_chat()->mutable_chat_message()->set_source("Host user");
    tray.send(from_tray);
    ASSERT_TRUE(service.waitForLog("Text chat message"));
    // Unchanged, byte for byte.
    const QString tray_line = "recv 0 " + QString::fromLatin1(base::serialize(from_tray.chat()).toHex());
    ASSERT_TRUE(a.waitForLine(tray_line)) << a.output().toStdString();
    ASSERT_TRUE(b.waitForLine(tray_line)) << b.output().toStdString();

    const QList<proto::chat::Chat> at_b = chatsOf(b);
    EXPECT_TRUE(hasChatText(at_b, "hello", "Ann"));
    EXPECT_FALSE(std::any_of(at_b.begin(), at_b.end(), [](const proto::chat::Chat& chat) {
        return chat.chat_status().code() == proto::chat::Status::CODE_USER_DISCONNECTED;
    }));
    EXPECT_FALSE(hasChatText(chatsOf(a), "hello", "Ann"));
    ASSERT_TRUE(service.stop());
}

TEST_F(ServiceTrayTest, ConsolesAreStoppedWhenTheTrayStaysAway)
{
    ServiceChild service(launcher_.environment());
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    putTrayInPlace();
    auto tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", "org.telvo.host.ui",
                                           FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(tray->waitConnected(30s));
    ASSERT_TRUE(service.waitForLog("Start user session (IPC channel")) << service.log().toStdString();

    ConsoleProgram console(port_, "terminal", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated"));
    ASSERT_TRUE(service.waitForLog("Accept: connect confirmation is disabled"));

    tray.reset();
    ASSERT_TRUE(service.waitForLog("Stop all clients", 40s)) << service.log().toStdString();
    ASSERT_TRUE(console.waitForLine("closed")) << console.output().toStdString();
    ASSERT_TRUE(service.stop());
}

// A console that logs in while the link to the active user's tray is between two trays (the
// desktop still starting at the service's start, the tray's channel lost and not back yet) waits
// for the tray instead of being turned away by the rules for a seat without one.
TEST_F(ServiceTrayTest, ConsolesWaitForATrayThatIsStillToCome)
{
    // Nothing of the user's desktop runs yet: the service retries the launch.
    desktop_.reset();
    ServiceChild service(launcher_.environment());
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("is not ready yet; will retry")) << service.log().toStdString();

    ConsoleProgram first(port_, "terminal", kPassword);
    ASSERT_TRUE(first.waitForLine("authenticated")) << first.output().toStdString();
    ASSERT_TRUE(service.waitForLog("Confirmation request 1 waits for the tray interface"))
        << service.log().toStdString();
    {
        // One that goes while it waits is let go at once, and its place in the limits with it.
        ConsoleProgram gone(port_, "terminal", kPassword);
        ASSERT_TRUE(gone.waitForLine("authenticated")) << gone.output().toStdString();
        ASSERT_TRUE(service.waitForLog("Confirmation request 2 waits for the tray interface"))
            << service.log().toStdString();
    }
    ASSERT_TRUE(service.waitForLog("TCP channel 2 closed while waiting for confirmation"))
        << service.log().toStdString();

    desktop_ = std::make_unique<testing_support::UserProcess>(
        login_.uid(), QStringList(), std::map<QString, QString> { { "DISPLAY", ":7" } });
    ASSERT_TRUE(desktop_->ready());
    ASSERT_TRUE(service.waitForLog("GUI launch finished (code: 0")) << service.log().toStdString();
    putTrayInPlace();
    auto tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", "org.telvo.host.ui",
                                           FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(tray->waitConnected(30s));
    ASSERT_TRUE(service.waitForLog("TCP channel 1 is accepted")) << service.log().toStdString();

    // The tray goes; a console in the time it may take to come back waits for it too.
    tray.reset();
    ConsoleProgram second(port_, "terminal", kPassword);
    ASSERT_TRUE(second.waitForLine("authenticated"));
    ASSERT_TRUE(service.waitForLog("Confirmation request 3 waits for the tray interface"))
        << service.log().toStdString();
    tray = std::make_unique<FakeTray>(login_.uid(), "/run/telvo/", "org.telvo.host.ui",
                                      FakeTray::Answer::NONE, trayPath());
    ASSERT_TRUE(tray->waitConnected(30s));
    ASSERT_TRUE(service.waitForLog("TCP channel 3 is accepted")) << service.log().toStdString();
    EXPECT_EQ(service.log().count("TCP channel 2 is accepted"), 0) << service.log().toStdString();

    EXPECT_FALSE(first.output().contains("closed")) << first.output().toStdString();
    EXPECT_FALSE(second.output().contains("closed")) << second.output().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
    EXPECT_EQ(linesWith(securityLog(), " CONNECT ").size(), 2) << securityLog().join('\n').toStdString();
}

TEST_F(ServiceWorkerTest, RouterLinkClosesOnSuspendAndReopensOnResume)
{
    testing_support::LogindMock logind;
    ASSERT_TRUE(logind.ready()) << logind.error();

    base::TestThread router_thread;
    base::FakeRouter* router = router_thread.call([] { return new base::FakeRouter(); });
    const uint16_t router_port = router_thread.call([router] { return router->port(); });
    {
        Database database;
        ASSERT_TRUE(database.open(Database::filePath()));
        ASSERT_TRUE(
            database.setRouterAddress(base::Address("127.0.0.1", router_port, Database::kDefaultRouterPort)));
        ASSERT_TRUE(
            database.setRouterPublicKey(router_thread.call([router] { return router->publicKey(); })));
        ASSERT_TRUE(database.setRouterEnabled(true));
    }

    QProcessEnvironment environment;
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", logind.address());
    ServiceChild service(environment);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    auto connections = [&] { return router_thread.call([router] { return router->connectionCount(); }); };
    ASSERT_TRUE(service.waitForLog("Connecting to router from")) << service.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return connections() == 1; }, 30s)) << service.log().toStdString();

    auto sleep = [&](bool start) {
        const QVariantList arguments = { QVariant::fromValue(QDBusVariant(start)) };
        return logind.control("EmitSignal", { "org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                                              QVariant::fromValue(arguments) });
    };
    ASSERT_TRUE(sleep(true));
    ASSERT_TRUE(service.waitForLog("] Power event: SUSPEND \n")) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("Disconnected from router from")) << service.log().toStdString();
    // No new link while suspended.
    test::waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(connections(), 1);

    ASSERT_TRUE(sleep(false));
    ASSERT_TRUE(service.waitForLog("] Power event: RESUME \n"));
    EXPECT_TRUE(test::waitUntil([&] { return connections() == 2; }, 30s));
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
    router_thread.call([router] { delete router; });
}

TEST_F(ServiceWorkerTest, ConsoleOnTheRouterPathLogsInThroughTheRelay)
{
    // The console plays router and relay; the host is told of them as an operator would do.
    ConsoleProgram console(0, "chat", kPassword,
                           { "--router-port", "0", "--host-id", "77", "--display-name", "Relayed laptop" });
    ASSERT_TRUE(console.waitForLine("router ")) << console.output().toStdString();
    const QRegularExpressionMatch router =
        QRegularExpression("router (\\d+) ([0-9a-f]{64})").match(console.output());
    ASSERT_TRUE(router.hasMatch()) << console.output().toStdString();
    {
        Database database;
        ASSERT_TRUE(database.open(Database::filePath()));
        ASSERT_TRUE(database.setRouterAddress(
            base::Address("127.0.0.1", router.captured(1).toUShort(), Database::kDefaultRouterPort)));
        ASSERT_TRUE(database.setRouterPublicKey(QByteArray::fromHex(router.captured(2).toLatin1())));
        ASSERT_TRUE(database.setRouterEnabled(true));
    }

    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ASSERT_TRUE(console.waitForLine("offered 77")) << console.output().toStdString();
    ASSERT_TRUE(console.waitForLine("authenticated"))
        << console.output().toStdString() << service.log().toStdString();
    EXPECT_TRUE(service.waitForLog("New RELAY connection")) << service.log().toStdString();
    EXPECT_FALSE(service.log().contains("New DIRECT connection"));

    // The session runs as on the direct path: without a tray the chat says the user is away.
    console.write("chat hello through the relay");
    ASSERT_TRUE(console.waitForLine("recv 0 ")) << console.output().toStdString();
    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.waitForLog("[Client#")) << service.log().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList connects = linesWith(securityLog(), " CONNECT \"CHAT (");
    ASSERT_EQ(connects.size(), 1) << securityLog().join('\n').toStdString();
    EXPECT_TRUE(connects.first().contains("user: \"alice\" (display name \"Relayed laptop\" , address: "))
        << connects.first().toStdString();
}

TEST_F(ServiceWorkerTest, SettingsFileIsFollowedThroughReplacementAndEmptyWrites)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    const QString path = SystemSettings().filePath();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();

    auto write = [&](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    const QString change = "Configuration file change detected: \"" + path + "\"";
    auto changes = [&] { return service.logCount(change); };
    auto waitChanges = [&](int count) { return service.waitForLogCount(change, count, 30s); };

    write("[General]\napplication_shutdown=true\n");
    ASSERT_TRUE(waitChanges(1)) << service.log().toStdString();
    ASSERT_TRUE(service.waitForLog("No connected to router (from"));

    write(QByteArray());
    ASSERT_TRUE(service.waitForLog("File is empty. Configuration update skipped"))
        << service.log().toStdString();

    // Removed and made anew: the new file is watched again.
    ASSERT_TRUE(QFile::remove(path));
    write("[General]\napplication_shutdown=false\n");
    ASSERT_TRUE(waitChanges(3)) << service.log().toStdString();
    const int before = changes();
    write("[General]\napplication_shutdown=true\n");
    EXPECT_TRUE(waitChanges(before + 1)) << service.log().toStdString();
    ASSERT_TRUE(service.stop());
}

} // namespace

} // namespace host
