#ifndef HOST_SYSTEM_LICENSE_READER_H
#define HOST_SYSTEM_LICENSE_READER_H

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace host {

// The product keys that the machine holds: the OEM key of the firmware's ACPI MSDM table. Keys go
// to the console only; no log line carries one.
class LicenseReader
{
public:
    static void readLicensesInformation(const base::SystemFiles& files,
                                        proto::system_info::Licenses* licenses);

private:
    LicenseReader() = delete;
};

} // namespace host

#endif // HOST_SYSTEM_LICENSE_READER_H
