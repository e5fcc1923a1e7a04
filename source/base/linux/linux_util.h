#ifndef BASE_LINUX_LINUX_UTIL_H
#define BASE_LINUX_LINUX_UTIL_H

namespace base {

class LinuxUtil
{
public:
    // ALT Linux, whose package tools differ.
    static bool isAltLinux();

private:
    LinuxUtil() = delete;
};

} // namespace base

#endif // BASE_LINUX_LINUX_UTIL_H
