#include "base/ipc/ipc_spare_buffers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace base {

void IpcSpareBuffers::keep(QByteArray&& buffer)
{
    const qsizetype capacity = buffer.capacity();
    if (!receives_large_ || !buffer.isDetached() || capacity < kSmallestKept)
        return;
    bytes_ += capacity;
    buffers_.push_back(std::move(buffer));
    // Over the budget the smallest go first; the largest stays whatever its size, so a stream of
    // messages larger than the budget still receives into one buffer after the other.
    while (bytes_ > kBudgetBytes && buffers_.size() > 1)
    {
        const auto smallest =
            std::min_element(buffers_.begin(), buffers_.end(), [](const QByteArray& a, const QByteArray& b) {
                return a.capacity() < b.capacity();
            });
        bytes_ -= smallest->capacity();
        buffers_.erase(smallest);
    }
}

QByteArray IpcSpareBuffers::take(qsizetype size)
{
    if (size >= kSmallestKept)
        receives_large_ = true;
    // The most recent first: its pages are the likeliest to be in the cache still.
    for (auto it = buffers_.rbegin(); it != buffers_.rend(); ++it)
    {
        if (it->capacity() < size)
            continue;
        QByteArray buffer = std::move(*it);
        buffers_.erase(std::next(it).base());
        bytes_ -= buffer.capacity();
        return buffer;
    }
    return QByteArray();
}

} // namespace base
