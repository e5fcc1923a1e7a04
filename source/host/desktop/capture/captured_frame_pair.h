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
// turn, so the block differ compares each with the one before without copying.
class CapturedFramePair
{
public:
    CapturedFramePair();
    ~CapturedFramePair();

    CapturedFramePair(const CapturedFramePair&) = delete;
    CapturedFramePair& operator=(const CapturedFramePair&) = delete;

    // Moves on to the other slot, before a capture.
    void advance() { current_ = (current_ + 1) % 2; }
    // The current slot's frame, made anew when it holds none or one of another size; null when no
    // frame of that size can be had.
    base::Frame* frameFor(const QSize& size, base::ScreenCapturerKind::Type type);
    // After the current frame was written: its updated region is what changed since the other
    // slot's frame, or the whole frame when there is none of the same size.
    base::Frame* finish();
    // Drops both frames and the differ.
    void reset();

private:
    std::unique_ptr<base::FrameAligned> frames_[2];
    std::unique_ptr<base::Differ> differ_;
    int current_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_CAPTURED_FRAME_PAIR_H
