#include "host/desktop_agent/workers/frame_rate_governor.h"

#include <gtest/gtest.h>

#include <QThread>

#include <optional>
#include <vector>

#include "base/logging/log_capture_test_support.h"
#include "host/desktop_agent/workers/capture_scheduler.h"

namespace host {
namespace {

using State = proto::desktop::Overflow_State;
constexpr State kNone = proto::desktop::Overflow::STATE_NONE;
constexpr State kWarning = proto::desktop::Overflow::STATE_WARNING;
constexpr State kCritical = proto::desktop::Overflow::STATE_CRITICAL;
constexpr int64_t kFastLink = 2097152;

class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() { qunsetenv(name_); }

private:
    const char* name_;
};

// The rate after each tick of |states|, starting from |start_fps|.
std::vector<int> ratesAfter(const FrameRateGovernor::Rates& rates, int start_fps,
                            const std::vector<State>& states, int64_t bandwidth = kFastLink)
{
    FrameRateGovernor governor(rates);
    CaptureScheduler scheduler;
    scheduler.setFps(start_fps);
    std::vector<int> result;
    for (State state : states)
    {
        governor.onOverflowState(state, bandwidth, &scheduler);
        result.push_back(scheduler.fps());
    }
    return result;
}

std::vector<State> repeated(State state, int count)
{
    return std::vector<State>(static_cast<size_t>(count), state);
}

TEST(FrameRateGovernorTest, OverloadLowersTheRateStepByStepDownToTheMinimum)
{
    const FrameRateGovernor::Rates rates { 24, 10, 30 };
    // From above the default an overload falls straight back to it.
    EXPECT_EQ(ratesAfter(rates, 30, repeated(kCritical, 7)),
              (std::vector<int> { 24, 21, 18, 15, 12, 10, 10 }));
    EXPECT_EQ(ratesAfter(rates, 30, repeated(kWarning, 9)),
              (std::vector<int> { 24, 22, 20, 18, 16, 14, 12, 10, 10 }));
}

std::vector<State> joined(std::initializer_list<std::vector<State>> parts)
{
    std::vector<State> states;
    for (const std::vector<State>& part : parts)
        states.insert(states.end(), part.begin(), part.end());
    return states;
}

// A console that stopped reading for half a minute and then drained its queue: three calm seconds
// later the rate is the one from before, within the bandwidth's cap.
TEST(FrameRateGovernorTest, AQueueThatDrainedReturnsToTheRateFromBeforeTheOverload)
{
    const std::vector<int> rates =
        ratesAfter({ 24, 10, 30 }, 20, joined({ repeated(kCritical, 30), repeated(kNone, 5) }), 1000000);
    EXPECT_EQ(std::vector<int>(rates.begin() + 30, rates.end()), (std::vector<int> { 10, 10, 20, 20, 20 }));
}

// When the queues fill again soon after such a return, the link is short: from then on the rate
// climbs by one a second from the 15th calm second on, held at 20 and then 22 while the remembered
// pressure is high.
TEST(FrameRateGovernorTest, AfterAFailedReturnCalmSecondsRaiseTheRateUnderAFallingCeiling)
{
    const std::vector<State> failed_return =
        joined({ repeated(kCritical, 5), repeated(kNone, 3), repeated(kCritical, 5) });
    const std::vector<int> rates =
        ratesAfter({ 24, 19, 30 }, 30, joined({ failed_return, repeated(kNone, 30) }));
    EXPECT_EQ(rates[7], 30) << "the return";

    struct Checkpoint
    {
        int calm_tick;
        int fps;
    };
    // Pressure 100 after the overload: 58 remembered on the 15th calm tick, 40 on the 21st, 22
    // on the 27th.
    const size_t last_overload = failed_return.size() - 1;
    for (const Checkpoint& checkpoint :
         { Checkpoint { 0, 19 }, Checkpoint { 14, 19 }, Checkpoint { 15, 20 }, Checkpoint { 20, 20 },
           Checkpoint { 21, 21 }, Checkpoint { 22, 22 }, Checkpoint { 26, 22 }, Checkpoint { 27, 23 },
           Checkpoint { 30, 26 } })
    {
        EXPECT_EQ(rates[last_overload + checkpoint.calm_tick], checkpoint.fps)
            << "calm tick " << checkpoint.calm_tick;
    }

    // An overload starts the count of calm seconds again.
    const std::vector<int> held =
        ratesAfter({ 24, 10, 30 }, 20,
                   joined({ failed_return, repeated(kNone, 14), { kWarning }, repeated(kNone, 14) }));
    EXPECT_EQ(held.back(), 10);

    // An overload long after the return is a new episode, which returns again.
    const std::vector<int> later = ratesAfter(
        { 24, 10, 30 }, 20,
        joined({ repeated(kCritical, 2), repeated(kNone, 20), repeated(kCritical, 2), repeated(kNone, 3) }),
        1000000);
    EXPECT_EQ(later.back(), 20);
}

TEST(FrameRateGovernorTest, BandwidthCapsTheRateAtOnceWhateverTheState)
{
    struct CapCase
    {
        int64_t bandwidth;
        int cap;
    };
    const FrameRateGovernor::Rates rates { 24, 10, 30 };
    for (const CapCase& cap_case :
         { CapCase { 0, 20 }, CapCase { 1, 10 }, CapCase { 71679, 10 }, CapCase { 71680, 14 },
           CapCase { 153599, 14 }, CapCase { 153600, 16 }, CapCase { 307200, 18 }, CapCase { 512000, 20 },
           CapCase { 1048575, 20 }, CapCase { 1048576, 24 }, CapCase { 2097151, 24 },
           CapCase { 2097152, 30 } })
    {
        for (State state : { kNone, kCritical })
        {
            EXPECT_EQ(ratesAfter(rates, 30, { state }, cap_case.bandwidth).front(),
                      cap_case.bandwidth == kFastLink && state == kCritical ? 24 : cap_case.cap)
                << cap_case.bandwidth << " state " << state;
        }
    }

    // A capped tick leaves the pressure as it was.
    FrameRateGovernor governor(rates);
    CaptureScheduler scheduler;
    scheduler.setFps(30);
    governor.onOverflowState(kCritical, 100000, &scheduler);
    EXPECT_EQ(governor.pressure(), 0);
    governor.onOverflowState(kCritical, 100000, &scheduler);
    EXPECT_EQ(governor.pressure(), 20);

    // 60 frames a second read back as 62: every tick sets the cap of 60 again.
    base::ScopedLogCapture log(base::LOG_INFO);
    EXPECT_EQ(ratesAfter({ 24, 10, 60 }, 60, { kNone, kNone }), (std::vector<int> { 62, 62 }));
    EXPECT_EQ(log.takeCount("FPS changed from 62 to 60"), 2);
}

TEST(FrameRateGovernorTest, RatesFromTheEnvironment)
{
    struct RateCase
    {
        const char* default_fps;
        const char* min_fps;
        const char* max_fps;
        FrameRateGovernor::Rates expected;
        std::vector<const char*> lines;
    };
    const int low_end_max = QThread::idealThreadCount() <= 2 ? 20 : 30;
    const RateCase cases[] = {
        { nullptr, nullptr, nullptr, { 24, 10, low_end_max }, {} },
        { "0",
          "61",
          nullptr,
          { 24, 10, low_end_max },
          { "Environment variable contains an incorrect default FPS: 0",
            "Environment variable contains an incorrect minimum FPS: 61" } },
        { "fast",
          "5",
          "60",
          { 24, 5, 60 },
          { "Minimum FPS specified by environment variable",
            "Maximum FPS specified by environment variable" } },
        { "30",
          nullptr,
          "100",
          { 30, 10, low_end_max },
          { "Default FPS specified by environment variable", "Maximum FPS specified by environment variable",
            "Environment variable contains an incorrect maximum FPS: 100" } },
    };

    for (const RateCase& rate_case : cases)
    {
        ScopedVariable default_fps("TELVO_DEFAULT_FPS", rate_case.default_fps);
        ScopedVariable min_fps("TELVO_MIN_FPS", rate_case.min_fps);
        ScopedVariable max_fps("TELVO_MAX_FPS", rate_case.max_fps);
        base::ScopedLogCapture log(base::LOG_INFO);

        const FrameRateGovernor::Rates rates = FrameRateGovernor::ratesFromEnvironment();
        EXPECT_EQ(rates.default_fps, rate_case.expected.default_fps);
        EXPECT_EQ(rates.min_fps, rate_case.expected.min_fps);
        EXPECT_EQ(rates.max_fps, rate_case.expected.max_fps);

        const std::string lines = log.take();
        for (const char* line : rate_case.lines)
            EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
        EXPECT_EQ(static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n')),
                  rate_case.lines.size() + (low_end_max == 20 && rate_case.expected.max_fps == 20 ? 1 : 0))
            << lines;
    }
}

} // namespace
} // namespace host
