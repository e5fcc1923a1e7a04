#include "host/desktop_agent/workers/frame_rate_governor.h"

#include <QThread>

#include <algorithm>

#include "base/logging/logging.h"
#include "host/desktop_agent/workers/capture_scheduler.h"

namespace host {

namespace {

constexpr int kMaxAllowedFps = 60;
constexpr int kLowEndMaxFps = 20;
constexpr int kCalmTicksBeforeIncrease = 15;
constexpr int kCalmTicksBeforeReturn = 3;
// An overload this soon after a return to the earlier rate shows that the link cannot carry it.
constexpr int kReturnTrialTicks = 15;

int rateFromVariable(const char* name, int fallback, const char* specified_line, const char* incorrect_line)
{
    bool is_set = false;
    const int value = qEnvironmentVariableIntValue(name, &is_set);
    if (!is_set)
        return fallback;
    if (value < 1 || value > kMaxAllowedFps)
    {
        LOG(INFO) << incorrect_line << value;
        return fallback;
    }
    LOG(INFO) << specified_line;
    return value;
}

} // namespace

// static
FrameRateGovernor::Rates FrameRateGovernor::ratesFromEnvironment()
{
    Rates rates;
    rates.default_fps =
        rateFromVariable("TELVO_DEFAULT_FPS", 24, "Default FPS specified by environment variable",
                         "Environment variable contains an incorrect default FPS:");
    rates.min_fps = rateFromVariable("TELVO_MIN_FPS", 10, "Minimum FPS specified by environment variable",
                                     "Environment variable contains an incorrect minimum FPS:");

    bool is_set = false;
    const int max_fps = qEnvironmentVariableIntValue("TELVO_MAX_FPS", &is_set);
    if (is_set)
    {
        LOG(INFO) << "Maximum FPS specified by environment variable";
        if (max_fps >= 1 && max_fps <= kMaxAllowedFps)
        {
            rates.max_fps = max_fps;
            return rates;
        }
        LOG(INFO) << "Environment variable contains an incorrect maximum FPS:" << max_fps;
    }

    if (QThread::idealThreadCount() <= 2)
    {
        LOG(INFO) << "Low-end CPU detected. Maximum capture FPS:" << kLowEndMaxFps;
        rates.max_fps = kLowEndMaxFps;
    }
    return rates;
}

FrameRateGovernor::FrameRateGovernor(const Rates& rates) : rates_(rates) {}

int FrameRateGovernor::bandwidthCap(int64_t bandwidth) const
{
    const int max = rates_.max_fps;
    if (bandwidth <= 0)
        return std::min(max, 20);
    if (bandwidth < 71680)
        return std::min(max, rates_.min_fps);
    if (bandwidth < 153600)
        return std::min(max, 14);
    if (bandwidth < 307200)
        return std::min(max, 16);
    if (bandwidth < 512000)
        return std::min(max, 18);
    if (bandwidth < 1048576)
        return std::min(max, 20);
    if (bandwidth < 2097152)
        return std::min(max, 24);
    return max;
}

void FrameRateGovernor::onOverflowState(proto::desktop::Overflow_State state, int64_t bandwidth,
                                        CaptureScheduler* scheduler)
{
    const int cap = bandwidthCap(bandwidth);
    const int current = scheduler->fps();

    // A bandwidth that cannot carry the current rate wins over everything else this tick.
    if (cap < current)
    {
        scheduler->setFps(cap);
        return;
    }

    if (state == proto::desktop::Overflow::STATE_CRITICAL || state == proto::desktop::Overflow::STATE_WARNING)
    {
        if (ticks_since_return_ >= 0 && ticks_since_return_ < kReturnTrialTicks)
            returns_failed_ = true;
        ticks_since_return_ = -1;
        if (rate_before_overload_ == 0)
            rate_before_overload_ = current;

        const bool critical = state == proto::desktop::Overflow::STATE_CRITICAL;
        pressure_ = std::min(pressure_ + (critical ? 20 : 8), 100);
        calm_ticks_ = 0;
        const int target = current - (critical ? 3 : 2);

        int rate = rates_.min_fps;
        // An overload at a high rate falls straight back to the default.
        if (target > rates_.default_fps)
            rate = std::max(rates_.min_fps, rates_.default_fps);
        else if (target > rates_.min_fps)
            rate = target;

        if (rate != current)
            scheduler->setFps(rate);
        return;
    }

    const int remembered_pressure = pressure_;
    pressure_ = std::max(pressure_ - 3, 0);
    ++calm_ticks_;
    if (ticks_since_return_ >= 0)
        ++ticks_since_return_;

    if (rate_before_overload_ > 0 && !returns_failed_ && calm_ticks_ >= kCalmTicksBeforeReturn)
    {
        const int rate = std::min(rate_before_overload_, cap);
        rate_before_overload_ = 0;
        if (rate > current)
        {
            scheduler->setFps(rate);
            ticks_since_return_ = 0;
            return;
        }
    }
    if (calm_ticks_ < kCalmTicksBeforeIncrease)
        return;
    rate_before_overload_ = 0;

    int ceiling = cap;
    if (remembered_pressure > 42)
        ceiling = std::min(cap, 20);
    else if (remembered_pressure >= 23)
        ceiling = std::min(cap, 22);

    if (current < ceiling)
        scheduler->setFps(current + 1);
}

void FrameRateGovernor::reset()
{
    pressure_ = 0;
    calm_ticks_ = 0;
    rate_before_overload_ = 0;
    ticks_since_return_ = -1;
    returns_failed_ = false;
}

} // namespace host
