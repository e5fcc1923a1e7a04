#include "base/system_info/drive_health.h"

#include <QString>

#include <cstring>

namespace base {

namespace {

uint16_t word(const QByteArray& data, int index)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(data[2 * index]) |
                                 (static_cast<uint8_t>(data[2 * index + 1]) << 8));
}

template <typename T> T little(const QByteArray& data, int offset)
{
    T value = 0;
    std::memcpy(&value, data.constData() + offset, sizeof(T));
    return value;
}

// ATA strings keep their first character in the high byte of each word.
std::string ataText(const QByteArray& data, int first_word, int last_word)
{
    QByteArray text;
    for (int i = first_word; i <= last_word; ++i)
    {
        const uint16_t value = word(data, i);
        text.append(static_cast<char>(value >> 8));
        text.append(static_cast<char>(value & 0xFF));
    }
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return QString::fromLatin1(text).trimmed().toStdString();
}

} // namespace

bool DriveHealth::applyAtaIdentify(const QByteArray& identify,
                                   proto::system_info::PhysicalDrives_Drive* drive)
{
    if (identify.size() < kSectorSize)
        return false;
    const std::string model = ataText(identify, 27, 46);
    if (model.empty())
        return false;
    drive->set_model(model);
    const std::string serial = ataText(identify, 10, 19);
    if (!serial.empty())
        drive->set_serial_number(serial);
    const std::string firmware = ataText(identify, 23, 26);
    if (!firmware.empty())
        drive->set_firmware_revision(firmware);
    const uint16_t rotation = word(identify, 217);
    if (rotation == 0x0001)
        drive->set_media_type(proto::system_info::PhysicalDrives_Drive::MEDIA_TYPE_SOLID_STATE);
    else if (rotation >= 0x0401 && rotation <= 0xFFFE)
    {
        drive->set_rotation_rate(rotation);
        drive->set_media_type(proto::system_info::PhysicalDrives_Drive::MEDIA_TYPE_ROTATING);
    }
    drive->set_buffer_size(static_cast<uint32_t>(word(identify, 21)) * 512);
    return true;
}

void DriveHealth::addAtaSmart(const QByteArray& attributes, const QByteArray& thresholds,
                              proto::system_info::PhysicalDrives_Drive* drive)
{
    if (attributes.size() < kSectorSize)
        return;
    for (int offset = 2; offset + 12 <= 362; offset += 12)
    {
        const uint8_t id = static_cast<uint8_t>(attributes[offset]);
        if (id == 0)
            continue;
        proto::system_info::PhysicalDrives_Drive_SmartAttribute* attribute = drive->add_smart_attribute();
        attribute->set_id(id);
        attribute->set_status_flags(little<uint16_t>(attributes, offset + 1));
        attribute->set_value(static_cast<uint8_t>(attributes[offset + 3]));
        attribute->set_worst_value(static_cast<uint8_t>(attributes[offset + 4]));
        uint64_t raw = 0;
        std::memcpy(&raw, attributes.constData() + offset + 5, 6);
        attribute->set_raw(raw);
        if (thresholds.size() >= kSectorSize)
        {
            for (int t = 2; t + 12 <= 362; t += 12)
            {
                if (static_cast<uint8_t>(thresholds[t]) == id)
                {
                    attribute->set_threshold(static_cast<uint8_t>(thresholds[t + 1]));
                    break;
                }
            }
        }
    }
}

bool DriveHealth::readNvmeHealth(const QByteArray& log,
                                 proto::system_info::PhysicalDrives_Drive_NvmeHealth* health)
{
    if (log.size() < kSectorSize)
        return false;
    health->set_critical_warning(static_cast<uint8_t>(log[0]));
    health->set_composite_temperature(little<uint16_t>(log, 1));
    health->set_available_spare(static_cast<uint8_t>(log[3]));
    health->set_available_spare_threshold(static_cast<uint8_t>(log[4]));
    health->set_percentage_used(static_cast<uint8_t>(log[5]));
    health->set_data_units_read(little<uint64_t>(log, 32));
    health->set_data_units_written(little<uint64_t>(log, 48));
    health->set_host_read_commands(little<uint64_t>(log, 64));
    health->set_host_write_commands(little<uint64_t>(log, 80));
    health->set_controller_busy_time(little<uint64_t>(log, 96));
    health->set_power_cycles(little<uint64_t>(log, 112));
    health->set_power_on_hours(little<uint64_t>(log, 128));
    health->set_unsafe_shutdowns(little<uint64_t>(log, 144));
    health->set_media_errors(little<uint64_t>(log, 160));
    health->set_error_log_entries(little<uint64_t>(log, 176));
    health->set_warning_temperature_time(little<uint32_t>(log, 192));
    health->set_critical_temperature_time(little<uint32_t>(log, 196));
    for (int i = 0; i < 8; ++i)
        health->add_temperature_sensor(little<uint16_t>(log, 200 + 2 * i));
    return true;
}

} // namespace base
