#ifndef HOST_TRAY_USER_IPC_WORKER_H
#define HOST_TRAY_USER_IPC_WORKER_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

#include "base/back_pressure.h"
#include "base/threading/worker.h"
#include "common/clipboard.h"
#include "proto/chat.h"
#include "proto/desktop_clipboard.h"
#include "proto/peer.pb.h"
#include "proto/user.h"

namespace base {
class IpcChannel;
} // namespace base

namespace common {
class ClipboardFileTransfer;
} // namespace common

namespace host {

// The tray interface's only link to the service: one channel on |channel_id|, whose messages become
// signals for the windows, and whose commands leave as messages to the service. It also relays the
// clipboard, clipboard-file and recording messages of the desktop consoles.
class UserIpcWorker final : public base::Worker
{
    Q_OBJECT

public:
    enum Status
    {
        CONNECTED_TO_SERVICE = 0,
        DISCONNECTED_FROM_SERVICE = 1,
        SERVICE_NOT_AVAILABLE = 2
    };
    Q_ENUM(Status)

    struct Client
    {
        explicit Client(const proto::user::ConnectEvent& event);

        uint32_t id = 0;
        QString computer_name;
        QString display_name;
        proto::peer::SessionType session_type = proto::peer::SESSION_TYPE_UNKNOWN;
    };
    using ClientList = QList<Client>;

    explicit UserIpcWorker(const QString& channel_id);
    ~UserIpcWorker() final;

    const QString& channelId() const { return channel_id_; }

    // The program the service at the other end must run; empty: this process's own executable.
    static void setServiceExecutableForTesting(const QString& path);

public slots:
    void onConnectToService();
    void onUpdateCredentials(proto::user::CredentialsRequest_Type type);
    void onOneTimeSessions(uint sessions);
    void onStopClient(uint client_id);
    void onConnectConfirmation(uint request_id, bool accept);
    void onMouseLock(bool enable);
    void onKeyboardLock(bool enable);
    void onPause(bool enable);
    void onChat(const proto::chat::Chat& chat);
    void onClipboardEvent(const proto::clipboard::Event& event);
    void onClipboardLocalFileListChanged(const QList<common::LocalFileEntry>& files);
    void onClipboardFileDataRequest(int file_index);

signals:
    void sig_statusChanged(host::UserIpcWorker::Status status);
    void sig_clientListChanged(const host::UserIpcWorker::ClientList& clients);
    void sig_credentialsChanged(const proto::user::Credentials& credentials);
    void sig_routerStateChanged(const proto::user::RouterState& state);
    void sig_confirmationRequest(const proto::user::ConfirmationRequest& request);
    void sig_recordingStateChanged(bool started);
    void sig_chat(const proto::chat::Chat& chat);
    void sig_injectClipboardEvent(const proto::clipboard::Event& event);
    void sig_clipboardFileData(int file_index, const QByteArray& data, bool is_last);

protected:
    void onStart() final {}
    void onStop() final;

private slots:
    void onIpcConnected();
    void onIpcDisconnected();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool reliable);

private:
    void onServiceMessage(const QByteArray& buffer);
    void onNetworkMessage(uint8_t channel, const QByteArray& buffer);
    void onConnectEvent(const proto::user::ConnectEvent& event);
    void onDisconnectEvent(const proto::user::DisconnectEvent& event);
    void sendControl(const char* command_name, bool value);
    void sendServiceMessage();
    void sendNetworkMessage(uint8_t channel, const QByteArray& buffer);
    // Forgets the channel and schedules it for deletion; none of its signals reaches us any more.
    void dropChannel();
    void dropFileTransfer();

    const QString channel_id_;
    QPointer<common::ClipboardFileTransfer> file_transfer_;
    QPointer<base::IpcChannel> channel_;
    proto::user::ServiceToUser incoming_message_;
    std::array<QByteArray, 8> outgoing_buffers_;
    size_t outgoing_index_ = 0;
    proto::user::UserToService outgoing_message_;
    ClientList clients_;
    // The service's messages (clipboard-file requests among them) wait in the channel while the
    // service has not taken enough of the answers.
    base::BackPressure to_service_;
};

} // namespace host

Q_DECLARE_METATYPE(host::UserIpcWorker::Status)
Q_DECLARE_METATYPE(host::UserIpcWorker::ClientList)

#endif // HOST_TRAY_USER_IPC_WORKER_H
