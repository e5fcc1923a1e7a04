#include "base/codec/multi_channel_resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/codec/audio_bus.h"
#include "base/codec/tone_test_support.h"

namespace base {
namespace {

// Channel c of the source is a sine of frequencies[c]; every read is recorded.
class PlanarSineSource
{
public:
    PlanarSineSource(int sampling_rate, std::vector<double> frequencies)
        : sampling_rate_(sampling_rate), frequencies_(std::move(frequencies))
    {
    }

    void read(int frame_delay, AudioBus* bus)
    {
        frame_delays_.push_back(frame_delay);
        for (int c = 0; c < bus->channels(); ++c)
        {
            for (int i = 0; i < bus->frames(); ++i)
            {
                bus->channel(c)[i] =
                    static_cast<float>(0.5 * std::sin(2 * M_PI * frequencies_[static_cast<size_t>(c)] *
                                                      static_cast<double>(position_ + i) / sampling_rate_));
            }
        }
        position_ += bus->frames();
    }

    const std::vector<int>& frameDelays() const { return frame_delays_; }

private:
    const int sampling_rate_;
    const std::vector<double> frequencies_;
    long long position_ = 0;
    std::vector<int> frame_delays_;
};

TEST(MultiChannelResamplerTest, ReadsOncePerRequestForAllChannelsAndKeepsThemApart)
{
    PlanarSineSource source(44100, { 1000, 1000, 3000 });
    MultiChannelResampler resampler(3, 44100.0 / 48000, 512,
                                    [&](int frame_delay, AudioBus* bus) { source.read(frame_delay, bus); });

    std::unique_ptr<AudioBus> output = AudioBus::Create(3, 960);
    std::vector<std::vector<double>> channels(3);
    for (int call = 0; call < 25; ++call)
    {
        const size_t reads_before = source.frameDelays().size();
        resampler.Resample(960, output.get());
        for (size_t i = reads_before; i < source.frameDelays().size(); ++i)
        {
            EXPECT_GE(source.frameDelays()[i], 0);
            EXPECT_LT(source.frameDelays()[i], 960);
        }
        for (int c = 0; c < 3; ++c)
            channels[static_cast<size_t>(c)].insert(channels[static_cast<size_t>(c)].end(),
                                                    output->channel(c), output->channel(c) + 960);
    }

    // 24000 outputs stand for 22050 inputs: the priming read plus one per 512 consumed.
    const int expected_reads = static_cast<int>(std::ceil((24000 * 44100.0 / 48000 + 16) / 512.0));
    EXPECT_NEAR(static_cast<int>(source.frameDelays().size()), expected_reads, 1);

    EXPECT_EQ(channels[0], channels[1]) << "the same input makes the same output";
    const std::vector<double> settled(channels[2].begin() + 32, channels[2].end());
    const ToneMeasurement third = measureTone(settled, 48000);
    EXPECT_NEAR(third.frequency, 3000, 0.5);
    EXPECT_NEAR(third.amplitude, 0.5, 0.005);
}

TEST(MultiChannelResamplerTest, OneChannelWritesStraightIntoTheBus)
{
    PlanarSineSource source(96000, { 1000 });
    MultiChannelResampler resampler(1, 2.0, 512,
                                    [&](int frame_delay, AudioBus* bus) { source.read(frame_delay, bus); });
    std::unique_ptr<AudioBus> output = AudioBus::Create(1, 4800);
    resampler.Resample(4800, output.get());

    const std::vector<double> settled(output->channel(0) + 32, output->channel(0) + 4800);
    const ToneMeasurement tone = measureTone(settled, 48000);
    EXPECT_NEAR(tone.frequency, 1000, 0.5);
    EXPECT_NEAR(tone.amplitude, 0.5, 0.005);
}

} // namespace
} // namespace base
