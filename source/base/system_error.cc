#include "base/system_error.h"

#include <cerrno>
#include <cstring>

namespace base {

// static
SystemError SystemError::last()
{
    return SystemError(errno);
}

QString SystemError::toString() const
{
    return toString(code_);
}

// static
QString SystemError::toString(int code)
{
    char buffer[256];
    // The GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof(buffer));
    return QString::fromUtf8(text);
}

} // namespace base
