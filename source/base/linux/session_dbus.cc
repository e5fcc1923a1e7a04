#include "base/linux/session_dbus.h"

#include <QDBusError>
#include <QHash>

#include <mutex>

#include "base/linux/session_bus_relay.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"

namespace base {

namespace {

// The capture probes connect again every round under the same names: whether a name connects is
// said when it changes, not on every round.
bool outcomeChanged(const QString& connection_name, bool connected)
{
    static std::mutex mutex;
    static QHash<QString, bool> last;
    std::scoped_lock lock(mutex);
    const auto it = last.constFind(connection_name);
    if (it != last.constEnd() && *it == connected)
        return false;
    last.insert(connection_name, connected);
    return true;
}

} // namespace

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
        LOG_IF(ERROR, outcomeChanged(connection_name, false)).noquote()
            << "Unable to connect to session bus" << address << ":" << error;
        return QDBusConnection(QString());
    }

    QDBusConnection connection = QDBusConnection::connectToBus(relay_address, connection_name);
    if (connection.isConnected())
    {
        LOG_IF(INFO, outcomeChanged(connection_name, true)).noquote()
            << "Connected to session bus of uid" << uid << "as" << connection_name;
        return connection;
    }

    LOG_IF(ERROR, outcomeChanged(connection_name, false)).noquote()
        << "Unable to connect to session bus" << address << ":" << connection.lastError().message();
    QDBusConnection::disconnectFromBus(connection_name);
    return QDBusConnection(QString());
}

} // namespace base
