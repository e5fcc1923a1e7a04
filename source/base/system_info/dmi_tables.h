#ifndef BASE_SYSTEM_INFO_DMI_TABLES_H
#define BASE_SYSTEM_INFO_DMI_TABLES_H

#include <QByteArray>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The DMI category: the machine's SMBIOS structures, decoded into display values.
class DmiTables
{
public:
    static void fill(const SystemFiles& files, proto::system_info::Dmi* dmi);

    // The SMBIOS dump: an 8-byte header with the version from the entry point and the table
    // length, then the table; empty when there is no table.
    static QByteArray smbiosDump(const SystemFiles& files);
    static void fillFromDump(const QByteArray& dump, proto::system_info::Dmi* dmi);

private:
    DmiTables() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_DMI_TABLES_H
