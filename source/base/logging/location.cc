#include "base/logging/location.h"

#include <cstring>

namespace base {

Location::Location(const char* function_name, const char* file_name, int line)
    : function_name_(function_name ? function_name : ""), file_name_(file_name ? file_name : ""), line_(line)
{
}

// static
Location Location::createFromHere(const char* function_name, const char* file_name, int line)
{
    return Location(function_name, file_name, line);
}

QString Location::toString() const
{
    const char* base_name = file_name_;
    for (const char* p = file_name_; *p; ++p)
    {
        if (*p == '/' || *p == '\\')
            base_name = p + 1;
    }
    return QString("%1@%2:%3")
        .arg(QString::fromUtf8(function_name_), QString::fromUtf8(base_name))
        .arg(line_);
}

} // namespace base
