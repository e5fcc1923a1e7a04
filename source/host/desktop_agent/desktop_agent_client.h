#ifndef HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H
#define HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QSize>

#include <cstdint>
#include <optional>

#include "base/logging/log_context.h"
#include "proto/desktop_control.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"
#include "proto/desktop_video.h"

namespace host {

// The desktop agent's half of one console's desktop session. It reads what the console asks for
// (relayed by the service) into its own state and signals, answers the console's capabilities, and
// decides which of the pipeline's encoded outputs its console receives. Lives on the desktop IPC
// worker's thread.
class DesktopAgentClient final : public QObject
{
    Q_OBJECT

public:
    // The upper 16 bits of a message id.
    static constexpr uint32_t kServiceMessage = proto::desktop::IPC_CHANNEL_ID_SERVICE;
    static constexpr uint32_t kSessionMessage = proto::desktop::IPC_CHANNEL_ID_SESSION;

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

signals:
    void sig_sendMessage(quint32 channel_id, const QByteArray& buffer, bool reliable);
    void sig_injectKeyEvent(const proto::input::KeyEvent& event);
    void sig_injectTextEvent(const proto::input::TextEvent& event);
    void sig_injectMouseEvent(const proto::input::MouseEvent& event);
    void sig_injectTouchEvent(const proto::input::TouchEvent& event);
    void sig_selectScreen(const proto::screen::Screen& screen);
    void sig_preferredSizeChanged(const QSize& size);
    void sig_keyFrameRequested();
    void sig_bandwidthChanged();
    void sig_configured();
    void sig_finished();

private:
    void sendSessionMessage(uint8_t channel, const QByteArray& buffer, bool reliable);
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
    // The video stream runs in a codec this console announced, since its last key frame.
    bool video_codec_announced_ = false;
    bool audio_paused_ = false;
    bool refused_ = false;
    QSet<uint32_t> pressed_keys_;
    uint32_t lock_states_ = 0;
    proto::input::ClientToHost input_message_;
    const base::LogContext log_;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_DESKTOP_AGENT_CLIENT_H
