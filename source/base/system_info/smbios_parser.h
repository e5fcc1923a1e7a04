#ifndef BASE_SYSTEM_INFO_SMBIOS_PARSER_H
#define BASE_SYSTEM_INFO_SMBIOS_PARSER_H

#include <QByteArray>

#include <cstdint>
#include <string>

namespace base {

// Walks an SMBIOS dump (an 8-byte header: reserved, major and minor version, reserved, 32-bit
// little-endian table length; then the structure table) structure by structure. Every length is
// trusted only as far as the bytes present; the walk ends at the End-of-Table structure or at the
// first structure that would run past the table.
class SmbiosTableEnumerator
{
public:
    explicit SmbiosTableEnumerator(const QByteArray& dump);

    bool isAtEnd() const { return current_ >= end_; }
    void advance();

    // The current structure: its type, formatted length and bytes (formatted area and strings).
    const uint8_t* table() const { return reinterpret_cast<const uint8_t*>(data_.constData()) + current_; }
    uint8_t majorVersion() const { return major_; }
    uint8_t minorVersion() const { return minor_; }
    uint32_t length() const { return static_cast<uint32_t>(end_ - start_); }

    static constexpr qsizetype kHeaderSize = 8;

private:
    void validate();

    QByteArray data_;
    uint8_t major_ = 0;
    uint8_t minor_ = 0;
    qsizetype start_ = 0;
    qsizetype end_ = 0;
    qsizetype current_ = 0;
    qsizetype next_ = 0;
};

// One structure of a valid walk; reads never go past its formatted length.
class SmbiosTable
{
public:
    explicit SmbiosTable(const uint8_t* table) : table_(table) {}

    uint8_t type() const { return table_[0]; }
    uint8_t length() const { return table_[1]; }
    uint16_t handle() const { return word(2); }

    // 0 for a field at or past the formatted length.
    uint8_t byte(int offset) const { return offset < length() ? table_[offset] : 0; }
    uint16_t word(int offset) const;
    uint32_t dword(int offset) const;
    uint64_t qword(int offset) const;
    // The string whose index byte lies at |offset|, trimmed, as UTF-8.
    std::string string(int offset) const;
    std::string stringAt(uint8_t index) const;

private:
    const uint8_t* table_;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_SMBIOS_PARSER_H
