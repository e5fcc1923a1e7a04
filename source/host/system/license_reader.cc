#include "host/system/license_reader.h"

#include <QFile>

#include <cstring>

#include "base/logging/logging.h"

namespace host {

namespace {

constexpr char kMsdmTablePath[] = "/sys/firmware/acpi/tables/MSDM";
constexpr int kKeyOffset = 56;
constexpr int kKeyLength = 29;

uint32_t dword(const QByteArray& table, int offset)
{
    uint32_t value = 0;
    std::memcpy(&value, table.constData() + offset, sizeof(value));
    return value;
}

QByteArray msdmTable(const base::SystemFiles& files)
{
    QFile file(files.path(kMsdmTablePath));
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(INFO) << "Unable to open" << kMsdmTablePath << file.errorString();
        return QByteArray();
    }
    // An ACPI table is small; its own length field is not trusted.
    return file.read(64 * 1024);
}

void addOemProduct(const base::SystemFiles& files, proto::system_info::Licenses* licenses)
{
    const QByteArray table = msdmTable(files);
    if (table.size() < kKeyOffset + kKeyLength)
    {
        LOG(INFO) << "No MSDM table in firmware:" << table.size();
        return;
    }
    const uint32_t data_type = dword(table, 44);
    const uint32_t data_length = dword(table, 52);
    if (data_type != 1 || data_length != kKeyLength)
    {
        LOG(ERROR) << "Unexpected MSDM table contents:" << data_type << data_length;
        return;
    }
    const QByteArray key = table.mid(kKeyOffset, kKeyLength);
    for (char c : key)
    {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
        {
            LOG(ERROR) << "Invalid characters in OEM product key";
            return;
        }
    }
    proto::system_info::Licenses_License* license = licenses->add_license();
    license->set_product_name("Windows (OEM)");
    proto::system_info::Licenses_License_Field* field = license->add_field();
    field->set_type(proto::system_info::Licenses_License_Field::TYPE_PRODUCT_KEY);
    field->set_value(key.toStdString());
}

} // namespace

// static
void LicenseReader::readLicensesInformation(const base::SystemFiles& files,
                                            proto::system_info::Licenses* licenses)
{
    addOemProduct(files, licenses);
}

} // namespace host
