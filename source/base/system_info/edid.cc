#include "base/system_info/edid.h"

#include <cstring>
#include <string_view>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kBlockSize = 128;
constexpr uint8_t kHeader[8] = { 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00 };

struct Manufacturer
{
    const char* id;
    const char* name;
};

// PNP ids with short brand names.
constexpr Manufacturer kManufacturers[] = {
    { "ACI", "Asus" },
    { "ACR", "Acer" },
    { "ADI", "ADI Systems" },
    { "AIC", "AG Neovo" },
    { "ANX", "Acer" },
    { "AOA", "AOpen" },
    { "AOC", "AOC" },
    { "APP", "Apple" },
    { "AST", "AST Research" },
    { "ASU", "Asus" },
    { "AUO", "AU Optronics" },
    { "AUS", "Asus" },
    { "BCD", "Barco" },
    { "BDS", "Barco" },
    { "BEK", "Beko" },
    { "BGB", "Barco" },
    { "BNQ", "BenQ" },
    { "BOE", "BOE" },
    { "BPS", "Barco" },
    { "CDG", "Christie Digital" },
    { "CHD", "ChangHong" },
    { "CHE", "Acer" },
    { "CHG", "ChangHong" },
    { "CHO", "ChangHong" },
    { "CMN", "Chi Mei Innolux" },
    { "CMO", "Chi Mei Optoelectronics" },
    { "CND", "MSI" },
    { "CPL", "Compal" },
    { "CPQ", "Compaq" },
    { "CRM", "Corsair" },
    { "CSW", "China Star Optoelectronics" },
    { "CTC", "CTC" },
    { "CTX", "CTX" },
    { "DEL", "Dell" },
    { "DLL", "Dell" },
    { "DNY", "Disney" },
    { "DON", "Denon" },
    { "DPC", "Delta Electronics" },
    { "DPL", "Digital Projection" },
    { "DTO", "Thomson" },
    { "DWE", "Daewoo" },
    { "ECS", "EliteGroup" },
    { "EGD", "EIZO" },
    { "EIZ", "EIZO" },
    { "ELO", "Elo Touch" },
    { "ELS", "ELSA" },
    { "ENC", "EIZO" },
    { "EPI", "Envision" },
    { "ERS", "EIZO" },
    { "ETG", "EIZO" },
    { "FCM", "Funai" },
    { "FDT", "Fujitsu" },
    { "FNI", "Funai" },
    { "FUJ", "Fujitsu" },
    { "FUS", "Fujitsu Siemens" },
    { "GBT", "Gigabyte" },
    { "GGL", "Google" },
    { "GSM", "LG" },
    { "GWY", "Gateway" },
    { "HCE", "Hitachi" },
    { "HCG", "Harman Kardon" },
    { "HEC", "Hisense" },
    { "HEI", "Hyundai" },
    { "HIT", "Hitachi" },
    { "HKC", "HKC" },
    { "HMX", "HUMAX" },
    { "HNM", "Honor" },
    { "HPC", "HP" },
    { "HPD", "HP" },
    { "HPE", "HP Enterprise" },
    { "HPN", "HP" },
    { "HPQ", "HP" },
    { "HRE", "Haier" },
    { "HSD", "HannStar" },
    { "HSL", "Hansol" },
    { "HSP", "HannStar" },
    { "HTC", "Hitachi" },
    { "HWP", "HP" },
    { "HWV", "Huawei" },
    { "IBM", "IBM" },
    { "IDT", "International Display Technology" },
    { "INL", "InnoLux" },
    { "IOD", "I-O Data" },
    { "IQT", "ImageQuest" },
    { "ITE", "ITE Tech" },
    { "IVM", "Iiyama" },
    { "IVO", "InfoVision" },
    { "JDI", "Japan Display" },
    { "JVC", "JVC" },
    { "KDS", "KDS USA" },
    { "LCD", "Toshiba Matsushita Display" },
    { "LEN", "Lenovo" },
    { "LGD", "LG Display" },
    { "LGE", "LG" },
    { "LIN", "Lenovo" },
    { "LNV", "Lenovo" },
    { "LOE", "Loewe" },
    { "LPL", "LG Philips" },
    { "MAG", "MAG InnoVision" },
    { "MAT", "Panasonic" },
    { "MAX", "Belinea" },
    { "MCE", "Metz" },
    { "MDO", "Panasonic" },
    { "MEA", "Diamond" },
    { "MED", "Medion" },
    { "MEE", "Mitsubishi" },
    { "MEI", "Panasonic" },
    { "MEL", "Mitsubishi" },
    { "MJI", "Marantz" },
    { "MSG", "MSI" },
    { "MSH", "Microsoft" },
    { "MSI", "MSI" },
    { "MTT", "Moore Threads" },
    { "MVD", "Microvitec" },
    { "MXD", "MaxData" },
    { "NAN", "Nanao" },
    { "NEC", "NEC" },
    { "NMV", "NEC-Mitsubishi" },
    { "NOK", "Nokia" },
    { "NVD", "Nvidia" },
    { "ONK", "Onkyo" },
    { "OPP", "OPPO" },
    { "OVR", "Oculus" },
    { "PBL", "Packard Bell" },
    { "PBN", "Packard Bell" },
    { "PGS", "Princeton Graphic Systems" },
    { "PHL", "Philips" },
    { "PIO", "Pioneer" },
    { "PNR", "Planar" },
    { "PRI", "Prima" },
    { "PRT", "Parade Technologies" },
    { "PTS", "MAG" },
    { "PVG", "Proview" },
    { "PXO", "Pixio" },
    { "PYX", "PYX" },
    { "QCI", "Quanta" },
    { "QDS", "Quanta Display" },
    { "RTL", "Realtek" },
    { "RZR", "Razer" },
    { "SAM", "Samsung" },
    { "SAN", "Sanyo" },
    { "SDC", "Samsung Display" },
    { "SDI", "Samtron" },
    { "SEC", "Seiko Epson" },
    { "SEM", "Samsung" },
    { "SHP", "Sharp" },
    { "SII", "Silicon Image" },
    { "SKG", "KTC" },
    { "SKW", "Skyworth" },
    { "SNI", "Siemens" },
    { "SNY", "Sony" },
    { "SON", "Sony" },
    { "SPO", "Sampo" },
    { "SPT", "Sceptre" },
    { "SSE", "Samsung" },
    { "STN", "Samsung" },
    { "SVI", "Sun Microsystems" },
    { "SYL", "Sylvania" },
    { "TAI", "Toshiba" },
    { "TAT", "Tatung" },
    { "TCL", "TCL" },
    { "TCR", "Thomson" },
    { "TCS", "Tatung" },
    { "TMA", "Tianma" },
    { "TOL", "TCL" },
    { "TOS", "Toshiba" },
    { "TPV", "TPV" },
    { "TSB", "Toshiba" },
    { "TSD", "TechniSat" },
    { "TTP", "Toshiba" },
    { "UNM", "Unisys" },
    { "VCJ", "JVC" },
    { "VES", "Vestel" },
    { "VIB", "Tatung" },
    { "VIZ", "Vizio" },
    { "VLM", "Lenovo" },
    { "VLV", "Valve" },
    { "VSC", "ViewSonic" },
    { "WAC", "Wacom" },
    { "WDE", "Westinghouse" },
    { "XMI", "Xiaomi" },
    { "YMH", "Yamaha" },
    { "ZCM", "Zenith" },
    { "ZDS", "Zenith" },
    { "ZGT", "Zenith" },
    { "ZSE", "Zenith" },
};

} // namespace

