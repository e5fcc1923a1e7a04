#ifndef HOST_ROUTER_ROUTER_MANAGER_H
#define HOST_ROUTER_ROUTER_MANAGER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/crypto/secure_string.h"
#include "base/net/address.h"
#include "base/net/tcp_channel.h"
#include "base/peer/host_id.h"
#include "base/peer/user.h"
#include "base/peer/user_list.h"
#include "base/shared_pointer.h"
#include "base/threading/worker.h"
#include "host/router/telemetry_schedule.h"
#include "host/service/one_time_password.h"
#include "host/storage/database.h"
#include "proto/router_host.pb.h"
#include "proto/user.h"

namespace base {
class RelayPeerManager;
class TcpChannelNG;
} // namespace base

namespace host {

class HostStorage;
class SystemSettings;
struct TelemetryReport;

// The host's link to the router: one encrypted channel, authenticated anonymously against the
// router's key, over which the host obtains its identifier, answers connection offers through relay
// peers, obeys host commands and reports telemetry. It also keeps the one-time user through which
// relayed consoles may log in. Lives on a worker's thread and follows its tick.
class RouterManager : public QObject
{
    Q_OBJECT

public:
    // Where the link reads its settings and stores the host key that the router issues.
    class ConfigProvider
    {
    public:
        virtual ~ConfigProvider() = default;

        // A portable host records nothing about itself and sends no telemetry.
        virtual bool isPortable() const = 0;
        virtual base::Address routerAddress() const = 0;
        virtual QByteArray routerPublicKey() const = 0;
        virtual bool oneTimePassword() const = 0;
        virtual uint32_t oneTimePasswordCharacters() const = 0;
        virtual int32_t oneTimePasswordLength() const = 0;
        // 0 or less: the one-time password is not renewed by time.
        virtual std::chrono::milliseconds oneTimePasswordExpire() const = 0;
        virtual QByteArray hostKey() const = 0;
        virtual bool setHostKey(const QByteArray& host_key) = 0;
        virtual std::optional<QList<base::User>> userList() const = 0;
        virtual Database::PasswordProtectionState passwordProtectionState() const = 0;
        // A new list over the host's users that can also hold the one-time user.
        virtual base::SharedPointer<base::UserList> createUserList() const = 0;
    };

    // An authenticated relayed console connection waiting for the owner, with the STUN server for
    // its later UDP attempts (an empty host and port 0 when there is none).
    struct ReadyConnection
    {
        base::TcpChannel* channel = nullptr;
        QString stun_host;
        uint16_t stun_port = 0;
    };

    using TimePoint = base::Worker::TimePoint;
    using Clock = std::function<TimePoint()>;

    static constexpr uint16_t kDefaultRouterPort = 8061;
    static constexpr std::chrono::seconds kConnectTimeout { 30 };
    static constexpr std::chrono::seconds kReconnectDelay { 10 };

    // Must be made on a worker's thread. Connects nothing until start().
    RouterManager(std::unique_ptr<ConfigProvider> config_provider, QObject* parent);
    ~RouterManager() override;

    bool hasReadyConnections() const { return !ready_connections_.isEmpty(); }
    // The oldest waiting connection, whose channel the caller now owns.
    std::optional<ReadyConnection> nextReadyConnection();

    // Deadlines (reconnect, password expiry, telemetry) are read from this clock; tests give it the
    // same synthetic time as the worker's tick.
    void setClockForTesting(Clock clock);

public slots:
    void start();
    void onSettingsChanged();
    void onOneTimeSessionsChanged(uint one_time_sessions);
    void onNewOneTimePassword();
    // Tells a newly attached tray interface the state and the credentials.
    void onUserSessionAttached();
    void onTelemetryChanged();

signals:
    void sig_routerStateChanged(const proto::user::RouterState& state);
    // A host id of 0 means none.
    void sig_credentialsChanged(base::HostId host_id, const base::SecureString& one_time_password);
    void sig_clientConnected();
    void sig_removeHost();
    void sig_checkUpdates();

private slots:
    void onTcpReady();
    void onTcpErrorOccurred(base::TcpChannel::ErrorCode error_code);
    void onTcpMessageReceived(quint8 channel_id, const QByteArray& buffer);
    void onNewPeerConnected();
    void onTimer(base::Worker::TimePoint now);

private:
    TimePoint now() const;

    void connectToRouter();
    void delayedConnectToRouter();
    void dropChannel();
    void routerStateChanged(proto::user::RouterState_State state);
    void sendToRouter(const proto::router::HostToRouter& message);

    void hostIdRequest();
    void readHostIdResponse(const proto::router::HostIdResponse& response);
    void readHostCommand(const proto::router::HostCommand& command);

    void readConnectionOffer(const proto::router::ConnectionOffer& offer);

    base::User createOneTimeUser() const;
    void renewOneTimePassword();
    void applyOneTimePasswordSettings();
    void emitCredentials();

    void sendTelemetry();
    void checkTelemetryCounters(TimePoint now);
    TelemetryReport telemetryReport(const HostStorage& storage, const SystemSettings& settings) const;

    std::unique_ptr<ConfigProvider> config_provider_;
    QPointer<base::TcpChannelNG> tcp_channel_;
    base::RelayPeerManager* peer_manager_ = nullptr;
    TimePoint reconnect_time_ = TimePoint::max();
    base::Address router_address_ { kDefaultRouterPort };
    QByteArray router_public_key_;
    OneTimePassword one_time_password_;
    base::SharedPointer<base::UserList> user_list_;
    base::HostId host_id_ = base::kInvalidHostId;
    proto::user::RouterState router_state_;
    TelemetrySchedule telemetry_;
    QList<ReadyConnection> ready_connections_;
    Clock test_clock_; // Empty: the steady clock.

    Q_DISABLE_COPY_MOVE(RouterManager)
};

} // namespace host

#endif // HOST_ROUTER_ROUTER_MANAGER_H
