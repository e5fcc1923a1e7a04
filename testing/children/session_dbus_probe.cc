// Connects to the session bus of the uid given as the argument with SessionDBus::connectAsUser and
// prints whom the bus saw connecting and which ids the process has afterwards.
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/linux/session_dbus.h"

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;

    const uint32_t uid = static_cast<uint32_t>(strtoul(argv[1], nullptr, 10));
    QDBusConnection connection = base::SessionDBus::connectAsUser(uid, "telvo-probe");
    if (!connection.isConnected())
    {
        printf("not connected, uid %u euid %u\n", getuid(), geteuid());
        return 0;
    }

    const QDBusReply<uint> bus_uid = connection.interface()->serviceUid(connection.baseService());
    printf("connected as %u, uid %u euid %u\n", bus_uid.isValid() ? bus_uid.value() : 0u, getuid(),
           geteuid());
    return 0;
}
