#ifndef HOST_DESKTOP_AGENT_WORKERS_AUDIO_WORKER_H
#define HOST_DESKTOP_AGENT_WORKERS_AUDIO_WORKER_H

#include <QByteArray>

#include <memory>

#include "base/strings/serialization_ring.h"
#include "base/threading/worker.h"
#include "proto/desktop_audio.h"

namespace base {
class AudioEncoder;
} // namespace base

namespace host {

class AudioCapturer;

// Captures and encodes the sound of the desktop agent's session while audio is on: raw packets
// from the capturer's thread become Opus packets on this worker's thread, each sent as one
// serialized proto::audio::HostToClient.
class AudioWorker final : public base::Worker
{
    Q_OBJECT

public:
    AudioWorker();
    ~AudioWorker() final;

public slots:
    void onSetEnabled(bool enabled);
    void onRawAudioData(std::shared_ptr<proto::audio::Packet> packet);

signals:
    void sig_audioData(const QByteArray& data);

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;

private:
    void encodePacket(const proto::audio::Packet& packet);

    std::unique_ptr<AudioCapturer> capturer_;
    // Its presence is what makes audio count as on.
    std::unique_ptr<base::AudioEncoder> encoder_;
    base::SerializationRing output_buffers_;
    proto::audio::HostToClient message_;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_AUDIO_WORKER_H
