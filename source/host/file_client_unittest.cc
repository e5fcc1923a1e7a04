#include "host/file_client.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ipc/ipc_test_support.h"
#include "base/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/agent_process_launcher.h"
#include "host/console_test_support.h"
#include "host/file_transfer_console_test_support.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"
#include "testing/child_processes.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Nobody is logged on at seat0: the session still starts, and the service itself answers each
// request with ERROR_CODE_NO_LOGGED_ON_USER and its id; a message that does not parse ends it.
TEST(FileClientTest, WithoutUserEveryRequestGetsNoLoggedOnUser)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        testing_support::LoginSandbox login;
        ASSERT_TRUE(login.ready()) << login.error();
        login.setActiveSession(QString(), 0);

        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        client.start(QString(), 0);

        for (int64_t id : { 7, 8 })
        {
            proto::file_transfer::Request request;
            request.set_request_id(id);
            request.mutable_file_list_request()->set_path("/");
            console.console->send(0, QByteArray::fromStdString(request.SerializeAsString()));
        }
        ASSERT_TRUE(console.console->waitMessages(2, 30s));
        for (int i = 0; i < 2; ++i)
        {
            proto::file_transfer::Reply reply;
            const QByteArray& data = console.console->messages()[i].data;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
            EXPECT_EQ(reply.request_id(), 7 + i);
        }
        EXPECT_FALSE(client.isFinished());

        console.console->send(0, QByteArray("\xff\xff\xff", 3));
        // The service worker deletes a finished client, which closes the console's connection.
        for (int i = 0; i < 600 && !client.isFinished(); ++i)
            base::runFor(50ms);
        EXPECT_TRUE(client.isFinished());
    });
}

// While the session waits for its agent, whoever else connects to the session's channel is dropped
// and the session goes on: a process that runs another executable, and one that runs the agent's
// executable as a child of the service but is not the agent this session started. The agent then
// connects and serves as the logged-on user.
TEST(FileClientTest, OnlyTheLaunchedAgentIsTakenAndStrangersDoNotEndTheSession)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        testing_support::LoginSandbox login;
        ASSERT_TRUE(login.ready()) << login.error();
        ASSERT_TRUE(QDir().mkpath("/run/telvo"));
        login.addSession("c7", { { "UID", QString::number(login.uid()) },
                                 { "USER", login.userName() },
                                 { "TYPE", "x11" },
                                 { "CLASS", "user" },
                                 { "STATE", "active" },
                                 { "SEAT", "seat0" } });
        login.setActiveSession("c7", login.uid());
        QTemporaryDir files;
        ASSERT_TRUE(files.isValid());
        ASSERT_EQ(chown(QFile::encodeName(files.path()).constData(), login.uid(), login.uid()), 0);

        AgentProcessLauncher::setExecutableForTesting(
            QString::fromStdString(testing_support::hostExecutablePath()));
        base::ScopedLogCapture log(base::LOG_ERROR);
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        // A service with a strict umask still gives the agent a user's usual one.
        const mode_t service_umask = umask(077);
        client.start(QString(), 0);
        umask(service_umask);

        // The agent is held before it can connect (exec and start-up take far longer than this).
        const std::vector<pid_t> agents = testing_support::childProcesses(std::string());
        ASSERT_EQ(agents.size(), 1u);
        const pid_t agent = agents.front();
        ASSERT_EQ(kill(agent, SIGSTOP), 0);
        // Never left stopped, whatever fails below.
        const auto resume = qScopeGuard([agent] { kill(agent, SIGCONT); });

        const QStringList sockets = QDir("/run/telvo").entryList(QDir::System | QDir::NoDotAndDotDot);
        ASSERT_EQ(sockets.size(), 1) << sockets.join(' ').toStdString();
        const QString channel_name = sockets.first();

        base::RecordingClient other_program;
        other_program.channel.connectTo(channel_name);
        ASSERT_TRUE(test::processEventsUntil(
            [&] { return other_program.recorder.disconnected + other_program.recorder.errors > 0; },
            base::kIpcTestTimeout));
        EXPECT_EQ(log.takeCount("IPC client has unexpected executable"), 1);

        QProcess other_agent;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TELVO_IPC_CHANNEL_ID", channel_name);
        other_agent.setProcessEnvironment(environment);
        other_agent.start(QString::fromStdString(testing_support::hostExecutablePath()),
                          { "--agent", "file" });
        ASSERT_TRUE(other_agent.waitForStarted());
        ASSERT_TRUE(test::processEventsUntil([&] { return other_agent.state() == QProcess::NotRunning; },
                                             base::kIpcTestTimeout));
        EXPECT_EQ(log.takeCount("IPC client is not the agent of this session"), 1);
        EXPECT_FALSE(client.isFinished());

        ASSERT_EQ(kill(agent, SIGCONT), 0);
        FileTransferConsole files_console(console.console.get());
        // Until the agent is there the service answers for it.
        std::optional<proto::file_transfer::Reply> reply;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                reply = files_console.request(
                    [&](auto* r) { r->mutable_file_list_request()->set_path(files.path().toStdString()); });
                return !reply || reply->error_code() != proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER;
            },
            base::kIpcTestTimeout));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

        // The file belongs to the logged-on user, with the mode a user's new file has: the launched
        // agent wrote it.
        const QString path = files.filePath("from-agent");
        ASSERT_EQ(files_console.upload(path, "agent"), proto::file_transfer::ERROR_CODE_SUCCESS);
        struct stat info;
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, login.uid());
        EXPECT_EQ(info.st_mode & 07777, 0644u);
        EXPECT_FALSE(client.isFinished());
        AgentProcessLauncher::setExecutableForTesting(QString());
    });
}

} // namespace
} // namespace host
