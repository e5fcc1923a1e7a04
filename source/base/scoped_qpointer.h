#ifndef BASE_SCOPED_QPOINTER_H
#define BASE_SCOPED_QPOINTER_H

#include <QPointer>

#include <utility>

namespace base {

// Owns a QObject through a guarded pointer: it reads as null once the object is destroyed elsewhere,
// and an object still alive when it is replaced or when the holder ends goes to deleteLater, so that
// an object whose signal is being emitted is never deleted under its own feet.
template <typename T> class ScopedQPointer
{
public:
    ScopedQPointer() = default;
    explicit ScopedQPointer(T* object) : pointer_(object) {}
    ~ScopedQPointer() { reset(); }

    ScopedQPointer(const ScopedQPointer&) = delete;
    ScopedQPointer& operator=(const ScopedQPointer&) = delete;

    // Moving out hands the ownership on without deleting anything.
    ScopedQPointer(ScopedQPointer&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ScopedQPointer& operator=(ScopedQPointer&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.pointer_, nullptr).data());
        return *this;
    }

    void reset(T* object = nullptr)
    {
        T* old = pointer_.data();
        if (old && old != object)
            old->deleteLater();
        pointer_ = object;
    }

    T* get() const { return pointer_.data(); }
    T* operator->() const { return pointer_.data(); }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return !pointer_.isNull(); }

private:
    QPointer<T> pointer_;
};

} // namespace base

#endif // BASE_SCOPED_QPOINTER_H
