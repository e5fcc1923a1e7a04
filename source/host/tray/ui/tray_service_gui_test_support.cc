#include "host/tray/ui/tray_service_gui_test_support.h"

#include "base/strings/serialization.h"
#include "base/threading/worker_manager.h"
#include "host/storage/database.h"
#include "host/tray/user_ipc_worker.h"
#include "testing/core_application.h"

namespace host {

Database& trayTestDatabase()
{
    // Made before the database, so it is removed after the database has closed, when the test
    // program ends.
    static QTemporaryDir directory;
    static const bool directory_set = [] {
        Database::setDirectoryPathForTesting(directory.filePath("secure"));
        return true;
    }();
    Q_UNUSED(directory_set);
    return Database::instance();
}

namespace {

constexpr std::chrono::seconds kTimeout(60);
constexpr uint32_t kNetwork = 1u << 16;

} // namespace

TrayServiceLink::TrayServiceLink() : ipc_thread_(std::make_unique<base::TestThread>())
{
    server_ = ipc_thread_->call([]() -> base::RecordingServer* {
        auto server = std::make_unique<base::RecordingServer>();
        if (!server->start(kChannel, base::IpcServer::AccessMode::SYSTEM_ONLY))
            return nullptr;
        return server.release();
    });

    auto worker = std::make_unique<UserIpcWorker>(kChannel);
    worker_ = worker.get();
    manager_ = std::make_unique<base::WorkerManager>();
    manager_->add(std::move(worker));
    manager_->start();
}

TrayServiceLink::~TrayServiceLink()
{
    manager_.reset();
    ipc_thread_->call([this]() { delete server_; });
}

bool TrayServiceLink::waitConnected()
{
    return server_ &&
           test::processEventsUntil(
               [this]() { return ipc_thread_->call([this]() { return !server_->channels.empty(); }); },
               kTimeout);
}

void TrayServiceLink::send(const proto::user::ServiceToUser& message)
{
    const QByteArray data = base::serialize(message);
    ipc_thread_->call([&]() { server_->channels.front()->send(0, data, true, false); });
}

void TrayServiceLink::sendNetwork(uint8_t session_channel, const QByteArray& payload)
{
    ipc_thread_->call(
        [&]() { server_->channels.front()->send(kNetwork | session_channel, payload, true, false); });
}

void TrayServiceLink::disconnect()
{
    ipc_thread_->call([&]() { server_->channels.front()->disconnectFrom(); });
}

QList<base::ChannelRecorder::Message> TrayServiceLink::received()
{
    return ipc_thread_->call([this]() {
        return server_->recorders.empty() ? QList<base::ChannelRecorder::Message>()
                                          : server_->recorders.front()->messages;
    });
}

std::optional<base::ChannelRecorder::Message>
TrayServiceLink::take(const std::function<bool(const base::ChannelRecorder::Message&)>& match)
{
    std::optional<base::ChannelRecorder::Message> found;
    test::processEventsUntil(
        [&]() {
            const QList<base::ChannelRecorder::Message> messages = received();
            for (qsizetype i = 0; i < messages.size(); ++i)
            {
                if (!taken_.contains(i) && match(messages[i]))
                {
                    taken_.append(i);
                    found = messages[i];
                    return true;
                }
            }
            return false;
        },
        kTimeout);
    return found;
}

std::optional<proto::user::UserToService>
TrayServiceLink::waitCommand(const std::function<bool(const proto::user::UserToService&)>& match)
{
    auto parse =
        [](const base::ChannelRecorder::Message& message) -> std::optional<proto::user::UserToService> {
        proto::user::UserToService command;
        if (message.channel_id != 0 ||
            !command.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())))
            return std::nullopt;
        return command;
    };
    const std::optional<base::ChannelRecorder::Message> message =
        take([&](const base::ChannelRecorder::Message& candidate) {
            const std::optional<proto::user::UserToService> command = parse(candidate);
            return command && match(*command);
        });
    return message ? parse(*message) : std::nullopt;
}

std::optional<QByteArray> TrayServiceLink::waitNetwork(uint8_t session_channel)
{
    const std::optional<base::ChannelRecorder::Message> message =
        take([&](const base::ChannelRecorder::Message& candidate) {
            return candidate.channel_id == (kNetwork | session_channel);
        });
    return message ? std::optional<QByteArray>(message->data) : std::nullopt;
}

} // namespace host
