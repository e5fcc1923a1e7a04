#include "base/strings/serialization_ring.h"

#include <google/protobuf/message_lite.h>

namespace base {

const QByteArray& SerializationRing::serialize(const google::protobuf::MessageLite& message)
{
    QByteArray& buffer = buffers_[next_];
    next_ = (next_ + 1) % kSize;

    if (!buffer.isDetached())
        buffer = QByteArray();

    const size_t size = message.ByteSizeLong();
    buffer.resize(static_cast<qsizetype>(size));
    if (size > 0)
        message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    return buffer;
}

} // namespace base
