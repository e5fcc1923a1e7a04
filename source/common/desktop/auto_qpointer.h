#ifndef COMMON_DESKTOP_AUTO_QPOINTER_H
#define COMMON_DESKTOP_AUTO_QPOINTER_H

#include <QPointer>

namespace common {

// Guards a menu or dialog that runs modally: null once something else destroyed it (its parent
// going away during the modal loop), and deleted at once when the guard ends if it still lives.
template <typename T> class AutoQPointer
{
public:
    explicit AutoQPointer(T* object) : pointer_(object) {}
    ~AutoQPointer() { delete pointer_.data(); }

    AutoQPointer(const AutoQPointer&) = delete;
    AutoQPointer& operator=(const AutoQPointer&) = delete;

    T* get() const { return pointer_.data(); }
    T* operator->() const { return pointer_.data(); }
    operator T*() const { return pointer_.data(); }
    bool isNull() const { return pointer_.isNull(); }

private:
    QPointer<T> pointer_;
};

} // namespace common

#endif // COMMON_DESKTOP_AUTO_QPOINTER_H
