#include "base/power/power_controller.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include "base/logging/logging.h"

namespace base {

namespace {

const char kService[] = "org.freedesktop.login1";
const char kManagerPath[] = "/org/freedesktop/login1";
const char kManagerInterface[] = "org.freedesktop.login1.Manager";
const char kSeatPath[] = "/org/freedesktop/login1/seat/seat0";
const char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
const char kSeatInterface[] = "org.freedesktop.login1.Seat";

bool callLogind(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManagerInterface, method);
    call.setArguments(arguments);

    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
    {
        LOG(ERROR) << "logind call" << method << "failed:" << reply.errorMessage();
        return false;
    }
    return true;
}

// The id of seat0's active session; empty when there is none or the answer is not of its shape.
QString activeSessionId()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kSeatPath, kPropertiesInterface, "Get");
    call << QString(kSeatInterface) << QString("ActiveSession");

    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();

    const QVariant value = reply.arguments().first().value<QDBusVariant>().variant();
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return QString();

    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != "(so)")
        return QString();

    QString session_id;
    QDBusObjectPath session_path;
    argument.beginStructure();
    argument >> session_id >> session_path;
    argument.endStructure();
    return session_id;
}

} // namespace

// static
bool PowerController::shutdown()
{
    return callLogind("PowerOff", { false });
}

// static
bool PowerController::reboot()
{
    return callLogind("Reboot", { false });
}

// static
bool PowerController::lock()
{
    return callLogind("LockSessions");
}

// static
bool PowerController::logoff()
{
    const QString session_id = activeSessionId();
    if (session_id.isEmpty())
    {
        LOG(ERROR) << "No active session to log off";
        return false;
    }
    return callLogind("TerminateSession", { session_id });
}

} // namespace base
