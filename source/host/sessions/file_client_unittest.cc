#include "host/sessions/file_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/back_pressure.h"
#include "base/crypto/random.h"
#include "base/ipc/ipc_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/service/agent_process_launcher.h"
#include "host/service/console_test_support.h"
#include "host/service/service_with_user_test_support.h"
#include "host/sessions/file_transfer_console_test_support.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"
#include "testing/child_processes.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;
namespace ft = proto::file_transfer;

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

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeWhole(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A service sandbox whose user is the active one at seat0, with a folder of that user's.
struct ActiveUser
{
    testing_support::ServiceSandbox sandbox;
    testing_support::LoginSandbox login;
    QTemporaryDir files;

    void setUp()
    {
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();
        ASSERT_TRUE(login.ready()) << login.error();
        ASSERT_TRUE(QDir().mkpath("/run/telvo"));
        login.addSession("c7", { { "UID", QString::number(login.uid()) },
                                 { "USER", login.userName() },
                                 { "TYPE", "x11" },
                                 { "CLASS", "user" },
                                 { "STATE", "active" },
                                 { "SEAT", "seat0" } });
        login.setActiveSession("c7", login.uid());
        ASSERT_TRUE(files.isValid());
        ASSERT_EQ(chown(QFile::encodeName(files.path()).constData(), login.uid(), login.uid()), 0);
    }
};

// While the session waits for its agent, whoever else connects to the session's channel is dropped
// and the session goes on: a process that runs another executable, and one that runs the agent's
// executable as a child of the service but is not the agent this session started. The agent then
// connects and serves as the logged-on user.
TEST(FileClientTest, OnlyTheLaunchedAgentIsTakenAndStrangersDoNotEndTheSession)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        // Before the sandbox, so that its binds are gone when the directory is removed.
        QTemporaryDir gate_dir;
        ActiveUser user;
        ASSERT_NO_FATAL_FAILURE(user.setUp());
        testing_support::ServiceSandbox& sandbox = user.sandbox;
        testing_support::LoginSandbox& login = user.login;
        QTemporaryDir& files = user.files;

        // The agent's executable is held behind a gate: while the gate is bound over it, the
        // launched child waits and cannot connect; once the gate is gone it starts the real agent
        // under the same name.
        ASSERT_TRUE(gate_dir.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(gate_dir.path()).constData(), 0755), 0);
        const QString agent_path = gate_dir.filePath("telvo_host");
        const QString gate = gate_dir.filePath("closed");
        ASSERT_TRUE(writeWhole(agent_path, QByteArray()) && writeWhole(gate, QByteArray()));
        ASSERT_TRUE(writeWhole(gate_dir.filePath("gate.sh"),
                               QString("#!/bin/sh\nwhile [ -e %1 ]; do sleep 0.02; done\nexec %2 \"$@\"\n")
                                   .arg(gate, agent_path)
                                   .toUtf8()));
        ASSERT_EQ(chmod(QFile::encodeName(gate_dir.filePath("gate.sh")).constData(), 0755), 0);
        ASSERT_TRUE(sandbox.bind(QString::fromStdString(testing_support::hostExecutablePath()), agent_path))
            << sandbox.error();
        ASSERT_TRUE(sandbox.bind(gate_dir.filePath("gate.sh"), agent_path)) << sandbox.error();

        AgentProcessLauncher::setExecutableForTesting(agent_path);
        const auto reset = qScopeGuard([] { AgentProcessLauncher::setExecutableForTesting(QString()); });
        base::ScopedLogCapture log(base::LOG_ERROR);
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        // A service with a strict umask still gives the agent a user's usual one.
        const mode_t service_umask = umask(077);
        client.start(QString(), 0);
        umask(service_umask);
        // Never left waiting, whatever fails below.
        const auto open_gate = qScopeGuard([&] { QFile::remove(gate); });
        // The launched child runs the gate (a shell) before anything else happens.
        const QString shell = QFileInfo("/bin/sh").canonicalFilePath();
        ASSERT_TRUE(test::waitUntil(
            [&] {
                const std::vector<pid_t> children = testing_support::childProcesses(std::string());
                return children.size() == 1 &&
                       QFileInfo(QString("/proc/%1/exe").arg(children.front())).canonicalFilePath() == shell;
            },
            base::kIpcTestTimeout));

        const QStringList sockets = QDir("/run/telvo").entryList(QDir::System | QDir::NoDotAndDotDot);
        ASSERT_EQ(sockets.size(), 1) << sockets.join(' ').toStdString();
        const QString channel_name = sockets.first();

        base::RecordingClient other_program;
        other_program.channel.connectTo(channel_name);
        ASSERT_TRUE(test::processEventsUntil(
            [&] { return other_program.recorder.disconnected + other_program.recorder.errors > 0; },
            base::kIpcTestTimeout));
        EXPECT_EQ(log.takeCount("IPC client has unexpected executable"), 1);

        // The gate goes; the launched child still waits for it to open.
        ASSERT_TRUE(sandbox.unbind(agent_path)) << sandbox.error();
        QProcess other_agent;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TELVO_IPC_CHANNEL_ID", channel_name);
        // A root process would log into the system's log directory.
        environment.insert("TELVO_LOG_TO_FILE", "0");
        other_agent.setProcessEnvironment(environment);
        other_agent.start(agent_path, { "--agent", "file" });
        ASSERT_TRUE(other_agent.waitForStarted());
        ASSERT_TRUE(test::processEventsUntil([&] { return other_agent.state() == QProcess::NotRunning; },
                                             base::kIpcTestTimeout));
        EXPECT_EQ(log.takeCount("IPC client is not the agent of this session"), 1);
        EXPECT_FALSE(client.isFinished());

        ASSERT_TRUE(QFile::remove(gate));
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
    });
}

