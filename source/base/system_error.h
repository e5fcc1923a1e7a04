#ifndef BASE_SYSTEM_ERROR_H
#define BASE_SYSTEM_ERROR_H

#include <QString>

namespace base {

// An operating-system error number (errno) with its text.
class SystemError
{
public:
    explicit SystemError(int code) : code_(code) {}

    // The current errno.
    static SystemError last();

    int code() const { return code_; }
    QString toString() const;
    static QString toString(int code);

private:
    int code_;
};

} // namespace base

#endif // BASE_SYSTEM_ERROR_H
