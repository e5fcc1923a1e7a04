#include "testing/silent_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace testing_support {

SilentSocket::SilentSocket(const QString& path)
{
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (fd_ < 0 || static_cast<size_t>(name.size()) >= sizeof(address.sun_path))
        return;
    memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    listening_ = bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 chmod(name.constData(), 0666) == 0 && listen(fd_, 4) == 0;
}

SilentSocket::~SilentSocket()
{
    if (fd_ >= 0)
        close(fd_);
}

} // namespace testing_support