Edid::Edid(const QByteArray& data) : data_(data)
{
    if (data_.size() < kBlockSize)
    {
        LOG(ERROR) << "Invalid EDID data";
        return;
    }
    if (std::memcmp(data_.constData(), kHeader, sizeof(kHeader)) != 0)
    {
        uint64_t header = 0;
        std::memcpy(&header, data_.constData(), sizeof(header));
        LOG(ERROR) << "Invalid EDID header:" << header;
        return;
    }
    unsigned sum = 0;
    for (int i = 0; i < kBlockSize; ++i)
        sum += static_cast<uint8_t>(data_[i]);
    if (sum % 256 != 0)
    {
        LOG(ERROR) << "Invalid EDID checksum:" << sum % 256;
        return;
    }
    valid_ = true;
}

std::string Edid::getManufacturerSignature() const
{
    const int value = (byte(8) << 8) | byte(9);
    std::string signature;
    for (int shift : { 10, 5, 0 })
    {
        const int letter = (value >> shift) & 0x1F;
        if (letter < 1 || letter > 26)
            return std::string();
        signature.push_back(static_cast<char>(0x40 + letter));
    }
    return signature;
}

std::string Edid::manufacturerName() const
{
    const std::string signature = getManufacturerSignature();
    for (const Manufacturer& manufacturer : kManufacturers)
    {
        if (signature == manufacturer.id)
            return manufacturer.name;
    }
    return std::string();
}

