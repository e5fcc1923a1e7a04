#include "base/codec/sinc_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/codec/tone_test_support.h"

namespace base {
namespace {

// A sine as an endless input, read in whatever requests the resampler makes.
class SineSource
{
public:
    SineSource(int sampling_rate, double frequency, double amplitude)
        : sampling_rate_(sampling_rate), frequency_(frequency), amplitude_(amplitude)
    {
    }

    void read(int frames, float* destination)
    {
        ++reads_;
        for (int i = 0; i < frames; ++i, ++position_)
            destination[i] = static_cast<float>(valueAt(static_cast<double>(position_)));
    }

    // The ideal signal at an input position, in input samples.
    double valueAt(double position) const
    {
        return amplitude_ * std::sin(2 * M_PI * frequency_ * position / sampling_rate_);
    }

    int reads() const { return reads_; }

private:
    const int sampling_rate_;
    const double frequency_;
    const double amplitude_;
    long long position_ = 0;
    int reads_ = 0;
};

TEST(SincResamplerTest, FirstLoadGivesOneBlockOfRequestMinusHalfAKernelThenWholeRequests)
{
    std::vector<int> outputs_at_read;
    int outputs = 0;
    SincResampler resampler(1.0, 512, [&](int frames, float* destination) {
        EXPECT_EQ(frames, 512);
        outputs_at_read.push_back(outputs);
        std::fill_n(destination, frames, 0.0f);
    });
    EXPECT_EQ(resampler.ChunkSize(), 496);

    float sample;
    for (; outputs < 2000; ++outputs)
        resampler.Resample(1, &sample);

    ASSERT_GE(outputs_at_read.size(), 4u);
    EXPECT_EQ(outputs_at_read[0], 0);
    EXPECT_EQ(outputs_at_read[1] - outputs_at_read[0], 496);
    EXPECT_EQ(outputs_at_read[2] - outputs_at_read[1], 512);
    EXPECT_EQ(outputs_at_read[3] - outputs_at_read[2], 512);
    EXPECT_EQ(resampler.ChunkSize(), 512);

    resampler.Resample(0, &sample);
    EXPECT_EQ(outputs_at_read.size(), 4u) << "no output asked, nothing read";
}

// Output n stands for input position n x ratio: after the first half kernel, whose history is
// silence, every output must be the ideal sine at that position. Block edges, where the input
// buffer is shifted and refilled, are within the compared range.
struct ToneCase
{
    int input_rate;
    int output_rate;
    double frequency;
    double max_error; // of a sine of amplitude 0.5 (16-bit quantisation alone is 1.5e-5)
};

void PrintTo(const ToneCase& tone, std::ostream* stream)
{
    *stream << tone.frequency << " Hz, " << tone.input_rate << " to " << tone.output_rate;
}

class SincResamplerToneTest : public testing::TestWithParam<ToneCase>
{
};

TEST_P(SincResamplerToneTest, KeepsFrequencyAndAmplitudeAcrossBlockEdges)
{
    const ToneCase& tone = GetParam();
    const double ratio = static_cast<double>(tone.input_rate) / tone.output_rate;
    const double amplitude = 0.5;
    SineSource source(tone.input_rate, tone.frequency, amplitude);
    SincResampler resampler(ratio, 512,
                            [&](int frames, float* destination) { source.read(frames, destination); });

    // Odd request sizes, so that calls end anywhere inside a block.
    const int total = tone.output_rate / 2;
    std::vector<float> output(static_cast<size_t>(total));
    int produced = 0;
    for (int step = 1; produced < total; step = step * 7 % 1031 + 1)
    {
        const int frames = std::min(step, total - produced);
        resampler.Resample(frames, output.data() + produced);
        produced += frames;
    }

    double max_error = 0;
    int worst = 0;
    for (int n = SincResampler::kKernelSize; n < total; ++n)
    {
        const double error = std::fabs(output[static_cast<size_t>(n)] - source.valueAt(n * ratio));
        if (error > max_error)
        {
            max_error = error;
            worst = n;
        }
    }
    EXPECT_LT(max_error, tone.max_error) << "at output " << worst;

    const std::vector<double> settled(output.begin() + SincResampler::kKernelSize, output.end());
    const ToneMeasurement measured = measureTone(settled, tone.output_rate);
    EXPECT_NEAR(measured.frequency, tone.frequency, tone.frequency * 1e-4);
    EXPECT_NEAR(measured.amplitude, amplitude, amplitude * 0.002);
}

INSTANTIATE_TEST_SUITE_P(Rates, SincResamplerToneTest,
                         testing::Values(ToneCase { 44100, 48000, 1000, 0.0005 },
                                         ToneCase { 44100, 48000, 440, 0.0005 },
                                         ToneCase { 44100, 48000, 12000, 0.002 },
                                         ToneCase { 96000, 48000, 1000, 0.0005 },
                                         ToneCase { 192000, 48000, 5000, 0.0005 }));

TEST(SincResamplerTest, DownSamplingRemovesWhatTheOutputRateCannotCarry)
{
    // 40 kHz cannot exist at 48000 Hz; unfiltered it would fold back to 8 kHz.
    SineSource source(96000, 40000, 0.5);
    SincResampler resampler(2.0, 512,
                            [&](int frames, float* destination) { source.read(frames, destination); });

    std::vector<float> output(24000);
    resampler.Resample(static_cast<int>(output.size()), output.data());

    const std::vector<double> settled(output.begin() + SincResampler::kKernelSize, output.end());
    EXPECT_LT(amplitudeAt(settled, 48000, 8000), 0.005);
}

TEST(SincResamplerTest, FlushForgetsTheInput)
{
    bool silent = false;
    SincResampler resampler(44100.0 / 48000, 512, [&](int frames, float* destination) {
        std::fill_n(destination, frames, silent ? 0.0f : 1.0f);
    });
    std::vector<float> output(1000);
    resampler.Resample(1000, output.data());
    EXPECT_NEAR(output.back(), 1.0f, 0.01f);

    resampler.Flush();
    silent = true;
    resampler.Resample(1000, output.data());
    for (float value : output)
        ASSERT_EQ(value, 0.0f);
}

TEST(SincResamplerDeathTest, RequestsMustExceedOneKernel)
{
    auto read = [](int, float*) {};
    EXPECT_DEATH(SincResampler(1.0, 0, read), "request_frames_ > 0");
    EXPECT_DEATH(SincResampler(1.0, 48, read), "block_size must be greater than kKernelSize!");
}

} // namespace
} // namespace base
