#include "host/desktop_agent/workers/desktop_ipc_worker.h"

#include "base/application/core_application.h"
#include "base/ipc/ipc_channel.h"
#include "base/power/power_controller.h"
#include "host/desktop_agent/desktop_agent_client.h"
#include "host/system/peer_executable.h"

namespace host {

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// Area of a preferred size; the invalid size -1 x -1 counts as 1.
int64_t areaOf(const QSize& size)
{
    return int64_t(size.width()) * int64_t(size.height());
}

} // namespace

DesktopIpcWorker::DesktopIpcWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(1000))
{
    LOG(INFO) << "Ctor";
}

DesktopIpcWorker::~DesktopIpcWorker()
{
    LOG(INFO) << "Dtor";
    if (ipc_channel_)
        ipc_channel_->deleteLater();
}

void DesktopIpcWorker::onStart()
{
    connectToService();
}

void DesktopIpcWorker::onStop()
{
    LOG(INFO) << "IPC worker stopped";
    for (DesktopAgentClient* client : std::exchange(clients_, {}))
    {
        client->disconnect(this);
        delete client;
    }
    if (ipc_channel_)
    {
        ipc_channel_->disconnect(this);
        ipc_channel_->deleteLater();
        ipc_channel_ = nullptr;
    }
}

void DesktopIpcWorker::onTimer(TimePoint /* now */)
{
    // A refused console has had a second to read why; its session ends now.
    for (DesktopAgentClient* client : QList<DesktopAgentClient*>(clients_))
    {
        if (client->isRefused())
            finishClient(client);
    }

    if (clients_.isEmpty())
        return;

    proto::desktop::Overflow_State worst = proto::desktop::Overflow::STATE_NONE;
    for (const DesktopAgentClient* client : std::as_const(clients_))
        worst = std::max(worst, client->overflowState());
    emit sig_overflowStateChanged(worst);
}

void DesktopIpcWorker::connectToService()
{
    ipc_channel_ = new base::IpcChannel(this);
    connect(ipc_channel_, &base::IpcChannel::sig_connected, this, &DesktopIpcWorker::onIpcConnected);
    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &DesktopIpcWorker::onIpcDisconnected);
    connect(ipc_channel_, &base::IpcChannel::sig_errorOccurred, this, &DesktopIpcWorker::onIpcErrorOccurred);
    connect(ipc_channel_, &base::IpcChannel::sig_messageReceived, this,
            &DesktopIpcWorker::onIpcMessageReceived);
    ipc_channel_->connectTo(kServiceChannelName);
}

void DesktopIpcWorker::onIpcConnected()
{
    // The service runs as root from the same executable as the agent; anything else that answers
    // on the service's channel names (however it got there) is not obeyed.
    if (!isServiceAtOtherEnd(*ipc_channel_))
    {
        LOG(ERROR) << "Connected to an IPC server that is not the service. Terminate application";
        ipc_channel_->disconnect(this);
        ipc_channel_->disconnectFrom();
        base::CoreApplication::quit();
        return;
    }
    service_trusted_ = true;
    ipc_channel_->setPaused(false);
}

void DesktopIpcWorker::onIpcDisconnected()
{
    LOG(ERROR) << "IPC channel is disconnected. Terminate application";
    base::CoreApplication::quit();
}

void DesktopIpcWorker::onIpcErrorOccurred()
{
    LOG(ERROR) << "Error when connection to IPC server. Terminate application";
    base::CoreApplication::quit();
}

void DesktopIpcWorker::onIpcMessageReceived(quint32 /* ipc_channel_id */, const QByteArray& buffer,
                                            bool /* reliable */)
{
    if (!service_trusted_)
        return;

    proto::desktop::ServiceToAgent message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Unable to parse message from service";
        return;
    }
    if (!message.has_control())
    {
        LOG(ERROR) << "Unhandled message from service";
        return;
    }

    const proto::desktop::AgentControl& control = message.control();
    const std::string& name = control.command_name();
    LOG(INFO) << "Command:" << QString::fromStdString(name);

    // The value kinds are the service's side of the contract, but a command that breaks it is
    // refused here rather than ending the agent every console shares.
    const bool is_boolean = control.value_case() == proto::desktop::AgentControl::kBoolean;
    if (name == "start_client")
    {
        if (control.value_case() != proto::desktop::AgentControl::kUtf8String)
        {
            LOG(ERROR) << "Command start_client without a channel name";
            return;
        }
        startClient(QString::fromStdString(control.utf8_string()));
    }
    else if (name == "pause" || name == "lock_mouse" || name == "lock_keyboard")
    {
        if (!is_boolean)
        {
            LOG(ERROR) << "Command" << QString::fromStdString(name) << "without a boolean value";
            return;
        }
        if (name == "pause")
            emit sig_paused(control.boolean());
        else if (name == "lock_mouse")
            emit sig_mouseLocked(control.boolean());
        else
            emit sig_keyboardLocked(control.boolean());
    }
    else if (name == "channel_changed")
    {
        onClientConfigured();
    }
    else
    {
        LOG(ERROR) << "Unhandled command:" << QString::fromStdString(name);
    }
}

