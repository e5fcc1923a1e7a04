#include "host/linux/session_bound_dbus_call.h"

#include <QDBusPendingCallWatcher>
#include <QObject>

namespace host {

void callForSession(QDBusConnection& connection, const QDBusMessage& message, int timeout_ms,
                    QObject* context, const int* generation,
                    const std::function<void(const QDBusMessage&)>& then)
{
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(message, timeout_ms), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, then, generation, asked_in = *generation] {
                         watcher->deleteLater();
                         if (*generation == asked_in)
                             then(watcher->reply());
                     });
}

} // namespace host
