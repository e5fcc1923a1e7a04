#include "base/codec/multi_channel_resampler.h"

#include <algorithm>
#include <cstring>

#include "base/codec/audio_bus.h"
#include "base/logging/logging.h"

namespace base {

MultiChannelResampler::MultiChannelResampler(int channels, double io_sample_rate_ratio, size_t request_size,
                                             ReadCallback read_callback)
    : read_callback_(std::move(read_callback)),
      wrapped_resampler_audio_bus_(AudioBus::CreateWrapper(channels))
{
    const int request_frames = static_cast<int>(request_size);

    resamplers_.reserve(static_cast<size_t>(channels));
    for (int i = 0; i < channels; ++i)
    {
        resamplers_.push_back(std::make_unique<SincResampler>(
            io_sample_rate_ratio, request_frames,
            [this, i](int frames, float* destination) { ProvideInput(i, frames, destination); }));
    }

    wrapped_resampler_audio_bus_->set_frames(request_frames);

    if (channels > 1)
    {
        resampler_audio_bus_ = AudioBus::Create(channels - 1, request_frames);
        for (int i = 0; i < resampler_audio_bus_->channels(); ++i)
            wrapped_resampler_audio_bus_->SetChannelData(i + 1, resampler_audio_bus_->channel(i));
    }
}

MultiChannelResampler::~MultiChannelResampler() = default;

void MultiChannelResampler::Resample(int frames, AudioBus* audio_bus)
{
    CHECK_EQ(static_cast<size_t>(audio_bus->channels()), resamplers_.size());

    if (audio_bus->channels() == 1)
    {
        resamplers_.front()->Resample(frames, audio_bus->channel(0));
        return;
    }

    // Chunks no larger than one read of the first resampler: every resampler then reads at the
    // same moment, the first one fetching for all.
    output_frames_ready_ = 0;
    while (output_frames_ready_ < frames)
    {
        const int chunk = std::min(frames - output_frames_ready_, resamplers_.front()->ChunkSize());

        for (size_t i = 0; i < resamplers_.size(); ++i)
        {
            resamplers_[i]->Resample(chunk, audio_bus->channel(static_cast<int>(i)) + output_frames_ready_);
        }

        output_frames_ready_ += chunk;
    }
}

void MultiChannelResampler::ProvideInput(int channel, int frames, float* destination)
{
    if (channel == 0)
    {
        wrapped_resampler_audio_bus_->SetChannelData(0, destination);
        read_callback_(output_frames_ready_, wrapped_resampler_audio_bus_.get());
        return;
    }

    memcpy(destination, wrapped_resampler_audio_bus_->channel(channel),
           sizeof(float) * static_cast<size_t>(frames));
}

} // namespace base
