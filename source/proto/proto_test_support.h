#ifndef PROTO_PROTO_TEST_SUPPORT_H
#define PROTO_PROTO_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDebug>
#include <QMetaType>
#include <QString>

#include <google/protobuf/message_lite.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "proto/meta_types.h"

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

// The names among |names| that Qt's metatype system does not know after the start-up registration.
inline std::vector<std::string> unregisteredTypes(std::initializer_list<const char*> names)
{
    proto::registerMetaTypes();
    std::vector<std::string> missing;
    for (const char* name : names)
    {
        if (!QMetaType::fromName(name).isValid())
            missing.emplace_back(name);
    }
    return missing;
}

// Octets as lower-case hexadecimal pairs separated by blanks, for readable mismatches.
inline std::string hexOf(const std::string& data)
{
    return QByteArray::fromStdString(data).toHex(' ').toStdString();
}

// A message built by |build| and the bytes it must encode to, written by hand from the field numbers
// and wire types, so a wrong number or type in a schema file shows up as a different encoding.
// Every package instantiates WireFormatTest with its own cases.
struct WireCase
{
    const char* name;
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> build;
    const char* hex;
};

template <typename Message, typename Fill> WireCase wire(const char* name, Fill fill, const char* hex)
{
    return { name,
             [fill] {
                 auto message = std::make_unique<Message>();
                 fill(*message);
                 return std::unique_ptr<google::protobuf::MessageLite>(std::move(message));
             },
             hex };
}

// gtest names a failing case by this instead of dumping the struct's bytes.
inline void PrintTo(const WireCase& c, std::ostream* os)
{
    *os << c.name;
}

class WireFormatTest : public testing::TestWithParam<WireCase>
{
};

// Bytes that a message of the given type must refuse to parse. Every package instantiates
// MalformedInputTest with its own cases.
struct MalformedCase
{
    const char* name;
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> make;
    const char* hex;
};

template <typename Message> MalformedCase malformed(const char* name, const char* hex)
{
    return { name, [] { return std::unique_ptr<google::protobuf::MessageLite>(std::make_unique<Message>()); },
             hex };
}

inline void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class MalformedInputTest : public testing::TestWithParam<MalformedCase>
{
};

template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// One printed message and the text it must print as.
struct PrintCase
{
    const char* name;
    std::string printed;
    const char* expected;
};

inline void expectPrints(std::initializer_list<PrintCase> cases)
{
    for (const PrintCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.printed, c.expected);
    }
}

} // namespace proto::test

#endif // PROTO_PROTO_TEST_SUPPORT_H
