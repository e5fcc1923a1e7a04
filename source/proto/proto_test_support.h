#ifndef PROTO_PROTO_TEST_SUPPORT_H
#define PROTO_PROTO_TEST_SUPPORT_H

#include <QByteArray>
#include <QDebug>
#include <QMetaType>
#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

namespace proto::test {

// What a debug stream with default settings shows for |value|, in UTF-8. A stream into a string
// keeps the space that follows its last item; that one space is dropped here.
template <typename T> std::string debugString(const T& value)
{
    QString text;
    QDebug(&text) << value;
    if (text.endsWith(u' '))
        text.chop(1);
    return text.toStdString();
}

// Octets from hexadecimal text; blanks between the pairs are ignored.
inline std::string bytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex)).toStdString();
}

// The names among |names| that Qt's metatype system does not know.
inline std::vector<std::string> unregisteredTypes(std::initializer_list<const char*> names)
{
    std::vector<std::string> missing;
    for (const char* name : names)
    {
        if (!QMetaType::fromName(name).isValid())
            missing.emplace_back(name);
    }
    return missing;
}

} // namespace proto::test

#endif // PROTO_PROTO_TEST_SUPPORT_H
