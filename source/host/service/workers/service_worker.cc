#include "host/service/workers/service_worker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/enum_name.h"
#include "base/logging/logging.h"
#include "base/logging/security_log_message.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_server.h"
#include "base/strings/serialization.h"
#include "base/version_constants.h"
#include "host/host_utils.h"
#include "host/router/router_config_provider.h"
#include "host/router/router_manager.h"
#include "host/service/client.h"
#include "host/service/client_factory.h"
#include "host/service/desktop_manager.h"
#include "host/service/user_session.h"
#include "host/service/workers/update_worker.h"
#include "host/sessions/chat_client.h"
#include "host/sessions/desktop_client.h"
#include "host/storage/database.h"
#include "host/storage/host_storage.h"
#include "host/storage/host_user_list.h"
#include "proto/terminal.pb.h"
#include "proto/user.h"

namespace host {

namespace {

constexpr char kHostUiChannelId[] = "org.telvo.host.ui";
constexpr char kDesktopAgentChannelId[] = "org.telvo.host.desktop-agent";

constexpr int kMaxPendingConnections = 10;
constexpr int kMaxConnectionsPerMinute = 30;
constexpr std::chrono::seconds kRefusalWriteTimeout { 5 };

ChatClient* asChatClient(Client* client)
{
    return qobject_cast<ChatClient*>(client);
}

// Closes a console whose session will not start. A terminal console waits for the answer to its
// credentials and is told first that it has none; the channel goes once that is written.
void refuseConsole(base::TcpChannel* channel)
{
    if (channel->sessionType() == proto::peer::SESSION_TYPE_TERMINAL)
    {
        proto::terminal::HostToClient message;
        message.mutable_result()->set_code(proto::terminal::Result::CODE_ACCESS_DENIED);
        channel->send(0, base::serialize(message));
    }
    if (channel->pendingBytes() == 0)
    {
        channel->deleteLater();
        return;
    }
    QObject::connect(channel, &base::TcpChannel::sig_bytesWritten, channel, [channel]() {
        if (channel->pendingBytes() == 0)
            channel->deleteLater();
    });
    QObject::connect(channel, &base::TcpChannel::sig_errorOccurred, channel, &QObject::deleteLater);
    // A console that reads nothing is not waited for.
    QTimer::singleShot(kRefusalWriteTimeout, channel, &QObject::deleteLater);
}

} // namespace

QString shortSessionType(proto::peer::SessionType type, int64_t id)
{
    const char* word = "UNKNOWN";
    switch (type)
    {
        case proto::peer::SESSION_TYPE_DESKTOP: word = "DESKTOP"; break;
        case proto::peer::SESSION_TYPE_FILE_TRANSFER: word = "FILE_TRANSFER"; break;
        case proto::peer::SESSION_TYPE_SYSTEM_INFO: word = "SYSTEM_INFO"; break;
        case proto::peer::SESSION_TYPE_CHAT: word = "CHAT"; break;
        case proto::peer::SESSION_TYPE_TERMINAL: word = "TERMINAL"; break;
        default: break;
    }
    return QString("%1 (%2)").arg(QLatin1String(word)).arg(id);
}

ServiceWorker::ServiceWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(1000))
{
    LOG(INFO) << "Ctor";
}

ServiceWorker::~ServiceWorker()
{
    LOG(INFO) << "Dtor";
    for (QObject* object : std::initializer_list<QObject*> { router_manager_, tcp_server_, desktop_manager_,
                                                             user_session_, settings_watcher_ })
    {
        if (object)
            object->deleteLater();
    }
}

