#include "base/linux/session_dbus.h"

#include <QDBusError>

#include "base/linux/session_bus_relay.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"

namespace base {

// static
QDBusConnection SessionDBus::connectAsUser(uint32_t uid, const QString& connection_name)
{
    QString address = SessionUtil::sessionBusAddress(uid);
    if (address.isEmpty())
        address = QString("unix:path=/run/user/%1/bus").arg(uid);

    // The process keeps its own ids (they would change for every thread at once): the relay is the
    // one that connects as the user.
    QString error;
    const QString relay_address = SessionBusRelay::start(uid, address, &error);
    if (relay_address.isEmpty())
    {
        LOG(ERROR).noquote() << "Unable to connect to session bus" << address << ":" << error;
        return QDBusConnection(QString());
    }

    QDBusConnection connection = QDBusConnection::connectToBus(relay_address, connection_name);
    if (connection.isConnected())
    {
        LOG(INFO).noquote() << "Connected to session bus of uid" << uid << "as" << connection_name;
        return connection;
    }

    LOG(ERROR).noquote() << "Unable to connect to session bus" << address << ":"
                         << connection.lastError().message();
    QDBusConnection::disconnectFromBus(connection_name);
    return QDBusConnection(QString());
}

} // namespace base
