#include "host/agents/file_agent.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "base/ipc/ipc_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/threading/threading_test_support.h"
#include "proto/file_transfer.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;

template <typename Condition> bool waitFor(Condition condition)
{
    for (int i = 0; i < 600 && !condition(); ++i)
        base::runFor(50ms);
    return condition();
}

QByteArray serialized(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Runs |test| on a thread with an event loop, in the tests' service sandbox, with a temporary
// directory for its files.
template <typename Test> void inSandbox(const Test& test)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        testing_support::ServiceSandbox sandbox;
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();
        QTemporaryDir files;
        ASSERT_TRUE(files.isValid());
        test(files);
    });
}

// Runs |program| with |arguments| where an agent finds the channel |name|.
void startWithChannel(QProcess* process, const QString& name, const QString& program,
                      const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TELVO_IPC_CHANNEL_ID", name);
    environment.insert("TELVO_LOG_TO_FILE", "0");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
}

// Starts the real file agent on a channel to |server|, as the service does, and waits for the
// channel to arrive.
void launchFileAgent(base::RecordingServer* server, QProcess* agent)
{
    const QString name = base::IpcServer::createUniqueId();
    ASSERT_TRUE(server->start(name, base::IpcServer::AccessMode::SYSTEM_ONLY));
    startWithChannel(agent, name, QString::fromStdString(testing_support::hostExecutablePath()),
                     { "--agent", "file" });
    ASSERT_TRUE(agent->waitForStarted());
    ASSERT_TRUE(waitFor([&] { return !server->channels.empty(); }));
}

// The real agent process on the service's side of a channel: garbage gets no reply and does not end
// it, requests are answered in order, and when the service closes the channel in the middle of an
// upload the agent ends and the partial file is gone.
TEST(FileAgentTest, AnswersRequestsAndEndsWithTheChannelLeavingNoPartialUpload)
{
    inSandbox([](const QTemporaryDir& files) {
        const std::string target = files.filePath("upload").toStdString();

        base::RecordingServer server(true);
        QProcess agent;
        ASSERT_NO_FATAL_FAILURE(launchFileAgent(&server, &agent));
        base::IpcChannel* channel = server.channels.front().get();
        base::ChannelRecorder* recorder = server.recorders.front().get();

        channel->send(0, QByteArray("\xff\xff\xff", 3), true, false);
        proto::file_transfer::Request upload;
        upload.set_request_id(1);
        upload.mutable_upload_request()->set_path(target);
        channel->send(0, serialized(upload), true, false);
        proto::file_transfer::Request packet;
        packet.set_request_id(2);
        packet.mutable_packet()->set_flags(1);
        packet.mutable_packet()->set_file_size(10);
        packet.mutable_packet()->set_data("12345");
        channel->send(0, serialized(packet), true, false);

        ASSERT_TRUE(waitFor([&] { return recorder->messages.size() >= 2; }));
        for (int i = 0; i < 2; ++i)
        {
            proto::file_transfer::Reply reply;
            const QByteArray& data = recorder->messages[i].data;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.request_id(), i + 1);
            EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
        }
        EXPECT_TRUE(QFile::exists(QString::fromStdString(target)));

        server.channels.clear();
        ASSERT_TRUE(waitFor([&] { return agent.state() == QProcess::NotRunning; }));
        EXPECT_EQ(agent.exitStatus(), QProcess::NormalExit);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    });
}

// Request 1: the download of |path|.
void askToDownload(base::IpcChannel* channel, const QString& path)
{
    proto::file_transfer::Request download;
    download.set_request_id(1);
    download.mutable_download_request()->set_path(path.toStdString());
    channel->send(0, serialized(download), true, false);
}

// The bytes waiting to be read on this process's end of the Unix socket whose peer is |pid|.
int queuedFrom(qint64 pid)
{
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot))
    {
        const int fd = entry.toInt();
        ucred peer = {};
        socklen_t length = sizeof(peer);
        int queued = 0;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.pid == pid &&
            ::ioctl(fd, FIONREAD, &queued) == 0)
        {
            return queued;
        }
    }
    return -1;
}