// An agent that cannot start does not end the console's session unasked: the session starts
// without it, and every request is answered that nobody is logged on to act for.
TEST(FileClientTest, AnAgentThatCannotStartLeavesTheSessionAnsweringForItself)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        ActiveUser user;
        ASSERT_NO_FATAL_FAILURE(user.setUp());
        AgentProcessLauncher::setExecutableForTesting("/nonexistent/telvo_host");
        const auto reset = qScopeGuard([] { AgentProcessLauncher::setExecutableForTesting(QString()); });
        base::ScopedLogCapture log(base::LOG_ERROR);
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        client.start(QString(), 0);
        // The child that could not run its program is collected on a tick; the clock stays where
        // it is, so the start deadline does not decide it.
        int ended = 0;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                ticker.tick();
                ended += log.takeCount("The agent process ended before it connected");
                return ended > 0;
            },
            30s));

        FileTransferConsole files(console.console.get());
        const std::optional<proto::file_transfer::Reply> reply =
            files.request([](auto* r) { r->mutable_drive_list_request(); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(client.isFinished());
    });
}

// A console that asks for every packet of a 48 MiB file at once and reads nothing holds the
// service's queue at the bound: the service stops reading the agent's replies, and the agent stops
// reading the requests. Once the console reads, it gets the whole file in order.
TEST(FileClientTest, PipelinedDownloadWaitsForAConsoleThatDoesNotRead)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        ActiveUser user;
        ASSERT_NO_FATAL_FAILURE(user.setUp());
        testing_support::LoginSandbox& login = user.login;
        QTemporaryDir& files = user.files;
        constexpr qsizetype kPacket = 262144;
        constexpr int kPackets = 192;
        const QByteArray given = base::Random::byteArray(kPackets * kPacket);
        const QString path = files.filePath("given.bin");
        ASSERT_TRUE(writeWhole(path, given));
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), login.uid(), login.uid()), 0);

        AgentProcessLauncher::setExecutableForTesting(
            QString::fromStdString(testing_support::hostExecutablePath()));
        const auto reset = qScopeGuard([] { AgentProcessLauncher::setExecutableForTesting(QString()); });
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        client.start(QString(), 0);
        FileTransferConsole files_console(console.console.get());
        std::optional<ft::Reply> reply = files_console.request(
            [&](ft::Request* r) { r->mutable_download_request()->set_path(path.toStdString()); });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);

        console.console->setPaused(true);
        ft::Request request;
        request.mutable_packet_request()->set_flags(0);
        for (int i = 0; i < kPackets; ++i)
        {
            request.set_request_id(100 + i);
            console.console->send(0, QByteArray::fromStdString(request.SerializeAsString()));
        }
        const int64_t most = mostQueuedFor(client, 5s);
        // The bound, and the packet that passed it.
        EXPECT_LE(most, base::BackPressure::kBound + kPacket + 1024);
        // The console's stall did reach the service (the kernel's buffers are far smaller).
        EXPECT_GT(most, base::BackPressure::kBound / 2);

        console.console->setPaused(false);
        QByteArray received;
        int replies = 0;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                for (const auto& message : console.console->takeMessages())
                {
                    if (message.channel_id != 0)
                        continue;
                    if (!reply->ParseFromArray(message.data.constData(),
                                               static_cast<int>(message.data.size())))
                    {
                        ADD_FAILURE() << "unreadable reply";
                        return true;
                    }
                    EXPECT_EQ(reply->request_id(), 100 + replies);
                    received += QByteArray::fromStdString(reply->packet().data());
                    ++replies;
                }
                return replies == kPackets;
            },
            60s));
        EXPECT_TRUE(received == given);

        // Requests that were in flight past the end get the reply of a packet request without a
        // download, request 0's too, which has nothing but defaults; the session goes on.
        request.set_request_id(0);
        for (int i = 0; i < 3; ++i)
            console.console->send(0, QByteArray::fromStdString(request.SerializeAsString()));
        int unknown = 0;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                for (const auto& message : console.console->takeMessages())
                {
                    if (message.channel_id != 0)
                        continue;
                    EXPECT_TRUE(reply->ParseFromArray(message.data.constData(),
                                                      static_cast<int>(message.data.size())));
                    EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_UNKNOWN);
                    EXPECT_EQ(reply->request_id(), 0);
                    ++unknown;
                }
                return unknown == 3 || client.isFinished();
            },
            60s));
        EXPECT_EQ(unknown, 3);
        EXPECT_FALSE(client.isFinished());
        reply = files_console.request(
            [&](ft::Request* r) { r->mutable_file_list_request()->set_path(files.path().toStdString()); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
    });
}

