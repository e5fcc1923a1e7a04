#include "base/strings/string_util.h"

#include <algorithm>

namespace base {

namespace {

bool isAsciiWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string strCat(std::span<const std::string_view> pieces)
{
    size_t total = 0;
    for (std::string_view piece : pieces)
        total += piece.size();

    std::string result;
    result.reserve(total);
    for (std::string_view piece : pieces)
        result.append(piece);
    return result;
}

std::string strCat(std::initializer_list<std::string_view> pieces)
{
    return strCat(std::span<const std::string_view>(pieces.begin(), pieces.size()));
}

std::string strJoin(std::span<const std::string> parts, std::string_view separator)
{
    if (parts.empty())
        return std::string();

    size_t total = separator.size() * (parts.size() - 1);
    for (const std::string& part : parts)
        total += part.size();

    std::string result;
    result.reserve(total);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (i != 0)
            result.append(separator);
        result.append(parts[i]);
    }
    return result;
}

std::string_view strTrimmed(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size() && isAsciiWhitespace(text[begin]))
        ++begin;
    size_t end = text.size();
    while (end > begin && isAsciiWhitespace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string strFromLatin1(std::string_view latin1)
{
    size_t length = 0;
    for (char c : latin1)
        length += (static_cast<unsigned char>(c) < 0x80) ? 1 : 2;

    std::string result;
    result.reserve(length);
    for (char c : latin1)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
        {
            result.push_back(c);
        }
        else
        {
            result.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            result.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return result;
}

std::string strHex(uint64_t value, int width, HexCase hex_case)
{
    const char* digits = (hex_case == HexCase::UPPER) ? "0123456789ABCDEF" : "0123456789abcdef";

    char buffer[16];
    int count = 0;
    do
    {
        buffer[count++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0);

    std::string result;
    if (width > count)
        result.assign(static_cast<size_t>(width - count), '0');
    while (count > 0)
        result.push_back(buffer[--count]);
    return result;
}

bool comparesEqual(const QString& string, const char16_t* other)
{
    const std::u16string_view view = other ? std::u16string_view(other) : std::u16string_view();
    if (static_cast<size_t>(string.size()) != view.size())
        return false;
    return std::equal(view.begin(), view.end(), string.utf16());
}

bool comparesEqual(const QString& string, const char* utf8)
{
    return string == QString::fromUtf8(utf8 ? utf8 : "");
}

} // namespace base
