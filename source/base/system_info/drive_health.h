#ifndef BASE_SYSTEM_INFO_DRIVE_HEALTH_H
#define BASE_SYSTEM_INFO_DRIVE_HEALTH_H

#include <QByteArray>

#include "proto/system_info.pb.h"

namespace base {

// Parsers of the raw health data of a drive; every one reads at most the 512 bytes of its sector
// or log page and yields nothing from shorter data.
class DriveHealth
{
public:
    // ATA IDENTIFY DEVICE: the model, serial number and firmware revision (only when the model is
    // not blank), the rotation rate, the buffer size and solid-state media. False when unusable.
    static bool applyAtaIdentify(const QByteArray& identify, proto::system_info::PhysicalDrives_Drive* drive);
    // The ATA SMART attribute table with the thresholds of their own sector.
    static void addAtaSmart(const QByteArray& attributes, const QByteArray& thresholds,
                            proto::system_info::PhysicalDrives_Drive* drive);
    // The NVMe SMART / Health Information log page.
    static bool readNvmeHealth(const QByteArray& log,
                               proto::system_info::PhysicalDrives_Drive_NvmeHealth* health);

    static constexpr int kSectorSize = 512;

private:
    DriveHealth() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_DRIVE_HEALTH_H
