#include "host/tray/user_ipc_worker.h"

#include <gtest/gtest.h>

#include "base/ipc/ipc_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/worker_manager.h"
#include "host/service/workers/event_lines_test_support.h"
#include "proto/desktop_user.pb.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr char kChannel[] = "tray_link";
constexpr uint32_t kNetwork = 1u << 16;

QByteArray serviceMessage(const std::function<void(proto::user::ServiceToUser*)>& fill)
{
    proto::user::ServiceToUser message;
    fill(&message);
    return base::serialize(message);
}

QByteArray connectEvent(uint32_t id, proto::peer::SessionType type, const std::string& display_name = {})
{
    return serviceMessage([&](proto::user::ServiceToUser* message) {
        proto::user::ConnectEvent* event = message->mutable_connect_event();
        event->set_client_id(id);
        event->set_computer_name("pc-" + std::to_string(id));
        event->set_display_name(display_name);
        event->set_session_type(type);
    });
}

QByteArray disconnectEvent(uint32_t id)
{
    return serviceMessage(
        [&](proto::user::ServiceToUser* message) { message->mutable_disconnect_event()->set_client_id(id); });
}

// The tray's link on a worker thread of its own; the service is played by the test on the IPC
// thread. What the worker signals is written down as short lines.
class UserIpcWorkerTest : public base::IpcTest
{
protected:
    void SetUp() override
    {
        base::IpcTest::SetUp();
        test::ensureCoreApplication();
    }

    void TearDown() override
    {
        manager_.reset();
        UserIpcWorker::setServiceExecutableForTesting(QString());
        base::IpcTest::TearDown();
    }

    void startWorker()
    {
        auto worker = std::make_unique<UserIpcWorker>(kChannel);
        worker_ = worker.get();
        manager_ = std::make_unique<base::WorkerManager>();
        manager_->add(std::move(worker));

        constexpr Qt::ConnectionType kDirect = Qt::DirectConnection;
        QObject::connect(
            worker_, &UserIpcWorker::sig_statusChanged, worker_,
            [this](UserIpcWorker::Status status) { record(QString("status %1").arg(int(status))); }, kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_clientListChanged, worker_,
            [this](const UserIpcWorker::ClientList& clients) {
                QStringList ids;
                for (const UserIpcWorker::Client& client : clients)
                    ids.append(QString("%1:%2:%3:%4")
                                   .arg(client.id)
                                   .arg(client.computer_name, client.display_name)
                                   .arg(int(client.session_type)));
                record("clients " + ids.join(','));
            },
            kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_credentialsChanged, worker_,
            [this](const proto::user::Credentials& credentials) {
                record(QString("credentials %1 %2")
                           .arg(credentials.host_id())
                           .arg(QString::fromStdString(credentials.password())));
            },
            kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_routerStateChanged, worker_,
            [this](const proto::user::RouterState& state) {
                record(QString("router %1").arg(state.state()));
            },
            kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_confirmationRequest, worker_,
            [this](const proto::user::ConfirmationRequest& request) {
                record(QString("confirm %1").arg(request.id()));
            },
            kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_recordingStateChanged, worker_,
            [this](bool started) { record(QString("recording %1").arg(started)); }, kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_chat, worker_,
            [this](const proto::chat::Chat& chat) {
                record("chat " + QString::fromStdString(chat.chat_message().text()));
            },
            kDirect);
        QObject::connect(
            worker_, &UserIpcWorker::sig_injectClipboardEvent, worker_,
            [this](const proto::clipboard::Event& event) {
                record("clipboard " + QString::fromStdString(event.format(0).mime_type()));
            },
            kDirect);
        manager_->start();
        QMetaObject::invokeMethod(worker_, &UserIpcWorker::onConnectToService, Qt::QueuedConnection);
    }

    // The service listens, the worker starts and links to it.
    bool linkToService()
    {
        service_ = startServer(kChannel, base::IpcServer::AccessMode::SYSTEM_ONLY);
        if (!service_)
            return false;
        startWorker();
        return waitOnIpc([&] { return !service_->channels.empty(); }) && waitForEvent("status 0");
    }