struct Entry
{
    uid_t owner = 0;
    mode_t mode = 0;
};

std::optional<Entry> entryAt(const QString& path)
{
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return Entry { info.st_uid, info.st_mode & 07777 };
}

// A symbolic link at |path| to |target|, owned by |owner| as if that user had made it.
bool linkOwnedBy(const QString& target, const QString& path, uid_t owner)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0 &&
           lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

bool listed(const ft::Reply& reply, const std::string& name, uint64_t size)
{
    for (const auto& item : reply.file_list().item())
    {
        if (item.name() == name && item.size() == size)
            return true;
    }
    return false;
}

// The real service with a console over loopback: while nobody is logged on it answers for itself;
// once a test account (useradd) is the active user at seat0 and its tray (a stand-in) is connected,
// the service starts the file agent as that account, and a console lists, creates, renames, removes,
// uploads and downloads files of several packets. The files the agent makes are the account's, with
// the modes a user's new files have, although the service runs with a strict umask.
TEST(FileTransferServiceTest, ConsoleWorksOnTheFilesOfTheLoggedOnUser)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService(077)) << host.error();
        ServiceChild& service = host.service();
        const uid_t uid = host.uid();
        const QString home = host.home();

        {
            // Nobody at seat0: the service itself answers, with the request's id.
            testing_support::ScriptedConsole console;
            ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER))
                << service.log().toStdString();
            ASSERT_TRUE(service.waitForLog("File client is started (has user: false"));
            FileTransferConsole files(&console);
            std::optional<ft::Reply> reply =
                files.request([](ft::Request* r) { r->mutable_drive_list_request(); });
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_NO_LOGGED_ON_USER);
        }

        ASSERT_TRUE(host.logOn()) << host.error();

        const QByteArray given = base::Random::byteArray(3 * 262144 + 777);
        ASSERT_TRUE(writeWhole(home + "/given.bin", given));
        ASSERT_EQ(chown(QFile::encodeName(home + "/given.bin").constData(), uid, uid), 0);
        ASSERT_TRUE(writeWhole(home + "/root-only", "secret"));
        ASSERT_EQ(chmod(QFile::encodeName(home + "/root-only").constData(), 0600), 0);

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(service.waitForLog("File client is started (has user: true"))
            << service.log().toStdString();
        FileTransferConsole files(&console);

        std::optional<ft::Reply> reply =
            files.request([](ft::Request* r) { r->mutable_drive_list_request(); });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
        EXPECT_TRUE(std::any_of(reply->drive_list().item().begin(), reply->drive_list().item().end(),
                                [&](const auto& item) {
                                    return item.type() == ft::DriveList::Item::TYPE_HOME_FOLDER &&
                                           item.path() == home.toStdString();
                                }));

        reply = files.request(
            [&](ft::Request* r) { r->mutable_file_list_request()->set_path(home.toStdString()); });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
        EXPECT_TRUE(listed(*reply, "given.bin", static_cast<uint64_t>(given.size())));

        const QString dir = home + "/dir";
        auto create = [&] {
            reply = files.request(
                [&](ft::Request* r) { r->mutable_create_directory_request()->set_path(dir.toStdString()); });
            return reply ? reply->error_code() : ft::ERROR_CODE_UNKNOWN;
        };
        EXPECT_EQ(create(), ft::ERROR_CODE_SUCCESS);
        EXPECT_EQ(create(), ft::ERROR_CODE_PATH_ALREADY_EXISTS);
        std::optional<Entry> entry = entryAt(dir);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->owner, uid);
        EXPECT_EQ(entry->mode, 0755u);

        // Upload: six packets, the last a short one.
        const QByteArray uploaded = base::Random::byteArray(5 * 262144 + 123);
        ASSERT_EQ(files.upload(dir + "/up.bin", uploaded), ft::ERROR_CODE_SUCCESS);
        EXPECT_EQ(sha256(readWhole(dir + "/up.bin")), sha256(uploaded));
        entry = entryAt(dir + "/up.bin");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->owner, uid);
        EXPECT_EQ(entry->mode, 0644u);

        reply = files.request([&](ft::Request* r) {
            r->mutable_rename_request()->set_old_name((dir + "/up.bin").toStdString());
            r->mutable_rename_request()->set_new_name((dir + "/moved.bin").toStdString());
        });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
        EXPECT_FALSE(entryAt(dir + "/up.bin"));

        // Download: both the file the upload made and one the user had, packet by packet.
        int packets = 0;
        std::optional<QByteArray> downloaded = files.download(dir + "/moved.bin", &packets);
        ASSERT_TRUE(downloaded);
        EXPECT_EQ(sha256(*downloaded), sha256(uploaded));
        EXPECT_EQ(packets, 6);
        downloaded = files.download(home + "/given.bin", &packets);
        ASSERT_TRUE(downloaded);
        EXPECT_EQ(sha256(*downloaded), sha256(given));
        EXPECT_EQ(packets, 4);
        // The agent has the user's rights, not the service's.
        reply = files.request([&](ft::Request* r) {
            r->mutable_download_request()->set_path((home + "/root-only").toStdString());
        });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_FILE_OPEN_ERROR);

        for (const QString& path : { dir + "/moved.bin", dir })
        {
            reply = files.request(
                [&](ft::Request* r) { r->mutable_remove_request()->set_path(path.toStdString()); });
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS) << path.toStdString();
        }
        EXPECT_FALSE(entryAt(dir));

        console.close();
        // The session's channel servers took their sockets with them.
        const QRegularExpression per_session("^[0-9]+\\.[0-9]+\\.[0-9a-f]{32}$");
        EXPECT_TRUE(test::waitUntil([&] {
            return QDir("/run/telvo").entryList(QDir::System).filter(per_session).isEmpty();
        })) << QDir("/run/telvo").entryList(QDir::System).join(' ').toStdString();
    });
}