// Download packets' replies leave the agent whole while the service does not read: the agent is
// not held back halfway through one, waiting to be woken for the rest.
TEST(FileAgentTest, AWholePacketReplyIsInTheSocketBeforeTheServiceReads)
{
    // A process may not raise its socket buffer above the system's limit.
    bool limit_read = false;
    QFile limit("/proc/sys/net/core/wmem_max");
    if (limit.open(QIODevice::ReadOnly) && limit.readAll().trimmed().toInt(&limit_read) < 1024 * 1024 &&
        limit_read)
    {
        GTEST_SKIP() << "net.core.wmem_max is below 1 MiB";
    }
    inSandbox([](const QTemporaryDir& files) {
        QFile source(files.filePath("source"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        constexpr int kPacket = 256 * 1024;
        constexpr int kPackets = 3;
        ASSERT_EQ(source.write(QByteArray(kPackets * kPacket, 'x')), kPackets * kPacket);
        source.close();

        base::RecordingServer server(true);
        QProcess agent;
        ASSERT_NO_FATAL_FAILURE(launchFileAgent(&server, &agent));
        base::IpcChannel* channel = server.channels.front().get();
        base::ChannelRecorder* recorder = server.recorders.front().get();

        askToDownload(channel, source.fileName());
        ASSERT_TRUE(waitFor([&] { return recorder->messages.size() >= 1; }));
        proto::file_transfer::Reply opened;
        ASSERT_TRUE(opened.ParseFromArray(recorder->messages[0].data.constData(),
                                          static_cast<int>(recorder->messages[0].data.size())));
        ASSERT_EQ(opened.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);

        for (int id = 2; id <= 1 + kPackets; ++id)
        {
            proto::file_transfer::Request packet;
            packet.set_request_id(id);
            packet.mutable_packet_request();
            channel->send(0, serialized(packet), true, false);
        }
        channel->setPaused(true);
        // The paused channel's read under way takes up to one packet; a default socket buffer holds
        // less than one more.
        EXPECT_TRUE(waitFor([&] { return queuedFrom(agent.processId()) > kPacket; }))
            << "queued: " << queuedFrom(agent.processId());

        channel->setPaused(false);
        ASSERT_TRUE(waitFor([&] { return recorder->messages.size() >= 1 + kPackets; }));
        for (int i = 1; i <= kPackets; ++i)
        {
            proto::file_transfer::Reply reply;
            const QByteArray& data = recorder->messages[i].data;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.packet().data().size(), static_cast<size_t>(kPacket));
        }
        server.channels.clear();
        ASSERT_TRUE(waitFor([&] { return agent.state() == QProcess::NotRunning; }));
    });
}

// A service that keeps many packet requests in flight, one more for each reply, gets every reply
// in order: the agent stops reading requests while a megabyte of replies waits for the service and
// reads on as the service takes them, also when the service takes them as fast as they come.
TEST(FileAgentTest, AnswersEveryPipelinedPacketRequestInOrder)
{
    inSandbox([](const QTemporaryDir& files) {
        constexpr int kPacket = 256 * 1024;
        constexpr int kPackets = 160;
        constexpr int kInFlight = 64;
        QByteArray given;
        for (int i = 0; i < kPackets; ++i)
            given += QByteArray(kPacket, static_cast<char>('A' + i % 26));
        QFile source(files.filePath("source"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        ASSERT_EQ(source.write(given), given.size());
        source.close();

        base::RecordingServer server(true);
        QProcess agent;
        ASSERT_NO_FATAL_FAILURE(launchFileAgent(&server, &agent));
        base::IpcChannel* channel = server.channels.front().get();
        base::ChannelRecorder* recorder = server.recorders.front().get();

        askToDownload(channel, source.fileName());
        int64_t asked = 1;
        const auto askUpTo = [&](size_t replies) {
            proto::file_transfer::Request next;
            next.mutable_packet_request();
            for (; asked < 1 + kPackets && asked < static_cast<int64_t>(replies) + kInFlight; ++asked)
            {
                next.set_request_id(asked + 1);
                channel->send(0, serialized(next), true, false);
            }
        };
        askUpTo(0);
        // A service that reads in bursts, as one does that waits for its console: the agent is
        // held back and let go again and again while requests keep coming.
        for (int round = 0;
             round < 6000 && recorder->messages.size() < 1 + kPackets && agent.state() == QProcess::Running;
             ++round)
        {
            channel->setPaused(round % 2 == 0);
            base::runFor(1ms);
            askUpTo(recorder->messages.size());
        }
        channel->setPaused(false);
        ASSERT_TRUE(waitFor([&] {
            askUpTo(recorder->messages.size());
            return recorder->messages.size() >= 1 + kPackets || agent.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(recorder->messages.size(), static_cast<size_t>(1 + kPackets));
        QByteArray received;
        for (int i = 0; i <= kPackets; ++i)
        {
            proto::file_transfer::Reply reply;
            const QByteArray& data = recorder->messages[i].data;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.request_id(), i + 1);
            EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_SUCCESS);
            received += QByteArray::fromStdString(reply.packet().data());
        }
        EXPECT_TRUE(received == given);
        EXPECT_EQ(agent.state(), QProcess::Running);

        server.channels.clear();
        ASSERT_TRUE(waitFor([&] { return agent.state() == QProcess::NotRunning; }));
    });
}

// What the process |pid| has read through read-family calls so far (files, not its sockets' recv).
qint64 bytesRead(qint64 pid)
{
    QFile io(QString("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
    {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The agent reads a download's next packet before the service asks for it, and still serves the
// file as it is when asked: a packet overwritten meanwhile comes with its new bytes, one cut short
// meanwhile as a read error.
TEST(FileAgentTest, ReadsTheNextPacketAheadAndServesTheFileAsItIsWhenAsked)
{
    inSandbox([](const QTemporaryDir& files) {
        constexpr qint64 kPacket = 256 * 1024;
        const QString source = files.filePath("source");
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(
                file.write(QByteArray(kPacket, 'a') + QByteArray(kPacket, 'b') + QByteArray(kPacket, 'c')),
                3 * kPacket);
        }

        base::RecordingServer server(true);
        QProcess agent;
        ASSERT_NO_FATAL_FAILURE(launchFileAgent(&server, &agent));
        base::IpcChannel* channel = server.channels.front().get();
        base::ChannelRecorder* recorder = server.recorders.front().get();
        const qint64 read_before = bytesRead(agent.processId());
        ASSERT_GE(read_before, 0);

        int64_t id = 0;
        const auto ask = [&](const std::function<void(proto::file_transfer::Request*)>& fill) {
            proto::file_transfer::Request request;
            request.set_request_id(++id);
            fill(&request);
            channel->send(0, serialized(request), true, false);
            proto::file_transfer::Reply reply;
            if (!waitFor([&] { return recorder->messages.size() >= id; }))
                return reply;
            const QByteArray& data = recorder->messages[id - 1].data;
            EXPECT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.request_id(), id);
            return reply;
        };
        const auto next = [](proto::file_transfer::Request* r) { r->mutable_packet_request(); };

        ASSERT_EQ(ask([&](proto::file_transfer::Request* r) {
                      r->mutable_download_request()->set_path(source.toStdString());
                  }).error_code(),
                  proto::file_transfer::ERROR_CODE_SUCCESS);
        EXPECT_EQ(ask(next).packet().data(), std::string(kPacket, 'a'));
        // The first packet and the one read ahead.
        EXPECT_TRUE(waitFor([&] { return bytesRead(agent.processId()) - read_before >= 2 * kPacket; }))
            << bytesRead(agent.processId()) - read_before;

        const int fd = ::open(QFile::encodeName(source).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const QByteArray changed(kPacket, 'z');
        EXPECT_EQ(::pwrite(fd, changed.constData(), kPacket, kPacket), kPacket);
        ::close(fd);
        EXPECT_EQ(ask(next).packet().data(), changed.toStdString());

        ASSERT_EQ(::truncate(QFile::encodeName(source).constData(), 2 * kPacket + 10), 0);
        EXPECT_EQ(ask(next).error_code(), proto::file_transfer::ERROR_CODE_FILE_READ_ERROR);

        server.channels.clear();
        ASSERT_TRUE(waitFor([&] { return agent.state() == QProcess::NotRunning; }));
    });
}

// A session agent serves only the root process that started it: started by another process (here a
// shell between it and the server), it ends with code 1 without answering, whoever serves the name.
TEST(SessionAgentTest, RefusesAServerThatDidNotStartIt)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        testing_support::ServiceSandbox sandbox;
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();

        for (const char* type : { "file", "terminal" })
        {
            SCOPED_TRACE(type);
            base::RecordingServer server(true);
            const QString name = base::IpcServer::createUniqueId();
            ASSERT_TRUE(server.start(name, base::IpcServer::AccessMode::SYSTEM_ONLY));

            QProcess shell;
            // Not "exec": the shell stays the agent's parent.
            startWithChannel(&shell, name, "/bin/sh",
                             { "-c", "\"$0\" --agent \"$1\"; exit $?",
                               QString::fromStdString(testing_support::hostExecutablePath()), type });
            ASSERT_TRUE(shell.waitForStarted());

            ASSERT_TRUE(waitFor([&] { return !server.channels.empty(); }));
            proto::file_transfer::Request request;
            request.set_request_id(1);
            request.mutable_file_list_request()->set_path("/");
            server.channels.front()->send(0, serialized(request), true, false);

            ASSERT_TRUE(waitFor([&] { return shell.state() == QProcess::NotRunning; }));
            EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(shell.exitCode(), 1);
            EXPECT_TRUE(server.recorders.front()->messages.empty());
        }
    });
}

} // namespace
} // namespace host
