#include "base/serialization.h"

#include <google/protobuf/message_lite.h>

namespace base
{

QByteArray serialize(const google::protobuf::MessageLite& message)
{
    const size_t size = message.ByteSizeLong();
    if (!size)
        return QByteArray();

    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    return buffer;
}

} // namespace base
