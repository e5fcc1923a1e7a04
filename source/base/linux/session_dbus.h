#ifndef BASE_LINUX_SESSION_DBUS_H
#define BASE_LINUX_SESSION_DBUS_H

#include <QDBusConnection>
#include <QString>

#include <cstdint>

namespace base {

class SessionDBus
{
public:
    // A private connection of a root process to the session bus of |uid|. The bus admits its own
    // user only, so the connection goes through a relay process that runs as the user
    // (SessionBusRelay); this process keeps its own ids throughout. A disconnected connection on
    // failure, at the latest after the relay's deadline.
    static QDBusConnection connectAsUser(uint32_t uid, const QString& connection_name);

private:
    SessionDBus() = delete;
};

} // namespace base

#endif // BASE_LINUX_SESSION_DBUS_H
