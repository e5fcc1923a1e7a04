#include "host/linux/mutter_display_config.h"

#include <QDBusMetaType>

namespace host {

void registerGnomeDisplayConfigTypes()
{
    qDBusRegisterMetaType<GnomeMonitorSpec>();
    qDBusRegisterMetaType<QList<GnomeMonitorSpec>>();
    qDBusRegisterMetaType<GnomeMonitorMode>();
    qDBusRegisterMetaType<QList<GnomeMonitorMode>>();
    qDBusRegisterMetaType<GnomeMonitor>();
    qDBusRegisterMetaType<QList<GnomeMonitor>>();
    qDBusRegisterMetaType<GnomeLogicalMonitor>();
    qDBusRegisterMetaType<QList<GnomeLogicalMonitor>>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitorSpec& spec)
{
    argument.beginStructure();
    argument << spec.connector << spec.vendor << spec.product << spec.serial;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitorSpec& spec)
{
    argument.beginStructure();
    argument >> spec.connector >> spec.vendor >> spec.product >> spec.serial;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitorMode& mode)
{
    argument.beginStructure();
    argument << mode.id << mode.width << mode.height << mode.refreshRate << mode.preferredScale
             << mode.supportedScales << mode.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitorMode& mode)
{
    argument.beginStructure();
    argument >> mode.id >> mode.width >> mode.height >> mode.refreshRate >> mode.preferredScale >>
        mode.supportedScales >> mode.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitor& monitor)
{
    argument.beginStructure();
    argument << monitor.spec << monitor.modes << monitor.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitor& monitor)
{
    argument.beginStructure();
    argument >> monitor.spec >> monitor.modes >> monitor.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const GnomeLogicalMonitor& monitor)
{
    argument.beginStructure();
    argument << monitor.x << monitor.y << monitor.scale << monitor.transform << monitor.primary
             << monitor.monitors << monitor.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeLogicalMonitor& monitor)
{
    argument.beginStructure();
    argument >> monitor.x >> monitor.y >> monitor.scale >> monitor.transform >> monitor.primary >>
        monitor.monitors >> monitor.properties;
    argument.endStructure();
    return argument;
}

} // namespace host
