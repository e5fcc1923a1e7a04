#ifndef HOST_LINUX_MUTTER_DISPLAY_CONFIG_H
#define HOST_LINUX_MUTTER_DISPLAY_CONFIG_H

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <cstdint>

namespace host {

// The structures of Mutter's DisplayConfig.GetCurrentState reply.

struct GnomeMonitorSpec // (ssss)
{
    QString connector;
    QString vendor;
    QString product;
    QString serial;
};

struct GnomeMonitorMode // (siiddada{sv})
{
    QString id;
    int32_t width = 0;
    int32_t height = 0;
    double refreshRate = 0;
    double preferredScale = 0;
    QList<double> supportedScales;
    QVariantMap properties;
};

struct GnomeMonitor // ((ssss)a(siiddada{sv})a{sv})
{
    GnomeMonitorSpec spec;
    QList<GnomeMonitorMode> modes;
    QVariantMap properties;
};

struct GnomeLogicalMonitor // (iiduba(ssss)a{sv})
{
    int32_t x = 0;
    int32_t y = 0;
    double scale = 1;
    uint32_t transform = 0;
    bool primary = false;
    QList<GnomeMonitorSpec> monitors;
    QVariantMap properties;
};

// Registers the four structures and their lists with Qt's D-Bus type system; safe to repeat.
void registerGnomeDisplayConfigTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitorSpec& spec);
const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitorSpec& spec);
QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitorMode& mode);
const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitorMode& mode);
QDBusArgument& operator<<(QDBusArgument& argument, const GnomeMonitor& monitor);
const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeMonitor& monitor);
QDBusArgument& operator<<(QDBusArgument& argument, const GnomeLogicalMonitor& monitor);
const QDBusArgument& operator>>(const QDBusArgument& argument, GnomeLogicalMonitor& monitor);

} // namespace host

Q_DECLARE_METATYPE(host::GnomeMonitorSpec)
Q_DECLARE_METATYPE(host::GnomeMonitorMode)
Q_DECLARE_METATYPE(host::GnomeMonitor)
Q_DECLARE_METATYPE(host::GnomeLogicalMonitor)

#endif // HOST_LINUX_MUTTER_DISPLAY_CONFIG_H
