#include "proto/message_printer.h"

#include <QByteArray>
#include <QString>

namespace proto {

namespace {

constexpr char kSecretMask[] = "********";

} // namespace

MessagePrinter::MessagePrinter(QDebug stream, const char* type_name) : stream_(std::move(stream))
{
    stream_ << QByteArray(type_name).append('(').constData();
}

MessagePrinter& MessagePrinter::text(const char* name, const std::string& value)
{
    writeLabel(name);
    writeText(value);
    return *this;
}

MessagePrinter& MessagePrinter::hex(const char* name, const std::string& value)
{
    writeLabel(name);
    writeHex(value);
    return *this;
}

MessagePrinter& MessagePrinter::secret(const char* name)
{
    writeLabel(name);
    stream_ << kSecretMask;
    return *this;
}

MessagePrinter& MessagePrinter::size(const char* name, const std::string& value)
{
    writeLabel(name);
    stream_
        << QByteArray("<").append(QByteArray::number(qulonglong(value.size()))).append(" bytes>").constData();
    return *this;
}

QDebug MessagePrinter::done()
{
    stream_ << ")";
    return stream_;
}

void MessagePrinter::writeLabel(const char* name)
{
    stream_ << QByteArray(name).append(':').constData();
}

void MessagePrinter::writeIndexedLabel(const char* name, int index)
{
    stream_ << QByteArray(name).append('#').append(QByteArray::number(index)).append(':').constData();
}

void MessagePrinter::writeItemLabel(const char* name, int index)
{
    stream_ << QByteArray(name).append('#').constData() << index << ":";
}

void MessagePrinter::writeText(const std::string& value)
{
    stream_ << QString::fromStdString(value);
}

void MessagePrinter::writeHex(const std::string& value)
{
    const QByteArray bytes = QByteArray::fromRawData(value.data(), static_cast<qsizetype>(value.size()));
    stream_ << QString::fromLatin1(bytes.toHex());
}

QDebug printEnum(QDebug stream, const std::string& value_name, const char* type_name)
{
    if (value_name.empty())
        stream << QByteArray(type_name).append("(UNKNOWN)").constData();
    else
        stream << value_name.c_str();
    return stream;
}

} // namespace proto
