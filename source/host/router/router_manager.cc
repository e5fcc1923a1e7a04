#include "host/router/router_manager.h"

#include "base/enum_name.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/relay_peer_manager.h"
#include "base/peer/server_authenticator.h"
#include "base/strings/serialization.h"
#include "base/system_info/sys_info.h"
#include "host/router/telemetry_report.h"
#include "host/service/connection_offer.h"
#include "host/service/login_outcome_watch.h"
#include "host/storage/host_storage.h"
#include "host/storage/system_settings.h"
#include "proto/key_exchange.h"
#include "proto/router.h"
#include "proto/router_peer.pb.h"

namespace host {

namespace {

constexpr quint8 kRouterChannelId = 0;

constexpr char kCommandRemove[] = "remove";
constexpr char kCommandUpdate[] = "update";
constexpr char kCommandTelemetry[] = "telemetry";

TelemetryCounters telemetryCounters(const HostStorage& storage)
{
    TelemetryCounters counters;
    counters.service_starts = storage.serviceStartCount();
    counters.successful_logins = storage.successfulLoginCount();
    counters.failed_logins = storage.failedLoginCount();
    counters.router_connects = storage.routerConnectCount();
    return counters;
}

} // namespace

RouterManager::RouterManager(std::unique_ptr<ConfigProvider> config_provider, QObject* parent)
    : QObject(parent),
      config_provider_(std::move(config_provider)),
      peer_manager_(new base::RelayPeerManager(this))
{
    CHECK(config_provider_);
    user_list_ = config_provider_->createUserList();

    LOG(INFO) << "Ctor";

    connect(peer_manager_, &base::RelayPeerManager::sig_newPeerConnected, this,
            &RouterManager::onNewPeerConnected);

    base::Worker* worker = base::Worker::current_worker_;
    CHECK(worker) << "RouterManager must be made on a worker's thread";
    connect(worker, &base::Worker::sig_tick, this, &RouterManager::onTimer);
}

RouterManager::~RouterManager()
{
    LOG(INFO) << "Dtor";
    // Queued connections are child objects and go with the link.
    ready_connections_.clear();
    user_list_.reset();
    one_time_password_.clear();
    dropChannel();
}

std::optional<RouterManager::ReadyConnection> RouterManager::nextReadyConnection()
{
    if (ready_connections_.isEmpty())
        return std::nullopt;

    ReadyConnection connection = ready_connections_.takeFirst();
    connection.channel->setParent(nullptr);
    return connection;
}

void RouterManager::setClockForTesting(Clock clock)
{
    test_clock_ = clock;
    peer_manager_->setClockForTesting(clock);
    if (tcp_channel_)
        tcp_channel_->setClockForTesting(clock);
}

RouterManager::TimePoint RouterManager::now() const
{
    return test_clock_ ? test_clock_() : std::chrono::steady_clock::now();
}

void RouterManager::start()
{
    onSettingsChanged();

    // A configured router was connected to by the settings step already.
    if (!tcp_channel_)
        connectToRouter();
}

void RouterManager::onSettingsChanged()
{
    const base::Address address = config_provider_->routerAddress();
    const QByteArray public_key = config_provider_->routerPublicKey();

    if (address != router_address_ || public_key != router_public_key_)
    {
        router_address_ = address;
        router_public_key_ = public_key;

        // A link to the old router is dropped without reporting a failure.
        dropChannel();
        connectToRouter();
    }

    applyOneTimePasswordSettings();
    emitCredentials();
    onTelemetryChanged();
}

void RouterManager::onOneTimeSessionsChanged(uint one_time_sessions)
{
    one_time_password_.setSessions(one_time_sessions);
    onSettingsChanged();
}

void RouterManager::onNewOneTimePassword()
{
    if (config_provider_->oneTimePassword())
    {
        renewOneTimePassword();
        emitCredentials();
        return;
    }

    LOG(INFO) << "One-time password is disabled";

    // The setting was switched off behind the link's back: stop asking on every tick.
    if (one_time_password_.isExpired(now()))
        one_time_password_.stopExpiry();
}

void RouterManager::onUserSessionAttached()
{
    emit sig_routerStateChanged(router_state_);
    emitCredentials();
}

void RouterManager::onTelemetryChanged()
{
    telemetry_.setChanged();
}

void RouterManager::onTcpReady()
{
    LOG(INFO) << "Connection to the router is established";
    routerStateChanged(proto::user::RouterState::CONNECTED);

    if (!config_provider_->isPortable())
    {
        HostStorage().registerRouterConnect();
        onTelemetryChanged();
    }

    reconnect_time_ = TimePoint::max();
    tcp_channel_->setPaused(false);
    hostIdRequest();
}

void RouterManager::onTcpErrorOccurred(base::TcpChannel::ErrorCode error_code)
{
    LOG(INFO) << "Connection to the router is lost:" << base::enumName(error_code);
    dropChannel();

    // The one-time user keeps its name until the next identifier arrives.
    host_id_ = base::kInvalidHostId;
    emitCredentials();

    routerStateChanged(proto::user::RouterState::FAILED);
    delayedConnectToRouter();
}

void RouterManager::onTcpMessageReceived(quint8 /* channel_id */, const QByteArray& buffer)
{
    proto::router::RouterToHost message;
    if (!message.ParseFromArray(buffer.constData(), buffer.size()))
    {
        LOG(ERROR) << "Invalid message from router";
        return;
    }

    if (message.has_host_id_response())
        readHostIdResponse(message.host_id_response());
    else if (message.has_connection_offer())
        readConnectionOffer(message.connection_offer());
    else if (message.has_host_command())
        readHostCommand(message.host_command());
    else
        LOG(ERROR) << "Unhandled message from router";
}

void RouterManager::onNewPeerConnected()
{
    LOG(INFO) << "New peer connected";
    CHECK(peer_manager_);

    while (peer_manager_->hasPendingConnections())
    {
        auto [channel, offer] = peer_manager_->takePendingConnection();
        channel->setParent(this);

        const StunServer stun = stunServerOf(offer, router_address_.host());
        ready_connections_.append({ channel, stun.host, stun.port });
    }

    emit sig_clientConnected();
}

void RouterManager::onTimer(base::Worker::TimePoint now)
{
    if (tcp_channel_)
        tcp_channel_->tick(now);

    if (one_time_password_.isExpired(now))
        onNewOneTimePassword();

    if (now >= reconnect_time_)
    {
        reconnect_time_ = TimePoint::max();
        connectToRouter();
    }

    if (telemetry_.isCountersCheckDue(now))
        checkTelemetryCounters(now);

    if (telemetry_.isSendDue(now))
        sendTelemetry();
}

void RouterManager::connectToRouter()
{
    LOG(INFO) << "Connecting to router...";

    if (tcp_channel_)
    {
        LOG(ERROR) << "TCP channel is already connected";
        return;
    }

    // This attempt replaces any that was still scheduled.
    reconnect_time_ = TimePoint::max();

    base::ClientAuthenticator* authenticator = new base::ClientAuthenticator(nullptr);
    authenticator->setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
    authenticator->setPeerPublicKey(router_public_key_);
    authenticator->setSessionType(proto::router::SESSION_TYPE_HOST);

    tcp_channel_ = new base::TcpChannelNG(authenticator, this);
    if (test_clock_)
        tcp_channel_->setClockForTesting(test_clock_);

    connect(tcp_channel_, &base::TcpChannel::sig_authenticated, this, &RouterManager::onTcpReady);
    connect(tcp_channel_, &base::TcpChannel::sig_errorOccurred, this, &RouterManager::onTcpErrorOccurred);
    connect(tcp_channel_, &base::TcpChannel::sig_messageReceived, this, &RouterManager::onTcpMessageReceived);

    routerStateChanged(proto::user::RouterState::CONNECTING);
    tcp_channel_->connectTo(router_address_.host(), router_address_.port(), kConnectTimeout);
}

void RouterManager::delayedConnectToRouter()
{
    LOG(INFO) << "Reconnect after" << kReconnectDelay.count() << "seconds";
    reconnect_time_ = now() + kReconnectDelay;
}

void RouterManager::dropChannel()
{
    if (!tcp_channel_)
        return;

    // The channel may be inside one of its own signals: it goes later, from the event loop.
    base::TcpChannelNG* channel = tcp_channel_;
    tcp_channel_ = nullptr;
    channel->disconnect(this);
    channel->setParent(nullptr);
    channel->deleteLater();
}

void RouterManager::routerStateChanged(proto::user::RouterState_State state)
{
    LOG(INFO) << "Router state changed:" << state;

    router_state_.set_state(state);
    router_state_.set_host_name(router_address_.host().toStdString());
    router_state_.set_host_port(router_address_.port());
    emit sig_routerStateChanged(router_state_);
}

void RouterManager::sendToRouter(const proto::router::HostToRouter& message)
{
    tcp_channel_->send(kRouterChannelId, base::serialize(message));
}

void RouterManager::hostIdRequest()
{
    LOG(INFO) << "Started ID request for session";

    if (!tcp_channel_ || !tcp_channel_->isAuthenticated())
    {
        LOG(INFO) << "No active connection to the router";
        return;
    }

    const QByteArray host_key = config_provider_->hostKey();

    proto::router::HostToRouter message;
    proto::router::HostIdRequest* request = message.mutable_host_id_request();
    request->set_hardware_id(base::SysInfo::hardwareId().toStdString());

    if (host_key.isEmpty())
    {
        LOG(INFO) << "Host key is empty. Request for a new ID";
        request->set_type(proto::router::NEW_ID);
        request->set_portable(config_provider_->isPortable());
    }
    else
    {
        LOG(INFO) << "Host key is present. Request for an existing ID";
        request->set_type(proto::router::EXISTING_ID);
        request->set_host_key(host_key.toStdString());
    }

    LOG(INFO) << "Send ID request to router";
    sendToRouter(message);
}

void RouterManager::readHostIdResponse(const proto::router::HostIdResponse& response)
{
    if (response.error_code() == proto::router::kErrorOk)
    {
        host_id_ = response.host_id();
        if (host_id_ == base::kInvalidHostId)
        {
            LOG(ERROR) << "Invalid host ID received";
            return;
        }

        if (!response.host_key().empty())
        {
            LOG(INFO) << "New host key received";
            config_provider_->setHostKey(QByteArray::fromStdString(response.host_key()));
        }

        LOG(INFO) << "Host ID received:" << host_id_;

        if (!config_provider_->isPortable())
        {
            HostStorage storage;
            if (storage.lastHostId() != host_id_)
                storage.setLastHostId(host_id_);
        }

        user_list_->setOneTimeUser(createOneTimeUser());
        emitCredentials();
        sendTelemetry();
        return;
    }

    if (response.error_code() == proto::router::kErrorNotFound)
    {
        LOG(INFO) << "Host is not in the router's database. Reset ID";

        // The stored key stays: only the router's record of it is gone.
        proto::router::HostToRouter message;
        proto::router::HostIdRequest* request = message.mutable_host_id_request();
        request->set_type(proto::router::NEW_ID);
        request->set_hardware_id(base::SysInfo::hardwareId().toStdString());

        LOG(INFO) << "Send ID request to router";
        sendToRouter(message);
        return;
    }

    LOG(ERROR) << "Error code from router:" << base::LogEscaped(response.error_code());
}

void RouterManager::readHostCommand(const proto::router::HostCommand& command)
{
    const std::string& name = command.command_name();

    if (name == kCommandRemove)
    {
        LOG(INFO) << "Remove command received";
        emit sig_removeHost();
    }
    else if (name == kCommandUpdate)
    {
        LOG(INFO) << "Update check command received";
        emit sig_checkUpdates();
    }
    else if (name == kCommandTelemetry)
    {
        LOG(INFO) << "Telemetry command received";
        sendTelemetry();
    }
    else
    {
        LOG(ERROR) << "Unknown host command:" << base::LogEscaped(name);
    }
}

void RouterManager::readConnectionOffer(const proto::router::ConnectionOffer& offer)
{
    LOG(INFO) << "New connection offer";

    if (!isUsableConnectionOffer(offer))
        return;

    // The list is shared, not copied: a one-time user installed later is seen by offers in flight.
    base::ServerAuthenticator* authenticator = new base::ServerAuthenticator(nullptr);
    authenticator->setUserList(user_list_);

    if (!config_provider_->isPortable())
    {
        watchLoginOutcome(authenticator, this, [this](bool succeeded) {
            HostStorage storage;
            if (succeeded)
                storage.registerSuccessfulLogin();
            else
                storage.registerFailedLogin();
            onTelemetryChanged();
        });
    }

    peer_manager_->addConnectionOffer(offer, authenticator);
}

base::User RouterManager::createOneTimeUser() const
{
    if (host_id_ == base::kInvalidHostId)
    {
        LOG(INFO) << "Invalid host ID";
        return base::User();
    }

    if (one_time_password_.password().isEmpty())
    {
        LOG(INFO) << "No password for one-time user";
        return base::User();
    }

    const QString name = "#" + base::hostIdToString(host_id_);
    base::User user = base::User::create(name, one_time_password_.password());
    user.sessions = one_time_password_.sessions();
    user.flags = base::User::ENABLED;

    LOG(INFO) << "One time user" << name << "created (host_id:" << host_id_
              << "sessions:" << one_time_password_.sessions() << ")";
    return user;
}

void RouterManager::renewOneTimePassword()
{
    one_time_password_.renew(config_provider_->oneTimePasswordCharacters(),
                             config_provider_->oneTimePasswordLength(),
                             config_provider_->oneTimePasswordExpire(), now());
    user_list_->setOneTimeUser(createOneTimeUser());
}

void RouterManager::applyOneTimePasswordSettings()
{
    if (config_provider_->oneTimePassword())
    {
        LOG(INFO) << "One-time password is enabled";

        // A new mask or identifier is picked up; the password and its expiry stay.
        if (!one_time_password_.password().isEmpty())
            user_list_->setOneTimeUser(createOneTimeUser());
        else
            renewOneTimePassword();
        return;
    }

    LOG(INFO) << "One-time password is disabled";
    one_time_password_.clear();
    user_list_->setOneTimeUser(base::User());
}

void RouterManager::emitCredentials()
{
    emit sig_credentialsChanged(host_id_, one_time_password_.password());
}

void RouterManager::sendTelemetry()
{
    if (config_provider_->isPortable() || !tcp_channel_ || !tcp_channel_->isAuthenticated() ||
        host_id_ == base::kInvalidHostId)
    {
        return;
    }

    const HostStorage storage;
    const SystemSettings settings;

    proto::router::HostToRouter message;
    message.mutable_host_telemetry()->set_json(telemetryReport(storage, settings).toJson().toStdString());

    LOG(INFO) << "Send telemetry to router";
    sendToRouter(message);

    telemetry_.setSent(now(), telemetryCounters(storage));
}

void RouterManager::checkTelemetryCounters(TimePoint now)
{
    telemetry_.checkCounters(now, telemetryCounters(HostStorage()));
}

TelemetryReport RouterManager::telemetryReport(const HostStorage& storage,
                                               const SystemSettings& settings) const
{
    TelemetryReport report;
    report.start_time = storage.serviceStartTime();
    report.start_count = storage.serviceStartCount();

    report.last_connect_time = storage.lastClientConnectTime();
    report.logins = storage.successfulLoginCount();
    report.logins_since_start = storage.successfulLoginCountSinceStart();
    report.failed_logins = storage.failedLoginCount();
    report.failed_logins_since_start = storage.failedLoginCountSinceStart();

    report.router_connects = storage.routerConnectCount();
    report.router_connects_since_start = storage.routerConnectCountSinceStart();

    report.update_channel = settings.updateChannel();
    report.update_address = settings.updateServer();
    report.auto_update = settings.isAutoUpdateEnabled();
    report.check_frequency = settings.updateCheckFrequency();
    report.last_check_time = storage.lastUpdateCheck();
    report.last_check_result = storage.updateCheckResult();

    // Without a readable table the counts stay 0; the database has logged why.
    const QList<base::User> users = config_provider_->userList().value_or(QList<base::User>());
    report.users_total = users.size();
    for (const base::User& user : users)
    {
        if (user.isEnabled())
            ++report.users_enabled;
    }

    switch (config_provider_->passwordProtectionState())
    {
        case Database::PROTECTED: report.settings_password = true; break;
        case Database::NONE: report.settings_password = false; break;
        case Database::UNAVAILABLE: break;
    }

    return report;
}

} // namespace host
