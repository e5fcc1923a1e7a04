#include "base/linux/process_files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace {

bool isDisplayArgument(const QByteArray& argument)
{
    if (argument.size() <= 1 || !argument.startsWith(':'))
        return false;
    bool is_number = false;
    argument.mid(1).toInt(&is_number, 10);
    return is_number;
}

} // namespace

// static
QByteArray ProcessFiles::read(pid_t pid, const char* name)
{
    return readFile("/proc/" + QByteArray::number(pid) + name);
}

// static
QByteArray ProcessFiles::readFile(const QByteArray& path, size_t limit)
{
    QByteArray content;
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return content;

    // One byte past the limit tells a file that is too long from one that just fills it.
    char buffer[4096];
    while (static_cast<size_t>(content.size()) <= limit)
    {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        content.append(buffer, count);
    }
    close(fd);

    if (static_cast<size_t>(content.size()) > limit)
        return QByteArray();
    return content;
}

// static
QList<QByteArray> ProcessFiles::splitAtNul(const QByteArray& content)
{
    QList<QByteArray> items = content.split('\0');
    // The file ends with a NUL, which leaves one empty item behind.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

// static
QByteArray ProcessFiles::environmentValue(const QList<QByteArray>& environment, const QByteArray& prefix)
{
    QByteArray value;
    for (const QByteArray& item : environment)
    {
        if (item.startsWith(prefix))
            value = item.mid(prefix.size());
    }
    return value;
}

// static
bool ProcessFiles::hasDisplay(const QList<QByteArray>& environment)
{
    for (const QByteArray& item : environment)
    {
        if (item.startsWith("WAYLAND_DISPLAY=") || item.startsWith("DISPLAY="))
            return true;
    }
    return false;
}

// static
ProcessFiles::XServerArguments ProcessFiles::xServerArguments(const QList<QByteArray>& arguments)
{
    XServerArguments result;
    for (qsizetype i = 0; i < arguments.size(); ++i)
    {
        if (result.display.isEmpty() && isDisplayArgument(arguments[i]))
        {
            result.display = arguments[i];
        }
        else if (arguments[i] == "-auth")
        {
            if (i + 1 >= arguments.size())
                break;
            result.authority = arguments[++i];
        }
    }
    return result;
}

// static
bool ProcessFiles::isDumpingCore(const QByteArray& status)
{
    return status.contains("\nCoreDumping:\t1");
}

} // namespace base
