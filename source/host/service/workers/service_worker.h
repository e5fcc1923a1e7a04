#ifndef HOST_SERVICE_WORKERS_SERVICE_WORKER_H
#define HOST_SERVICE_WORKERS_SERVICE_WORKER_H

#include <QList>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>

#include "base/application/core_application.h"
#include "base/logging/location.h"
#include "base/threading/worker.h"
#include "host/storage/system_settings.h"
#include "proto/chat.h"
#include "proto/peer.pb.h"

class QFileSystemWatcher;

namespace base {
class TcpChannel;
class TcpServer;
} // namespace base

namespace host {

class ChatClient;
class Client;
class DesktopManager;
class RouterManager;
class UserSession;

// The service's connection hub, its first worker: it takes every authenticated console, direct or
// relayed, through the version check and the user's confirmation to the session client of the
// requested type and ends it again; it keeps the router link by the settings, relays chat between
// consoles and the tray interface, and follows the settings files and power events.
class ServiceWorker final : public base::Worker
{
    Q_OBJECT

public:
    // An authenticated console waiting for the confirmation reply.
    struct PendingConfirmation
    {
        base::TcpChannel* tcp_channel = nullptr; // Owned.
        TimePoint start_time;
        QString stun_host; // Of the relay offer; empty for direct connections.
        uint16_t stun_port = 0;
    };

    static constexpr std::chrono::seconds kPendingTimeout { 120 };
    static constexpr int kSocketBufferSize = 2 * 1024 * 1024;

    ServiceWorker();
    ~ServiceWorker() final;

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;
    void onTimer(TimePoint now) final;

private slots:
    void onPowerEvent(base::CoreApplication::PowerEvent event);
    void onNewDirectConnection();
    void onNewRelayConnection();
    void onConfirmationReply(uint32_t id, bool accept);
    void onUserSessionAttached();
    void onUserSessionDettached();
    void onStopClient(uint32_t client_id);
    void onDesktopManagerAttached();
    void onClientFinished();
    void onChatClientStarted();
    void onChatClientFinished();
    void onChatClientMessage(const proto::chat::Chat& chat);
    void onChatClientHoldsSenders(bool hold);
    void onUserChatMessage(const proto::chat::Chat& chat);
    void onSettingsChanged(const QString& path);
    void onRemoveHost();

private:
    void onConnectionFailed(const QString& address, const QString& user_name);
    void startConfirmation(PendingConfirmation& pending);
    // False, with the refusal in the security log, when the console's user or all users together
    // already have as many sessions as the settings allow.
    bool isWithinSessionLimits(const base::TcpChannel& channel);
    void startClient(const PendingConfirmation& pending);
    void wireClient(Client* client);
    void connectToRouter(const base::Location& from);
    void disconnectFromRouter(const base::Location& from);
    // Sends |chat| to every chat client but the one with |except_id|.
    void sendToOtherChats(uint32_t except_id, const proto::chat::Chat& chat);
    void announceChatStatus(Client* client, proto::chat::Status_Code code);
    void updateChatReading();
    void watchSettingsFiles();

    SystemSettings settings_;
    QPointer<QFileSystemWatcher> settings_watcher_;
    QPointer<UserSession> user_session_;
    QPointer<DesktopManager> desktop_manager_;
    QPointer<base::TcpServer> tcp_server_;
    QPointer<RouterManager> router_manager_;
    QList<PendingConfirmation> pending_;
    QList<Client*> clients_;
    // The chat consoles whose queues are past their bound: the other chat consoles are not read.
    QList<const ChatClient*> holding_chats_;
};

// "DESKTOP (12)": the session type's word and the client id, as the security log writes them.
QString shortSessionType(proto::peer::SessionType type, int64_t id);

} // namespace host

#endif // HOST_SERVICE_WORKERS_SERVICE_WORKER_H
