#include "host/audio/audio_capturer_linux.h"

#include "base/linux/pulse_audio_symbol_table.h"
#include "base/logging/logging.h"

// Every libpulse call goes through the table loaded at run time.
#define PA(name) PULSE_SYMBOL(::base::pulseSymbolTable(), name)

namespace host {

namespace {

constexpr int kSamplingRate = 48000;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// 10 ms of sound per fragment: 480 frames.
constexpr uint32_t kFragmentSize = 1920;

constexpr char kClientName[] = "Telvo Host";
constexpr char kStreamName[] = "captureStream";

// An error number of libpulse, followed by its text so that the line says what went wrong.
struct PulseError
{
    int code;
};

QDebug operator<<(QDebug stream, PulseError error)
{
    const char* text = PA(pa_strerror)(error.code);
    return stream << error.code << (text ? text : "");
}

} // namespace

AudioCapturerLinux::AudioCapturerLinux() = default;

AudioCapturerLinux::~AudioCapturerLinux()
{
    if (main_loop_)
    {
        PA(pa_threaded_mainloop_lock)(main_loop_);
        disconnectStream();
        PA(pa_threaded_mainloop_unlock)(main_loop_);
    }
    terminatePulseAudio();
}

bool AudioCapturerLinux::start(PacketCallback callback)
{
    callback_ = std::move(callback);
    silence_detector_.reset(kSamplingRate, kChannels);

    if (!initPulseAudio())
    {
        LOG(ERROR) << "Failed to initialize PulseAudio";
        terminatePulseAudio();
        return false;
    }

    PA(pa_threaded_mainloop_lock)(main_loop_);

    if (default_sink_name_.isEmpty())
    {
        LOG(ERROR) << "No default sink to capture from";
        PA(pa_threaded_mainloop_unlock)(main_loop_);
        return false;
    }

    if (!connectStream())
    {
        PA(pa_threaded_mainloop_unlock)(main_loop_);
        return false;
    }

    while (true)
    {
        const pa_stream_state_t state = PA(pa_stream_get_state)(stream_);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
        {
            LOG(ERROR) << "Record stream failed:" << PulseError { contextError() };
            PA(pa_threaded_mainloop_unlock)(main_loop_);
            return false;
        }
        PA(pa_threaded_mainloop_wait)(main_loop_);
    }

    PA(pa_context_set_subscribe_callback)(context_, &AudioCapturerLinux::onSubscribe, this);
    if (pa_operation* operation =
            PA(pa_context_subscribe)(context_, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
        PA(pa_operation_unref)(operation);

    LOG(INFO) << "Audio capture started for sink:" << default_sink_name_;
    PA(pa_threaded_mainloop_unlock)(main_loop_);
    return true;
}

bool AudioCapturerLinux::initPulseAudio()
{
    // A library that lacks a function stays refused for the rest of the process; a missing library
    // is looked for again on the next start.
    if (!base::pulseSymbolTable()->load())
    {
        LOG(ERROR) << "Failed to load symbol table";
        return false;
    }

    if (main_loop_)
    {
        LOG(ERROR) << "PA mainloop has already existed";
        return false;
    }

    main_loop_ = PA(pa_threaded_mainloop_new)();
    if (!main_loop_)
    {
        LOG(ERROR) << "Could not create mainloop";
        return false;
    }

    if (const int error = PA(pa_threaded_mainloop_start)(main_loop_); error != 0)
    {
        LOG(ERROR) << "Failed to start main loop:" << error;
        return false;
    }

    PA(pa_threaded_mainloop_lock)(main_loop_);
    const bool initialized = [this] {
        main_loop_api_ = PA(pa_threaded_mainloop_get_api)(main_loop_);
        if (!main_loop_api_)
        {
            LOG(ERROR) << "Could not create mainloop API";
            return false;
        }

        context_ = PA(pa_context_new)(main_loop_api_, kClientName);
        if (!context_)
        {
            LOG(ERROR) << "Could not create context";
            return false;
        }

        PA(pa_context_set_state_callback)(context_, &AudioCapturerLinux::onContextState, this);
        context_settled_ = false;

        // Never start a sound server on demand: the user's session owns it.
        if (PA(pa_context_connect)(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        {
            LOG(ERROR) << "Failed to connect context:" << PulseError { contextError() };
            return false;
        }

        while (!context_settled_)
            PA(pa_threaded_mainloop_wait)(main_loop_);

        const pa_context_state_t state = PA(pa_context_get_state)(context_);
        if (state != PA_CONTEXT_READY)
        {
            LOG(ERROR) << "Failed to connect to PulseAudio sound server, state:" << state;
            return false;
        }

        if (pa_operation* operation =
                PA(pa_context_get_server_info)(context_, &AudioCapturerLinux::onServerInfo, this))
        {
            while (PA(pa_operation_get_state)(operation) == PA_OPERATION_RUNNING)
                PA(pa_threaded_mainloop_wait)(main_loop_);
            PA(pa_operation_unref)(operation);
        }

        LOG(INFO) << "PulseAudio initialized";
        return true;
    }();
    PA(pa_threaded_mainloop_unlock)(main_loop_);
    return initialized;
}

void AudioCapturerLinux::terminatePulseAudio()
{
    if (!main_loop_)
        return;

    PA(pa_threaded_mainloop_lock)(main_loop_);
    if (context_)
    {
        PA(pa_context_set_state_callback)(context_, nullptr, nullptr);
        PA(pa_context_set_subscribe_callback)(context_, nullptr, nullptr);
        PA(pa_context_disconnect)(context_);
        PA(pa_context_unref)(context_);
        context_ = nullptr;
    }
    PA(pa_threaded_mainloop_unlock)(main_loop_);

    // Joins the main-loop thread, so it must not hold the lock.
    PA(pa_threaded_mainloop_stop)(main_loop_);
    PA(pa_threaded_mainloop_free)(main_loop_);
    main_loop_ = nullptr;
    main_loop_api_ = nullptr;

    LOG(INFO) << "PulseAudio terminated";
}

bool AudioCapturerLinux::connectStream()
{
    const pa_sample_spec sample_spec = { PA_SAMPLE_S16LE, kSamplingRate, kChannels };

    stream_ = PA(pa_stream_new_with_proplist)(context_, kStreamName, &sample_spec, nullptr, nullptr);
    if (!stream_)
    {
        LOG(ERROR) << "Failed to create record stream:" << PulseError { contextError() };
        return false;
    }

    PA(pa_stream_set_state_callback)(stream_, &AudioCapturerLinux::onStreamState, this);
    PA(pa_stream_set_read_callback)(stream_, &AudioCapturerLinux::onStreamRead, this);

    // Everything but the fragment size is the server's choice; with ADJUST_LATENCY the server sizes
    // its own buffering to the fragment.
    pa_buffer_attr buffer_attributes;
    buffer_attributes.maxlength = static_cast<uint32_t>(-1);
    buffer_attributes.tlength = static_cast<uint32_t>(-1);
    buffer_attributes.prebuf = static_cast<uint32_t>(-1);
    buffer_attributes.minreq = static_cast<uint32_t>(-1);
    buffer_attributes.fragsize = kFragmentSize;

    const QByteArray monitor = default_sink_name_ + ".monitor";
    if (PA(pa_stream_connect_record)(stream_, monitor.constData(), &buffer_attributes,
                                     PA_STREAM_ADJUST_LATENCY) != 0)
    {
        LOG(ERROR) << "Failed to connect record stream:" << PulseError { contextError() };
        disconnectStream();
        return false;
    }
    return true;
}

void AudioCapturerLinux::disconnectStream()
{
    if (!stream_)
        return;

    PA(pa_stream_set_state_callback)(stream_, nullptr, nullptr);
    PA(pa_stream_set_read_callback)(stream_, nullptr, nullptr);
    if (PA(pa_stream_get_state)(stream_) != PA_STREAM_UNCONNECTED)
        PA(pa_stream_disconnect)(stream_);
    PA(pa_stream_unref)(stream_);
    stream_ = nullptr;
}

void AudioCapturerLinux::processChunk(const void* data, size_t length)
{
    const size_t frames = length / kBytesPerFrame;
    if (silence_detector_.isSilence(static_cast<const int16_t*>(data), frames))
        return;

    auto packet = std::make_unique<proto::audio::Packet>();
    packet->add_data(static_cast<const char*>(data), length);
    packet->set_encoding(proto::audio::ENCODING_RAW);
    packet->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_48000);
    packet->set_bytes_per_sample(proto::audio::Packet::BYTES_PER_SAMPLE_2);
    packet->set_channels(proto::audio::Packet::CHANNELS_STEREO);

    callback_(std::move(packet));
}

int AudioCapturerLinux::contextError() const
{
    return context_ ? PA(pa_context_errno)(context_) : PA_ERR_UNKNOWN;
}

// static
void AudioCapturerLinux::onContextState(pa_context* context, void* self)
{
    auto* capturer = static_cast<AudioCapturerLinux*>(self);
    switch (PA(pa_context_get_state)(context))
    {
        case PA_CONTEXT_READY:
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            capturer->context_settled_ = true;
            PA(pa_threaded_mainloop_signal)(capturer->main_loop_, 0);
            break;

        default: break;
    }
}

// static
void AudioCapturerLinux::onStreamState(pa_stream* stream, void* self)
{
    auto* capturer = static_cast<AudioCapturerLinux*>(self);
    switch (PA(pa_stream_get_state)(stream))
    {
        case PA_STREAM_CREATING:
        case PA_STREAM_READY:
        case PA_STREAM_TERMINATED: break;

        default: LOG(ERROR) << "Stream error:" << PulseError { capturer->contextError() }; break;
    }
    PA(pa_threaded_mainloop_signal)(capturer->main_loop_, 0);
}

// static
void AudioCapturerLinux::onServerInfo(pa_context* /* context */, const pa_server_info* info, void* self)
{
    auto* capturer = static_cast<AudioCapturerLinux*>(self);

    const QByteArray sink_name =
        info && info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
    if (sink_name != capturer->default_sink_name_)
    {
        capturer->default_sink_name_ = sink_name;
        if (capturer->stream_)
        {
            LOG(INFO) << "Default sink changed, capturing from:" << sink_name;
            capturer->disconnectStream();
            if (!sink_name.isEmpty())
                capturer->connectStream();
        }
    }

    PA(pa_threaded_mainloop_signal)(capturer->main_loop_, 0);
}

// static
void AudioCapturerLinux::onSubscribe(pa_context* context, pa_subscription_event_type_t /* type */,
                                     uint32_t /* index */, void* self)
{
    if (pa_operation* operation =
            PA(pa_context_get_server_info)(context, &AudioCapturerLinux::onServerInfo, self))
        PA(pa_operation_unref)(operation);
}

// static
void AudioCapturerLinux::onStreamRead(pa_stream* stream, size_t /* length */, void* self)
{
    auto* capturer = static_cast<AudioCapturerLinux*>(self);

    while (PA(pa_stream_readable_size)(stream) > 0)
    {
        const void* data = nullptr;
        size_t length = 0;
        if (PA(pa_stream_peek)(stream, &data, &length) < 0)
        {
            LOG(ERROR) << "pa_stream_peek failed:" << PulseError { capturer->contextError() };
            return;
        }
        if (length == 0)
            return;

        // A hole (length without data) is skipped, but dropped like any fragment.
        if (data)
            capturer->processChunk(data, length);
        PA(pa_stream_drop)(stream);
    }
}

} // namespace host