// A directory that several users may write to (a group's shared folder, not sticky): a directory
// link that another user planted there leads nowhere, whichever request walks through it and
// however the path reaches it (one directory up and back, or through the user's own link to it);
// the user's own links and root's are followed as before. Nothing in the home the planted link
// points to is read, made, moved or removed.
TEST(FileTransferServiceTest, RequestsDoNotWalkThroughAnotherUsersDirectoryLink)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        const uid_t uid = host.uid();
        const QString home = host.home();
        const uid_t other = 65534;
        ASSERT_EQ(chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);

        ASSERT_TRUE(writeWhole(home + "/kept", "mine"));
        ASSERT_EQ(chown(QFile::encodeName(home + "/kept").constData(), uid, uid), 0);
        ASSERT_TRUE(QDir().mkpath(shared.filePath("sub")));
        ASSERT_TRUE(linkOwnedBy(home, shared.filePath("dirlink"), other));
        ASSERT_TRUE(linkOwnedBy(shared.filePath("dirlink"), shared.filePath("own-to-planted"), uid));
        ASSERT_TRUE(linkOwnedBy(home, shared.filePath("ownlink"), uid));
        ASSERT_TRUE(linkOwnedBy(home, shared.filePath("rootlink"), 0));

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(host.service().waitForLog("File client is started (has user: true"))
            << host.service().log().toStdString();
        FileTransferConsole files(&console);
        const auto code = [&](const std::function<void(ft::Request*)>& fill) {
            const std::optional<ft::Reply> reply = files.request(fill);
            return reply ? reply->error_code() : ft::ERROR_CODE_UNKNOWN;
        };

        for (const QString& planted : { shared.filePath("dirlink"), shared.filePath("sub/../dirlink"),
                                        shared.filePath("own-to-planted") })
        {
            SCOPED_TRACE(planted.toStdString());
            const std::string kept = (planted + "/kept").toStdString();
            EXPECT_EQ(files.upload(planted + "/new", "bytes"), ft::ERROR_CODE_FILE_CREATE_ERROR);
            EXPECT_EQ(files.upload(planted + "/kept", "bytes", true), ft::ERROR_CODE_FILE_CREATE_ERROR);
            EXPECT_FALSE(files.download(planted + "/kept"));
            EXPECT_EQ(code([&](ft::Request* r) {
                          r->mutable_create_directory_request()->set_path((planted + "/made").toStdString());
                      }),
                      ft::ERROR_CODE_OPERATION_FAILED);
            EXPECT_EQ(code([&](ft::Request* r) {
                          r->mutable_rename_request()->set_old_name(kept);
                          r->mutable_rename_request()->set_new_name(shared.filePath("moved").toStdString());
                      }),
                      ft::ERROR_CODE_PATH_NOT_FOUND);
            EXPECT_EQ(code([&](ft::Request* r) { r->mutable_remove_request()->set_path(kept); }),
                      ft::ERROR_CODE_PATH_NOT_FOUND);
            EXPECT_EQ(code([&](ft::Request* r) {
                          r->mutable_file_list_request()->set_path(planted.toStdString());
                      }),
                      ft::ERROR_CODE_PATH_NOT_FOUND);
            EXPECT_EQ(QDir(home)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                          .filter(QRegularExpression("^(new|made|\\..*upload-.*)$")),
                      QStringList());
            EXPECT_EQ(readWhole(home + "/kept"), "mine");
        }
        EXPECT_FALSE(entryAt(shared.filePath("moved")));

        // Through the user's own link and root's, the same requests reach the home; a path that
        // ends in a directory without a name of its own is listed as before.
        const auto listed = [&](const QString& path) {
            const std::optional<ft::Reply> reply = files.request(
                [&](ft::Request* r) { r->mutable_file_list_request()->set_path(path.toStdString()); });
            QStringList names;
            if (reply && reply->error_code() == ft::ERROR_CODE_SUCCESS)
            {
                for (const auto& item : reply->file_list().item())
                    names.append(QString::fromStdString(item.name()));
            }
            return names;
        };
        EXPECT_TRUE(listed(shared.filePath("ownlink")).contains("kept"));
        EXPECT_TRUE(listed(shared.filePath("rootlink")).contains("kept"));
        EXPECT_TRUE(listed(shared.filePath("sub/..")).contains("sub"));
        EXPECT_TRUE(listed("/").contains("proc"));
        EXPECT_EQ(files.upload(shared.filePath("ownlink/kept"), "own", true), ft::ERROR_CODE_SUCCESS);
        EXPECT_EQ(readWhole(home + "/kept"), "own");
        EXPECT_EQ(files.upload(shared.filePath("rootlink/new"), "root's"), ft::ERROR_CODE_SUCCESS);
        EXPECT_EQ(files.download(shared.filePath("rootlink/new")), QByteArray("root's"));
        EXPECT_EQ(code([&](ft::Request* r) {
                      r->mutable_remove_request()->set_path(shared.filePath("ownlink/new").toStdString());
                  }),
                  ft::ERROR_CODE_SUCCESS);
        EXPECT_FALSE(entryAt(home + "/new"));
        console.close();
    });
}

