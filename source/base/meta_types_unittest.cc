#include "base/meta_types.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include "base/crypto/secure_byte_array.h"
#include "base/net/tcp_channel.h"
#include "base/peer/authenticator.h"
#include "proto/key_exchange.h"

namespace base {
namespace {

TEST(MetaTypesTest, StartUpRegistersTheQueuedTypesUnderTheirNames)
{
    registerMetaTypes();
    registerMetaTypes();
    EXPECT_EQ(QMetaType::fromName("base::TcpChannel::ErrorCode"),
              QMetaType::fromType<TcpChannel::ErrorCode>());
    EXPECT_EQ(QMetaType::fromName("base::Authenticator::ErrorCode"),
              QMetaType::fromType<Authenticator::ErrorCode>());
    EXPECT_EQ(QMetaType::fromName("SecureByteArray"), QMetaType::fromType<SecureByteArray>());
    EXPECT_EQ(QMetaType::fromName("proto::key_exchange::SessionChallenge"),
              QMetaType::fromType<proto::key_exchange::SessionChallenge>());
}

} // namespace
} // namespace base
