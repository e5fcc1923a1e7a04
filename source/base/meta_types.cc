#include "base/meta_types.h"

#include <QMetaType>

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/net/tcp_channel.h"
#include "base/peer/authenticator.h"
#include "proto/key_exchange.h"

namespace base {

void registerMetaTypes()
{
    qRegisterMetaType<TcpChannel::ErrorCode>("base::TcpChannel::ErrorCode");
    qRegisterMetaType<Authenticator::ErrorCode>("base::Authenticator::ErrorCode");
    // The meta-type copy is the deep copy of the class, so each thread wipes its own copy.
    qRegisterMetaType<SecureByteArray>("SecureByteArray");
    qRegisterMetaType<SecureString>("SecureString");
    proto::key_exchange::registerMetaTypes();
}

} // namespace base