void ServiceWorker::onPrepare()
{
    Database& database = Database::instance();
    if (!database.isValid())
    {
        // Without its users the service lets nobody in: it ends with a failure, as for a port in use.
        const QString line =
            QString("the database %1 cannot be opened; the service ends").arg(Database::filePath());
        LOG(ERROR) << line;
        fprintf(stderr, "telvo_host: %s\n", line.toLocal8Bit().constData());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }

    const QString settings_path = settings_.filePath();
    LOG(INFO) << "Configuration file path:" << settings_path;
    if (!QFileInfo::exists(settings_path))
    {
        LOG(INFO) << "Configuration file does not exist";
        settings_.setApplicationShutdownDisabled(settings_.isApplicationShutdownDisabled());
        settings_.sync();
    }

    settings_watcher_ = new QFileSystemWatcher(this);
    connect(settings_watcher_, &QFileSystemWatcher::fileChanged, this, &ServiceWorker::onSettingsChanged);
    // A file that is replaced or removed and written anew leaves the watch; its directory tells.
    connect(settings_watcher_, &QFileSystemWatcher::directoryChanged, this, [this]() {
        for (const QString& path : { settings_.filePath(), Database::filePath() })
        {
            if (!settings_watcher_->files().contains(path) && QFileInfo::exists(path))
                onSettingsChanged(path);
        }
    });
    watchSettingsFiles();

    user_session_ = new UserSession(kHostUiChannelId, this);
    connect(user_session_, &UserSession::sig_attached, this, &ServiceWorker::onUserSessionAttached);
    connect(user_session_, &UserSession::sig_dettached, this, &ServiceWorker::onUserSessionDettached);
    connect(user_session_, &UserSession::sig_confirmationReply, this, &ServiceWorker::onConfirmationReply);
    connect(user_session_, &UserSession::sig_chatMessage, this, &ServiceWorker::onUserChatMessage);
    connect(user_session_, &UserSession::sig_stopClient, this, &ServiceWorker::onStopClient);

    desktop_manager_ = new DesktopManager(kDesktopAgentChannelId, this);
    connect(user_session_, &UserSession::sig_pauseChanged, desktop_manager_, &DesktopManager::onUserPause);
    connect(user_session_, &UserSession::sig_lockMouseChanged, desktop_manager_,
            &DesktopManager::onUserLockMouse);
    connect(user_session_, &UserSession::sig_lockKeyboardChanged, desktop_manager_,
            &DesktopManager::onUserLockKeyboard);
    connect(desktop_manager_, &DesktopManager::sig_attached, this, &ServiceWorker::onDesktopManagerAttached);

    if (base::CoreApplication* application = base::CoreApplication::instance())
    {
        connect(application, &base::CoreApplication::sig_powerEvent, this, &ServiceWorker::onPowerEvent,
                Qt::QueuedConnection);
    }

    tcp_server_ = new base::TcpServer(this);
    connect(tcp_server_, &base::TcpServer::sig_newConnection, this, &ServiceWorker::onNewDirectConnection);
    connect(tcp_server_, &base::TcpServer::sig_errorOccurred, this, &ServiceWorker::onConnectionFailed);
    tcp_server_->setMaxPendingConnections(kMaxPendingConnections);
    tcp_server_->setMaxConnectionsPerMinute(kMaxConnectionsPerMinute);
    tcp_server_->setUserList(base::SharedPointer<base::UserList>(new HostUserList(database)));
}

void ServiceWorker::watchSettingsFiles()
{
    for (const QString& path : { settings_.filePath(), Database::filePath() })
    {
        if (!settings_watcher_->files().contains(path))
            settings_watcher_->addPath(path);
        const QString directory = QFileInfo(path).absolutePath();
        if (!settings_watcher_->directories().contains(directory))
            settings_watcher_->addPath(directory);
    }
}

void ServiceWorker::onStart()
{
    if (!tcp_server_)
        return;

    LOG(INFO) << "Starting the host server";
    HostStorage().registerServiceStart();

    user_session_->start();
    desktop_manager_->start();

    const uint16_t port = Database::instance().tcpPort();
    if (!tcp_server_->start(port, QString()))
    {
        // A service that does not listen is of no use: ending lets systemd start it again later.
        const QString line = QString("TCP port %1 cannot be listened on; the service ends").arg(port);
        LOG(ERROR) << line;
        fprintf(stderr, "telvo_host: %s\n", line.toLocal8Bit().constData());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }

    if (Database::instance().isRouterEnabled())
        connectToRouter(FROM_HERE);

    LOG(INFO) << "Host server is started successfully";
}