    void record(const QString& line) { events_.record(line); }
    QStringList takeEvents() { return events_.take(); }
    bool waitForEvent(const QString& line, std::chrono::milliseconds timeout = 60s)
    {
        return events_.waitFor(line, timeout);
    }

    void sendFromService(uint32_t id, const QByteArray& data)
    {
        onIpc([&] { service_->channels.front()->send(id, data, true, false); });
    }

    // Everything the worker sent to the service so far, as (id, payload).
    QList<base::ChannelRecorder::Message> received()
    {
        return onIpc([&] { return service_->recorders.front()->messages; });
    }

    bool waitForReceived(qsizetype count)
    {
        return waitOnIpc([&] { return service_->recorders.front()->messages.size() >= count; });
    }

    template <typename Slot, typename... Args> void call(Slot slot, Args... args)
    {
        QMetaObject::invokeMethod(
            worker_, [this, slot, args...]() { (worker_->*slot)(args...); }, Qt::QueuedConnection);
    }

    base::RecordingServer* service_ = nullptr;
    UserIpcWorker* worker_ = nullptr;
    EventLines events_;
    std::unique_ptr<base::WorkerManager> manager_;
};

TEST_F(UserIpcWorkerTest, ServiceMessagesBecomeSignalsOneSubMessageEach)
{
    ASSERT_TRUE(linkToService());
    takeEvents();

    sendFromService(0, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_credentials()->set_host_id(123456789);
                        message->mutable_credentials()->set_password("k2m9x4");
                    }));
    sendFromService(0, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_router_state()->set_state(proto::user::RouterState::CONNECTED);
                    }));
    // Both set: the confirmation wins, the connect event is not taken.
    sendFromService(0, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_confirmation_request()->set_id(7);
                        message->mutable_connect_event()->set_client_id(99);
                    }));
    // A message that does not parse whole is dropped, even though its start is a confirmation.
    QByteArray truncated = serviceMessage([](proto::user::ServiceToUser* message) {
        message->mutable_confirmation_request()->set_id(8);
        message->mutable_confirmation_request()->set_user_name("mallory");
    });
    truncated.chop(2);
    sendFromService(0, truncated);
    // Upper half 2 is not the network: read as a service message.
    sendFromService(2u << 16, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_chat()->mutable_chat_message()->set_text("hello");
                    }));
    // Session channel 5 (input) is none of the tray's.
    sendFromService(kNetwork | 5, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_confirmation_request()->set_id(9);
                    }));
    sendFromService(0, serviceMessage([](proto::user::ServiceToUser* message) {
                        message->mutable_confirmation_request()->set_id(10);
                    }));

    ASSERT_TRUE(waitForEvent("confirm 10"));
    EXPECT_EQ(takeEvents(), QStringList({ "credentials 123456789 k2m9x4", "router 3", "confirm 7",
                                          "chat hello", "confirm 10" }));
}

