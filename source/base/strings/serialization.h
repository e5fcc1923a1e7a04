#ifndef BASE_STRINGS_SERIALIZATION_H
#define BASE_STRINGS_SERIALIZATION_H

#include <QByteArray>
#include <QSize>
#include <QVersionNumber>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace proto::peer {
class Version;
} // namespace proto::peer

namespace proto::screen {
class Size;
} // namespace proto::screen

namespace base {

// Exactly the serialized bytes of |message|; empty for a message whose fields are all defaults.
QByteArray serialize(const google::protobuf::MessageLite& message);

// major.minor.patch; the revision (build number) is left out, so builds of one version compare equal.
QVersionNumber parse(const proto::peer::Version& version);

// Taken as they are: absent fields give an empty 0 by 0 size, not Qt's invalid -1 by -1.
QSize parse(const proto::screen::Size& size);

} // namespace base

#endif // BASE_STRINGS_SERIALIZATION_H
