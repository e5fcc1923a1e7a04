#include "base/codec/audio_encoder.h"

#include <opus.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/codec/audio_bus.h"
#include "base/codec/multi_channel_resampler.h"
#include "base/logging/logging.h"
#include "proto/desktop_audio.h"

namespace base {

namespace {

constexpr int kBytesPerSample = 2;

bool isSupportedRate(int rate)
{
    return rate == 44100 || rate == 48000 || rate == 96000 || rate == 192000;
}

constexpr float kNegativeScale = 1.0f / 32768;
constexpr float kPositiveScale = 1.0f / 32767;

} // namespace

// static
float AudioEncoder::sampleToFloat(int16_t sample)
{
    return static_cast<float>(sample) * (sample < 0 ? kNegativeScale : kPositiveScale);
}

// static
int16_t AudioEncoder::floatToSample(float value)
{
    if (value < 0)
        return value <= -1 ? INT16_MIN : static_cast<int16_t>(value * 32768);
    return value >= 1 ? INT16_MAX : static_cast<int16_t>(value * 32767);
}

void AudioEncoder::OpusEncoderDeleter::operator()(OpusEncoder* encoder) const
{
    opus_encoder_destroy(encoder);
}

AudioEncoder::AudioEncoder() = default;

AudioEncoder::~AudioEncoder()
{
    destroyEncoder();
}

bool AudioEncoder::resetForPacket(const proto::audio::Packet& packet)
{
    if (packet.channels() == channels_ && packet.sampling_rate() == sampling_rate_)
        return encoder_ != nullptr;

    destroyEncoder();

    channels_ = packet.channels();
    sampling_rate_ = packet.sampling_rate();

    if ((channels_ == 1 || channels_ == 2) && isSupportedRate(sampling_rate_))
    {
        initEncoder();
        return encoder_ != nullptr;
    }

    LOG(ERROR) << "Unsupported OPUS parameters:" << packet.channels() << "channels with" << sampling_rate_
               << "samples per second";
    return false;
}

void AudioEncoder::initEncoder()
{
    int error = OPUS_OK;
    encoder_.reset(opus_encoder_create(kOpusSamplingRate, channels_, OPUS_APPLICATION_AUDIO, &error));
    if (!encoder_)
    {
        LOG(ERROR) << "Failed to create OPUS encoder. Error code:" << error;
        return;
    }

    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(bitrate_));

    frame_size_ = sampling_rate_ * 20 / 1000;

    if (sampling_rate_ != kOpusSamplingRate)
    {
        resample_buffer_ = std::make_unique<int16_t[]>(static_cast<size_t>(kOpusFrameSamples * channels_));
        resampler_ = std::make_unique<MultiChannelResampler>(
            channels_, static_cast<double>(sampling_rate_) / kOpusSamplingRate, kResamplerRequestSize,
            [this](int frame_delay, AudioBus* audio_bus) { fetchBytesToResample(frame_delay, audio_bus); });
        resampler_bus_ = AudioBus::Create(channels_, kOpusFrameSamples);
    }

    leftover_samples_ = 0;
    leftover_buffer_size_ = frame_size_ + kResamplerRequestSize;
    leftover_buffer_ = std::make_unique<int16_t[]>(static_cast<size_t>(channels_ * leftover_buffer_size_));
}

void AudioEncoder::destroyEncoder()
{
    encoder_.reset();
    resampler_.reset();
}

