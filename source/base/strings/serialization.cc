#include "base/strings/serialization.h"

#include <google/protobuf/message_lite.h>

#include "proto/desktop_screen.pb.h"
#include "proto/peer.pb.h"

namespace base {

QByteArray serialize(const google::protobuf::MessageLite& message)
{
    const size_t size = message.ByteSizeLong();
    if (!size)
        return QByteArray();

    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    return buffer;
}

QVersionNumber parse(const proto::peer::Version& version)
{
    return QVersionNumber(static_cast<int>(version.major()), static_cast<int>(version.minor()),
                          static_cast<int>(version.patch()));
}

QSize parse(const proto::screen::Size& size)
{
    return QSize(size.width(), size.height());
}

} // namespace base
