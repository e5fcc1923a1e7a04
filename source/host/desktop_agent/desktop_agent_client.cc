#include "host/desktop_agent/desktop_agent_client.h"

#include "base/codec/cursor_encoder.h"
#include "base/logging/logging.h"
#include "base/power/power_controller.h"
#include "base/strings/serialization.h"
#include "host/sessions/desktop_session_channels.h"
#include "proto/desktop_audio.h"
#include "proto/desktop_cursor.pb.h"
#include "proto/desktop_power.h"
#include "proto/desktop_video.h"

namespace host {

namespace {

// The largest side of a frame that a console may ask for.
constexpr uint32_t kMaxFrameSide = 32767;

// What the host offers every console, in the order it is announced.
constexpr const char* kHostCapabilities[] = {
    proto::control::kFlagClipboard,        proto::control::kFlagCursorPosition,
    proto::control::kFlagCursorShape,      proto::control::kFlagPasteAsKeystrokes,
    proto::control::kFlagDesktopWallpaper, proto::control::kFlagLockAtDisconnect,
    proto::control::kFlagPowerControl,     proto::control::kFlagSelectScreen,
    proto::control::kFlagTaskManager,      proto::control::kFlagOSLinux,
};

bool flagValue(const proto::control::Capabilities& capabilities, const char* name)
{
    for (const proto::control::Capabilities_Flag& flag : capabilities.flag())
    {
        if (flag.name() == name)
            return flag.value();
    }
    return false;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

template <typename Message> bool parseInto(Message* message, const QByteArray& buffer)
{
    return message->ParseFromArray(buffer.constData(), static_cast<int>(buffer.size()));
}

} // namespace

DesktopAgentClient::DesktopAgentClient(QObject* parent)
    : QObject(parent),
      pressure_([this]() { return queued_bytes_(); }, [this](bool hold) { onHold(hold); }),
      log_(base::LogContext::forClass<DesktopAgentClient>("DesktopAgentClient"))
{
    LOG(INFO) << log_ << "Ctor";
}

DesktopAgentClient::~DesktopAgentClient()
{
    LOG(INFO) << log_ << "Dtor";
}

void DesktopAgentClient::onMessageReceived(quint32 channel_id, const QByteArray& buffer, bool /* reliable */)
{
    const uint32_t kind = desktop_channel::messageKind(channel_id);
    if (kind == kSessionMessage)
    {
        const uint32_t channel = channel_id & 0xFFFF;
        if (channel > 0xFF)
        {
            LOG(ERROR) << log_ << "Too big TCP channel ID number";
            return;
        }
        readSessionMessage(static_cast<uint8_t>(channel), buffer);
    }
    else if (kind == kServiceMessage)
    {
        readServiceMessage(buffer);
    }
    else
    {
        LOG(WARNING) << log_ << "Unhandled message from channel:" << kind;
    }
}

void DesktopAgentClient::readServiceMessage(const QByteArray& buffer)
{
    proto::desktop::ServiceToAgentClient message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse ServiceToDesktop message";
        return;
    }

    if (message.has_overflow())
    {
        readOverflow(message.overflow().state());
    }
    else if (message.has_bandwidth_change())
    {
        const int64_t bandwidth = message.bandwidth_change().bandwidth();
        if (bandwidth < 0)
        {
            LOG(ERROR) << log_ << "Invalid bandwidth:" << bandwidth;
            return;
        }
        bandwidth_ = bandwidth;
        LOG(INFO) << log_ << "Bandwidth changed:" << bandwidth_;
        emit sig_bandwidthChanged();
    }
    else
    {
        LOG(WARNING) << log_ << "Unhandled message from service";
    }
}

void DesktopAgentClient::readSessionMessage(uint8_t channel, const QByteArray& buffer)
{
    switch (channel)
    {
        case desktop_channel::kControl: readControlMessage(buffer); break;
        case desktop_channel::kScreen: readScreenMessage(buffer); break;
        case desktop_channel::kVideo: readVideoMessage(buffer); break;
        case desktop_channel::kInput: readInputMessage(buffer); break;
        case desktop_channel::kAudio: readAudioMessage(buffer); break;
        case desktop_channel::kPower: readPowerMessage(buffer); break;
        default: break;
    }
}

void DesktopAgentClient::readControlMessage(const QByteArray& buffer)
{
    proto::control::ClientToHost message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse control message";
        return;
    }
    if (message.has_capabilities())
        readCapabilities(message.capabilities());
    else if (message.has_config())
        readConfig(message.config());
}

