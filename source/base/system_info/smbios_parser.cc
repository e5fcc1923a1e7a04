#include "base/system_info/smbios_parser.h"

#include <QString>

#include <cstring>

namespace base {

SmbiosTableEnumerator::SmbiosTableEnumerator(const QByteArray& dump)
{
    if (dump.size() < kHeaderSize)
        return;
    data_ = dump;
    major_ = static_cast<uint8_t>(dump[1]);
    minor_ = static_cast<uint8_t>(dump[2]);
    uint32_t length = 0;
    std::memcpy(&length, dump.constData() + 4, sizeof(length));
    const qsizetype present = dump.size() - kHeaderSize;
    start_ = current_ = kHeaderSize;
    end_ = start_ + std::min<qsizetype>(length, present);
    validate();
}

void SmbiosTableEnumerator::advance()
{
    if (isAtEnd())
        return;
    current_ = next_;
    validate();
}

void SmbiosTableEnumerator::validate()
{
    if (isAtEnd())
        return;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(data_.constData());
    const qsizetype remaining = end_ - current_;
    if (remaining < 4)
    {
        current_ = end_;
        return;
    }
    const uint8_t type = bytes[current_];
    const uint8_t length = bytes[current_ + 1];
    if (length <= 3 || length > remaining || type == 127)
    {
        current_ = end_;
        return;
    }
    for (qsizetype p = current_ + length; p + 1 < end_; ++p)
    {
        if (bytes[p] == 0 && bytes[p + 1] == 0)
        {
            next_ = p + 2;
            return;
        }
    }
    current_ = end_;
}

uint16_t SmbiosTable::word(int offset) const
{
    if (offset + 2 > length())
        return 0;
    uint16_t value = 0;
    std::memcpy(&value, table_ + offset, sizeof(value));
    return value;
}

uint32_t SmbiosTable::dword(int offset) const
{
    if (offset + 4 > length())
        return 0;
    uint32_t value = 0;
    std::memcpy(&value, table_ + offset, sizeof(value));
    return value;
}

uint64_t SmbiosTable::qword(int offset) const
{
    if (offset + 8 > length())
        return 0;
    uint64_t value = 0;
    std::memcpy(&value, table_ + offset, sizeof(value));
    return value;
}

std::string SmbiosTable::string(int offset) const
{
    return stringAt(byte(offset));
}

std::string SmbiosTable::stringAt(uint8_t index) const
{
    if (index == 0)
        return std::string();
    // The walk found the double NUL behind the strings, so this stays inside the table.
    const char* text = reinterpret_cast<const char*>(table_) + length();
    while (index > 1 && *text)
    {
        text += std::strlen(text) + 1;
        --index;
    }
    return QString::fromLatin1(text).trimmed().toStdString();
}

} // namespace base
