#ifndef HOST_SERVICE_USER_SESSION_H
#define HOST_SERVICE_USER_SESSION_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>

#include "base/back_pressure.h"
#include "base/crypto/secure_string.h"
#include "base/logging/location.h"
#include "base/threading/worker.h"
#include "proto/chat.h"
#include "proto/peer.pb.h"
#include "proto/user.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

class TrayLauncher;

// The service's end of the link to the tray interface of the user at seat0's console: it launches
// the tray as that user, accepts one tray connection at a time after checking who runs it, follows
// the active console session, relays the tray's messages and decides, for every authenticated
// console, whether the user must confirm it. Lives on the service worker's thread.
class UserSession : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        ATTACHED = 0,  // A tray channel has been accepted.
        ATTACHING = 1, // A launch was made and the tray is awaited.
        DETTACHED = 2  // No tray is expected.
    };
    Q_ENUM(State)

    enum class AttachReason
    {
        STARTUP = 0,
        SWITCH_SESSION = 1,
        OTHER = 2
    };
    Q_ENUM(AttachReason)

    using TimePoint = base::Worker::TimePoint;

    static constexpr int32_t kInvalidSessionId = -1;
    static constexpr std::chrono::seconds kAttachTimeout { 15 };
    static constexpr std::chrono::seconds kStopTimeout { 15 };
    static constexpr std::chrono::seconds kRelaunchDelay { 1 };
    static constexpr int kMaxStartupChecks = 60;

    UserSession(const QString& channel_id, QObject* parent);
    ~UserSession() override;

    State state() const { return state_; }
    int32_t sessionId() const { return session_id_; }

    void sendConnectEvent(uint32_t client_id, proto::peer::SessionType type, const QString& computer_name,
                          const QString& display_name);

    // The tray program that a connecting process must be; by default "telvo_host" beside the service.
    static QString trayExecutable();
    static void setTrayExecutableForTesting(const QString& path);

public slots:
    bool start();
    void onRouterStateChanged(const proto::user::RouterState& state);
    void onUpdateCredentials(uint64_t host_id, const base::SecureString& password);
    void onClientSwitchSession(int32_t session_id);
    void onClientConfirmation(const proto::user::ConfirmationRequest& request);
    // The console of a request that still waits for the tray is gone: it is decided no more.
    void dropConfirmation(uint32_t request_id);
    void onClientStarted();
    void onClientFinished();
    void onClientChat(uint32_t client_id, const proto::chat::Chat& chat);
    void onClientMessage(quint8 net_channel_id, const QByteArray& buffer);
    // A desktop client whose console has too much waiting stops the tray link's relay to all.
    void onClientHoldsTray(bool hold);

signals:
    void sig_attached();
    void sig_dettached();
    void sig_changeOneTimePassword();
    void sig_changeOneTimeSessions(uint32_t sessions);
    void sig_confirmationReply(uint32_t request_id, bool accept);
    void sig_stopClient(uint32_t client_id);
    void sig_chatMessage(const proto::chat::Chat& chat);
    void sig_lockMouseChanged(bool enable);
    void sig_lockKeyboardChanged(bool enable);
    void sig_pauseChanged(bool enable);
    void sig_userMessage(quint8 net_channel_id, const QByteArray& buffer);
    // The tray has too much waiting: the desktop consoles whose messages it relays are not read.
    void sig_holdConsoles(bool hold);

private slots:
    void onUserSessionEvent(quint32 status, quint32 session_id);
    void onIpcNewConnection();
    void onIpcDisconnected();
    void onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool reliable);
    void onTimer(base::Worker::TimePoint now);

private:
    void attach(const base::Location& from, AttachReason reason, int32_t session_id);
    void dettach(const base::Location& from);
    void startupUserCheck();
    bool sendMessage();
    void sendDisconnectEvent(uint32_t client_id);
    void onServiceControl(const proto::user::ServiceControl& control);
    // Requests that wait for a tray being launched are decided when it attaches or gives up.
    void flushQueuedConfirmations();
    // Decides the waiting requests once a tray is there or none is expected any more.
    void settleConfirmations();
    bool isTrayPresent() const;
    bool isTrayExpected() const;
    TimePoint now() const;
    void dropChannel();
    void updateTrayReading();

    const QString channel_id_;
    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> ipc_channel_;
    TrayLauncher* launcher_ = nullptr;
    base::BackPressure to_tray_;
    // The desktop clients that hold the relay from the tray, while their consoles catch up.
    QList<const QObject*> holding_clients_;

    TimePoint attach_deadline_ = TimePoint::max();
    TimePoint stop_deadline_ = TimePoint::max();
    TimePoint relaunch_deadline_ = TimePoint::max();

    State state_ = State::DETTACHED;
    int32_t session_id_ = kInvalidSessionId;
    // The console session the link last followed: logind may name a newer one before its event.
    int32_t followed_session_ = kInvalidSessionId;
    int32_t desktop_client_count_ = 0;
    int32_t startup_attempts_ = 0;

    QList<proto::user::ConfirmationRequest> queued_confirmations_;

    proto::user::UserToService incoming_message_;
    std::array<QByteArray, 8> buffers_;
    uint32_t buffer_index_ = 0;
    proto::user::ServiceToUser outgoing_message_;

    // Drives the deadlines with a clock of its own and looks at the wiped buffers.
    friend class UserSessionTest;

    Q_DISABLE_COPY_MOVE(UserSession)
};

} // namespace host

#endif // HOST_SERVICE_USER_SESSION_H