void DesktopIpcWorker::startClient(const QString& channel_name)
{
    DesktopAgentClient* client = new DesktopAgentClient(this);
    clients_.append(client);

    connect(client, &DesktopAgentClient::sig_injectMouseEvent, this, &DesktopIpcWorker::sig_injectMouseEvent);
    connect(client, &DesktopAgentClient::sig_injectKeyEvent, this, &DesktopIpcWorker::sig_injectKeyEvent);
    connect(client, &DesktopAgentClient::sig_injectTextEvent, this, &DesktopIpcWorker::sig_injectTextEvent);
    connect(client, &DesktopAgentClient::sig_injectTouchEvent, this, &DesktopIpcWorker::sig_injectTouchEvent);
    connect(client, &DesktopAgentClient::sig_selectScreen, this, &DesktopIpcWorker::sig_selectScreen);
    connect(client, &DesktopAgentClient::sig_keyFrameRequested, this,
            &DesktopIpcWorker::sig_keyFrameRequested);
    connect(client, &DesktopAgentClient::sig_cursorRefreshRequested, this,
            &DesktopIpcWorker::sig_cursorRefreshRequested);
    connect(client, &DesktopAgentClient::sig_heldChanged, this, &DesktopIpcWorker::onClientHeldChanged);
    connect(client, &DesktopAgentClient::sig_preferredSizeChanged, this,
            &DesktopIpcWorker::onPreferredSizeChanged);
    connect(client, &DesktopAgentClient::sig_bandwidthChanged, this,
            &DesktopIpcWorker::onClientBandwidthChanged);
    connect(client, &DesktopAgentClient::sig_configured, this, &DesktopIpcWorker::onClientConfigured);
    connect(client, &DesktopAgentClient::sig_finished, this, &DesktopIpcWorker::onClientFinished);

    base::IpcChannel* channel = new base::IpcChannel(client);
    connect(channel, &base::IpcChannel::sig_connected, client, [client, channel]() {
        if (!isServiceAtOtherEnd(*channel))
        {
            channel->disconnect(client);
            emit client->sig_finished();
            return;
        }
        LOG(INFO) << "Client IPC channel is connected";
        channel->setPaused(false);
    });
    connect(channel, &base::IpcChannel::sig_errorOccurred, client, [client, channel]() {
        LOG(ERROR) << "Unable to connect to client IPC server";
        channel->disconnect(client);
        emit client->sig_finished();
    });
    connect(channel, &base::IpcChannel::sig_disconnected, client, [client, channel]() {
        LOG(INFO) << "Client IPC channel is disconnected";
        channel->disconnect(client);
        emit client->sig_finished();
    });
    connect(channel, &base::IpcChannel::sig_messageReceived, client, &DesktopAgentClient::onMessageReceived);
    connect(channel, &base::IpcChannel::sig_bytesWritten, client, &DesktopAgentClient::onQueueWritten);
    client->setQueuedBytes([channel]() { return channel->pendingBytes(); });
    connect(client, &DesktopAgentClient::sig_sendMessage, channel,
            [channel](quint32 id, const QByteArray& buffer, bool reliable) {
                channel->send(id, buffer, reliable, false);
            });

    LOG(INFO) << "Starting client...";
    channel->connectTo(channel_name);
    // A new console wants a picture, whoever else is held.
    onClientHeldChanged();
}

void DesktopIpcWorker::onClientConfigured()
{
    proto::control::Config merged;
    merged.set_effects(true);
    merged.set_wallpaper(true);
    bool vp8 = true;
    bool vp9 = true;
    bool opus = true;
    bool any_configured = false;

    for (DesktopAgentClient* client : std::as_const(clients_))
    {
        // A console takes part once it has said both what it wants and what it decodes: before its
        // capabilities arrive its codec flags would read as "none" and stop the shared encoder.
        if (!client->isConfigured() || !client->hasCapabilities() || client->isRefused())
            continue;

        // One that has no video codec in common with those before it cannot be served by the shared
        // encoder: it alone is turned away, and the others keep their picture.
        const bool client_vp8 = vp8 && client->isVp8Supported();
        const bool client_vp9 = vp9 && client->isVp9Supported();
        if (!client_vp8 && !client_vp9)
        {
            client->refuse();
            continue;
        }
        vp8 = client_vp8;
        vp9 = client_vp9;
        opus = opus && client->isOpusSupported();

        any_configured = true;
        const proto::control::Config& config = *client->config();
        merged.set_audio(merged.audio() || config.audio());
        merged.set_cursor_shape(merged.cursor_shape() || config.cursor_shape());
        merged.set_cursor_position(merged.cursor_position() || config.cursor_position());
        merged.set_block_input(merged.block_input() || config.block_input());
        merged.set_lock_at_disconnect(merged.lock_at_disconnect() || config.lock_at_disconnect());
        merged.set_effects(merged.effects() && config.effects());
        merged.set_wallpaper(merged.wallpaper() && config.wallpaper());

        if (!merged.has_preferred_resolution() && config.has_preferred_resolution() &&
            config.preferred_resolution().width() > 0 && config.preferred_resolution().height() > 0)
        {
            *merged.mutable_preferred_resolution() = config.preferred_resolution();
        }
    }

    if (!any_configured)
        return;

    LOG(INFO) << "Merged configuration:" << merged << "vp8:" << boolText(vp8) << "vp9:" << boolText(vp9)
              << "opus:" << boolText(opus);
    lock_at_disconnect_ = merged.lock_at_disconnect();
    emit sig_configure(merged, vp8, vp9);
    emit sig_audioEnabled(merged.audio() && opus);
    emit sig_blockInput(merged.block_input());
}