// A file mounted over another (a bind over /etc/shadow) is no drive; a directory mounted over
// another is.
TEST(FileTransferServiceTest, DriveListHoldsMountedDirectoriesOnly)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        // Made in the sandbox's mount namespace, which the service and its agents share.
        QTemporaryDir mounts;
        ASSERT_TRUE(mounts.isValid());
        // The agent runs as the user, who must reach both.
        ASSERT_EQ(chmod(QFile::encodeName(mounts.path()).constData(), 0755), 0);
        const QString file = mounts.filePath("secret");
        const QString directory = mounts.filePath("volume");
        ASSERT_TRUE(writeWhole(file, "x"));
        ASSERT_TRUE(QDir().mkpath(directory));
        // The mounts take their file system from their source: the test's own program and its
        // directory lie on a disk's, where the temporary directory may be a tmpfs, which is no drive
        // whatever is mounted there.
        ASSERT_EQ(mount(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                        QFile::encodeName(file).constData(), nullptr, MS_BIND, nullptr),
                  0);
        ASSERT_EQ(mount(QFile::encodeName(QCoreApplication::applicationDirPath()).constData(),
                        QFile::encodeName(directory).constData(), nullptr, MS_BIND, nullptr),
                  0);
        const auto unmount = qScopeGuard([&] {
            umount2(QFile::encodeName(file).constData(), MNT_DETACH);
            umount2(QFile::encodeName(directory).constData(), MNT_DETACH);
        });
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(host.service().waitForLog("File client is started (has user: true"))
            << host.service().log().toStdString();
        FileTransferConsole files(&console);
        const std::optional<ft::Reply> reply =
            files.request([](ft::Request* r) { r->mutable_drive_list_request(); });
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
        QStringList volumes;
        for (const auto& item : reply->drive_list().item())
        {
            if (item.type() == ft::DriveList::Item::TYPE_VOLUME)
                volumes.append(QString::fromStdString(item.path()));
        }
        EXPECT_TRUE(volumes.contains(directory)) << volumes.join(' ').toStdString();
        EXPECT_FALSE(volumes.contains(file)) << volumes.join(' ').toStdString();
        console.close();
    });
}