void DesktopAgentClient::readScreenMessage(const QByteArray& buffer)
{
    proto::screen::ClientToHost message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse screen control message";
        return;
    }
    if (message.has_screen())
        emit sig_selectScreen(message.screen());
}

void DesktopAgentClient::readVideoMessage(const QByteArray& buffer)
{
    proto::video::ClientToHost message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse video control message";
        return;
    }
    if (message.has_key_frame())
        emit sig_keyFrameRequested();
    else if (message.has_preferred_size())
        readPreferredSize(message.preferred_size());
    else if (message.has_pause())
        readVideoPause(message.pause().enable());
}

void DesktopAgentClient::readInputMessage(const QByteArray& buffer)
{
    // The most frequent message: one object serves every parse.
    if (!parseInto(&input_message_, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse input message";
        return;
    }
    if (input_message_.has_mouse())
        emit sig_injectMouseEvent(input_message_.mouse());
    else if (input_message_.has_touch())
        emit sig_injectTouchEvent(input_message_.touch());
    else if (input_message_.has_key())
        readKeyEvent(input_message_.key());
    else if (input_message_.has_text())
        emit sig_injectTextEvent(input_message_.text());
}

void DesktopAgentClient::readAudioMessage(const QByteArray& buffer)
{
    proto::audio::ClientToHost message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse audio control message";
        return;
    }
    if (message.has_pause())
        readAudioPause(message.pause().enable());
}

void DesktopAgentClient::readPowerMessage(const QByteArray& buffer)
{
    proto::power::ClientToHost message;
    if (!parseInto(&message, buffer))
    {
        LOG(ERROR) << log_ << "Unable to parse power message";
        return;
    }
    if (!message.has_power_control())
        return;

    LOG(INFO) << log_ << "Received:" << message.power_control();
    switch (message.power_control().action())
    {
        case proto::power::Control::ACTION_LOGOFF: base::PowerController::logoff(); break;
        case proto::power::Control::ACTION_LOCK: base::PowerController::lock(); break;
        default:
            LOG(ERROR) << log_ << "Unhandled power control action:" << message.power_control().action();
            break;
    }
}

void DesktopAgentClient::readCapabilities(const proto::control::Capabilities& capabilities)
{
    LOG(INFO) << log_ << "Capabilities changed:" << capabilities;
    has_capabilities_ = true;
    vp8_supported_ = flagValue(capabilities, proto::control::kFlagVideoVP8);
    vp9_supported_ = flagValue(capabilities, proto::control::kFlagVideoVP9);
    opus_supported_ = flagValue(capabilities, proto::control::kFlagAudioOpus);
    // The next key frame tells whether the stream is one this console decodes.
    in_video_stream_ = false;

    sendCapabilities();
    if (isConfigured())
        emit sig_configured();
}

