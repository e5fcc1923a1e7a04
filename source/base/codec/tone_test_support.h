#ifndef BASE_CODEC_TONE_TEST_SUPPORT_H
#define BASE_CODEC_TONE_TEST_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

namespace base {

// Interleaved 16-bit samples of one sine per channel: channel c has frequencies[c] and peak
// amplitude |amplitude| (a fraction of full scale), starting at frame |first_frame|.
std::string sinePcm(int sampling_rate, const std::vector<double>& frequencies, double amplitude, int frames,
                    int first_frame = 0);

// One channel of interleaved 16-bit samples as floats in [-1, 1).
std::vector<double> channelOf(const std::vector<int16_t>& interleaved, int channels, int channel);
std::vector<double> channelOf(const std::string& interleaved_pcm, int channels, int channel);

// What a signal holds of a tone: the frequency counted from its rising zero crossings, and the
// amplitude and phase of the best sine fit at that frequency with the power of what is left over.
struct ToneMeasurement
{
    double frequency = 0;
    double amplitude = 0;
    // Power of the signal against the power of what the fitted sine does not explain, in dB.
    double snr_db = 0;
};

ToneMeasurement measureTone(const std::vector<double>& samples, int sampling_rate);

// The peak amplitude of the component of |samples| at |frequency| (least squares).
double amplitudeAt(const std::vector<double>& samples, int sampling_rate, double frequency);

} // namespace base

#endif // BASE_CODEC_TONE_TEST_SUPPORT_H
