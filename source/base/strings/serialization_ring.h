#ifndef BASE_STRINGS_SERIALIZATION_RING_H
#define BASE_STRINGS_SERIALIZATION_RING_H

#include <QByteArray>

#include <array>
#include <cstddef>

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace base {

// Serializes messages into a ring of eight reusable byte arrays taken in turn, so that a steady
// stream of messages costs no allocation once the buffers have grown. A buffer still shared with
// a queued use is replaced by a fresh one, so that what is queued stays as it was.
class SerializationRing
{
public:
    static constexpr size_t kSize = 8;

    // The next buffer, holding exactly the serialized bytes of |message| (empty for an empty one).
    const QByteArray& serialize(const google::protobuf::MessageLite& message);

private:
    std::array<QByteArray, kSize> buffers_;
    size_t next_ = 0;
};

} // namespace base

#endif // BASE_STRINGS_SERIALIZATION_RING_H
