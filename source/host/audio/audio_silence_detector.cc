#include "host/audio/audio_silence_detector.h"

#include <cstdlib>

namespace host {

AudioSilenceDetector::AudioSilenceDetector(int threshold) : threshold_(threshold) {}

void AudioSilenceDetector::reset(int sampling_rate, int channels)
{
    channels_ = channels;
    silence_length_max_ = sampling_rate * channels;
    silence_length_ = 0;
}

bool AudioSilenceDetector::isSilence(const int16_t* samples, size_t frames)
{
    const size_t count = frames * static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i)
    {
        // As int, so that -32768 counts as 32768.
        if (std::abs(static_cast<int>(samples[i])) > threshold_)
        {
            silence_length_ = 0;
            return false;
        }
    }

    // Counted in 64 bits: a single huge chunk must not wrap the count.
    const long long length = static_cast<long long>(silence_length_) + static_cast<long long>(count);
    if (length <= silence_length_max_)
    {
        silence_length_ = static_cast<int>(length);
        return false;
    }

    silence_length_ = silence_length_max_ + 1;
    return true;
}

} // namespace host
