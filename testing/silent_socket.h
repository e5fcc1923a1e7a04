#ifndef TESTING_SILENT_SOCKET_H
#define TESTING_SILENT_SOCKET_H

#include <QString>

namespace testing_support {

// A listening Unix socket at a path that anyone may connect to: connections wait in its backlog
// and are never read or answered, like a server that has stalled.
class SilentSocket
{
public:
    explicit SilentSocket(const QString& path);
    ~SilentSocket();

    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    bool listening() const { return listening_; }

private:
    int fd_ = -1;
    bool listening_ = false;
};

} // namespace testing_support

#endif // TESTING_SILENT_SOCKET_H
