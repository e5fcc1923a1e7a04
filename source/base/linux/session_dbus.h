#ifndef BASE_LINUX_SESSION_DBUS_H
#define BASE_LINUX_SESSION_DBUS_H

#include <QDBusConnection>
#include <QString>

#include <cstdint>

namespace base {

class SessionDBus
{
public:
    // A private connection of a root process to the session bus of |uid|, made under the user's
    // ids (a session bus admits its own user only); it stays usable after the switch back to root.
    // A disconnected connection on failure.
    static QDBusConnection connectAsUser(uint32_t uid, const QString& connection_name);

private:
    SessionDBus() = delete;
};

} // namespace base

#endif // BASE_LINUX_SESSION_DBUS_H
