#include "host/desktop/capture/captured_frame_pair.h"

#include "base/desktop/differ.h"
#include "base/desktop/frame_aligned.h"

namespace host {

namespace {

constexpr size_t kFrameAlignment = 32;

} // namespace

CapturedFramePair::CapturedFramePair() = default;

CapturedFramePair::~CapturedFramePair() = default;

void CapturedFramePair::advance()
{
    previous_ = finished_;
    finished_ = -1;
    current_ = (current_ + 1) % 2;
}

base::Frame* CapturedFramePair::frameFor(const QSize& size, base::ScreenCapturerKind::Type type)
{
    std::unique_ptr<base::FrameAligned>& slot = frames_[current_];
    if (!slot || slot->size() != size)
    {
        slot.reset();
        slot = base::FrameAligned::create(size, kFrameAlignment);
        if (!slot)
            return nullptr;
        slot->setCapturerType(type);
    }
    return slot.get();
}

base::Frame* CapturedFramePair::finish()
{
    base::FrameAligned* frame = frames_[current_].get();
    if (!frame)
        return nullptr;
    const base::FrameAligned* previous = previous_ >= 0 ? frames_[previous_].get() : nullptr;
    finished_ = current_;
    frame->updatedRegion().clear();
    if (previous && previous->size() == frame->size() && differ_)
    {
        differ_->calcDirtyRegion(previous->frameData(), frame->frameData(), &frame->updatedRegion());
    }
    else
    {
        differ_ = std::make_unique<base::Differ>(frame->size(), frame->stride());
        frame->updatedRegion() = QRect(QPoint(0, 0), frame->size());
    }
    return frame;
}

void CapturedFramePair::reset()
{
    frames_[0].reset();
    frames_[1].reset();
    differ_.reset();
    current_ = 0;
    finished_ = -1;
    previous_ = -1;
}

} // namespace host
