#include "base/spare_buffers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace base {

SpareBuffers::SpareBuffers(const Limits& limits) : limits_(limits), idle_release_([this] { releaseAll(); }) {}

void SpareBuffers::keep(QByteArray&& buffer)
{
    const qsizetype capacity = buffer.capacity();
    if (!asked_ || !buffer.isDetached() || capacity < limits_.smallest_kept ||
        capacity > limits_.budget_bytes)
        return;
    bytes_ += capacity;
    buffers_.push_back(std::move(buffer));
    // The smallest go first: a large buffer is the one that is dear to make again.
    while (bytes_ > limits_.budget_bytes || buffers_.size() > limits_.max_count)
    {
        const auto smallest =
            std::min_element(buffers_.begin(), buffers_.end(), [](const QByteArray& a, const QByteArray& b) {
                return a.capacity() < b.capacity();
            });
        bytes_ -= smallest->capacity();
        buffers_.erase(smallest);
    }
    idle_release_.touch();
}

QByteArray SpareBuffers::take(qsizetype size)
{
    if (size < limits_.smallest_kept)
        return QByteArray();
    asked_ = true;
    idle_release_.touch();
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

void SpareBuffers::releaseAll()
{
    buffers_.clear();
    bytes_ = 0;
    // Until one is asked for again: the traffic that needed them has stopped.
    asked_ = false;
}

} // namespace base
