#ifndef BASE_SHARED_POINTER_H
#define BASE_SHARED_POINTER_H

#include <cstdint>
#include <utility>

namespace base {

// A shared owner without thread safety: every copy of one object is made and released on one
// thread. Pending asio handlers hold one to keep their state alive past their owner.
template <typename T> class SharedPointer
{
public:
    SharedPointer() = default;
    explicit SharedPointer(T* object) : object_(object), count_(object ? new uint32_t(1) : nullptr) {}

    SharedPointer(const SharedPointer& other) : object_(other.object_), count_(other.count_)
    {
        if (count_)
            ++*count_;
    }

    SharedPointer(SharedPointer&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), count_(std::exchange(other.count_, nullptr))
    {
    }

    // A shared pointer to a base class from one to a derived class.
    template <typename U>
    SharedPointer(const SharedPointer<U>& other) : object_(other.object_), count_(other.count_)
    {
        if (count_)
            ++*count_;
    }

    ~SharedPointer() { release(); }

    SharedPointer& operator=(const SharedPointer& other)
    {
        if (this != &other)
        {
            SharedPointer copy(other);
            swap(copy);
        }
        return *this;
    }

    SharedPointer& operator=(SharedPointer&& other) noexcept
    {
        if (this != &other)
        {
            release();
            object_ = std::exchange(other.object_, nullptr);
            count_ = std::exchange(other.count_, nullptr);
        }
        return *this;
    }

    template <typename... Args> static SharedPointer make(Args&&... args)
    {
        return SharedPointer(new T(std::forward<Args>(args)...));
    }

    void reset() { release(); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    uint32_t useCount() const { return count_ ? *count_ : 0; }

    void swap(SharedPointer& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(count_, other.count_);
    }

private:
    template <typename U> friend class SharedPointer;

    void release()
    {
        if (count_ && --*count_ == 0)
        {
            delete object_;
            delete count_;
        }
        object_ = nullptr;
        count_ = nullptr;
    }

    T* object_ = nullptr;
    uint32_t* count_ = nullptr;
};

} // namespace base

#endif // BASE_SHARED_POINTER_H
