#ifndef BASE_CODEC_AUDIO_ENCODER_H
#define BASE_CODEC_AUDIO_ENCODER_H

#include <cstdint>
#include <memory>

#include "proto/desktop_audio.pb.h"

struct OpusEncoder;

namespace base {

class AudioBus;
class MultiChannelResampler;

// Raw 16-bit PCM packets in, 48000 Hz Opus out, one 20 ms frame per data element. Input at
// 44100, 96000 or 192000 Hz is resampled first; samples short of a whole frame wait for the next
// packet. Consecutive frames form one continuous Opus stream until the input format changes.
class AudioEncoder
{
public:
    static constexpr int kOpusSamplingRate = 48000;
    static constexpr int kOpusFrameSamples = 960;
    static constexpr int kBitrate = 98304;
    static constexpr int kResamplerRequestSize = 512;

    AudioEncoder();
    ~AudioEncoder();

    // True when |output| holds at least one Opus frame made by this call.
    bool encode(const proto::audio::Packet& input, proto::audio::Packet* output);

    // The conversions around the resampler. Full scale is 32768 below zero and 32767 above it, so
    // that -1 and 1 both reach the ends of the 16-bit range.
    static float sampleToFloat(int16_t sample);
    static int16_t floatToSample(float value);

private:
    bool resetForPacket(const proto::audio::Packet& packet);
    void initEncoder();
    void destroyEncoder();
    void fetchBytesToResample(int frame_delay, AudioBus* audio_bus);

    struct OpusEncoderDeleter
    {
        void operator()(OpusEncoder* encoder) const;
    };

    const int bitrate_ = kBitrate;
    int sampling_rate_ = 0;
    int channels_ = 2;
    std::unique_ptr<OpusEncoder, OpusEncoderDeleter> encoder_;
    int frame_size_ = 0;

    std::unique_ptr<MultiChannelResampler> resampler_;
    std::unique_ptr<int16_t[]> resample_buffer_;
    std::unique_ptr<AudioBus> resampler_bus_;
    const int16_t* resampling_data_ = nullptr;
    int resampling_data_size_ = 0; // bytes
    int resampling_data_pos_ = 0;  // bytes

    std::unique_ptr<int16_t[]> leftover_buffer_;
    int leftover_buffer_size_ = 0; // samples per channel
    int leftover_samples_ = 0;     // samples per channel

    AudioEncoder(const AudioEncoder&) = delete;
    AudioEncoder& operator=(const AudioEncoder&) = delete;
};

} // namespace base

#endif // BASE_CODEC_AUDIO_ENCODER_H
