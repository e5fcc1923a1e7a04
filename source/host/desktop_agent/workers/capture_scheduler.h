#ifndef HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H
#define HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H

#include <chrono>
#include <cstdint>
#include <optional>

namespace host {

// Paces the screen worker's capture cycles: the next regular cycle starts one interval after the
// start of the last regular one, so the time a cycle takes does not slow the frame rate down.
// Injected input asks for one extra cycle shortly after it, so that what an application draws in
// answer goes out without waiting for the next regular cycle; the regular cycles keep their times.
class CaptureScheduler
{
public:
    // How long an application is given to draw its answer to injected input.
    static constexpr int64_t kInputSettleMs = 10;

    void setFps(int fps);
    // Read back from the interval, so it can differ from what setFps was given (60 reads 62).
    int fps() const;

    void onBeginCapture();
    // Milliseconds until the next regular cycle; clears the in-progress flag.
    int64_t nextCaptureDelay();
    // Milliseconds until the extra cycle for input injected now; none when a cycle comes within
    // the settle time anyway or an extra one is already waiting.
    std::optional<int64_t> captureDelayAfterInput();
    bool isInProgress() const { return in_progress_; }

private:
    int64_t msSinceRegularBegin() const;

    int64_t interval_ms_ = 40;
    std::chrono::steady_clock::time_point regular_begin_time_;
    bool in_progress_ = false;
    bool extra_pending_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H
