#ifndef BASE_LINUX_PROCESS_FILES_H
#define BASE_LINUX_PROCESS_FILES_H

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <sys/types.h>

namespace base {

// What the files under /proc/<pid> of another user's process say. Their content is that user's to
// choose, so each file is read up to a limit and its parts are taken without trusting their form.
class ProcessFiles
{
public:
    // Enough for any environment or command line a desktop session starts with; a process that
    // carries more is the user's own doing and is passed over.
    static constexpr size_t kMaxFileSize = 256 * 1024;

    // The file |name| ("/environ", "/cmdline", ...) of process |pid|.
    static QByteArray read(pid_t pid, const char* name);
    // The whole file at |path|; empty when it cannot be read or holds more than |limit| bytes, so
    // that nothing is ever taken from a cut-off item.
    static QByteArray readFile(const QByteArray& path, size_t limit = kMaxFileSize);

    // The items of a NUL-separated file (environ, cmdline).
    static QList<QByteArray> splitAtNul(const QByteArray& content);
    // The value of the last item "<prefix><value>"; null when there is none.
    static QByteArray environmentValue(const QList<QByteArray>& environment, const QByteArray& prefix);
    // The environment names an X or a Wayland display.
    static bool hasDisplay(const QList<QByteArray>& environment);

    // What an X server's command line names: its display (":<number>") and its "-auth" file.
    struct XServerArguments
    {
        QByteArray display;
        QByteArray authority;
    };
    static XServerArguments xServerArguments(const QList<QByteArray>& arguments);

    // A /proc/<pid>/status of a process that is writing its core dump.
    static bool isDumpingCore(const QByteArray& status);

private:
    ProcessFiles() = delete;
};

} // namespace base

#endif // BASE_LINUX_PROCESS_FILES_H
