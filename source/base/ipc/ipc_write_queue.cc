#include "base/ipc/ipc_write_queue.h"

#include "base/crypto/secure_memory.h"

namespace base {

bool IpcWriteQueue::push(Task task)
{
    const bool was_empty = tasks_.isEmpty();
    bytes_ += task.data.size();
    tasks_.append(std::move(task));
    return was_empty;
}

QByteArray IpcWriteQueue::popFront()
{
    Task task = tasks_.takeFirst();
    bytes_ -= task.data.size();
    if (task.wipe)
        memZero(&task.data);
    return std::move(task.data);
}

QList<QByteArray> IpcWriteQueue::dropAll()
{
    QList<QByteArray> dropped;
    dropped.reserve(tasks_.size());
    while (!tasks_.isEmpty())
        dropped.append(popFront());
    return dropped;
}

} // namespace base
