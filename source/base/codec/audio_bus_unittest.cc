#include "base/codec/audio_bus.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

namespace base {
namespace {

TEST(AudioBusTest, CreateAlignsEveryChannelAndKeepsTheRequestedFrames)
{
    std::unique_ptr<AudioBus> bus = AudioBus::Create(2, 5);
    ASSERT_EQ(bus->channels(), 2);
    EXPECT_EQ(bus->frames(), 5);
    // Five frames rounded up to eight floats: 16 bytes per step.
    EXPECT_EQ(bus->channel(1) - bus->channel(0), 8);
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(bus->channel(c)) % 16, 0u) << c;
}

TEST(AudioBusTest, ZeroFramesPartialClearsOnlyTheRangeOfEveryChannel)
{
    std::unique_ptr<AudioBus> bus = AudioBus::Create(3, 6);
    for (int c = 0; c < 3; ++c)
        std::fill_n(bus->channel(c), 6, 1.0f);

    bus->ZeroFramesPartial(0, 0);
    bus->ZeroFramesPartial(2, 3);

    for (int c = 0; c < 3; ++c)
    {
        const float* data = bus->channel(c);
        EXPECT_EQ(std::vector<float>(data, data + 6), (std::vector<float> { 1, 1, 0, 0, 0, 1 })) << c;
    }
}

TEST(AudioBusTest, WrapperPointsAtForeignArrays)
{
    std::unique_ptr<AudioBus> wrapper = AudioBus::CreateWrapper(2);
    EXPECT_EQ(wrapper->frames(), 0);
    EXPECT_EQ(wrapper->channel(0), nullptr);
    EXPECT_EQ(wrapper->channel(1), nullptr);

    float left[4] = { 1, 2, 3, 4 };
    float right[4] = { 5, 6, 7, 8 };
    wrapper->SetChannelData(0, left);
    wrapper->SetChannelData(1, right);
    wrapper->set_frames(4);
    wrapper->ZeroFramesPartial(3, 1);

    EXPECT_EQ(wrapper->channel(1), right);
    EXPECT_EQ(left[3], 0);
    EXPECT_EQ(right[3], 0);
    EXPECT_EQ(right[2], 7);
    // Far past 32: a wrapper only checks that there is a channel.
    EXPECT_EQ(AudioBus::CreateWrapper(40)->channels(), 40);
}

TEST(AudioBusDeathTest, ViolatedPreconditionsStopWithTheirCondition)
{
    float sample = 0;
    const struct
    {
        const char* condition;
        std::function<void()> call;
    } cases[] = {
        { "frames > 0", [] { AudioBus::CreateWrapper(1)->set_frames(0); } },
        { "channels > 0", [] { AudioBus::Create(0, 1); } },
        { "channels <= kMaxChannels", [] { AudioBus::Create(33, 1); } },
        { "can_set_channel_data_", [] { AudioBus::Create(1, 1)->set_frames(2); } },
        { "can_set_channel_data_", [&] { AudioBus::Create(1, 1)->SetChannelData(0, &sample); } },
        { "data", [] { AudioBus::CreateWrapper(1)->SetChannelData(0, nullptr); } },
        { "channel >= 0", [&] { AudioBus::CreateWrapper(1)->SetChannelData(-1, &sample); } },
        { "channel_data_.size\\(\\)", [&] { AudioBus::CreateWrapper(1)->SetChannelData(1, &sample); } },
        { "sum <= total_frames", [] { AudioBus::Create(1, 7)->ZeroFramesPartial(7, 1); } },
        { "start_frame >= 0", [] { AudioBus::CheckOverflow(-1, 1, 4); } },
        { "frames >= 0", [] { AudioBus::CheckOverflow(0, -1, 4); } },
        { "total_frames > 0", [] { AudioBus::CheckOverflow(0, 0, 0); } },
        // Past the int range the sum would wrap to a small number; it is caught instead.
        { "sum >= 0", [] { AudioBus::CheckOverflow(INT_MAX, INT_MAX, 4); } },
    };

    for (const auto& test_case : cases)
        EXPECT_DEATH(test_case.call(), test_case.condition) << test_case.condition;
}

} // namespace
} // namespace base