// Overwriting uploads from a console, as the logged-on user's agent makes them: a new file gets the
// mode the user's umask gives, a replaced file keeps its owner and mode (root's file that the user
// may write included), and in a directory that every user may write to, a link that somebody else
// planted is not followed while the user's own link is.
TEST(FileTransferServiceTest, OverwritingUploadsKeepOwnersAndModesAndFollowOnlyTheUsersLinks)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        // A directory every user may write to, like /tmp; it outlives the agent.
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService(077)) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        const uid_t uid = host.uid();
        const QString home = host.home();
        ASSERT_EQ(chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);

        auto place = [](const QString& path, uid_t owner, mode_t mode) {
            return writeWhole(path, "before") &&
                   chown(QFile::encodeName(path).constData(), owner, owner) == 0 &&
                   chmod(QFile::encodeName(path).constData(), mode) == 0;
        };
        ASSERT_TRUE(place(home + "/own", uid, 0600));
        ASSERT_TRUE(place(home + "/roots", 0, 0666));
        ASSERT_TRUE(place(home + "/planted-target", uid, 0600));
        ASSERT_TRUE(linkOwnedBy(home + "/planted-target", shared.filePath("planted"), 0));
        ASSERT_TRUE(place(home + "/linked-target", uid, 0640));
        ASSERT_TRUE(linkOwnedBy(home + "/linked-target", shared.filePath("linked"), uid));

        const struct
        {
            const char* what;
            QString upload_path;
            ft::ErrorCode code;
            QString checked_path;
            QByteArray content;
            uid_t owner;
            mode_t mode;
        } cases[] = {
            { "new file", home + "/new", ft::ERROR_CODE_SUCCESS, home + "/new", "after", uid, 0644 },
            { "user's file", home + "/own", ft::ERROR_CODE_SUCCESS, home + "/own", "after", uid, 0600 },
            { "root's file", home + "/roots", ft::ERROR_CODE_SUCCESS, home + "/roots", "after", 0, 0666 },
            { "planted link", shared.filePath("planted"), ft::ERROR_CODE_FILE_CREATE_ERROR,
              home + "/planted-target", "before", uid, 0600 },
            { "user's link", shared.filePath("linked"), ft::ERROR_CODE_SUCCESS, home + "/linked-target",
              "after", uid, 0640 },
        };

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(host.service().waitForLog("File client is started (has user: true"))
            << host.service().log().toStdString();
        FileTransferConsole files(&console);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(files.upload(c.upload_path, "after", true), c.code);
            EXPECT_EQ(readWhole(c.checked_path), c.content);
            const std::optional<Entry> entry = entryAt(c.checked_path);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->owner, c.owner);
            EXPECT_EQ(entry->mode, c.mode);
        }
        // The links themselves stay, and no temporary file is left anywhere.
        EXPECT_EQ(QDir(shared.path())
                      .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({ "linked", "planted" }));
        EXPECT_TRUE(QDir(home).entryList({ ".*upload-*" }, QDir::Files | QDir::Hidden).isEmpty());
        console.close();
    });
}

