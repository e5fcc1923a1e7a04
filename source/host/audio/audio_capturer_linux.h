#ifndef HOST_AUDIO_AUDIO_CAPTURER_LINUX_H
#define HOST_AUDIO_AUDIO_CAPTURER_LINUX_H

#include <QByteArray>

#include <pulse/pulseaudio.h>
#include <pulse/thread-mainloop.h>

#include "host/audio/audio_capturer.h"
#include "host/audio/audio_silence_detector.h"

namespace host {

// Records the monitor of the sound server's default sink as 16-bit stereo at 48000 Hz, through
// libpulse opened at run time, and follows the default sink when it changes. Stretches of digital
// silence longer than a second are left out.
//
// Which server: libpulse's own lookup, so the process environment (PULSE_SERVER, PULSE_COOKIE)
// decides; the capturer names none and never starts one.
class AudioCapturerLinux final : public AudioCapturer
{
    Q_OBJECT

public:
    AudioCapturerLinux();
    ~AudioCapturerLinux() final;

    bool start(PacketCallback callback) final;

private:
    bool initPulseAudio();
    void terminatePulseAudio();
    bool connectStream();
    void disconnectStream();
    void processChunk(const void* data, size_t length);
    int contextError() const;

    // Called on PulseAudio's main-loop thread with its lock held.
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSubscribe(pa_context* context, pa_subscription_event_type_t type, uint32_t index,
                            void* self);
    static void onStreamRead(pa_stream* stream, size_t length, void* self);

    PacketCallback callback_;
    AudioSilenceDetector silence_detector_ { 0 };
    bool context_settled_ = false;

    pa_threaded_mainloop* main_loop_ = nullptr;
    pa_mainloop_api* main_loop_api_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;

    QByteArray default_sink_name_;

    Q_DISABLE_COPY_MOVE(AudioCapturerLinux)
};

} // namespace host

#endif // HOST_AUDIO_AUDIO_CAPTURER_LINUX_H
