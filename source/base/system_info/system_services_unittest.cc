#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "base/system_info/system_services.h"
#include "testing/core_application.h"

namespace base {
namespace {

using proto::system_info::Services_Service;

// systemd's manager as the collector sees it, on a private bus: units of every kind the list
// may hold, each with the properties of its own.
constexpr char kManagerScript[] = R"(
import sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
MANAGER = 'org.freedesktop.systemd1.Manager'
def command(program, args):
    return dbus.Struct((program, dbus.Array(args, signature='s'), False, dbus.UInt64(0), dbus.UInt64(0),
                        dbus.UInt64(0), dbus.UInt64(0), dbus.UInt32(0), dbus.Int32(0), dbus.Int32(0)))
class Unit(dbus.service.Object):
    def __init__(self, path, properties):
        dbus.service.Object.__init__(self, bus, path)
        self.properties = properties
    @dbus.service.method('org.freedesktop.DBus.Properties', in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return self.properties
class Manager(dbus.service.Object):
    @dbus.service.method(MANAGER, out_signature='a(ss)')
    def ListUnitFiles(self):
        return [('/lib/systemd/system/ssh.service', 'enabled'), ('/lib/systemd/system/getty@.service', 'enabled'),
                ('/etc/systemd/system/cron.service', 'disabled'), ('/lib/systemd/system/cron.service', 'static')]
    @dbus.service.method(MANAGER, out_signature='a(ssssssouso)')
    def ListUnits(self):
        def unit(name, load, active, path):
            return (name, name + ' description', load, active, 'running', '', dbus.ObjectPath(path), dbus.UInt32(0),
                    '', dbus.ObjectPath('/'))
        return [unit('ssh.service', 'loaded', 'active', '/unit/ssh'),
                unit('getty@tty1.service', 'loaded', 'activating', '/unit/getty'),
                unit('cron.service', 'loaded', 'failed', '/unit/cron'),
                unit('ghost.service', 'not-found', 'inactive', '/unit/ghost'),
                unit('dbus.socket', 'loaded', 'active', '/unit/socket'),
                unit('reload.service', 'loaded', 'reloading', '/unit/none')]
name = dbus.service.BusName('org.freedesktop.systemd1', bus)
Manager(bus, '/org/freedesktop/systemd1')
Unit('/unit/ssh', {'User': '', 'DynamicUser': False, 'ExecStart': dbus.Array(
    [command('/usr/sbin/sshd', ['/usr/sbin/sshd', '-D']), command('/bin/true', [])], signature='(sasbttttuii)')})
Unit('/unit/getty', {'User': 'nobody', 'ExecStart': dbus.Array([], signature='(sasbttttuii)')})
Unit('/unit/cron', {'DynamicUser': True, 'ExecStart': dbus.Array([command('/usr/sbin/cron', [])],
                                                                 signature='(sasbttttuii)')})
GLib.MainLoop().run()
)";

TEST(SystemServicesTest, LoadedServiceUnitsWithStateStartModeCommandAndAccount)
{
    test::ensureCoreApplication();
    QTemporaryDir dir;
    QProcess bus;
    bus.start("/usr/bin/dbus-daemon",
              { "--session", "--nofork", "--print-address=1", "--address=unix:path=" + dir.filePath("bus") });
    ASSERT_TRUE(bus.waitForReadyRead(30000)) << "dbus-daemon (Debian package dbus-daemon) did not start";
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QProcess manager;
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    manager.start("/usr/bin/python3", { "-c", kManagerScript, address });
    QDBusConnection connection = QDBusConnection::connectToBus(address, "telvo-services-test");
    bool registered = false;
    for (int waited = 0; waited < 30000 && !registered && manager.state() != QProcess::NotRunning;
         waited += 50)
    {
        registered = connection.interface()->isServiceRegistered("org.freedesktop.systemd1");
        if (!registered)
            QThread::msleep(50);
    }
    ASSERT_TRUE(registered) << "the manager stand-in did not start (python3-dbus, python3-gi)";

    proto::system_info::Services services;
    SystemServices::fill(connection, &services);
    ASSERT_EQ(services.service_size(), 4);
    struct Row
    {
        const char* name;
        Services_Service::Status status;
        Services_Service::StartupType startup;
        const char* binary_path;
        const char* start_name;
    } rows[] = {
        { "ssh", Services_Service::STATUS_RUNNING, Services_Service::STARTUP_TYPE_AUTO_START,
          "/usr/sbin/sshd -D", "root" },
        { "getty@tty1", Services_Service::STATUS_START_PENDING, Services_Service::STARTUP_TYPE_UNKNOWN, "",
          "nobody" },
        { "cron", Services_Service::STATUS_STOPPED, Services_Service::STARTUP_TYPE_DEMAND_START,
          "/usr/sbin/cron", "" },
        { "reload", Services_Service::STATUS_UNKNOWN, Services_Service::STARTUP_TYPE_UNKNOWN, "", "" },
    };
    for (int i = 0; i < 4; ++i)
    {
        const Services_Service& service = services.service(i);
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(service.name(), rows[i].name);
        EXPECT_EQ(service.display_name(), std::string(rows[i].name) + ".service");
        EXPECT_EQ(service.description(), std::string(rows[i].name) + ".service description");
        EXPECT_EQ(service.status(), rows[i].status);
        EXPECT_EQ(service.startup_type(), rows[i].startup);
        EXPECT_EQ(service.binary_path(), rows[i].binary_path);
        EXPECT_EQ(service.start_name(), rows[i].start_name);
    }

    QDBusConnection::disconnectFromBus("telvo-services-test");
    manager.kill();
    manager.waitForFinished();
    bus.kill();
    bus.waitForFinished();

    proto::system_info::Services none;
    SystemServices::fill(QDBusConnection::connectToBus("unix:path=/nonexistent", "telvo-no-bus"), &none);
    EXPECT_EQ(none.service_size(), 0);
}

} // namespace
} // namespace base
