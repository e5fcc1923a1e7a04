#ifndef HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H
#define HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

#include "base/back_pressure.h"
#include "base/logging/log_context.h"
#include "proto/desktop_control.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"
#include "proto/desktop_video.h"

namespace host {

// The desktop agent's half of one console's desktop session. It reads what the console asks for
// (relayed by the service) into its own state and signals, answers the console's capabilities, and
// decides which of the pipeline's encoded outputs its console receives. While its queue towards the
// service is past the bound (the console reads slowly or not at all), it is held: video and cursor
// shapes go out only up to a hard limit, positions, screens and video errors wait as the latest of
// each, audio is dropped; once the queue drains, what waits goes out and whatever was dropped is
// made whole again by a key frame or a new cursor cache. Lives on the desktop IPC worker's thread.
class DesktopAgentClient final : public QObject
{
    Q_OBJECT

public:
    // The upper 16 bits of a message id.
    static constexpr uint32_t kServiceMessage = proto::desktop::IPC_CHANNEL_ID_SERVICE;
    static constexpr uint32_t kSessionMessage = proto::desktop::IPC_CHANNEL_ID_SESSION;
    // While held, pictures and cursor shapes still go out until this much is queued: those the
    // screen worker made before it heard of the hold then keep the console's stream whole.
    static constexpr int64_t kDropLimit = 2 * base::BackPressure::kBound;

    explicit DesktopAgentClient(QObject* parent = nullptr);
    ~DesktopAgentClient() final;

    proto::desktop::Overflow_State overflowState() const { return overflow_state_; }
    const std::optional<proto::control::Config>& config() const { return config_; }
    bool isConfigured() const { return config_.has_value(); }
    // Until the console announces its capabilities, its codec flags say nothing.
    bool hasCapabilities() const { return has_capabilities_; }
    bool isVp8Supported() const { return vp8_supported_; }
    bool isVp9Supported() const { return vp9_supported_; }
    bool isOpusSupported() const { return opus_supported_; }
    const QSize& preferredSize() const { return preferred_size_; }
    int64_t bandwidth() const { return bandwidth_; }

    // The bytes queued towards the service for this console; sent messages are counted against the
    // bound, and onQueueWritten() tells when the queue shrank.
    void setQueuedBytes(std::function<int64_t()> queued_bytes);
    bool isHeld() const { return pressure_.isHolding(); }

    // Encoded outputs of the pipeline; each is sent only when this console asked for it.
    void onVideoData(const QByteArray& buffer, bool is_key_frame);
    void onScreenListData(const QByteArray& buffer);
    void onScreenTypeData(const QByteArray& buffer);
    void onCursorPositionData(const QByteArray& buffer);
    void onCursorShapeData(const QByteArray& buffer);
    void onAudioData(const QByteArray& buffer);

    // Tells the console that its session cannot be served (a video packet with a permanent error);
    // from then on it receives nothing more.
    void refuse();
    bool isRefused() const { return refused_; }

    // A key-up for every key that the console still holds, with its last lock bits.
    void releaseKeyboardKeys();

public slots:
    void onMessageReceived(quint32 channel_id, const QByteArray& buffer, bool reliable);
    void onQueueWritten();

signals:
    void sig_sendMessage(quint32 channel_id, const QByteArray& buffer, bool reliable);
    void sig_injectKeyEvent(const proto::input::KeyEvent& event);
    void sig_injectTextEvent(const proto::input::TextEvent& event);
    void sig_injectMouseEvent(const proto::input::MouseEvent& event);
    void sig_injectTouchEvent(const proto::input::TouchEvent& event);
    void sig_selectScreen(const proto::screen::Screen& screen);
    void sig_preferredSizeChanged(const QSize& size);
    void sig_keyFrameRequested();
    // A cursor shape was dropped: the console's cache must start anew from the current shape.
    void sig_cursorRefreshRequested();
    void sig_heldChanged(bool held);
    void sig_bandwidthChanged();
    void sig_configured();
    void sig_finished();

private:
    void sendSessionMessage(uint8_t channel, const QByteArray& buffer, bool reliable);
    void onHold(bool hold);
    // What waited while held, in the order the console needs it.
    void sendKept();
    bool isPastDropLimit() const { return queued_bytes_() > kDropLimit; }
    void sendCapabilities();
    void readServiceMessage(const QByteArray& buffer);
    void readSessionMessage(uint8_t channel, const QByteArray& buffer);
    void readControlMessage(const QByteArray& buffer);
    void readScreenMessage(const QByteArray& buffer);
    void readVideoMessage(const QByteArray& buffer);
    void readInputMessage(const QByteArray& buffer);
    void readAudioMessage(const QByteArray& buffer);
    void readPowerMessage(const QByteArray& buffer);
    void readCapabilities(const proto::control::Capabilities& capabilities);
    void readConfig(const proto::control::Config& config);
    void readKeyEvent(const proto::input::KeyEvent& event);
    void readPreferredSize(const proto::video::PreferredSize& size);
    void readVideoPause(bool enable);
    void readAudioPause(bool enable);
    void readOverflow(proto::desktop::Overflow_State state);

    proto::desktop::Overflow_State overflow_state_ = proto::desktop::Overflow::STATE_NONE;
    std::optional<proto::control::Config> config_;
    bool has_capabilities_ = false;
    bool vp8_supported_ = false;
    bool vp9_supported_ = false;
    bool opus_supported_ = false;
    QSize preferred_size_ { -1, -1 };
    int64_t bandwidth_ = 0;
    bool video_paused_ = false;
    // The console decodes the next delta frame: it had a key frame of a codec it announced, and no
    // frame was dropped since.
    bool in_video_stream_ = false;
    // A cursor shape was dropped: the console's cache is no longer the encoder's, and no shape goes
    // out until one starts a new cache.
    bool cursor_cache_lost_ = false;
    bool audio_paused_ = false;
    bool refused_ = false;
    QSet<uint32_t> pressed_keys_;
    uint32_t lock_states_ = 0;
    proto::input::ClientToHost input_message_;
    std::function<int64_t()> queued_bytes_ = [] { return int64_t(0); };
    base::BackPressure pressure_;
    // The latest of each while held.
    std::optional<QByteArray> kept_screen_type_;
    std::optional<QByteArray> kept_screen_list_;
    std::optional<QByteArray> kept_cursor_position_;
    std::optional<QByteArray> kept_video_error_;
    int dropped_frames_ = 0;
    const base::LogContext log_;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H
