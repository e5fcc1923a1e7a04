#include "base/system_info/hardware_devices.h"

#include <QSet>

namespace base {

namespace {

struct ModuleInfo
{
    QString description;
    QString path;
};

QSet<QString> autoloadedModules(const SystemFiles& files)
{
    QStringList lists;
    for (const char* dir : { "/etc/modules-load.d", "/usr/lib/modules-load.d", "/run/modules-load.d" })
    {
        const QString directory = QString::fromLatin1(dir);
        for (const QString& name : files.entries(directory, QDir::Files, { "*.conf" }))
            lists.append(directory + '/' + name);
    }
    lists.append("/etc/modules");

    QSet<QString> modules;
    for (const QString& list : lists)
    {
        for (const QByteArray& raw : files.lines(list))
        {
            const QString line = QString::fromUtf8(raw).section('#', 0, 0).simplified();
            QString word = line.section(' ', 0, 0);
            if (!word.isEmpty())
                modules.insert(word.replace('-', '_'));
        }
    }
    return modules;
}

QHash<QString, ModuleInfo> moduleInfo(const SystemFiles& files, const QStringList& modules)
{
    QHash<QString, ModuleInfo> table;
    const std::optional<QByteArray> output = files.run("modinfo", modules);
    if (!output)
        return table;
    QString current;
    for (const QByteArray& line : output->split('\n'))
    {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1)).trimmed();
        if (key == "filename")
        {
            current = value.section('/', -1).section('.', 0, 0).replace('-', '_');
            table[current].path = value;
        }
        else if (key == "description" && !current.isEmpty())
        {
            table[current].description = value;
        }
    }
    return table;
}

proto::system_info::Drivers_Driver_Status moduleStatus(const QString& state)
{
    if (state == QLatin1String("Live"))
        return proto::system_info::Drivers_Driver::STATUS_RUNNING;
    if (state == QLatin1String("Loading"))
        return proto::system_info::Drivers_Driver::STATUS_START_PENDING;
    if (state == QLatin1String("Unloading"))
        return proto::system_info::Drivers_Driver::STATUS_STOP_PENDING;
    return proto::system_info::Drivers_Driver::STATUS_UNKNOWN;
}

// "0x8086" as "8086".
QString hexId(const SystemFiles& files, const QString& path)
{
    return files.attribute(path).mid(2).toUpper();
}

} // namespace

void HardwareDevices::fillDrivers(const SystemFiles& files, proto::system_info::Drivers* drivers)
{
    const std::optional<QByteArray> modules = files.read("/proc/modules");
    if (!modules)
        return;
    QStringList names;
    QStringList states;
    for (const QByteArray& line : modules->split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        names.append(QString::fromUtf8(fields[0]));
        states.append(QString::fromUtf8(fields[4]));
    }
    if (names.isEmpty())
        return;
    const QSet<QString> autoload = autoloadedModules(files);
    const QHash<QString, ModuleInfo> info = moduleInfo(files, names);
    for (qsizetype i = 0; i < names.size(); ++i)
    {
        proto::system_info::Drivers_Driver* driver = drivers->add_driver();
        const ModuleInfo module = info.value(names[i]);
        driver->set_name(names[i].toStdString());
        driver->set_display_name(names[i].toStdString());
        driver->set_description(module.description.toStdString());
        driver->set_binary_path(module.path.toStdString());
        driver->set_status(moduleStatus(states[i]));
        driver->set_startup_type(autoload.contains(names[i])
                                     ? proto::system_info::Drivers_Driver::STARTUP_TYPE_BOOT_START
                                     : proto::system_info::Drivers_Driver::STARTUP_TYPE_DEMAND_START);
    }
}

QHash<QString, HardwareDevices::PciName> HardwareDevices::pciNames(const SystemFiles& files)
{
    QHash<QString, PciName> names;
    const std::optional<QByteArray> output =
        files.run("lspci", { "-D", "-mm" }, std::chrono::milliseconds(5000));
    if (!output)
        return names;
    for (const QByteArray& line : output->split('\n'))
    {
        const QList<QByteArray> pieces = line.split('"');
        if (pieces.size() < 6)
            continue;
        names.insert(QString::fromUtf8(pieces[0]).trimmed(),
                     PciName { QString::fromUtf8(pieces[3]), QString::fromUtf8(pieces[5]) });
    }
    return names;
}

void HardwareDevices::fillDevices(const SystemFiles& files, proto::system_info::WindowsDevices* devices)
{
    const QHash<QString, PciName> names = pciNames(files);
    for (const QString& entry : files.entries("/sys/bus/pci/devices"))
    {
        const QString path = QStringLiteral("/sys/bus/pci/devices/%1").arg(entry);
        const QString id =
            QStringLiteral("PCI\\VEN_%1&DEV_%2&SUBSYS_%3%4&REV_%5")
                .arg(hexId(files, path + "/vendor"), hexId(files, path + "/device"),
                     hexId(files, path + "/subsystem_device"), hexId(files, path + "/subsystem_vendor"),
                     hexId(files, path + "/revision"));
        const PciName name = names.value(entry);
        proto::system_info::WindowsDevices_Device* device = devices->add_device();
        device->set_friendly_name(name.device.toStdString());
        device->set_driver_vendor(name.vendor.toStdString());
        device->set_device_id(id.toStdString());
        // Without lspci's name the device would be one that consoles cannot show at all.
        if (name.device.isEmpty())
            device->set_description(id.toStdString());
    }
    for (const QString& entry : files.entries("/sys/bus/usb/devices"))
    {
        if (entry.contains(':'))
            continue;
        const QString path = QStringLiteral("/sys/bus/usb/devices/%1").arg(entry);
        proto::system_info::WindowsDevices_Device* device = devices->add_device();
        device->set_friendly_name(files.attribute(path + "/product").toStdString());
        device->set_driver_vendor(files.attribute(path + "/manufacturer").toStdString());
        const QString vendor = files.attribute(path + "/idVendor").toUpper();
        if (!vendor.isEmpty())
        {
            device->set_device_id(QStringLiteral("USB\\VID_%1&PID_%2&REV_%3")
                                      .arg(vendor, files.attribute(path + "/idProduct").toUpper(),
                                           files.attribute(path + "/bcdDevice").remove('.').toUpper())
                                      .toStdString());
        }
    }
}

} // namespace base