TEST_F(UserIpcWorkerTest, CommandsLeaveAsOneSubMessageWithBothFlags)
{
    ASSERT_TRUE(linkToService());

    call(&UserIpcWorker::onUpdateCredentials, proto::user::CredentialsRequest::NEW_PASSWORD);
    call(&UserIpcWorker::onOneTimeSessions, 5u);
    call(&UserIpcWorker::onStopClient, 0u);
    call(&UserIpcWorker::onConnectConfirmation, 42u, true);
    call(&UserIpcWorker::onMouseLock, true);
    call(&UserIpcWorker::onKeyboardLock, false);
    call(&UserIpcWorker::onPause, true);
    proto::chat::Chat chat;
    chat.mutable_chat_message()->set_text("hi");
    call(&UserIpcWorker::onChat, chat);
    // The ninth reuses the first buffer while the first message may still be queued.
    call(&UserIpcWorker::onConnectConfirmation, 43u, false);
    ASSERT_TRUE(waitForReceived(9));

    QStringList lines;
    for (const base::ChannelRecorder::Message& message : received())
    {
        EXPECT_EQ(message.channel_id, 0u);
        EXPECT_TRUE(message.reliable);
        proto::user::UserToService command;
        ASSERT_TRUE(command.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
        if (command.has_credentials_request())
            lines.append(QString("credentials %1").arg(command.credentials_request().type()));
        if (command.has_one_time_sessions())
            lines.append(QString("sessions %1").arg(command.one_time_sessions().sessions()));
        if (command.has_confirmation_reply())
            lines.append(QString("reply %1 %2")
                             .arg(command.confirmation_reply().id())
                             .arg(command.confirmation_reply().accept()));
        if (command.has_control())
        {
            const proto::user::ServiceControl& control = command.control();
            lines.append(QString("control %1 %2")
                             .arg(QString::fromStdString(control.command_name()))
                             .arg(control.has_boolean() ? QString::number(control.boolean())
                                                        : "u" + QString::number(control.unsigned_integer())));
        }
        if (command.has_chat())
            lines.append("chat " + QString::fromStdString(command.chat().chat_message().text()));
    }
    EXPECT_EQ(lines, QStringList({ "credentials 2", "sessions 5", "control stop_client u0", "reply 42 1",
                                   "control lock_mouse 1", "control lock_keyboard 0", "control pause 1",
                                   "chat hi", "reply 43 0" }));
}

TEST_F(UserIpcWorkerTest, CommandsBeforeTheChannelAreLost)
{
    service_ = startServer(kChannel, base::IpcServer::AccessMode::SYSTEM_ONLY);
    ASSERT_TRUE(service_);
    auto worker = std::make_unique<UserIpcWorker>(kChannel);
    worker_ = worker.get();
    manager_ = std::make_unique<base::WorkerManager>();
    manager_->add(std::move(worker));
    manager_->start();
    call(&UserIpcWorker::onPause, true);
    QMetaObject::invokeMethod(worker_, &UserIpcWorker::onConnectToService, Qt::QueuedConnection);
    ASSERT_TRUE(waitOnIpc([&] { return !service_->channels.empty(); }));
    call(&UserIpcWorker::onMouseLock, true);
    ASSERT_TRUE(waitForReceived(1));
    proto::user::UserToService command;
    const QByteArray data = received().front().data;
    ASSERT_TRUE(command.ParseFromArray(data.constData(), static_cast<int>(data.size())));
    EXPECT_EQ(command.control().command_name(), "lock_mouse");
    EXPECT_EQ(received().size(), 1);
}

TEST_F(UserIpcWorkerTest, ClientListAndTheClipboardFileTransferFollowTheDesktopConsoles)
{
    ASSERT_TRUE(linkToService());
    base::ScopedLogCapture log;
    takeEvents();

    sendFromService(0, connectEvent(1, proto::peer::SESSION_TYPE_DESKTOP, "Alice"));
    sendFromService(0, connectEvent(2, proto::peer::SESSION_TYPE_DESKTOP));
    sendFromService(0, connectEvent(3, proto::peer::SESSION_TYPE_FILE_TRANSFER));
    sendFromService(0, disconnectEvent(1));
    sendFromService(0, disconnectEvent(77)); // Unknown: the list stays, still announced.
    ASSERT_TRUE(waitForEvent("clients 2:pc-2::1,3:pc-3::4", 60s));
    takeEvents();

    // The file transfer lives while a desktop console does: a file request reaches the console.
    call(&UserIpcWorker::onClipboardFileDataRequest, 0);
    ASSERT_TRUE(waitOnIpc([&] {
        for (const base::ChannelRecorder::Message& message : service_->recorders.front()->messages)
        {
            if (message.channel_id == (kNetwork | 10))
                return true;
        }
        return false;
    }));
    EXPECT_EQ(log.takeCount("Last desktop client is disconnected"), 0);

    sendFromService(0, disconnectEvent(2));
    ASSERT_TRUE(waitForEvent("clients 3:pc-3::4"));
    EXPECT_TRUE(test::waitUntil([&] { return log.takeCount("Last desktop client is disconnected") == 1; }));
}

TEST_F(UserIpcWorkerTest, ConsoleMessagesOfTheClipboardAndRecording)
{
    ASSERT_TRUE(linkToService());
    takeEvents();

    proto::clipboard::ClientToHost clipboard;
    clipboard.mutable_event()->add_format()->set_mime_type("text/plain;charset=UTF-8");
    sendFromService(kNetwork | 6, base::serialize(clipboard));
    sendFromService(kNetwork | 6, QByteArray("\xff\xff\xff", 3)); // Does not parse.
    sendFromService(kNetwork | 6, QByteArray());                  // No event.
    // Only the low byte would read as the clipboard's channel.
    sendFromService(kNetwork | 0x106, base::serialize(clipboard));
    proto::user::ClientToHost recording;
    recording.mutable_video_recording()->set_state(proto::user::VideoRecording::STATE_STARTED);
    sendFromService(kNetwork | 9, base::serialize(recording));
    recording.mutable_video_recording()->set_state(static_cast<proto::user::VideoRecording_State>(2));
    sendFromService(kNetwork | 9, base::serialize(recording));
    ASSERT_TRUE(waitForEvent("recording 0"));
    EXPECT_EQ(takeEvents(),
              QStringList({ "clipboard text/plain;charset=UTF-8", "recording 1", "recording 0" }));

    proto::clipboard::Event event;
    event.add_format()->set_mime_type("text/html");
    event.mutable_format(0)->set_data("<b>x</b>");
    call(&UserIpcWorker::onClipboardEvent, event);
    ASSERT_TRUE(waitForReceived(1));
    const base::ChannelRecorder::Message message = received().front();
    EXPECT_EQ(message.channel_id, kNetwork | 6);
    proto::clipboard::HostToClient sent;
    ASSERT_TRUE(sent.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
    EXPECT_EQ(sent.event().format(0).data(), "<b>x</b>");
}

TEST_F(UserIpcWorkerTest, LossEndsTheLinkAndForgetsTheConsoles)
{
    ASSERT_TRUE(linkToService());
    sendFromService(0, connectEvent(1, proto::peer::SESSION_TYPE_DESKTOP));
    ASSERT_TRUE(waitForEvent("clients 1:pc-1::1"));
    takeEvents();

    onIpc([&] { service_->channels.front()->disconnectFrom(); });
    ASSERT_TRUE(waitForEvent("status 1"));
    // The clearing is not announced.
    EXPECT_EQ(takeEvents(), QStringList({ "status 1" }));
}

TEST_F(UserIpcWorkerTest, NoServiceMeansOffline)
{
    startWorker();
    EXPECT_TRUE(waitForEvent("status 2"));
    EXPECT_EQ(takeEvents(), QStringList({ "status 2" }));
}

// A root listener that is not the service's program gets nothing: not the tray's commands, and no
// reading of what it sends.
TEST_F(UserIpcWorkerTest, AServerThatIsNotTheServiceIsRefused)
{
    std::future<testing_support::ChildResult> stranger = startChild(
        "echo-server", kChannel, { std::to_string(int(base::IpcServer::AccessMode::SYSTEM_ONLY)) });
    base::ScopedLogCapture log;
    startWorker();
    ASSERT_TRUE(waitForEvent("status 2"));
    EXPECT_FALSE(takeEvents().contains("status 0"));
    EXPECT_GE(log.takeCount("IPC server is not the service"), 1);
    const testing_support::ChildResult result = stranger.get();
    EXPECT_TRUE(result.exited) << result.standard_error;
    EXPECT_NE(result.standard_output.find("received=0"), std::string::npos) << result.standard_output;
}

// The check looks at the program too, not only the user: the test's own root process passes as
// itself but not once another program is expected.
TEST_F(UserIpcWorkerTest, ARootServerOfAnotherProgramIsRefused)
{
    UserIpcWorker::setServiceExecutableForTesting("/bin/sh");
    service_ = startServer(kChannel, base::IpcServer::AccessMode::SYSTEM_ONLY);
    ASSERT_TRUE(service_);
    startWorker();
    ASSERT_TRUE(waitForEvent("status 2"));
    EXPECT_FALSE(takeEvents().contains("status 0"));
}

} // namespace
} // namespace host
