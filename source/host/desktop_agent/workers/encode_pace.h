#ifndef HOST_DESKTOP_AGENT_WORKERS_ENCODE_PACE_H
#define HOST_DESKTOP_AGENT_WORKERS_ENCODE_PACE_H

#include <chrono>

namespace host {

// Whether an encoder keeps the capture rate: the mean encoding time of a run of frames against
// the capture interval. A codec's key frames are left out (a fresh codec's first frame costs
// several times what the next ones do), and so is a run in which the rate changed. A run ends
// after kRunFrames frames, or sooner, after kMinRunFrames, once its frames have taken the time of
// kRunFrames intervals: an encoder that needs several intervals a frame (VP9 on full-screen motion
// beside busy loops makes two frames a second) would otherwise be judged only after ten seconds.
class EncodePace
{
public:
    static constexpr int kRunFrames = 20;
    static constexpr int kMinRunFrames = 4;

    // One frame that is not a key frame, encoded in |duration| while frames were captured every
    // |interval|. True when it ends a run whose frames took longer on average than the interval.
    bool isTooSlow(std::chrono::microseconds duration, std::chrono::microseconds interval);

    std::chrono::microseconds lastRunMean() const { return last_run_mean_; }

    void reset();

private:
    std::chrono::microseconds interval_ { 0 };
    std::chrono::microseconds total_ { 0 };
    int frames_ = 0;
    std::chrono::microseconds last_run_mean_ { 0 };
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_ENCODE_PACE_H