bool AudioEncoder::encode(const proto::audio::Packet& input, proto::audio::Packet* output)
{
    if (!resetForPacket(input))
    {
        LOG(ERROR) << "Encoder initialization failed";
        return false;
    }

    static const std::string kNoData;
    const std::string& data = input.data_size() > 0 ? input.data(0) : kNoData;
    int samples_in_packet = static_cast<int>(data.size()) / kBytesPerSample / channels_;
    const int16_t* next_sample = reinterpret_cast<const int16_t*>(data.data());

    output->set_encoding(proto::audio::ENCODING_OPUS);
    output->set_sampling_rate(proto::audio::Packet::SAMPLING_RATE_48000);
    output->set_channels(static_cast<proto::audio::Packet::Channels>(channels_));

    // The resampler reads in whole requests; one more request than the frame covers its look-ahead.
    const int samples_wanted = frame_size_ + (resampler_ ? kResamplerRequestSize : 0);

    while (leftover_samples_ + samples_in_packet >= samples_wanted)
    {
        const int16_t* source;
        if (leftover_samples_ > 0)
        {
            const int samples_to_copy = samples_wanted - leftover_samples_;
            memcpy(leftover_buffer_.get() + leftover_samples_ * channels_, next_sample,
                   static_cast<size_t>(samples_to_copy * channels_) * sizeof(int16_t));
            source = leftover_buffer_.get();
        }
        else
        {
            source = next_sample;
        }

        const int16_t* opus_input;
        int samples_consumed;
        if (resampler_)
        {
            resampling_data_ = source;
            resampling_data_size_ = samples_wanted * channels_ * kBytesPerSample;
            resampling_data_pos_ = 0;
            resampler_->Resample(kOpusFrameSamples, resampler_bus_.get());
            resampling_data_ = nullptr;
            samples_consumed = resampling_data_pos_ / channels_ / kBytesPerSample;

            AudioBus::CheckOverflow(0, kOpusFrameSamples, resampler_bus_->frames());
            for (int c = 0; c < channels_; ++c)
            {
                const float* channel = resampler_bus_->channel(c);
                for (int i = 0; i < kOpusFrameSamples; ++i)
                    resample_buffer_[i * channels_ + c] = floatToSample(channel[i]);
            }
            opus_input = resample_buffer_.get();
        }
        else
        {
            samples_consumed = frame_size_;
            opus_input = source;
        }

        std::string* element = output->add_data();
        element->resize(static_cast<size_t>(kOpusFrameSamples * kBytesPerSample * channels_));
        const opus_int32 result = opus_encode(encoder_.get(), opus_input, kOpusFrameSamples,
                                              reinterpret_cast<unsigned char*>(element->data()),
                                              static_cast<opus_int32>(element->size()));
        if (result < 0)
        {
            LOG(ERROR) << "opus_encode() failed with error code:" << result;
            return false;
        }
        element->resize(static_cast<size_t>(result));

        if (samples_consumed >= leftover_samples_)
        {
            const int consumed_from_packet = samples_consumed - leftover_samples_;
            leftover_samples_ = 0;
            next_sample += consumed_from_packet * channels_;
            samples_in_packet -= consumed_from_packet;
        }
        else
        {
            // What was copied from the packet beyond the leftover is copied again next time.
            leftover_samples_ -= samples_consumed;
            memmove(leftover_buffer_.get(), leftover_buffer_.get() + samples_consumed * channels_,
                    static_cast<size_t>(leftover_samples_ * channels_) * sizeof(int16_t));
        }
    }

    if (samples_in_packet > 0)
    {
        memcpy(leftover_buffer_.get() + leftover_samples_ * channels_, next_sample,
               static_cast<size_t>(samples_in_packet * channels_) * sizeof(int16_t));
        leftover_samples_ += samples_in_packet;
    }

    return output->data_size() > 0;
}

void AudioEncoder::fetchBytesToResample(int /* frame_delay */, AudioBus* audio_bus)
{
    const int frames = audio_bus->frames();
    AudioBus::CheckOverflow(0, frames, frames);
    // Frame size + one request is always enough for a frame; reading past it would read the heap.
    CHECK_LE(resampling_data_pos_ + channels_ * frames * kBytesPerSample, resampling_data_size_);

    const int16_t* samples = resampling_data_ + resampling_data_pos_ / kBytesPerSample;
    for (int c = 0; c < channels_; ++c)
    {
        float* channel = audio_bus->channel(c);
        for (int i = 0; i < frames; ++i)
            channel[i] = sampleToFloat(samples[i * channels_ + c]);
    }

    resampling_data_pos_ += channels_ * frames * kBytesPerSample;
}

} // namespace base
