#include "host/agents/file_agent.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

// The real agent process on the service's side of a channel: garbage gets no reply and does not end
// it, requests are answered in order, and when the service closes the channel in the middle of an
// upload the agent ends and the partial file is gone.
TEST(FileAgentTest, AnswersRequestsAndEndsWithTheChannelLeavingNoPartialUpload)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        testing_support::ServiceSandbox sandbox;
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();
        QTemporaryDir files;
        ASSERT_TRUE(files.isValid());
        const std::string target = files.filePath("upload").toStdString();

        base::RecordingServer server(true);
        const QString name = base::IpcServer::createUniqueId();
        ASSERT_TRUE(server.start(name, base::IpcServer::AccessMode::SYSTEM_ONLY));

        QProcess agent;
        startWithChannel(&agent, name, QString::fromStdString(testing_support::hostExecutablePath()),
                         { "--agent", "file" });
        ASSERT_TRUE(agent.waitForStarted());

        ASSERT_TRUE(waitFor([&] { return !server.channels.empty(); }));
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
