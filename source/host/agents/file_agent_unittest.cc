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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TELVO_IPC_CHANNEL_ID", name);
        agent.setProcessEnvironment(environment);
        agent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        agent.start(QString::fromStdString(testing_support::hostExecutablePath()), { "--agent", "file" });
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

} // namespace
} // namespace host
