#include "base/meta_types.h"

#include <QMetaType>

#include "base/application/core_application.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/desktop/mouse_cursor.h"
#include "base/net/tcp_channel.h"
#include "base/peer/authenticator.h"
#include "base/update/update_info.h"
#include "proto/meta_types.h"

namespace base {

void registerMetaTypes()
{
    qRegisterMetaType<TcpChannel::ErrorCode>("base::TcpChannel::ErrorCode");
    qRegisterMetaType<Authenticator::ErrorCode>("base::Authenticator::ErrorCode");
    // The meta-type copy is the deep copy of the class, so each thread wipes its own copy.
    qRegisterMetaType<SecureByteArray>("SecureByteArray");
    qRegisterMetaType<SecureString>("SecureString");
    qRegisterMetaType<CoreApplication::PowerEvent>();
    // Cursors travel between the capture and encoding threads through queued signals.
    qRegisterMetaType<MouseCursor>("MouseCursor");
    qRegisterMetaType<std::shared_ptr<MouseCursor>>("std::shared_ptr<MouseCursor>");
    // Update checks report from their own thread.
    qRegisterMetaType<UpdateInfo>("UpdateInfo");
    proto::registerMetaTypes();
}

} // namespace base
