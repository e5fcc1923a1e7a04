#include "base/ipc/ipc_write_queue.h"

#include <cstring>

#include "base/crypto/secure_memory.h"
#include "base/ipc/ipc_frame_header.h"

namespace base {

bool IpcWriteQueue::push(uint32_t channel_id, QByteArray data, bool reliable, bool wipe)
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
    const bool by_reference = size > 0 && (wipe || data.size() > kLargestCopiedPayload);
    const size_t offset = batch.copied.size();
    batch.copied.resize(offset + sizeof(IpcFrameHeader) + (by_reference ? 0 : size));
    const IpcFrameHeader header =
        IpcFrameHeader::make(channel_id, static_cast<uint32_t>(size), reliable, wipe);
    std::memcpy(batch.copied.data() + offset, &header, sizeof(header));
    if (by_reference)
        batch.references.push_back({ batch.copied.size(), std::move(data), wipe });
    else if (size > 0)
        std::memcpy(batch.copied.data() + offset + sizeof(header), data.constData(), size);
    batch.frame_bytes += sizeof(IpcFrameHeader) + size;
    batch.payload_bytes += static_cast<int64_t>(size);
    bytes_ += static_cast<int64_t>(size);
    return was_empty;
}

IpcWriteQueue::Batch& IpcWriteQueue::batchFor(size_t frame_bytes)
{
    const bool back_open = !batches_.empty() && !(writing_ && batches_.size() == 1);
    if (back_open && batches_.back().frame_bytes + frame_bytes <= kMaxBatchBytes)
        return batches_.back();
    batches_.push_back(std::move(spare_));
    spare_ = Batch();
    return batches_.back();
}

void IpcWriteQueue::startWriting(std::vector<asio::const_buffer>* buffers)
{
    writing_ = true;
    const Batch& batch = batches_.front();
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

QList<QByteArray> IpcWriteQueue::finishWriting()
{
    writing_ = false;
    Batch& batch = batches_.front();
    bytes_ -= batch.payload_bytes;
    QList<QByteArray> payloads = release(&batch);
    spare_ = std::move(batch);
    spare_.copied.clear();
    spare_.frame_bytes = 0;
    spare_.payload_bytes = 0;
    batches_.pop_front();
    return payloads;
}

QList<QByteArray> IpcWriteQueue::release(Batch* batch)
{
    QList<QByteArray> payloads;
    payloads.reserve(static_cast<qsizetype>(batch->references.size()));
    for (Reference& reference : batch->references)
    {
        if (reference.wipe)
            memZero(&reference.data);
        payloads.append(std::move(reference.data));
    }
    batch->references.clear();
    return payloads;
}

QList<QByteArray> IpcWriteQueue::dropAll()
{
    QList<QByteArray> dropped;
    for (Batch& batch : batches_)
        dropped.append(release(&batch));
    batches_.clear();
    bytes_ = 0;
    writing_ = false;
    return dropped;
}

} // namespace base
