#ifndef HOST_AUDIO_AUDIO_CAPTURER_H
#define HOST_AUDIO_AUDIO_CAPTURER_H

#include <QObject>

#include <functional>
#include <memory>

#include "proto/desktop_audio.pb.h"

namespace host {

// Records what the computer plays. Packets reach the callback on the capturer's own thread.
class AudioCapturer : public QObject
{
    Q_OBJECT

public:
    using PacketCallback = std::function<void(std::unique_ptr<proto::audio::Packet> packet)>;

    // The capturer of this platform.
    static std::unique_ptr<AudioCapturer> create();

    // True when recording has begun.
    virtual bool start(PacketCallback callback) = 0;

protected:
    AudioCapturer() = default;
};

} // namespace host

#endif // HOST_AUDIO_AUDIO_CAPTURER_H
