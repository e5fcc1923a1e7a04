#include "base/ipc/ipc_write_queue.h"

#include <algorithm>
#include <cstring>

#include "base/crypto/secure_memory.h"
#include "base/ipc/ipc_frame_header.h"

namespace base {

template <typename Data>
bool IpcWriteQueue::pushFrame(uint32_t channel_id, Data&& data, bool reliable, bool wipe)
{
    const bool was_empty = isEmpty();
    if (blocked_)
        return was_empty;
    if (!IpcFrameHeader::isValidSize(data.size()))
    {
        blocked_ = true;
        return was_empty;
    }

    const size_t size = static_cast<size_t>(data.size());
    Batch& batch = batchFor(sizeof(IpcFrameHeader) + size);
    // Bytes the caller does not own (QByteArray::fromRawData, no capacity) may go once it returns:
    // they are copied.
    const bool by_reference =
        size > 0 && (wipe || (data.size() > kLargestCopiedPayload && data.capacity() >= data.size()));
    const IpcFrameHeader header =
        IpcFrameHeader::make(channel_id, static_cast<uint32_t>(size), reliable, wipe);
    char* frame = batch.copied.append(sizeof(header) + (by_reference ? 0 : size));
    std::memcpy(frame, &header, sizeof(header));
    if (by_reference)
        batch.references.push_back({ batch.copied.size(), std::forward<Data>(data), wipe });
    else if (size > 0)
        std::memcpy(frame + sizeof(header), data.constData(), size);
    batch.frame_bytes += sizeof(IpcFrameHeader) + size;
    batch.payload_bytes += static_cast<int64_t>(size);
    bytes_ += static_cast<int64_t>(size);
    return was_empty;
}

template bool IpcWriteQueue::pushFrame<const QByteArray&>(uint32_t, const QByteArray&, bool, bool);
template bool IpcWriteQueue::pushFrame<QByteArray>(uint32_t, QByteArray&&, bool, bool);

IpcWriteQueue::Batch& IpcWriteQueue::batchFor(size_t frame_bytes)
{
    if (open_batch_ && open_batch_->frame_bytes + frame_bytes <= kMaxBatchBytes)
        return *open_batch_;
    return newBatch();
}

IpcWriteQueue::Batch& IpcWriteQueue::newBatch()
{
    if (spares_.empty())
    {
        batches_.emplace_back();
    }
    else
    {
        batches_.push_back(std::move(spares_.back()));
        spares_.pop_back();
    }
    // Taking frames at the back of a deque moves none of the others.
    open_batch_ = &batches_.back();
    return batches_.back();
}

void IpcWriteQueue::startWriting(std::vector<asio::const_buffer>* buffers)
{
    writing_ = true;
    const Batch& batch = batches_.front();
    if (open_batch_ == &batch)
        open_batch_ = nullptr; // Later frames go to a batch of their own.
    buffers->clear();
    size_t begin = 0;
    for (const Reference& reference : batch.references)
    {
        buffers->push_back(asio::buffer(batch.copied.data() + begin, reference.offset - begin));
        buffers->push_back(
            asio::buffer(reference.data.constData(), static_cast<size_t>(reference.data.size())));
        begin = reference.offset;
    }
    if (begin < batch.copied.size())
        buffers->push_back(asio::buffer(batch.copied.data() + begin, batch.copied.size() - begin));
}

QList<QByteArray> IpcWriteQueue::finishWriting(qsizetype smallest_returned)
{
    writing_ = false;
    Batch& batch = batches_.front();
    bytes_ -= batch.payload_bytes;
    QList<QByteArray> payloads = release(&batch, smallest_returned);
    batch.copied.clear();
    batch.frame_bytes = 0;
    batch.payload_bytes = 0;
    // The largest storage is kept: a batch that grows back to 1 MiB would fault in every page again
    // (the allocator hands freed large blocks back to the kernel).
    if (spares_.size() < kMaxSpares)
    {
        spares_.push_back(std::move(batch));
    }
    else
    {
        auto smallest = std::min_element(spares_.begin(), spares_.end(), [](const Batch& a, const Batch& b) {
            return a.copied.capacity() < b.copied.capacity();
        });
        if (smallest->copied.capacity() < batch.copied.capacity())
            *smallest = std::move(batch);
    }
    batches_.pop_front();
    return payloads;
}

QList<QByteArray> IpcWriteQueue::release(Batch* batch, qsizetype smallest_returned)
{
    QList<QByteArray> payloads;
    for (Reference& reference : batch->references)
    {
        if (reference.wipe)
            memZero(&reference.data);
        if (reference.data.capacity() >= smallest_returned)
            payloads.append(std::move(reference.data));
    }
    batch->references.clear();
    return payloads;
}

size_t IpcWriteQueue::storageBytes() const
{
    size_t bytes = 0;
    for (const Batch& batch : batches_)
        bytes += batch.copied.capacity();
    for (const Batch& batch : spares_)
        bytes += batch.copied.capacity();
    return bytes;
}

QList<QByteArray> IpcWriteQueue::dropAll()
{
    QList<QByteArray> dropped;
    for (Batch& batch : batches_)
        dropped.append(release(&batch));
    batches_.clear();
    open_batch_ = nullptr;
    bytes_ = 0;
    writing_ = false;
    return dropped;
}

} // namespace base
