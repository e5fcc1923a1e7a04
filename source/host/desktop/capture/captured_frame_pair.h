#ifndef HOST_DESKTOP_CAPTURE_CAPTURED_FRAME_PAIR_H
#define HOST_DESKTOP_CAPTURE_CAPTURED_FRAME_PAIR_H

#include <QSize>

#include <memory>

#include "base/desktop/screen_capturer_kind.h"

namespace base {
class Differ;
class Frame;
class FrameAligned;
} // namespace base

namespace host {

// The last two images of a capturer that copies whole images: captures write the two slots in
// turn, so the block differ compares each with the one returned before it without copying. A
// capture that fails leaves nothing to compare with: the one after it is whole, since what the
// console holds is neither slot's image any more.
class CapturedFramePair
{
public:
    CapturedFramePair();
    ~CapturedFramePair();

    CapturedFramePair(const CapturedFramePair&) = delete;
    CapturedFramePair& operator=(const CapturedFramePair&) = delete;

    // Moves on to the other slot, before a capture; a capture since the last call that did not
    // reach finish() leaves none to compare with.
    void advance();
    // The current slot's frame, made anew when it holds none or one of another size; null when no
    // frame of that size can be had.
    base::Frame* frameFor(const QSize& size, base::ScreenCapturerKind::Type type);
    // After the current frame was written: its updated region is what changed since the frame
    // returned before it, or the whole frame when there is none of the same size.
    base::Frame* finish();
    // Drops both frames and the differ.
    void reset();

private:
    std::unique_ptr<base::FrameAligned> frames_[2];
    std::unique_ptr<base::Differ> differ_;
    int current_ = 0;
    // The slot of the frame finish() returned last, while it is the latest capture; -1 otherwise.
    int finished_ = -1;
    int previous_ = -1;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_CAPTURED_FRAME_PAIR_H
