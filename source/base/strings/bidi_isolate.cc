#include "base/strings/bidi_isolate.h"

#include <algorithm>

namespace base {

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

QString isolated(char16_t opening, const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(opening) + text + QChar(kPopDirectionalIsolate);
}

} // namespace

QString leftToRight(const QString& text)
{
    return isolated(kLeftToRightIsolate, text);
}

QString cellIsolate(const QString& text, Qt::LayoutDirection interface_direction)
{
    const bool right_to_left_letters = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
    if (!right_to_left_letters)
        return leftToRight(text);
    return isolated(interface_direction == Qt::RightToLeft ? kRightToLeftIsolate : kFirstStrongIsolate, text);
}

} // namespace base
