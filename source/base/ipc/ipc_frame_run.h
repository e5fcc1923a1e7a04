#ifndef BASE_IPC_IPC_FRAME_RUN_H
#define BASE_IPC_IPC_FRAME_RUN_H

#include <QByteArray>

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ipc/ipc_frame_header.h"
#include "base/threading/idle_release_timer.h"

namespace base {

// Frames of one length in a row (an agent's updates, an echo) read straight into buffers of their
// own, each frame's header beside its payload, so a read of many of them costs no copy out of the
// channel's read chunk. Handing out pieces of the chunk instead would let one small message a
// handler keeps hold the whole chunk. The length is foretold by the frames taken before; from the
// first frame of another length (or a bad header) on, the bytes read are moved into the chunk and
// taken from there as any others. Storage for the next read is laid out only when it is made, so
// nothing is held for a read that waits; what is kept between reads goes once reads stop for a
// while. Lives on the channel's thread.
class IpcFrameRun
{
public:
    // Below this a copy costs less than a buffer of the frame's own.
    static constexpr uint32_t kSmallestPayload = 1024;
    // Frames of one length in a row before a read expects more of them.
    static constexpr int kFramesToStart = 4;

    IpcFrameRun();
    IpcFrameRun(const IpcFrameRun&) = delete;
    IpcFrameRun& operator=(const IpcFrameRun&) = delete;

    // Every frame taken, in order.
    void observe(uint32_t length)
    {
        same_length_ = length == last_length_ ? same_length_ + 1 : 1;
        last_length_ = length;
    }
    // The payload length the next read is to be laid out for, or 0 when frames of one length have
    // not come in a row.
    uint32_t expectedLength(uint32_t largest) const
    {
        if (same_length_ < kFramesToStart || last_length_ < kSmallestPayload || last_length_ > largest)
            return 0;
        return last_length_;
    }

    // Lays out the next read for frames of |length| within |room| bytes in |pieces|, after the
    // rest of a frame of the run that has begun, or after the |begun_size| bytes of one that has
    // begun in the chunk (shorter than a frame, and with the run's length when its header is whole).
    // Returns the bytes laid out; what the read brings beyond them belongs in the chunk.
    size_t layOut(uint32_t length, size_t room, const char* begun, size_t begun_size,
                  std::vector<iovec>* pieces);
    // Sorts out a read of |transferred| bytes into the layout; returns how many went beyond it.
    // Whole frames of the run's length are ready; the bytes of the first other one and all after
    // it within the layout move into |chunk|, to end at the layout's size, and |moved| is their count.
    size_t settle(size_t transferred, uint32_t largest, char* chunk, size_t* moved);

    bool hasFrame() const { return taken_ < ready_; }
    // A frame of the run is partly read; its rest comes first in the next read.
    bool hasBegun() const { return ready_ < laid_out_ && frames_[ready_].filled > 0; }
    uint32_t length() const { return length_; }
    // The next ready frame's header; its payload is swapped into |buffer|, whose storage the run
    // may fill with a later frame once nobody else holds it.
    IpcFrameHeader take(QByteArray* buffer)
    {
        Frame& frame = frames_[taken_++];
        const IpcFrameHeader header = frame.header;
        frame.header = IpcFrameHeader();
        frame.filled = 0;
        buffer->swap(frame.payload);
        return header;
    }

    int64_t heldBytes() const;

private:
    struct Frame
    {
        IpcFrameHeader header;
        QByteArray payload;
        size_t filled = 0; // Header and payload bytes read.
    };

    bool fits(const IpcFrameHeader& header, uint32_t largest) const
    {
        return header.check() == IpcFrameHeader::Status::VALID && header.length == length_ &&
               header.length <= largest;
    }
    void prepareFrame(Frame* frame) const;
    void addPieces(Frame* frame, std::vector<iovec>* pieces);
    void moveToChunk(size_t first, size_t end, char* chunk, size_t* moved);
    void release();

    std::vector<Frame> frames_;
    size_t laid_out_ = 0;
    size_t taken_ = 0;
    size_t ready_ = 0;
    uint32_t length_ = 0;
    size_t layout_bytes_ = 0;
    uint32_t last_length_ = 0;
    int same_length_ = 0;
    IdleReleaseTimer idle_release_;
};

} // namespace base

#endif // BASE_IPC_IPC_FRAME_RUN_H
