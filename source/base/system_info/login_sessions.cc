#include "base/system_info/login_sessions.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace base {

namespace {

constexpr char kService[] = "org.freedesktop.login1";
constexpr char kPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";

LoginSessions::State state(const QString& text)
{
    if (text == QLatin1String("active"))
        return LoginSessions::State::ACTIVE;
    if (text == QLatin1String("online"))
        return LoginSessions::State::ONLINE;
    if (text == QLatin1String("closing"))
        return LoginSessions::State::CLOSING;
    return LoginSessions::State::UNKNOWN;
}

QVariantMap sessionProperties(const QDBusConnection& bus, const QString& path)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, path, "org.freedesktop.DBus.Properties", "GetAll");
    call.setArguments({ QStringLiteral("org.freedesktop.login1.Session") });
    const QDBusMessage reply = bus.call(call);
    QVariantMap properties;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().first().value<QDBusArgument>() >> properties;
    return properties;
}

} // namespace

// static
QList<LoginSessions::Session> LoginSessions::list(const QDBusConnection& bus)
{
    QList<Session> sessions;
    if (!bus.isConnected())
        return sessions;
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(kService, kPath, kManager, "ListSessions"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return sessions;
    const QDBusArgument argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd())
    {
        QString id, user_name, seat;
        uint uid = 0;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> id >> uid >> user_name >> seat >> path;
        argument.endStructure();

        const QVariantMap properties = sessionProperties(bus, path.path());
        Session session;
        bool numeric = false;
        session.id = id.toUInt(&numeric);
        if (!numeric)
            session.id = 0;
        session.user_name = user_name;
        session.session_name = properties.value("TTY").toString();
        if (session.session_name.isEmpty())
            session.session_name = properties.value("Display").toString();
        session.client_name = properties.value("RemoteHost").toString();
        session.state = state(properties.value("State").toString());
        sessions.append(session);
    }
    argument.endArray();
    return sessions;
}

// static
bool LoginSessions::terminate(const QDBusConnection& bus, uint32_t session_id, QString* error)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, "TerminateSession");
    call.setArguments({ QString::number(session_id) });
    const QDBusMessage reply = bus.call(call);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (error)
        *error = reply.errorMessage();
    return false;
}

} // namespace base