// A directory whose listing would pass the console channel's message limit, which would end the
// whole session: the console gets the entries that fit and an error, and goes on working.
TEST(FileTransferServiceTest, ATooLargeDirectoryIsListedInPartAndTheSessionStaysUp)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ASSERT_TRUE(host.logOn()) << host.error();
        const QString many = host.home() + "/many";
        ASSERT_TRUE(QDir().mkpath(many));
        constexpr int kFiles = 24000;
        for (int i = 0; i < kFiles; ++i)
        {
            const QByteArray name =
                QFile::encodeName(many + "/" + QString::number(i).leftJustified(220, 'n'));
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(host.service().waitForLog("File client is started (has user: true"))
            << host.service().log().toStdString();
        FileTransferConsole files(&console);
        std::optional<ft::Reply> reply = files.request(
            [&](ft::Request* r) { r->mutable_file_list_request()->set_path(many.toStdString()); });
        ASSERT_TRUE(reply) << host.service().log().right(2000).toStdString();
        EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_OPERATION_FAILED);
        EXPECT_GT(reply->file_list().item_size(), kFiles / 2);
        EXPECT_LT(reply->file_list().item_size(), kFiles);

        reply = files.request(
            [&](ft::Request* r) { r->mutable_file_list_request()->set_path(host.home().toStdString()); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), ft::ERROR_CODE_SUCCESS);
        EXPECT_FALSE(console.isClosed());
        console.close();
    });
}

} // namespace
} // namespace host