void ServiceWorker::onStop()
{
    LOG(INFO) << "Service worker stopped";

    const QList<Client*> clients = std::exchange(clients_, {});
    for (Client* client : clients)
        delete client;

    for (const PendingConfirmation& pending : std::as_const(pending_))
        delete pending.tcp_channel;
    pending_.clear();

    for (QObject* object : std::initializer_list<QObject*> { router_manager_, tcp_server_, desktop_manager_,
                                                             user_session_, settings_watcher_ })
    {
        if (object)
            object->deleteLater();
    }
    router_manager_ = nullptr;
    tcp_server_ = nullptr;
    desktop_manager_ = nullptr;
    user_session_ = nullptr;
    settings_watcher_ = nullptr;

    // The loop of this thread ends after this hook: what was released above, and what those objects
    // released in turn (the router link's channel), goes now rather than never.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ServiceWorker::onTimer(TimePoint now)
{
    for (auto it = pending_.begin(); it != pending_.end();)
    {
        if (now - it->start_time >= kPendingTimeout)
        {
            LOG(INFO) << "Confirmation of TCP channel" << it->tcp_channel->instanceId() << "timed out";
            if (user_session_)
                user_session_->dropConfirmation(it->tcp_channel->instanceId());
            // Out of the list first: the refusal may end the channel, whose end looks there.
            base::TcpChannel* channel = it->tcp_channel;
            it = pending_.erase(it);
            refuseConsole(channel);
        }
        else
        {
            ++it;
        }
    }
}

void ServiceWorker::onConnectionFailed(const QString& address, const QString& user_name)
{
    base::SecurityLogMessage(base::SecurityLogType::ERROR).stream()
        << "[connection failed] address:" << address << "user:" << user_name;

    if (user_name.isEmpty())
        return;
    HostStorage().registerFailedLogin();
    if (router_manager_)
        router_manager_->onTelemetryChanged();
}

void ServiceWorker::onNewDirectConnection()
{
    LOG(INFO) << "New DIRECT connection";
    CHECK(tcp_server_);

    while (tcp_server_ && tcp_server_->hasReadyConnections())
    {
        PendingConfirmation pending;
        pending.tcp_channel = tcp_server_->nextReadyConnection();
        pending.start_time = std::chrono::steady_clock::now();

        HostStorage().registerSuccessfulLogin();
        if (router_manager_)
            router_manager_->onTelemetryChanged();
        startConfirmation(pending);
    }
}

void ServiceWorker::onNewRelayConnection()
{
    LOG(INFO) << "New RELAY connection";
    CHECK(router_manager_);

    while (router_manager_ && router_manager_->hasReadyConnections())
    {
        std::optional<RouterManager::ReadyConnection> ready = router_manager_->nextReadyConnection();
        if (!ready)
            continue;
        PendingConfirmation pending;
        pending.tcp_channel = ready->channel;
        pending.start_time = std::chrono::steady_clock::now();
        pending.stun_host = ready->stun_host;
        pending.stun_port = ready->stun_port;
        startConfirmation(pending);
    }
}

void ServiceWorker::startConfirmation(PendingConfirmation& pending)
{
    LOG(INFO) << "TCP channel is ready";
    CHECK(pending.tcp_channel);

    base::TcpChannel* channel = pending.tcp_channel;
    channel->setParent(this);

    const QVersionNumber& console_version = channel->peerVersion();
    if (QVersionNumber::compare(base::kCurrentVersion, console_version) > 0)
    {
        LOG(ERROR) << "Version mismatch (host:" << base::kCurrentVersion << "client:" << console_version
                   << ")";
        refuseConsole(channel);
        return;
    }

    if (!isWithinSessionLimits(*channel))
    {
        refuseConsole(channel);
        return;
    }

    proto::user::ConfirmationRequest request;
    request.set_id(channel->instanceId());
    request.set_timeout(static_cast<uint32_t>(Database::instance().autoConfirmationInterval().count()));
    request.set_user_name(channel->userName());
    request.set_computer_name(channel->peerComputerName());
    request.set_session_type(static_cast<proto::peer::SessionType>(channel->sessionType()));

    // A console that goes while it waits must not keep its place in the session limits, nor the
    // user's dialog open, until the confirmation times out.
    connect(channel, &base::TcpChannel::sig_errorOccurred, this, [this, channel]() {
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
        {
            if (it->tcp_channel != channel)
                continue;
            LOG(INFO) << "TCP channel" << channel->instanceId() << "closed while waiting for confirmation";
            if (user_session_)
                user_session_->dropConfirmation(channel->instanceId());
            pending_.erase(it);
            channel->deleteLater();
            return;
        }
    });
    channel->watchPeerClose();

    // The reply may come back before onClientConfirmation returns; it must find the entry.
    pending_.append(pending);
    if (user_session_)
        user_session_->onClientConfirmation(request);
}

bool ServiceWorker::isWithinSessionLimits(const base::TcpChannel& channel)
{
    // Logins match names without regard to case: the stored account is what counts, not the
    // spelling ("BARTEST", "Bartest") a console typed.
    const QString user_name = QString::fromStdString(channel.userName());
    const QString account = Client::accountOf(channel);
    const qsizetype total = clients_.size() + pending_.size();
    const qsizetype of_user =
        std::count_if(clients_.cbegin(), clients_.cend(),
                      [&](const Client* client) { return client->accountName() == account; }) +
        std::count_if(pending_.cbegin(), pending_.cend(), [&](const PendingConfirmation& pending) {
            return Client::accountOf(*pending.tcp_channel) == account;
        });

    const int max_per_user = settings_.maxSessionsPerUser();
    const int max_total = settings_.maxSessions();
    if (of_user < max_per_user && total < max_total)
        return true;

    const QString address = QString::fromStdString(channel.peerAddress());
    if (of_user >= max_per_user)
    {
        base::SecurityLogMessage(base::SecurityLogType::ERROR).stream()
            << "[session refused] address:" << address << "user:" << user_name << "account:" << account
            << "sessions of the user:" << of_user << "limit:" << max_per_user;
    }
    else
    {
        base::SecurityLogMessage(base::SecurityLogType::ERROR).stream()
            << "[session refused] address:" << address << "user:" << user_name << "account:" << account
            << "sessions of all users:" << total << "limit:" << max_total;
    }
    return false;
}

void ServiceWorker::onConfirmationReply(uint32_t id, bool accept)
{
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
    {
        if (it->tcp_channel->instanceId() != id)
            continue;

        LOG(INFO) << "TCP channel" << id << "is" << (accept ? "accepted" : "rejected");
        const PendingConfirmation pending = *it;
        pending_.erase(it);
        if (accept)
            startClient(pending);
        else
            refuseConsole(pending.tcp_channel);
        return;
    }
    LOG(INFO) << "Pending connection has already been removed from the list";
}

void ServiceWorker::startClient(const PendingConfirmation& pending)
{
    base::TcpChannel* channel = pending.tcp_channel;
    CHECK(channel);
    // Its client takes its errors from here on.
    disconnect(channel, &base::TcpChannel::sig_errorOccurred, this, nullptr);

    channel->setReadBufferSize(kSocketBufferSize);
    channel->setWriteBufferSize(kSocketBufferSize);

    const uint32_t session_type = channel->sessionType();
    const int32_t console_session =
        user_session_ ? user_session_->sessionId() : UserSession::kInvalidSessionId;
    Client* client = ClientFactory::create(session_type, channel, console_session, this);
    if (!client)
    {
        LOG(INFO) << "Unknown session type:" << static_cast<proto::peer::SessionType>(session_type);
        refuseConsole(channel);
        return;
    }

    wireClient(client);

    base::SecurityLogMessage(base::SecurityLogType::CONNECT).stream()
        << shortSessionType(static_cast<proto::peer::SessionType>(client->sessionType()), client->clientId())
        << "user:" << client->userName() << "(display name" << client->displayName()
        << ", address:" << client->address() << ", computer name:" << client->computerName()
        << ", version:" << client->version().toString() << ")";

    HostStorage().setLastClientConnectTime(QDateTime::currentSecsSinceEpoch());
    if (router_manager_)
        router_manager_->onTelemetryChanged();

    // A client may report its start from inside start(); its handlers look for it in the list.
    clients_.append(client);
    client->start(pending.stun_host, pending.stun_port);
}

void ServiceWorker::wireClient(Client* client)
{
    if (ChatClient* chat_client = asChatClient(client))
    {
        connect(client, &Client::sig_started, user_session_, &UserSession::onClientStarted);
        connect(client, &Client::sig_finished, user_session_, &UserSession::onClientFinished);
        connect(client, &Client::sig_started, this, &ServiceWorker::onChatClientStarted);
        connect(client, &Client::sig_finished, this, &ServiceWorker::onChatClientFinished);
        connect(chat_client, &ChatClient::sig_messageReceived, this, &ServiceWorker::onChatClientMessage);
        connect(chat_client, &ChatClient::sig_holdSenders, user_session_, &UserSession::onClientHoldsTray);
        connect(chat_client, &ChatClient::sig_holdSenders, this, &ServiceWorker::onChatClientHoldsSenders);
        connect(user_session_, &UserSession::sig_holdConsoles, chat_client,
                [chat_client](bool hold) { chat_client->holdConsole(Client::ConsoleHold::TRAY, hold); });
        return;
    }

    if (DesktopClient* desktop_client = qobject_cast<DesktopClient*>(client))
    {
        connect(client, &Client::sig_finished, this, &ServiceWorker::onClientFinished);
        connect(client, &Client::sig_started, desktop_manager_, &DesktopManager::onClientStarted);
        connect(client, &Client::sig_finished, desktop_manager_, &DesktopManager::onClientFinished);
        connect(client, &Client::sig_channelChanged, desktop_manager_,
                &DesktopManager::onClientChannelChanged);
        connect(client, &Client::sig_started, user_session_, &UserSession::onClientStarted);
        connect(client, &Client::sig_finished, user_session_, &UserSession::onClientFinished);
        connect(desktop_client, &DesktopClient::sig_userMessage, user_session_,
                &UserSession::onClientMessage);
        connect(user_session_, &UserSession::sig_userMessage, desktop_client, &DesktopClient::onUserMessage);
        connect(desktop_client, &DesktopClient::sig_holdTray, user_session_, &UserSession::onClientHoldsTray);
        connect(user_session_, &UserSession::sig_holdConsoles, desktop_client, [desktop_client](bool hold) {
            desktop_client->holdConsole(Client::ConsoleHold::TRAY, hold);
        });
        connect(desktop_manager_, &DesktopManager::sig_dettached, desktop_client, &DesktopClient::dettach);
        return;
    }

    connect(client, &Client::sig_finished, this, &ServiceWorker::onClientFinished);
    connect(client, &Client::sig_started, user_session_, &UserSession::onClientStarted);
    connect(client, &Client::sig_finished, user_session_, &UserSession::onClientFinished);
}

void ServiceWorker::onStopClient(uint32_t client_id)
{
    const QList<Client*> clients = clients_;
    for (Client* client : clients)
    {
        if (client_id == 0)
        {
            client->finish();
        }
        else if (client->clientId() == client_id)
        {
            client->finish();
            break;
        }
    }
}

void ServiceWorker::onClientFinished()
{
    Client* client = qobject_cast<Client*>(sender());
    CHECK(client);
    CHECK(clients_.indexOf(client) != -1);

    base::SecurityLogMessage(base::SecurityLogType::DISCONNECT).stream()
        << shortSessionType(static_cast<proto::peer::SessionType>(client->sessionType()), client->clientId())
        << "user:" << client->userName();

    client->deleteLater();
    clients_.removeOne(client);
}

void ServiceWorker::connectToRouter(const base::Location& from)
{
    if (router_manager_)
    {
        LOG(INFO) << "Already connected to router";
        return;
    }
    LOG(INFO) << "Connecting to router from" << from;

    router_manager_ = new RouterManager(std::make_unique<DatabaseConfigProvider>(Database::instance()), this);

    UpdateWorker* update_worker = findWorker<UpdateWorker>();
    CHECK(update_worker);

    connect(router_manager_, &RouterManager::sig_routerStateChanged, user_session_,
            &UserSession::onRouterStateChanged);
    connect(router_manager_, &RouterManager::sig_credentialsChanged, user_session_,
            &UserSession::onUpdateCredentials);
    connect(router_manager_, &RouterManager::sig_clientConnected, this, &ServiceWorker::onNewRelayConnection);
    connect(router_manager_, &RouterManager::sig_removeHost, this, &ServiceWorker::onRemoveHost);
    connect(router_manager_, &RouterManager::sig_checkUpdates, update_worker, &UpdateWorker::onCheckUpdates,
            Qt::QueuedConnection);
    connect(update_worker, &UpdateWorker::sig_updateCheckFinished, router_manager_,
            &RouterManager::onTelemetryChanged, Qt::QueuedConnection);
    connect(user_session_, &UserSession::sig_changeOneTimeSessions, router_manager_,
            &RouterManager::onOneTimeSessionsChanged);
    connect(user_session_, &UserSession::sig_changeOneTimePassword, router_manager_,
            &RouterManager::onNewOneTimePassword);
    connect(user_session_, &UserSession::sig_attached, router_manager_,
            &RouterManager::onUserSessionAttached);

    router_manager_->start();
}

void ServiceWorker::disconnectFromRouter(const base::Location& from)
{
    if (!router_manager_)
    {
        LOG(INFO) << "No connected to router (from" << from << ")";
        return;
    }
    LOG(INFO) << "Disconnected from router from" << from;
    router_manager_->disconnect(this);
    router_manager_->deleteLater();
    router_manager_ = nullptr;
}

void ServiceWorker::onRemoveHost()
{
    LOG(WARNING) << "Received command to remove host!";
    LOG(INFO) << "Removing settings for connecting to a router";

    Database& database = Database::instance();
    database.setRouterEnabled(false);
    database.setRouterAddress(base::Address(Database::kDefaultRouterPort));
    database.setRouterPublicKey(QByteArray());
    database.setHostKey(QByteArray());
    HostStorage().setLastHostId(base::kInvalidHostId);

    LOG(INFO) << "Uninstalling the application";
    HostUtils::uninstallApplication();
}

void ServiceWorker::onSettingsChanged(const QString& path)
{
    LOG(INFO) << "Configuration file change detected:" << path;

    // A replaced file has left the watch; it is taken in again before anything else, so that the
    // next change is seen even when this one is skipped.
    if (settings_watcher_ && !settings_watcher_->files().contains(path) && QFileInfo::exists(path))
        settings_watcher_->addPath(path);

    if (QFileInfo(path).size() <= 0)
    {
        LOG(INFO) << "File is empty. Configuration update skipped";
        return;
    }

    if (path == settings_.filePath())
        settings_.sync();

    if (Database::instance().isRouterEnabled())
    {
        if (router_manager_)
            router_manager_->onSettingsChanged();
        else
            connectToRouter(FROM_HERE);
        return;
    }

    LOG(INFO) << "Router is disabled";
    proto::user::RouterState state;
    state.set_state(proto::user::RouterState::DISABLED);
    if (user_session_)
        user_session_->onRouterStateChanged(state);
    disconnectFromRouter(FROM_HERE);
}

void ServiceWorker::onPowerEvent(base::CoreApplication::PowerEvent event)
{
    LOG(INFO) << "Power event:" << base::enumName(event);
    switch (event)
    {
        case base::CoreApplication::PowerEvent::SUSPEND: disconnectFromRouter(FROM_HERE); break;
        case base::CoreApplication::PowerEvent::RESUME:
            if (Database::instance().isRouterEnabled())
                connectToRouter(FROM_HERE);
            break;
    }
}

void ServiceWorker::onUserSessionAttached()
{
    for (Client* client : std::as_const(clients_))
    {
        const uint32_t type = client->sessionType();
        if (type == proto::peer::SESSION_TYPE_DESKTOP || type == proto::peer::SESSION_TYPE_FILE_TRANSFER)
        {
            user_session_->sendConnectEvent(client->clientId(), static_cast<proto::peer::SessionType>(type),
                                            client->computerName(), client->displayName());
        }
        else if (ChatClient* chat_client = asChatClient(client))
        {
            chat_client->onSendStatus(proto::chat::Status::CODE_USER_CONNECTED);
        }
    }
}

void ServiceWorker::onUserSessionDettached()
{
    for (Client* client : std::as_const(clients_))
    {
        if (ChatClient* chat_client = asChatClient(client))
            chat_client->onSendStatus(proto::chat::Status::CODE_USER_DISCONNECTED);
    }
}

void ServiceWorker::onDesktopManagerAttached()
{
    for (Client* client : std::as_const(clients_))
    {
        DesktopClient* desktop_client = qobject_cast<DesktopClient*>(client);
        if (!desktop_client)
            continue;
        desktop_client->dettach();
        const QString channel_name = desktop_client->attach();
        if (!channel_name.isEmpty())
            desktop_manager_->addClient(channel_name);
    }
}

void ServiceWorker::sendToOtherChats(uint32_t except_id, const proto::chat::Chat& chat)
{
    for (Client* client : std::as_const(clients_))
    {
        ChatClient* chat_client = asChatClient(client);
        if (chat_client && chat_client->clientId() != except_id)
            chat_client->onSendChat(chat);
    }
}

void ServiceWorker::announceChatStatus(Client* client, proto::chat::Status_Code code)
{
    ChatClient* chat_client = asChatClient(client);
    proto::chat::Chat chat;
    chat.mutable_chat_status()->set_code(code);
    chat.mutable_chat_status()->set_source(chat_client->name().toStdString());

    sendToOtherChats(client->clientId(), chat);
    if (user_session_)
        user_session_->onClientChat(client->clientId(), chat);
}

void ServiceWorker::onChatClientStarted()
{
    ChatClient* started_client = qobject_cast<ChatClient*>(sender());
    CHECK(started_client);
    CHECK(clients_.indexOf(started_client) != -1);

    LOG(INFO) << "Text chat session started (client_id:" << started_client->clientId() << ")";
    if (!holding_chats_.isEmpty())
        updateChatReading();
    if (!user_session_ || user_session_->state() != UserSession::State::ATTACHED)
        started_client->onSendStatus(proto::chat::Status::CODE_USER_DISCONNECTED);

    announceChatStatus(started_client, proto::chat::Status::CODE_STARTED);
}

void ServiceWorker::onChatClientFinished()
{
    ChatClient* finished_client = qobject_cast<ChatClient*>(sender());
    CHECK(finished_client);
    CHECK(clients_.indexOf(finished_client) != -1);

    announceChatStatus(finished_client, proto::chat::Status::CODE_STOPPED);

    finished_client->deleteLater();
    clients_.removeOne(finished_client);
    if (holding_chats_.removeAll(finished_client) > 0)
        updateChatReading();
}

void ServiceWorker::onChatClientMessage(const proto::chat::Chat& chat)
{
    ChatClient* sender_client = qobject_cast<ChatClient*>(sender());
    CHECK(sender_client);
    const uint32_t sender_id = sender_client->clientId();

    const UserSession::State state = user_session_ ? user_session_->state() : UserSession::State::DETTACHED;
    if (state == UserSession::State::DETTACHED && chat.has_chat_message())
        sender_client->onSendStatus(proto::chat::Status::CODE_USER_DISCONNECTED);
    else if (state == UserSession::State::ATTACHED)
        user_session_->onClientChat(sender_id, chat);

    sendToOtherChats(sender_id, chat);
}

void ServiceWorker::onChatClientHoldsSenders(bool hold)
{
    const ChatClient* holder = qobject_cast<ChatClient*>(sender());
    CHECK(holder);
    holding_chats_.removeAll(holder);
    if (hold)
        holding_chats_.append(holder);
    updateChatReading();
}

void ServiceWorker::updateChatReading()
{
    for (Client* client : std::as_const(clients_))
    {
        ChatClient* chat_client = asChatClient(client);
        if (!chat_client)
            continue;
        // A console's own queue does not hold it: what it sends goes to the others.
        const bool held =
            std::any_of(holding_chats_.cbegin(), holding_chats_.cend(),
                        [chat_client](const ChatClient* holder) { return holder != chat_client; });
        chat_client->holdConsole(Client::ConsoleHold::CHATS, held);
    }
}

void ServiceWorker::onUserChatMessage(const proto::chat::Chat& message)
{
    // The tray runs as the user: a line of its own may be more than a console's channel takes.
    std::optional<proto::chat::Chat> cut;
    if (message.ByteSizeLong() > static_cast<size_t>(Client::kMaxMessageSize))
    {
        cut = message;
        if (!ChatClient::fitToChannel(&*cut))
            return;
    }
    const proto::chat::Chat& chat = cut ? *cut : message;
    int chat_clients = 0;
    for (Client* client : std::as_const(clients_))
    {
        if (ChatClient* chat_client = asChatClient(client))
        {
            chat_client->onSendChat(chat);
            ++chat_clients;
        }
    }

    if (chat_clients == 0 && chat.has_chat_message() && user_session_)
    {
        proto::chat::Chat no_users;
        no_users.mutable_chat_status()->set_code(proto::chat::Status::CODE_NO_USERS);
        user_session_->onClientChat(0, no_users);
    }
}

} // namespace host
