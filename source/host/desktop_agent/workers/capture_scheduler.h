#ifndef HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H
#define HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H

#include <chrono>
#include <cstdint>

namespace host {

// Paces the screen worker's capture cycles: the next cycle starts one interval after the start of
// the last one, so the time a cycle takes does not slow the frame rate down.
class CaptureScheduler
{
public:
    void setFps(int fps);
    // Read back from the interval, so it can differ from what setFps was given (60 reads 62).
    int fps() const;

    void onBeginCapture();
    // Milliseconds until the next cycle; clears the in-progress flag.
    int64_t nextCaptureDelay();
    bool isInProgress() const { return in_progress_; }

private:
    int64_t interval_ms_ = 40;
    std::chrono::steady_clock::time_point begin_time_;
    bool in_progress_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_CAPTURE_SCHEDULER_H
