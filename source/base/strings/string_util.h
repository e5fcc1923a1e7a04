#ifndef BASE_STRINGS_STRING_UTIL_H
#define BASE_STRINGS_STRING_UTIL_H

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace base {

enum class HexCase
{
    UPPER = 0,
    LOWER = 1
};

std::string strCat(std::span<const std::string_view> pieces);
std::string strCat(std::initializer_list<std::string_view> pieces);
std::string strJoin(std::span<const std::string> parts, std::string_view separator);
std::string_view strTrimmed(std::string_view text);
std::string strFromLatin1(std::string_view latin1);
std::string strHex(uint64_t value, int width, HexCase hex_case);

bool comparesEqual(const QString& string, const char16_t* other);
bool comparesEqual(const QString& string, const char* utf8);

} // namespace base

#endif // BASE_STRINGS_STRING_UTIL_H
