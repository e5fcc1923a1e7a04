#ifndef PROTO_MESSAGE_PRINTER_H
#define PROTO_MESSAGE_PRINTER_H

#include <QDebug>

#include <string>
#include <utility>

namespace proto {

// Writes one message in the common debug form: its type name with "(", each field as a label
// ("name:") followed by its value, then ")". Every label and value is a stream item of its own, so
// the stream's spacing applies between them.
class MessagePrinter
{
public:
    MessagePrinter(QDebug stream, const char* type_name);

    // Integers, bools and enums: whatever has a stream operator of its own.
    template <typename T> MessagePrinter& field(const char* name, const T& value)
    {
        writeLabel(name);
        stream_ << value;
        return *this;
    }

    // A string field, written as a quoted text.
    MessagePrinter& text(const char* name, const std::string& value);

    // A bytes field, written as a quoted text of lower-case hexadecimal digits.
    MessagePrinter& hex(const char* name, const std::string& value);

    // A credential: the label and a mask that depends neither on the value nor on its length.
    MessagePrinter& secret(const char* name);

    // Content that may carry what a user typed or copied (a password among it): only its length in
    // bytes is written, as one plain item such as "<12 bytes>".
    MessagePrinter& size(const char* name, const std::string& value);

    // A repeated string field: one "name#index:" label and quoted text per element.
    template <typename Range> MessagePrinter& texts(const char* name, const Range& values)
    {
        int index = 0;
        for (const std::string& value : values)
        {
            writeIndexedLabel(name, index++);
            writeText(value);
        }
        return *this;
    }

    // A repeated field whose label, index and ":" are stream items of their own ("name#", 0, ":"),
    // each followed by the element: a quoted text for strings, the nested rendering for messages,
    // the number otherwise.
    template <typename Range> MessagePrinter& items(const char* name, const Range& values)
    {
        int index = 0;
        for (const auto& value : values)
        {
            writeItemLabel(name, index++);
            writeValue(value);
        }
        return *this;
    }

    // A repeated bytes field, labelled as items() does, each element in hexadecimal.
    template <typename Range> MessagePrinter& hexItems(const char* name, const Range& values)
    {
        int index = 0;
        for (const std::string& value : values)
        {
            writeItemLabel(name, index++);
            writeHex(value);
        }
        return *this;
    }

    // A sub-message is printed nested in place when present and left out entirely when absent.
    template <typename Message> MessagePrinter& message(const char* name, bool present, const Message& value)
    {
        if (present)
        {
            writeLabel(name);
            stream_ << value;
        }
        return *this;
    }

    // Closes the message with ")".
    QDebug done();

private:
    void writeLabel(const char* name);
    void writeIndexedLabel(const char* name, int index);
    void writeItemLabel(const char* name, int index);
    void writeText(const std::string& value);
    void writeHex(const std::string& value);
    void writeValue(const std::string& value) { writeText(value); }
    template <typename T> void writeValue(const T& value) { stream_ << value; }

    QDebug stream_;
};

// An enum value's name, or |type_name| followed by "(UNKNOWN)" when |value_name| is empty (the
// generated name lookups return an empty name for numbers that the enum does not define).
QDebug printEnum(QDebug stream, const std::string& value_name, const char* type_name);

// A command with a name and a typed value (the oneof "value"): all five fields, the members of the
// oneof that are not set with their zero value.
template <typename Command>
QDebug printNamedCommand(QDebug stream, const char* type_name, const Command& message)
{
    return MessagePrinter(std::move(stream), type_name)
        .text("command_name", message.command_name())
        .field("signed_integer", message.signed_integer())
        .field("unsigned_integer", message.unsigned_integer())
        .field("boolean", message.boolean())
        .text("utf8_string", message.utf8_string())
        .done();
}

} // namespace proto

#endif // PROTO_MESSAGE_PRINTER_H
