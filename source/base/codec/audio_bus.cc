#include "base/codec/audio_bus.h"

#include <algorithm>

#include "base/aligned_memory.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kChannelAlignment = 16;
constexpr int kFramesPerAlignment = kChannelAlignment / static_cast<int>(sizeof(float));

} // namespace

AudioBus::AudioBus(int channels, int frames) : frames_(frames)
{
    ValidateConfig(channels, frames);

    // Each channel begins on a 16-byte boundary so that the vector code can load it aligned.
    const int aligned_frames = (frames + kFramesPerAlignment - 1) & ~(kFramesPerAlignment - 1);
    data_.reset(static_cast<float*>(
        alignedAlloc(sizeof(float) * static_cast<size_t>(aligned_frames) * static_cast<size_t>(channels),
                     kChannelAlignment)));

    channel_data_.reserve(channels);
    for (int i = 0; i < channels; ++i)
        channel_data_.append(data_.get() + static_cast<ptrdiff_t>(i) * aligned_frames);
}

AudioBus::AudioBus(int channels) : channel_data_(channels, nullptr), can_set_channel_data_(true)
{
    CHECK(channels > 0);
}

AudioBus::~AudioBus() = default;

// static
std::unique_ptr<AudioBus> AudioBus::Create(int channels, int frames)
{
    return std::unique_ptr<AudioBus>(new AudioBus(channels, frames));
}

// static
std::unique_ptr<AudioBus> AudioBus::CreateWrapper(int channels)
{
    return std::unique_ptr<AudioBus>(new AudioBus(channels));
}

void AudioBus::SetChannelData(int channel, float* data)
{
    CHECK(can_set_channel_data_);
    CHECK(data);
    CHECK(channel >= 0);
    CHECK(static_cast<qsizetype>(channel) < channel_data_.size());
    channel_data_[channel] = data;
}

void AudioBus::set_frames(int frames)
{
    CHECK(can_set_channel_data_);
    ValidateConfig(channels(), frames);
    frames_ = frames;
}

void AudioBus::ZeroFramesPartial(int start_frame, int frames)
{
    CheckOverflow(start_frame, frames, frames_);
    if (frames <= 0)
        return;

    for (float* data : std::as_const(channel_data_))
        std::fill_n(data + start_frame, frames, 0.0f);
}

// static
void AudioBus::CheckOverflow(int start_frame, int frames, int total_frames)
{
    CHECK(start_frame >= 0);
    CHECK(frames >= 0);
    CHECK(total_frames > 0);
    // Added without overflow: a sum past the int range comes out negative and fails below.
    const int sum = static_cast<int>(static_cast<unsigned>(start_frame) + static_cast<unsigned>(frames));
    CHECK(sum <= total_frames);
    CHECK(sum >= 0);
}

// static
void AudioBus::ValidateConfig(int channels, int frames)
{
    CHECK(frames > 0);
    CHECK(channels > 0);
    CHECK(channels <= kMaxChannels);
}

} // namespace base
