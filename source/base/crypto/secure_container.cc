#include "base/crypto/secure_container.h"

#include <atomic>

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/crypto/secure_string.h"

namespace base {

namespace internal {

namespace {

std::atomic<WipedBufferObserver> g_wiped_buffer_observer { nullptr };

} // namespace

void setWipedBufferObserverForTesting(WipedBufferObserver observer)
{
    g_wiped_buffer_observer.store(observer, std::memory_order_relaxed);
}

void notifyWipedBuffer(const void* data, size_t size)
{
    if (WipedBufferObserver observer = g_wiped_buffer_observer.load(std::memory_order_relaxed))
        observer(data, size);
}

} // namespace internal

template <typename Container> void SecureContainer<Container>::clear()
{
    if (!value_.isEmpty())
    {
        memZero(&value_);
        internal::notifyWipedBuffer(value_.constData(), static_cast<size_t>(value_.size()) *
                                                            sizeof(typename Container::value_type));
    }
    value_ = Container();
}

template class SecureContainer<QByteArray>;
template class SecureContainer<QString>;

} // namespace base