std::string Edid::monitorId() const
{
    char product[8];
    std::snprintf(product, sizeof(product), "%04x", byte(10) | (byte(11) << 8));
    return getManufacturerSignature() + product;
}

const uint8_t* Edid::getDescriptor(int type) const
{
    for (int offset : { 54, 72, 90, 108 })
    {
        const uint8_t* descriptor = reinterpret_cast<const uint8_t*>(data_.constData()) + offset;
        int kind = descriptor[3];
        if (descriptor[0] != 0 || descriptor[1] != 0)
            kind = kDetailedTiming;
        else if (descriptor[2] != 0)
            kind = -1;
        if (kind == type)
            return descriptor;
    }
    return nullptr;
}

std::string Edid::descriptorText(int type) const
{
    const uint8_t* descriptor = getDescriptor(type);
    if (!descriptor)
        return std::string();
    std::string_view text(reinterpret_cast<const char*>(descriptor) + 5, 13);
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && std::strchr(" \t\r\v\f", text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\v\f", text.back()))
        text.remove_suffix(1);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::string Edid::monitorName() const
{
    return descriptorText(kMonitorName);
}

std::string Edid::serialNumber() const
{
    return descriptorText(kSerialNumber);
}

int Edid::weekOfManufacture() const
{
    const int week = byte(16);
    return week >= 1 && week <= 53 ? week : 0;
}

int Edid::horizontalResolution() const
{
    const uint8_t* timing = getDescriptor(kDetailedTiming);
    return timing ? (((timing[4] >> 4) << 8) | timing[2]) : 0;
}

int Edid::verticalResolution() const
{
    const uint8_t* timing = getDescriptor(kDetailedTiming);
    return timing ? (((timing[7] >> 4) << 8) | timing[5]) : 0;
}

int Edid::rangeLimit(int offset) const
{
    const uint8_t* limits = getDescriptor(kRangeLimits);
    return limits ? limits[offset] : 0;
}

double Edid::gamma() const
{
    const int code = byte(23);
    return code == 0xFF ? 0.0 : code / 100.0 + 1.0;
}

double Edid::pixelClock() const
{
    const uint8_t* timing = getDescriptor(kDetailedTiming);
    return timing ? (timing[0] | (timing[1] << 8)) / 100.0 : 0.0;
}

bool Edid::standardTimings(int index, int* width, int* height, int* frequency) const
{
    if (index < 0 || index >= standardTimingsCount())
        return false;
    const int x = byte(38 + 2 * index);
    const int y = byte(39 + 2 * index);
    if (x == 0 || (x == 1 && y == 1))
        return false;
    const int w = (x + 31) * 8;
    switch (y >> 6)
    {
        case 1: *height = w * 3 / 4; break;
        case 2: *height = w * 4 / 5; break;
        case 3: *height = w * 9 / 16; break;
        default: *height = edidRevision() > 2 ? w * 10 / 16 : w; break;
    }
    *width = w;
    *frequency = (y & 0x3F) + 60;
    return true;
}

} // namespace base
