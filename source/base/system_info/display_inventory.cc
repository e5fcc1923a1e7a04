#include "base/system_info/display_inventory.h"

#include <QFile>

#include <fcntl.h>
#include <libdrm/drm.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <vector>

#include "base/logging/logging.h"
#include "base/system_info/edid.h"
#include "base/system_info/hardware_devices.h"
#include "base/system_info/hardware_monitor.h"

namespace base {

namespace {

// A real EDID has at most 256 blocks of 128 bytes.
constexpr qint64 kMaxEdidSize = 256 * 128;

struct EstablishedTiming
{
    int byte;
    int mask;
    int width;
    int height;
    int frequency;
};

constexpr EstablishedTiming kEstablishedTimings[] = {
    { 35, 0x01, 800, 600, 60 },  { 35, 0x02, 800, 600, 56 },  { 35, 0x04, 640, 480, 75 },
    { 35, 0x08, 640, 480, 72 },  { 35, 0x10, 640, 480, 67 },  { 35, 0x20, 640, 480, 60 },
    { 35, 0x40, 720, 400, 88 },  { 35, 0x80, 720, 400, 70 },  { 36, 0x01, 1280, 1024, 75 },
    { 36, 0x02, 1024, 768, 75 }, { 36, 0x04, 1024, 768, 70 }, { 36, 0x08, 1024, 768, 60 },
    { 36, 0x10, 1024, 768, 87 }, { 36, 0x20, 832, 624, 75 },  { 36, 0x40, 800, 600, 75 },
    { 36, 0x80, 800, 600, 72 },  { 37, 0x80, 1152, 870, 75 },
};

struct DrmVersion
{
    QString version;
    QString date;
    QString description;
};

QString bufferText(const std::vector<char>& buffer, size_t length)
{
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(std::min(length, buffer.size())))
        .trimmed();
}

DrmVersion drmVersion(const QString& node)
{
    DrmVersion result;
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return result;
    drm_version version = {};
    if (ioctl(fd, DRM_IOCTL_VERSION, &version) == 0)
    {
        // The second call may report other lengths than the first; only the bytes of our own
        // buffers are read.
        std::vector<char> name(version.name_len + 1), date(version.date_len + 1),
            description(version.desc_len + 1);
        version.name = name.data();
        version.name_len = name.size() - 1;
        version.date = date.data();
        version.date_len = date.size() - 1;
        version.desc = description.data();
        version.desc_len = description.size() - 1;
        if (ioctl(fd, DRM_IOCTL_VERSION, &version) == 0)
        {
            result.version = QStringLiteral("%1.%2.%3")
                                 .arg(version.version_major)
                                 .arg(version.version_minor)
                                 .arg(version.version_patchlevel);
            result.date = bufferText(date, version.date_len);
            result.description = bufferText(description, version.desc_len);
        }
    }
    ::close(fd);
    return result;
}

uint64_t number(const SystemFiles& files, const QString& path)
{
    return files.attribute(path).toULongLong();
}

uint64_t memoryFrequency(const SystemFiles& files, const QString& path)
{
    for (const QString& line : files.attribute(path).split('\n'))
    {
        if (!line.trimmed().endsWith('*'))
            continue;
        const qsizetype colon = line.indexOf(':');
        const qsizetype mhz = line.indexOf(QLatin1String("Mhz"), 0, Qt::CaseInsensitive);
        if (colon < 0 || mhz < colon)
            continue;
        bool ok = false;
        const uint64_t value = line.mid(colon + 1, mhz - colon - 1).trimmed().toULongLong(&ok);
        if (ok)
            return value * 1000000;
    }
    return 0;
}

} // namespace

void DisplayInventory::fillMonitor(const QByteArray& bytes, const QString& system_name,
                                   proto::system_info::Monitors* monitors)
{
    const Edid edid(bytes);
    if (!edid.isValid())
    {
        LOG(INFO) << "No EDID information for monitor";
        return;
    }
    proto::system_info::Monitors_Monitor* monitor = monitors->add_monitor();
    monitor->set_system_name(system_name.toStdString());
    monitor->set_monitor_name(edid.monitorName());
    monitor->set_manufacturer_name(edid.manufacturerName());
    monitor->set_monitor_id(edid.monitorId());
    monitor->set_serial_number(edid.serialNumber());
    monitor->set_edid_version(edid.edidVersion());
    monitor->set_edid_revision(edid.edidRevision());
    monitor->set_week_of_manufacture(edid.weekOfManufacture());
    monitor->set_year_of_manufacture(edid.yearOfManufacture());
    monitor->set_max_horizontal_image_size(edid.maxHorizontalImageSize());
    monitor->set_max_vertical_image_size(edid.maxVerticalImageSize());
    monitor->set_horizontal_resolution(edid.horizontalResolution());
    monitor->set_vertical_resoulution(edid.verticalResolution());
    monitor->set_gamma(edid.gamma());
    monitor->set_max_horizontal_rate(edid.maxHorizontalRate());
    monitor->set_min_horizontal_rate(edid.minHorizontalRate());
    monitor->set_max_vertical_rate(edid.maxVerticalRate());
    monitor->set_min_vertical_rate(edid.minVerticalRate());
    monitor->set_pixel_clock(edid.pixelClock());
    monitor->set_max_pixel_clock(edid.maxSupportedPixelClock());
    monitor->set_input_signal_type(edid.inputSignalType()
                                       ? proto::system_info::Monitors_Monitor::INPUT_SIGNAL_TYPE_DIGITAL
                                       : proto::system_info::Monitors_Monitor::INPUT_SIGNAL_TYPE_ANALOG);
    const int features = edid.featureSupport();
    monitor->set_default_gtf_supported(features & 0x01);
    monitor->set_suspend_supported(features & 0x40);
    monitor->set_standby_supported(features & 0x80);
    monitor->set_active_off_supported(features & 0x20);
    monitor->set_preferred_timing_mode_supported(features & 0x02);
    monitor->set_srgb_supported(features & 0x04);

    const int established[] = { edid.estabilishedTimings1(), edid.estabilishedTimings2(),
                                edid.manufacturersTimings() };
    for (const EstablishedTiming& timing : kEstablishedTimings)
    {
        if (established[timing.byte - 35] & timing.mask)
        {
            proto::system_info::Monitors_Monitor_Timing* entry = monitor->add_timings();
            entry->set_width(timing.width);
            entry->set_height(timing.height);
            entry->set_frequency(timing.frequency);
        }
    }
    for (int i = 0; i < Edid::standardTimingsCount(); ++i)
    {
        int width = 0;
        int height = 0;
        int frequency = 0;
        if (!edid.standardTimings(i, &width, &height, &frequency))
            continue;
        proto::system_info::Monitors_Monitor_Timing* entry = monitor->add_timings();
        entry->set_width(width);
        entry->set_height(height);
        entry->set_frequency(frequency);
    }
}

