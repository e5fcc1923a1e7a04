#ifndef HOST_DESKTOP_CAPTURE_FAILURE_EPISODE_H
#define HOST_DESKTOP_CAPTURE_FAILURE_EPISODE_H

#include <cstdint>
#include <mutex>

namespace host {

// A failure that a retry loop meets again and again (a capturer that cannot be made, a capture path
// selection that finds nothing): its lines are written when the episode begins, the repeats are
// only counted, and one line with their number ends the episode.
class FailureEpisode
{
public:
    // |what| names the attempt in the closing line, as in "<what> failed 12 times in a row".
    explicit FailureEpisode(const char* what) : what_(what) {}

    // Counts one failure; true when it begins the episode, the time to say why.
    bool fail();
    // True while failures have been counted since the last end.
    bool isOngoing() const;
    // The attempt worked (or is no longer made): the number of failures is told when there was
    // more than one.
    void end();

private:
    const char* const what_;
    mutable std::mutex mutex_;
    int64_t failures_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_FAILURE_EPISODE_H