void DesktopAgentClient::sendCapabilities()
{
    proto::control::HostToClient message;
    proto::control::Capabilities* capabilities = message.mutable_capabilities();
    for (const char* name : kHostCapabilities)
    {
        proto::control::Capabilities_Flag* flag = capabilities->add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    LOG(INFO) << log_ << "Sending:" << *capabilities;
    sendSessionMessage(desktop_channel::kControl, base::serialize(message), true);
}

void DesktopAgentClient::readConfig(const proto::control::Config& config)
{
    config_ = config;
    LOG(INFO) << log_ << "Config changed:" << config;

    // The video channel's request wins over the configuration's, which only fills in a missing one.
    if (preferred_size_.width() < 1 || preferred_size_.height() < 1)
    {
        if (config.has_preferred_size())
        {
            const int32_t width = config.preferred_size().width();
            const int32_t height = config.preferred_size().height();
            if (width >= 1 && height >= 1 && static_cast<uint32_t>(width) <= kMaxFrameSide &&
                static_cast<uint32_t>(height) <= kMaxFrameSide)
            {
                preferred_size_ = QSize(width, height);
                emit sig_preferredSizeChanged(preferred_size_);
            }
        }
    }
    emit sig_configured();
}

void DesktopAgentClient::readKeyEvent(const proto::input::KeyEvent& event)
{
    if (event.flags() & proto::input::KeyEvent::PRESSED)
        pressed_keys_.insert(event.usb_keycode());
    else
        pressed_keys_.remove(event.usb_keycode());

    lock_states_ = event.flags() & (proto::input::KeyEvent::CAPSLOCK | proto::input::KeyEvent::NUMLOCK);
    emit sig_injectKeyEvent(event);
}

void DesktopAgentClient::readPreferredSize(const proto::video::PreferredSize& size)
{
    // As unsigned values, so a negative side is out of range rather than small.
    if (static_cast<uint32_t>(size.width()) > kMaxFrameSide ||
        static_cast<uint32_t>(size.height()) > kMaxFrameSide)
    {
        LOG(ERROR) << log_ << "Invalid preferred size:" << size;
        return;
    }
    LOG(INFO) << log_ << "Preferred size changed:" << size;
    preferred_size_ = QSize(size.width(), size.height());
    emit sig_preferredSizeChanged(preferred_size_);
}

void DesktopAgentClient::readVideoPause(bool enable)
{
    video_paused_ = enable;
    LOG(INFO) << log_ << "Video paused:" << boolText(video_paused_);
    // A console that resumes needs a whole picture to start from.
    if (!video_paused_)
        emit sig_keyFrameRequested();
}

void DesktopAgentClient::readAudioPause(bool enable)
{
    audio_paused_ = enable;
    LOG(INFO) << log_ << "Audio paused:" << boolText(audio_paused_);
}

void DesktopAgentClient::readOverflow(proto::desktop::Overflow_State state)
{
    // The enumeration is open on the wire: a number outside it is refused, not compared.
    if (!proto::desktop::Overflow_State_IsValid(state))
    {
        LOG(ERROR) << log_ << "Invalid overflow state:" << static_cast<int>(state);
        return;
    }
    if (state == overflow_state_)
        return;
    LOG(INFO) << log_ << "Overflow state changed from" << overflow_state_ << "to" << state;
    overflow_state_ = state;
}

void DesktopAgentClient::releaseKeyboardKeys()
{
    for (const uint32_t code : std::as_const(pressed_keys_))
    {
        proto::input::KeyEvent event;
        event.set_usb_keycode(code);
        event.set_flags(lock_states_);
        emit sig_injectKeyEvent(event);
    }
    pressed_keys_.clear();
}

void DesktopAgentClient::refuse()
{
    if (refused_)
        return;
    LOG(ERROR) << log_ << "The console has no video codec in common with the others; session refused";
    proto::video::HostToClient message;
    message.mutable_packet()->set_error_code(proto::video::ERROR_CODE_PERMANENT);
    sendSessionMessage(desktop_channel::kVideo, base::serialize(message), true);
    refused_ = true;
}

void DesktopAgentClient::sendSessionMessage(uint8_t channel, const QByteArray& buffer, bool reliable)
{
    emit sig_sendMessage(desktop_channel::sessionMessageId(channel), buffer, reliable);
    pressure_.onQueued();
}

void DesktopAgentClient::setQueuedBytes(std::function<int64_t()> queued_bytes)
{
    queued_bytes_ = std::move(queued_bytes);
}

void DesktopAgentClient::onQueueWritten()
{
    pressure_.onWritten();
}

void DesktopAgentClient::onHold(bool hold)
{
    emit sig_heldChanged(hold);
    if (!hold)
        sendKept();
}

void DesktopAgentClient::sendKept()
{
    // Sent even if the queue passes the bound again meanwhile: each is small, and already taken out.
    for (std::optional<QByteArray>* kept : { &kept_screen_type_, &kept_screen_list_ })
    {
        if (*kept)
            sendSessionMessage(desktop_channel::kScreen, *std::exchange(*kept, std::nullopt), true);
    }
    if (kept_cursor_position_)
        sendSessionMessage(desktop_channel::kCursor, *std::exchange(kept_cursor_position_, std::nullopt),
                           false);
    if (kept_video_error_)
        sendSessionMessage(desktop_channel::kVideo, *std::exchange(kept_video_error_, std::nullopt), false);

    if (dropped_frames_ > 0)
    {
        LOG(INFO) << log_ << "Queue drained after" << std::exchange(dropped_frames_, 0)
                  << "skipped frames; a key frame makes the picture whole";
        emit sig_keyFrameRequested();
    }
    if (cursor_cache_lost_)
        emit sig_cursorRefreshRequested();
}

void DesktopAgentClient::onVideoData(const QByteArray& buffer, bool is_key_frame)
{
    if (refused_ || video_paused_)
        return;

    // The one encoder serves every console and may still run a codec that this console never
    // announced (it joined, or changed its capabilities, a moment ago): its picture starts only at
    // a key frame of a codec it decodes, and stops at one it does not. Error packets carry no
    // picture and always go out, the latest of them once a hold ends.
    const bool held = pressure_.isHolding();
    if (is_key_frame || !in_video_stream_ || held)
    {
        proto::video::HostToClient message;
        if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
            return;
        const proto::video::Packet& packet = message.packet();
        if (packet.data().empty())
        {
            if (held)
            {
                kept_video_error_ = buffer;
                return;
            }
        }
        else
        {
            if (held && isPastDropLimit())
            {
                // Its deltas are useless from here on: the next picture is a key frame.
                in_video_stream_ = false;
                ++dropped_frames_;
                return;
            }
            const proto::video::Encoding encoding = packet.encoding();
            if (is_key_frame)
            {
                in_video_stream_ = (encoding == proto::video::ENCODING_VP8 && vp8_supported_) ||
                                   (encoding == proto::video::ENCODING_VP9 && vp9_supported_);
            }
            if (!in_video_stream_)
                return;
            // A picture says more than an error that came before it.
            kept_video_error_.reset();
        }
    }

    sendSessionMessage(desktop_channel::kVideo, buffer, is_key_frame);
}

void DesktopAgentClient::onScreenListData(const QByteArray& buffer)
{
    if (refused_)
        return;
    if (pressure_.isHolding())
        kept_screen_list_ = buffer;
    else
        sendSessionMessage(desktop_channel::kScreen, buffer, true);
}

void DesktopAgentClient::onScreenTypeData(const QByteArray& buffer)
{
    if (refused_)
        return;
    if (pressure_.isHolding())
        kept_screen_type_ = buffer;
    else
        sendSessionMessage(desktop_channel::kScreen, buffer, true);
}

void DesktopAgentClient::onCursorPositionData(const QByteArray& buffer)
{
    if (refused_ || !config_ || !config_->cursor_position())
        return;
    if (pressure_.isHolding())
        kept_cursor_position_ = buffer;
    else
        sendSessionMessage(desktop_channel::kCursor, buffer, false);
}

void DesktopAgentClient::onCursorShapeData(const QByteArray& buffer)
{
    if (refused_ || !config_ || !config_->cursor_shape())
        return;

    // Shapes refer to those before them: once one is dropped, only a shape that starts a new cache
    // may follow.
    const bool droppable = pressure_.isHolding() && isPastDropLimit();
    if (cursor_cache_lost_)
    {
        proto::cursor::HostToClient message;
        if (droppable || !message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())) ||
            !message.has_shape() || message.shape().cache_index() != base::CursorEncoder::kNewCacheIndex)
            return;
        cursor_cache_lost_ = false;
    }
    else if (droppable)
    {
        cursor_cache_lost_ = true;
        return;
    }
    sendSessionMessage(desktop_channel::kCursor, buffer, true);
}

void DesktopAgentClient::onAudioData(const QByteArray& buffer)
{
    // Sound that waited is worth nothing: a held console misses it.
    if (refused_ || audio_paused_ || !config_ || !config_->audio() || pressure_.isHolding() ||
        overflow_state_ == proto::desktop::Overflow::STATE_CRITICAL)
        return;
    sendSessionMessage(desktop_channel::kAudio, buffer, false);
}

} // namespace host
