#ifndef BASE_CRYPTO_SECURE_CONTAINER_H
#define BASE_CRYPTO_SECURE_CONTAINER_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <utility>

namespace base {

namespace internal {

// Called with the wiped buffer right before a secure container releases it, so that tests can
// read the buffer while it is still alive. Null (the default) in the product.
using WipedBufferObserver = void (*)(const void* data, size_t size);
void setWipedBufferObserverForTesting(WipedBufferObserver observer);
void notifyWipedBuffer(const void* data, size_t size);

} // namespace internal

// One Qt container (QByteArray or QString) that is always the sole owner of its buffer and zeroes
// it whenever its contents are discarded: on clear, when a value is move-assigned over it and on
// destruction. Copies, value() included, are deep; moves hand the buffer on.
template <typename Container> class SecureContainer
{
public:
    SecureContainer() = default;

    explicit SecureContainer(const Container& other) : value_(privateCopy(other)) {}

    explicit SecureContainer(Container&& other) : value_(std::exchange(other, Container()))
    {
        // A buffer shared with other holders or not owned at all cannot be wiped by us.
        if (value_.isEmpty())
            value_ = Container();
        else if (!value_.isDetached())
            value_.detach();
    }

    SecureContainer(const SecureContainer& other) : value_(privateCopy(other.value_)) {}

    SecureContainer(SecureContainer&& other) noexcept : value_(std::exchange(other.value_, Container())) {}

    SecureContainer& operator=(SecureContainer&& other) noexcept
    {
        if (this != &other)
        {
            clear();
            value_ = std::exchange(other.value_, Container());
        }
        return *this;
    }

    SecureContainer& operator=(const SecureContainer&) = delete;

    ~SecureContainer() { clear(); }

    void clear();

    // A deep copy, which the caller must wipe itself when it matters: a Qt copy of the member would
    // share its buffer, and a wipe by either holder would then leave the other's bytes in place.
    Container value() const { return privateCopy(value_); }
    const typename Container::value_type* constData() const { return value_.constData(); }
    qsizetype size() const { return value_.size(); }
    bool isEmpty() const { return value_.isEmpty(); }

    friend bool operator==(const SecureContainer& a, const SecureContainer& b)
    {
        return a.value_.size() == b.value_.size() && a.value_ == b.value_;
    }

private:
    static Container privateCopy(const Container& other)
    {
        return other.isEmpty() ? Container() : Container(other.constData(), other.size());
    }

    Container value_;
};

extern template class SecureContainer<QByteArray>;
extern template class SecureContainer<QString>;

} // namespace base

#endif // BASE_CRYPTO_SECURE_CONTAINER_H
