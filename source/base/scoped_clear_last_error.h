#ifndef BASE_SCOPED_CLEAR_LAST_ERROR_H
#define BASE_SCOPED_CLEAR_LAST_ERROR_H

#include <cerrno>

namespace base {

// Saves errno and clears it for the scope, then writes the saved value back, so that a log
// statement between a failing call and the code reading errno changes nothing.
class ScopedClearLastErrorBase
{
public:
    ScopedClearLastErrorBase() : last_errno_(errno) { errno = 0; }
    ~ScopedClearLastErrorBase() { errno = last_errno_; }

    ScopedClearLastErrorBase(const ScopedClearLastErrorBase&) = delete;
    ScopedClearLastErrorBase& operator=(const ScopedClearLastErrorBase&) = delete;

private:
    const int last_errno_;
};

} // namespace base

#endif // BASE_SCOPED_CLEAR_LAST_ERROR_H
