#ifndef BASE_SERIALIZATION_H
#define BASE_SERIALIZATION_H

#include <QByteArray>

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace base
{

// Exactly the serialized bytes of |message|; empty for a message whose fields are all defaults.
QByteArray serialize(const google::protobuf::MessageLite& message);

} // namespace base

#endif // BASE_SERIALIZATION_H
