#include "base/linux/session_dbus.h"

#include <QDBusError>

#include "base/linux/scoped_user_credentials.h"
#include "base/linux/session_util.h"
#include "base/logging.h"

namespace base {

// static
QDBusConnection SessionDBus::connectAsUser(uint32_t uid, const QString& connection_name)
{
    QString address = SessionUtil::sessionBusAddress(uid);
    if (address.isEmpty())
        address = QString("unix:path=/run/user/%1/bus").arg(uid);

    ScopedUserCredentials credentials(uid);
    if (!credentials.isSwitched())
        return QDBusConnection(QString());

    QDBusConnection connection = QDBusConnection::connectToBus(address, connection_name);
    if (connection.isConnected())
    {
        LOG(INFO) << "Connected to session bus of uid" << uid << "as" << connection_name;
        return connection;
    }

    LOG(ERROR) << "Unable to connect to session bus" << address << ":" << connection.lastError().message();
    QDBusConnection::disconnectFromBus(connection_name);
    return QDBusConnection(QString());
}

} // namespace base
