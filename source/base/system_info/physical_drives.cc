#include "base/system_info/physical_drives.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>

#include "base/logging/logging.h"
#include "base/system_info/drive_health.h"

namespace base {

namespace {

using proto::system_info::PhysicalDrives_Drive;

constexpr unsigned kCommandTimeoutMs = 10000;

QString blockPath(const QString& name)
{
    return "/sys/block/" + name;
}

std::string attribute(const SystemFiles& files, const QString& name, const char* relative)
{
    return files.attribute(blockPath(name) + '/' + relative).toStdString();
}

// The Unit Serial Number VPD page; its length field is trusted only as far as the bytes read.
std::string vpdSerial(const QByteArray& page)
{
    if (page.size() < 4 || static_cast<uint8_t>(page[1]) != 0x80)
        return std::string();
    const int length = (static_cast<uint8_t>(page[2]) << 8) | static_cast<uint8_t>(page[3]);
    QByteArray serial = page.mid(4, length);
    const qsizetype nul = serial.indexOf('\0');
    if (nul >= 0)
        serial.truncate(nul);
    return QString::fromLatin1(serial).trimmed().toStdString();
}

proto::system_info::PhysicalDrives_Drive_BusType busType(const SystemFiles& files, const QString& name)
{
    QString canonical = QFileInfo(files.path(blockPath(name))).canonicalFilePath();
    // Only the components below the root say anything about the device.
    if (!files.root().isEmpty() && canonical.startsWith(files.root()))
        canonical = canonical.mid(files.root().size());
    const QStringList components = canonical.split('/', Qt::SkipEmptyParts);
    auto index = [&](const char* prefix) -> qsizetype {
        for (qsizetype i = 0; i < components.size(); ++i)
        {
            if (components[i].startsWith(QLatin1String(prefix)))
                return i;
        }
        return -1;
    };
    if (index("nvme") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_NVME;
    if (index("mmc_host") >= 0)
        return attribute(files, name, "device/type") == "SD" ? PhysicalDrives_Drive::BUS_TYPE_SD
                                                             : PhysicalDrives_Drive::BUS_TYPE_MMC;
    if (index("usb") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_USB;
    if (index("fw-host") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_IEEE1394;
    if (index("session") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_ISCSI;
    if (index("end_device") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_SAS;
    if (index("virtio") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_VIRTUAL;
    if (const qsizetype ata = index("ata"); ata >= 0)
    {
        const QString port = '/' + components.mid(0, ata + 1).join('/');
        for (const QString& link : files.entries(port, QDir::Dirs | QDir::NoDotAndDotDot, { "link*" }))
        {
            const QString speed =
                files.attribute(QStringLiteral("%1/%2/ata_link/%2/sata_spd").arg(port, link));
            if (!speed.isEmpty() && speed != QLatin1String("<unknown>"))
                return PhysicalDrives_Drive::BUS_TYPE_SATA;
        }
        return PhysicalDrives_Drive::BUS_TYPE_ATA;
    }
    if (index("host") >= 0)
        return PhysicalDrives_Drive::BUS_TYPE_SCSI;
    return PhysicalDrives_Drive::BUS_TYPE_UNKNOWN;
}

// Reads one 512-byte sector of an ATA data-in command through SCSI ATA PASS-THROUGH (16), then (12).
QByteArray readAtaSector(int fd, const QString& name, uint8_t feature, uint8_t lba_mid, uint8_t lba_high,
                         uint8_t command)
{
    QByteArray buffer(DriveHealth::kSectorSize, '\0');
    for (int cdb_size : { 16, 12 })
    {
        uint8_t cdb[16] = {};
        if (cdb_size == 16)
        {
            cdb[0] = 0x85;
            cdb[1] = 0x08;
            cdb[2] = 0x0E;
            cdb[4] = feature;
            cdb[6] = 1;
            cdb[8] = 1;
            cdb[10] = lba_mid;
            cdb[12] = lba_high;
            cdb[13] = 0xA0;
            cdb[14] = command;
        }
        else
        {
            cdb[0] = 0xA1;
            cdb[1] = 0x08;
            cdb[2] = 0x0E;
            cdb[3] = feature;
            cdb[4] = 1;
            cdb[5] = 1;
            cdb[6] = lba_mid;
            cdb[7] = lba_high;
            cdb[8] = 0xA0;
            cdb[9] = command;
        }
        uint8_t sense[32] = {};
        sg_io_hdr_t header = {};
        header.interface_id = 'S';
        header.dxfer_direction = SG_DXFER_FROM_DEV;
        header.cmd_len = static_cast<unsigned char>(cdb_size);
        header.cmdp = cdb;
        header.mx_sb_len = sizeof(sense);
        header.sbp = sense;
        header.dxfer_len = static_cast<unsigned>(buffer.size());
        header.dxferp = buffer.data();
        header.timeout = kCommandTimeoutMs;
        if (ioctl(fd, SG_IO, &header) != 0)
        {
            PLOG(INFO) << "Unable to send ATA command" << command << "to drive" << name;
            continue;
        }
        if (header.status == 0 && header.host_status == 0 && header.driver_status == 0 && header.resid == 0)
            return buffer;
    }
    return QByteArray();
}

QByteArray nvmeHealthLog(int fd, const QString& name)
{
    QByteArray log(DriveHealth::kSectorSize, '\0');
    nvme_admin_cmd command = {};
    command.opcode = 0x02;
    command.nsid = 0xFFFFFFFF;
    command.addr = reinterpret_cast<uintptr_t>(log.data());
    command.data_len = static_cast<uint32_t>(log.size());
    command.cdw10 = 0x007F0002;
    command.timeout_ms = kCommandTimeoutMs;
    if (ioctl(fd, NVME_IOCTL_ADMIN_CMD, &command) < 0)
    {
        PLOG(INFO) << "Drive" << name << "does not report NVMe health information";
        return QByteArray();
    }
    return log;
}

} // namespace

QStringList PhysicalDrives::devicePaths(const SystemFiles& files)
{
    QStringList paths;
    for (const QString& name : files.entries("/sys/block"))
    {
        if (paths.size() >= kMaxDrives)
            break;
        if (files.attribute(blockPath(name) + "/hidden") == QLatin1String("1"))
            continue;
        const QString target = files.linkTarget(blockPath(name));
        if (target.contains(QLatin1String("/devices/virtual/")) &&
            !target.contains(QLatin1String("/nvme-subsystem/")))
            continue;
        if (name.startsWith(QLatin1String("sr")) || name.startsWith(QLatin1String("fd")))
            continue;
        paths.append("/dev/" + name);
    }
    return paths;
}

void PhysicalDrives::readIdentity(const SystemFiles& files, const QString& name, PhysicalDrives_Drive* drive)
{
    const std::string vendor = attribute(files, name, "device/vendor");
    const std::string model = attribute(files, name, "device/model");
    if (!vendor.empty() && vendor != "ATA" && vendor != "NVMe")
        drive->set_model(model.empty() ? vendor : vendor + " " + model);
    else
        drive->set_model(model);

    std::string serial = attribute(files, name, "device/serial");
    if (serial.empty())
        serial = vpdSerial(files.read(blockPath(name) + "/device/vpd_pg80", 4096).value_or(QByteArray()));
    drive->set_serial_number(serial);
    std::string firmware = attribute(files, name, "device/firmware_rev");
    if (firmware.empty())
        firmware = attribute(files, name, "device/rev");
    drive->set_firmware_revision(firmware);
    drive->set_removable(attribute(files, name, "removable") == "1");
    const std::string rotational = attribute(files, name, "queue/rotational");
    if (rotational == "0")
        drive->set_media_type(PhysicalDrives_Drive::MEDIA_TYPE_SOLID_STATE);
    else if (rotational == "1")
        drive->set_media_type(PhysicalDrives_Drive::MEDIA_TYPE_ROTATING);
    drive->set_bus_type(busType(files, name));
}

void PhysicalDrives::fill(const SystemFiles& files, proto::system_info::PhysicalDrives* drives)
{
    for (const QString& path : devicePaths(files))
    {
        const int fd =
            ::open(QFile::encodeName(files.path(path)).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
        {
            PLOG(ERROR) << "Unable to open drive:" << path;
            continue;
        }
        const QString name = path.section('/', -1);
        PhysicalDrives_Drive* drive = drives->add_drive();
        drive->set_path(path.toStdString());
        readIdentity(files, name, drive);

        uint64_t size = 0;
        if (ioctl(fd, BLKGETSIZE64, &size) != 0)
            PLOG(ERROR) << "Unable to query size of drive" << name;
        drive->set_size(size);

        if (drive->bus_type() == PhysicalDrives_Drive::BUS_TYPE_NVME)
        {
            proto::system_info::PhysicalDrives_Drive_NvmeHealth health;
            if (DriveHealth::readNvmeHealth(nvmeHealthLog(fd, name), &health))
                *drive->mutable_nvme_health() = health;
        }
        else
        {
            DriveHealth::applyAtaIdentify(readAtaSector(fd, name, 0, 0, 0, 0xEC), drive);
            // SMART READ DATA only: a drive whose SMART is switched off is reported without it,
            // never switched on by an inventory.
            const QByteArray attributes = readAtaSector(fd, name, 0xD0, 0x4F, 0xC2, 0xB0);
            if (!attributes.isEmpty())
                DriveHealth::addAtaSmart(attributes, readAtaSector(fd, name, 0xD1, 0x4F, 0xC2, 0xB0), drive);
        }
        ::close(fd);
    }
}

} // namespace base
