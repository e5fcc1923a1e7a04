#include "base/system_info/system_services.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QVariantMap>

namespace base {

namespace {

using proto::system_info::Services_Service;

constexpr char kService[] = "org.freedesktop.systemd1";
constexpr char kPath[] = "/org/freedesktop/systemd1";
constexpr char kManager[] = "org.freedesktop.systemd1.Manager";

// A method return with at least one argument, or nothing.
std::optional<QVariant> call(const QDBusConnection& bus, const QString& path, const char* interface,
                             const char* method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().first();
}

proto::system_info::Services_Service_Status status(const QString& active_state)
{
    if (active_state == QLatin1String("active"))
        return proto::system_info::Services_Service::STATUS_RUNNING;
    if (active_state == QLatin1String("activating"))
        return proto::system_info::Services_Service::STATUS_START_PENDING;
    if (active_state == QLatin1String("deactivating"))
        return proto::system_info::Services_Service::STATUS_STOP_PENDING;
    if (active_state == QLatin1String("inactive") || active_state == QLatin1String("failed"))
        return proto::system_info::Services_Service::STATUS_STOPPED;
    return proto::system_info::Services_Service::STATUS_UNKNOWN;
}

proto::system_info::Services_Service_StartupType startupType(const QString& file_state)
{
    static const QStringList kAuto = { "enabled", "enabled-runtime" };
    static const QStringList kDemand = { "static", "indirect", "generated" };
    static const QStringList kDisabled = { "disabled", "masked", "masked-runtime" };
    if (kAuto.contains(file_state))
        return proto::system_info::Services_Service::STARTUP_TYPE_AUTO_START;
    if (kDemand.contains(file_state))
        return proto::system_info::Services_Service::STARTUP_TYPE_DEMAND_START;
    if (kDisabled.contains(file_state))
        return proto::system_info::Services_Service::STARTUP_TYPE_DISABLED;
    return proto::system_info::Services_Service::STARTUP_TYPE_UNKNOWN;
}

QHash<QString, QString> unitFileStates(const QDBusConnection& bus)
{
    QHash<QString, QString> states;
    const std::optional<QVariant> reply = call(bus, kPath, kManager, "ListUnitFiles");
    if (!reply)
        return states;
    const QDBusArgument argument = reply->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd())
    {
        QString path;
        QString state;
        argument.beginStructure();
        argument >> path >> state;
        argument.endStructure();
        states.insert(path.section('/', -1), state);
    }
    argument.endArray();
    return states;
}

// One start-command record (program, arguments, ignore-failure flag, four time stamps, process
// id, exit code, exit status).
void readCommand(const QDBusArgument& argument, QString* program, QStringList* arguments)
{
    bool ignore_failure = false;
    qulonglong stamps[4] = {};
    uint pid = 0;
    int code = 0;
    int status = 0;
    argument.beginStructure();
    argument >> *program >> *arguments >> ignore_failure >> stamps[0] >> stamps[1] >> stamps[2] >>
        stamps[3] >> pid >> code >> status;
    argument.endStructure();
}

// The first start command: its arguments joined by blanks, or its program without arguments.
QString firstCommand(const QVariant& exec_start)
{
    const QDBusArgument argument = exec_start.value<QDBusArgument>();
    QString command;
    bool first = true;
    argument.beginArray();
    while (!argument.atEnd())
    {
        QString program;
        QStringList arguments;
        readCommand(argument, &program, &arguments);
        if (first)
            command = arguments.isEmpty() ? program : arguments.join(' ');
        first = false;
    }
    argument.endArray();
    return command;
}

void readServiceProperties(const QDBusConnection& bus, const QString& path, Services_Service* service)
{
    const std::optional<QVariant> reply = call(bus, path, "org.freedesktop.DBus.Properties", "GetAll",
                                               { QStringLiteral("org.freedesktop.systemd1.Service") });
    if (!reply)
        return;
    QVariantMap properties;
    reply->value<QDBusArgument>() >> properties;
    QString user = properties.value("User").toString();
    const bool dynamic_user = properties.value("DynamicUser").toBool();
    if (properties.contains("ExecStart"))
        service->set_binary_path(firstCommand(properties.value("ExecStart")).toStdString());
    if (user.isEmpty() && !dynamic_user)
        user = QStringLiteral("root");
    service->set_start_name(user.toStdString());
}

} // namespace

void SystemServices::fill(const QDBusConnection& bus, proto::system_info::Services* services)
{
    if (!bus.isConnected())
        return;
    const QHash<QString, QString> file_states = unitFileStates(bus);
    const std::optional<QVariant> units = call(bus, kPath, kManager, "ListUnits");
    if (!units)
        return;
    const QDBusArgument argument = units->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd())
    {
        QString name, description, load_state, active_state, sub_state, followed, job_type;
        QDBusObjectPath unit_path, job_path;
        uint job_id = 0;
        argument.beginStructure();
        argument >> name >> description >> load_state >> active_state >> sub_state >> followed >> unit_path >>
            job_id >> job_type >> job_path;
        argument.endStructure();
        if (!name.endsWith(QLatin1String(".service")) || load_state != QLatin1String("loaded"))
            continue;
        Services_Service* service = services->add_service();
        service->set_name(name.chopped(8).toStdString());
        service->set_display_name(name.toStdString());
        service->set_description(description.toStdString());
        service->set_status(status(active_state));
        service->set_startup_type(startupType(file_states.value(name)));
        readServiceProperties(bus, unit_path.path(), service);
    }
    argument.endArray();
}

} // namespace base
