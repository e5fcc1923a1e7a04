#ifndef BASE_CODEC_MULTI_CHANNEL_RESAMPLER_H
#define BASE_CODEC_MULTI_CHANNEL_RESAMPLER_H

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "base/codec/sinc_resampler.h"

namespace base {

class AudioBus;

// One SincResampler per channel, run in lock-step, so that the planar source is read once for all
// channels at a time.
class MultiChannelResampler
{
public:
    // Must fill every channel of |audio_bus| with audio_bus->frames() frames. |frame_delay| is how
    // many output frames the current Resample call has produced before this read.
    using ReadCallback = std::function<void(int frame_delay, AudioBus* audio_bus)>;

    MultiChannelResampler(int channels, double io_sample_rate_ratio, size_t request_size,
                          ReadCallback read_callback);
    virtual ~MultiChannelResampler();

    // Fills |frames| frames of every channel of |audio_bus|.
    void Resample(int frames, AudioBus* audio_bus);

private:
    void ProvideInput(int channel, int frames, float* destination);

    const ReadCallback read_callback_;
    std::vector<std::unique_ptr<SincResampler>> resamplers_;
    // The channels after the first of one read; the first goes straight to its resampler.
    std::unique_ptr<AudioBus> resampler_audio_bus_;
    std::unique_ptr<AudioBus> wrapped_resampler_audio_bus_;
    int output_frames_ready_ = 0;

    MultiChannelResampler(const MultiChannelResampler&) = delete;
    MultiChannelResampler& operator=(const MultiChannelResampler&) = delete;
};

} // namespace base

#endif // BASE_CODEC_MULTI_CHANNEL_RESAMPLER_H
