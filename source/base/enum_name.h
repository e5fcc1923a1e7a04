#ifndef BASE_ENUM_NAME_H
#define BASE_ENUM_NAME_H

#include <QMetaEnum>

namespace base {

// The bare enumerator name of a value of an enumeration declared with Q_ENUM, for log lines;
// "UNKNOWN" for a value the enumeration does not name.
template <typename E> const char* enumName(E value)
{
    const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return name ? name : "UNKNOWN";
}

} // namespace base

#endif // BASE_ENUM_NAME_H