void DesktopIpcWorker::onPreferredSizeChanged()
{
    const DesktopAgentClient* largest = nullptr;
    for (const DesktopAgentClient* client : std::as_const(clients_))
    {
        if (client->isRefused())
            continue;
        if (!largest || areaOf(client->preferredSize()) > areaOf(largest->preferredSize()))
            largest = client;
    }
    if (largest)
        emit sig_preferredSizeChanged(largest->preferredSize());
}

void DesktopIpcWorker::onClientBandwidthChanged()
{
    emit sig_bandwidthChanged(minimalBandwidth());
}

int64_t DesktopIpcWorker::minimalBandwidth() const
{
    int64_t minimal = 0;
    for (const DesktopAgentClient* client : std::as_const(clients_))
    {
        const int64_t bandwidth = client->bandwidth();
        if (bandwidth > 0 && (minimal == 0 || bandwidth < minimal))
            minimal = bandwidth;
    }
    return minimal;
}

void DesktopIpcWorker::onClientHeldChanged()
{
    // One console that reads keeps the encoder going; the held ones skip what it makes.
    bool held = false;
    for (const DesktopAgentClient* client : std::as_const(clients_))
    {
        if (client->isRefused())
            continue;
        if (!client->isHeld())
        {
            held = false;
            break;
        }
        held = true;
    }
    if (held == video_held_)
        return;
    video_held_ = held;
    emit sig_videoHeld(held);
}

void DesktopIpcWorker::onClientFinished()
{
    DesktopAgentClient* client = qobject_cast<DesktopAgentClient*>(sender());
    CHECK(client);
    finishClient(client);
}

void DesktopIpcWorker::finishClient(DesktopAgentClient* client)
{
    if (!clients_.contains(client))
        return;

    client->releaseKeyboardKeys();
    client->disconnect(this);
    client->deleteLater();
    clients_.removeOne(client);

    onClientHeldChanged();
    if (!clients_.isEmpty())
    {
        onClientConfigured();
        onPreferredSizeChanged();
        onClientBandwidthChanged();
        return;
    }

    LOG(INFO) << "Last desktop client disconnected";
    lastClientFinished();
    if (lock_at_disconnect_)
    {
        if (base::PowerController::lock())
            LOG(INFO) << "User session locked";
        else
            LOG(ERROR) << "Unable to lock user session";
    }
}

void DesktopIpcWorker::lastClientFinished()
{
    emit sig_stopCapture();
    emit sig_paused(false);
    emit sig_mouseLocked(false);
    emit sig_keyboardLocked(false);
}

template <typename Method, typename... Args>
void DesktopIpcWorker::forEachClient(Method method, const Args&... args)
{
    for (DesktopAgentClient* client : std::as_const(clients_))
        (client->*method)(args...);
}

void DesktopIpcWorker::onVideoData(const QByteArray& buffer, bool is_key_frame)
{
    forEachClient(&DesktopAgentClient::onVideoData, buffer, is_key_frame);
}

void DesktopIpcWorker::onCursorShapeData(const QByteArray& buffer)
{
    forEachClient(&DesktopAgentClient::onCursorShapeData, buffer);
}

void DesktopIpcWorker::onCursorPositionData(const QByteArray& buffer)
{
    forEachClient(&DesktopAgentClient::onCursorPositionData, buffer);
}

void DesktopIpcWorker::onScreenListData(const QByteArray& buffer)
{
    forEachClient(&DesktopAgentClient::onScreenListData, buffer);
}

void DesktopIpcWorker::onScreenTypeData(const QByteArray& buffer)
{
    forEachClient(&DesktopAgentClient::onScreenTypeData, buffer);
}

void DesktopIpcWorker::onAudioData(const QByteArray& buffer)
{
    forEachClient(&DesktopAgentClient::onAudioData, buffer);
}

} // namespace host
