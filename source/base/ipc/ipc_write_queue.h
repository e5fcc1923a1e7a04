#ifndef BASE_IPC_IPC_WRITE_QUEUE_H
#define BASE_IPC_IPC_WRITE_QUEUE_H

#include <QByteArray>
#include <QList>

#include <asio/buffer.hpp>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "base/ipc/ipc_batch_bytes.h"

namespace base {

// The frames a channel still has to write, oldest first, in batches that each go out in one
// gathered write. Headers and small payloads are copied into the batch as they are queued, so the
// sender's bytes are not held; larger payloads, and those to be wiped, which must not leave a copy
// behind, stay the caller's bytes and are written from there: the kernel copies them anyway.
class IpcWriteQueue
{
public:
    // Payloads up to this size are copied: a copy costs less than a piece of its own in the write
    // and a share of the sender's buffer. A batch of larger ones may have more pieces than one
    // system call takes.
    static constexpr qsizetype kLargestCopiedPayload = 1024 - 1;
    // A batch takes more frames only while it stays below this size, so a writer hears of progress
    // in steps no larger than this (a single larger frame makes a batch of its own).
    static constexpr size_t kMaxBatchBytes = 1024 * 1024;

    IpcWriteQueue() = default;
    // Payloads that never got written are wiped as well when they asked for it.
    ~IpcWriteQueue() { dropAll(); }
    IpcWriteQueue(const IpcWriteQueue&) = delete;
    IpcWriteQueue& operator=(const IpcWriteQueue&) = delete;

    // True when the queue was empty, that is when the caller has to start writing. A payload too
    // large for a frame is not queued: what came before it is still written, and the queue then
    // stays blocked and takes nothing more.
    // A payload that is copied is only read: a caller's buffer is not shared for it.
    bool push(uint32_t channel_id, const QByteArray& data, bool reliable, bool wipe)
    {
        return pushFrame(channel_id, data, reliable, wipe);
    }
    bool push(uint32_t channel_id, QByteArray&& data, bool reliable, bool wipe)
    {
        return pushFrame(channel_id, std::move(data), reliable, wipe);
    }

    bool isEmpty() const { return batches_.empty() && !blocked_; }
    // Every batch before the oversized payload is written.
    bool isBlocked() const { return batches_.empty() && blocked_; }
    // The payload bytes of every frame not yet written.
    int64_t bytes() const { return bytes_; }
    bool isWriting() const { return writing_; }

    // Marks the oldest batch as under way (later frames go to a new batch) and gives its bytes in
    // wire order. Call only when the queue is neither empty nor blocked.
    void startWriting(std::vector<asio::const_buffer>* buffers);
    // Drops the batch under way once written, zeroing first the bytes of the payloads that asked
    // for it; hands back the payloads it held of at least |smallest_returned| bytes' capacity, so
    // whoever holds them last decides when they go.
    QList<QByteArray> finishWriting(qsizetype smallest_returned = 0);
    // The batch under way is to be written again from its start (on another connection).
    void abandonWriting()
    {
        writing_ = false;
        open_batch_ = &batches_.back(); // It takes frames again.
    }

    // Drops every frame, zeroing first the payloads that asked for it, and hands them back.
    QList<QByteArray> dropAll();

    // Gives the storage of written batches back to the allocator; the next batches grow their own.
    void releaseSpares() { spares_.clear(); }
    // The storage of batches queued or kept for reuse.
    size_t storageBytes() const;

private:
    struct Reference
    {
        size_t offset; // Where in the batch's copied bytes the payload goes.
        QByteArray data;
        bool wipe;
    };
    struct Batch
    {
        IpcBatchBytes copied; // Headers and small payloads.
        std::vector<Reference> references;
        size_t frame_bytes = 0;
        int64_t payload_bytes = 0;
    };

    template <typename Data> bool pushFrame(uint32_t channel_id, Data&& data, bool reliable, bool wipe);
    Batch& batchFor(size_t frame_bytes);
    Batch& newBatch();
    QList<QByteArray> release(Batch* batch, qsizetype smallest_returned = 0);

    std::deque<Batch> batches_;
    // The batch that takes new frames: the newest, unless it is being written.
    Batch* open_batch_ = nullptr;
    // Written batches' storage, kept for the next ones: a long run of sends fills one batch while
    // the one before is written.
    static constexpr size_t kMaxSpares = 2;
    std::vector<Batch> spares_;
    int64_t bytes_ = 0;
    bool writing_ = false;
    bool blocked_ = false;
};

} // namespace base

#endif // BASE_IPC_IPC_WRITE_QUEUE_H
