#ifndef HOST_AUDIO_AUDIO_SILENCE_DETECTOR_H
#define HOST_AUDIO_AUDIO_SILENCE_DETECTOR_H

#include <cstddef>
#include <cstdint>

namespace host {

// Tells when captured sound has been silent for longer than a second, so that a quiet desktop
// sends nothing. The first second of silence still goes out: a console hears the sound end
// cleanly instead of being cut off mid-fade.
class AudioSilenceDetector
{
public:
    // |threshold| is the largest absolute sample value that still counts as silence.
    explicit AudioSilenceDetector(int threshold);

    void reset(int sampling_rate, int channels);

    // True when |frames| interleaved frames are silent and so was the second before them.
    bool isSilence(const int16_t* samples, size_t frames);

    int channels() const { return channels_; }

private:
    const int threshold_;
    int silence_length_max_ = 0; // samples
    int silence_length_ = 0;     // samples
    int channels_ = 0;
};

} // namespace host

#endif // HOST_AUDIO_AUDIO_SILENCE_DETECTOR_H
