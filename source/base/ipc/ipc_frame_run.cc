#include "base/ipc/ipc_frame_run.h"

#include <limits.h>

#include <algorithm>
#include <cstring>

#include "base/crypto/secure_memory.h"

namespace base {

namespace {

constexpr size_t kHeaderSize = sizeof(IpcFrameHeader);
// Two pieces a frame and one for the chunk, within what one system call takes.
constexpr size_t kMaxFrames = (IOV_MAX - 1) / 2;

} // namespace

IpcFrameRun::IpcFrameRun() : idle_release_([this] { release(); }) {}

size_t IpcFrameRun::layOut(uint32_t length, size_t room, const char* begun, size_t begun_size,
                           std::vector<iovec>* pieces)
{
    // A read is laid out only once every ready frame has been taken.
    const bool go_on = hasBegun();
    if (go_on && ready_ > 0)
        std::swap(frames_[0], frames_[ready_]);
    length_ = length;
    const size_t frame_size = kHeaderSize + length;
    const size_t count = std::clamp<size_t>(room / frame_size, 1, kMaxFrames);
    // Frames beyond those laid out keep their buffers for a later read that wants more.
    if (frames_.size() < count)
        frames_.resize(count);
    laid_out_ = count;
    taken_ = 0;
    ready_ = 0;
    layout_bytes_ = count * frame_size;

    pieces->clear();
    for (size_t i = 0; i < count; ++i)
    {
        Frame& frame = frames_[i];
        if (i > 0 || !go_on)
        {
            frame.filled = 0;
            prepareFrame(&frame);
        }
        if (i == 0 && begun_size > 0)
        {
            // The start of the frame was read into the chunk; its rest comes into the run.
            const size_t header_part = std::min(begun_size, kHeaderSize);
            std::memcpy(&frame.header, begun, header_part);
            std::memcpy(frame.payload.data(), begun + header_part, begun_size - header_part);
            frame.filled = begun_size;
        }
        addPieces(&frame, pieces);
    }
    idle_release_.touch();
    return layout_bytes_;
}

size_t IpcFrameRun::settle(size_t transferred, uint32_t largest, char* chunk, size_t* moved)
{
    *moved = 0;
    size_t left = transferred;
    size_t end = 0;
    for (; end < laid_out_ && left > 0; ++end)
    {
        Frame& frame = frames_[end];
        const size_t got = std::min(left, kHeaderSize + length_ - frame.filled);
        frame.filled += got;
        left -= got;
    }

    for (size_t i = 0; i < end; ++i)
    {
        const Frame& frame = frames_[i];
        if (frame.filled >= kHeaderSize && !fits(frame.header, largest))
        {
            moveToChunk(i, end, chunk, moved);
            break;
        }
        if (frame.filled < kHeaderSize + length_)
            break; // Goes on in the next read.
        ++ready_;
    }
    return left;
}

int64_t IpcFrameRun::heldBytes() const
{
    int64_t bytes = 0;
    for (const Frame& frame : frames_)
        bytes += frame.payload.capacity();
    return bytes;
}

void IpcFrameRun::prepareFrame(Frame* frame) const
{
    // A payload a handler or a write still holds stays theirs.
    const qsizetype size = static_cast<qsizetype>(length_);
    if (!frame->payload.isDetached() || frame->payload.capacity() < size)
        frame->payload = QByteArray(size, Qt::Uninitialized);
    else if (frame->payload.size() != size)
        frame->payload.resize(size);
}

void IpcFrameRun::addPieces(Frame* frame, std::vector<iovec>* pieces)
{
    if (frame->filled < kHeaderSize)
        pieces->push_back(
            { reinterpret_cast<char*>(&frame->header) + frame->filled, kHeaderSize - frame->filled });
    const size_t payload_read = frame->filled > kHeaderSize ? frame->filled - kHeaderSize : 0;
    if (payload_read < length_)
        pieces->push_back({ frame->payload.data() + payload_read, length_ - payload_read });
}

void IpcFrameRun::moveToChunk(size_t first, size_t end, char* chunk, size_t* moved)
{
    size_t bytes = 0;
    for (size_t i = first; i < end; ++i)
        bytes += frames_[i].filled;
    // Right in front of what the read brought beyond the layout, in stream order.
    char* to = chunk + layout_bytes_ - bytes;
    for (size_t i = first; i < end; ++i)
    {
        Frame& frame = frames_[i];
        const size_t header_part = std::min(frame.filled, kHeaderSize);
        std::memcpy(to, &frame.header, header_part);
        to += header_part;
        std::memcpy(to, frame.payload.constData(), frame.filled - header_part);
        to += frame.filled - header_part;
        // No copy of a message to be wiped stays behind.
        memZero(&frame.header, sizeof(frame.header));
        memZero(frame.payload.data(), frame.filled - header_part);
        frame.filled = 0;
    }
    *moved = bytes;
}

void IpcFrameRun::release()
{
    // Frames that hold bytes read are messages, not storage.
    if (hasFrame() || hasBegun())
        return;
    frames_ = std::vector<Frame>();
    laid_out_ = 0;
    taken_ = 0;
    ready_ = 0;
}

} // namespace base