void DisplayInventory::fillMonitors(const SystemFiles& files, proto::system_info::Monitors* monitors)
{
    for (const QString& entry : files.entries("/sys/class/drm"))
    {
        const std::optional<QByteArray> edid = files.read("/sys/class/drm/" + entry + "/edid", kMaxEdidSize);
        if (edid && !edid->isEmpty())
            fillMonitor(*edid, entry, monitors);
    }
}

void DisplayInventory::fillVideoAdapters(const SystemFiles& files,
                                         proto::system_info::VideoAdapters* adapters)
{
    const QHash<QString, HardwareDevices::PciName> names = HardwareDevices::pciNames(files);
    for (const QString& entry : files.entries("/sys/class/drm"))
    {
        if (!entry.startsWith(QLatin1String("card")) || entry.contains('-'))
            continue;
        const QString device = "/sys/class/drm/" + entry + "/device";
        const QString address = files.linkTarget(device).section('/', -1);
        const HardwareDevices::PciName name = names.value(address);
        proto::system_info::VideoAdapters_Adapter* adapter = adapters->add_adapter();
        adapter->set_description((name.vendor + ' ' + name.device).trimmed().toStdString());
        adapter->set_adapter_string(name.device.toStdString());
        adapter->set_driver_provider(name.vendor.toStdString());

        const DrmVersion version = drmVersion(files.path("/dev/dri/" + entry));
        adapter->set_driver_version(version.version.toStdString());
        adapter->set_chip_type(version.description.toStdString());
        if (version.date != QLatin1String("0"))
            adapter->set_driver_date(version.date.toStdString());
        adapter->set_bios_string(files.attribute(device + "/vbios_version").toStdString());
        adapter->set_memory_size(number(files, device + "/mem_info_vram_total"));
        adapter->set_memory_used(number(files, device + "/mem_info_vram_used"));
        adapter->set_shared_memory_size(number(files, device + "/mem_info_gtt_total"));
        adapter->set_shared_memory_used(number(files, device + "/mem_info_gtt_used"));
        adapter->set_memory_frequency(memoryFrequency(files, device + "/pp_dpm_mclk"));

        int bus = -1;
        int slot = -1;
        int function = -1;
        const QStringList parts = address.split(':');
        if (parts.size() == 3)
        {
            const QStringList tail = parts[2].split('.');
            bool ok_bus = false;
            bool ok_slot = false;
            bool ok_function = false;
            if (tail.size() == 2)
            {
                const int b = static_cast<int>(parts[1].toUInt(&ok_bus, 16));
                const int s = static_cast<int>(tail[0].toUInt(&ok_slot, 16));
                const int f = static_cast<int>(tail[1].toUInt(&ok_function, 16));
                if (ok_bus && ok_slot && ok_function)
                {
                    bus = b;
                    slot = s;
                    function = f;
                }
            }
        }
        adapter->set_bus_number(bus);
        adapter->set_device_number(slot);
        adapter->set_function_number(function);

        const QStringList monitors =
            files.entries(device + "/hwmon", QDir::Dirs | QDir::NoDotAndDotDot, { "hwmon*" });
        if (monitors.isEmpty())
            continue;
        const QString hwmon = device + "/hwmon/" + monitors.first();
        adapter->set_temperature(maxHwmonTemperature(files, hwmon));
        uint64_t critical = number(files, hwmon + "/temp1_crit");
        if (critical == 0)
            critical = number(files, hwmon + "/temp1_emergency");
        adapter->set_temperature_max(static_cast<uint32_t>(critical / 100));
        adapter->set_fan_rpm(files.attribute(hwmon + "/fan1_input").toUInt());
        adapter->set_fan_rpm_max(files.attribute(hwmon + "/fan1_max").toUInt());
        const uint64_t average = number(files, hwmon + "/power1_average");
        const uint64_t cap = number(files, hwmon + "/power1_cap");
        if (average != 0 && cap != 0)
            adapter->set_power(static_cast<uint32_t>(average * 1000 / cap));
    }
}

} // namespace base
