#include "host/desktop_agent/workers/audio_worker.h"

#include <QPointer>
#include <QThread>

#include "base/codec/audio_encoder.h"
#include "host/audio/audio_capturer.h"

namespace host {

AudioWorker::AudioWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

AudioWorker::~AudioWorker()
{
    LOG(INFO) << "Dtor";
}

void AudioWorker::onPrepare()
{
    // Sound that arrives late is heard as a gap: capture must not wait behind the screen's work.
    QThread::currentThread()->setPriority(QThread::HighestPriority);
}

void AudioWorker::onStart() {}

void AudioWorker::onStop()
{
    LOG(INFO) << "Audio worker stopped";
    capturer_.reset();
    encoder_.reset();
}

void AudioWorker::onSetEnabled(bool enabled)
{
    if (enabled == (encoder_ != nullptr))
        return;

    if (!enabled)
    {
        LOG(INFO) << "Disabling audio";
        // The capturer first: its destruction ends the recording, so no packet meets a missing encoder.
        capturer_.reset();
        encoder_.reset();
        return;
    }

    capturer_ = AudioCapturer::create();
    if (!capturer_)
    {
        LOG(ERROR) << "Unable to create audio capturer";
        return;
    }

    // Runs on the capturer's thread; the packet is encoded on this worker's thread. Packets queued
    // before the worker goes away are dropped with it.
    capturer_->start([worker = QPointer<AudioWorker>(this)](std::unique_ptr<proto::audio::Packet> packet) {
        if (!worker)
            return;
        std::shared_ptr<proto::audio::Packet> shared(std::move(packet));
        worker->post([worker, shared]() {
            if (worker)
                worker->encodePacket(*shared);
        });
    });

    // A failed start has been logged by the capturer; audio stays on, silent, until switched off.
    LOG(INFO) << "Enabling audio";
    encoder_ = std::make_unique<base::AudioEncoder>();
}

void AudioWorker::onRawAudioData(std::shared_ptr<proto::audio::Packet> packet)
{
    if (packet)
        encodePacket(*packet);
}

void AudioWorker::encodePacket(const proto::audio::Packet& packet)
{
    if (!encoder_)
        return;

    message_.Clear();
    if (!encoder_->encode(packet, message_.mutable_packet()))
        return;

    emit sig_audioData(output_buffers_.serialize(message_));
}

} // namespace host
