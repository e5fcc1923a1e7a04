#include "host/audio/audio_silence_detector.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// 10 ms of stereo at 48000 Hz, every sample |value|.
std::vector<int16_t> fragment(int16_t value)
{
    return std::vector<int16_t>(960, value);
}

TEST(AudioSilenceDetectorTest, SilenceIsSentForOneSecondAndThenHeldBack)
{
    AudioSilenceDetector detector(0);
    detector.reset(48000, 2);
    EXPECT_EQ(detector.channels(), 2);

    const std::vector<int16_t> zeros = fragment(0);
    // 100 fragments of 960 samples bring the count to exactly one second (96000 samples).
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(detector.isSilence(zeros.data(), 480)) << "fragment " << i;
    EXPECT_TRUE(detector.isSilence(zeros.data(), 480));
    EXPECT_TRUE(detector.isSilence(zeros.data(), 480));

    // One sound sample goes out at once and starts the count again.
    std::vector<int16_t> click = zeros;
    click[517] = -1;
    EXPECT_FALSE(detector.isSilence(click.data(), 480));
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(detector.isSilence(zeros.data(), 480)) << "fragment " << i << " after the click";
    EXPECT_TRUE(detector.isSilence(zeros.data(), 480));

    // reset() forgets the silence so far.
    detector.reset(48000, 2);
    EXPECT_FALSE(detector.isSilence(zeros.data(), 480));
}

TEST(AudioSilenceDetectorTest, OnlySamplesWithinTheThresholdAreSilence)
{
    const struct
    {
        int threshold;
        int16_t value;
        bool silent;
    } cases[] = {
        { 0, 1, false },        { 0, -1, false }, { 0, 0, true },           { 5, 5, true },
        { 5, -5, true },        { 5, 6, false },  { 32767, -32768, false }, // |-32768| is 32768
        { 32767, 32767, true },
    };

    for (const auto& test_case : cases)
    {
        AudioSilenceDetector detector(test_case.threshold);
        detector.reset(48000, 2);
        const std::vector<int16_t> samples = fragment(test_case.value);
        bool silent = false;
        for (int i = 0; i < 101; ++i)
            silent = detector.isSilence(samples.data(), 480);
        EXPECT_EQ(silent, test_case.silent) << test_case.threshold << " / " << test_case.value;
    }
}

} // namespace
} // namespace host
