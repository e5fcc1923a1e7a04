#ifndef HOST_LINUX_SESSION_BOUND_DBUS_CALL_H
#define HOST_LINUX_SESSION_BOUND_DBUS_CALL_H

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

class QObject;

namespace host {

// Sends |message| with a deadline and hands its answer (or the time-out's error) to |then| on the
// loop of |context|, unless *|generation| has moved on by then: the compositor session it was asked
// for has ended or begun anew. A service that stops answering holds nothing of the caller.
void callForSession(QDBusConnection& connection, const QDBusMessage& message, int timeout_ms,
                    QObject* context, const int* generation,
                    const std::function<void(const QDBusMessage&)>& then);

} // namespace host

#endif // HOST_LINUX_SESSION_BOUND_DBUS_CALL_H
