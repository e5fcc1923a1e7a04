#ifndef HOST_UI_TRAY_SERVICE_GUI_TEST_SUPPORT_H
#define HOST_UI_TRAY_SERVICE_GUI_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

#include "base/ipc/ipc_test_support.h"
#include "base/threading/threading_test_support.h"
#include "proto/user.pb.h"

namespace base {
class WorkerManager;
} // namespace base

namespace host {

class Database;
class UserIpcWorker;

// The GUI thread's database connection opens once per process: every test of this program uses the
// one database in a directory of its own and sets what it reads itself.
Database& trayTestDatabase();

// The service's end of the tray link, played by a test on a thread of its own, and the tray's link
// worker on another, as the tray process runs it. Lives on the GUI thread.
class TrayServiceLink
{
public:
    static constexpr char kChannel[] = "tray_link";

    TrayServiceLink();
    ~TrayServiceLink();

    bool isListening() const { return server_ != nullptr; }
    UserIpcWorker* worker() const { return worker_; }

    // Serves the GUI thread's events until the worker's channel has been accepted.
    bool waitConnected();
    void send(const proto::user::ServiceToUser& message);
    void sendNetwork(uint8_t session_channel, const QByteArray& payload);
    void disconnect();

    // The first command received (and not taken before) that |match| accepts, waiting for it while
    // the GUI thread's events are served.
    std::optional<proto::user::UserToService>
    waitCommand(const std::function<bool(const proto::user::UserToService&)>& match);
    // The first relayed message to the console on that session channel.
    std::optional<QByteArray> waitNetwork(uint8_t session_channel);

private:
    QList<base::ChannelRecorder::Message> received();
    std::optional<base::ChannelRecorder::Message>
    take(const std::function<bool(const base::ChannelRecorder::Message&)>& match);

    base::IpcTestDirectory directory_;
    std::unique_ptr<base::TestThread> ipc_thread_;
    base::RecordingServer* server_ = nullptr;
    QList<qsizetype> taken_;
    std::unique_ptr<base::WorkerManager> manager_;
    UserIpcWorker* worker_ = nullptr;
};

} // namespace host

#endif // HOST_UI_TRAY_SERVICE_GUI_TEST_SUPPORT_H
