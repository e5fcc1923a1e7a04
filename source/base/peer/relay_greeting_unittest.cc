#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/crypto/crypto_test_support.h"
#include "base/peer/relay_greeting.h"
#include "base/peer/relay_test_support.h"
#include "proto/relay_peer.pb.h"

namespace base {
namespace {

const LogContext kLogContext = LogContext::forClass<RelayGreeting>("RelayGreeting");
const std::string kSecret = "token issued by the router";

proto::relay::PeerToRelay parseGreeting(const QByteArray& bytes)
{
    proto::relay::PeerToRelay greeting;
    EXPECT_TRUE(greeting.ParseFromArray(bytes.constData(), bytes.size()));
    return greeting;
}

class RelayGreetingCipherTest : public testing::TestWithParam<proto::router::RelayKey_Encryption>
{
};

TEST_P(RelayGreetingCipherTest, RelayOpensTheSecretWithItsPrivateKey)
{
    const RelayKeyMaterial relay = makeRelayKey(GetParam(), 11);

    const proto::relay::PeerToRelay greeting =
        parseGreeting(RelayGreeting::create(relay.key, kSecret, kLogContext));
    EXPECT_EQ(greeting.key_id(), 11u);
    EXPECT_EQ(greeting.encryption(), GetParam());
    EXPECT_EQ(greeting.public_key().size(), 32u);
    EXPECT_EQ(greeting.secret().size(), kSecret.size() + 16);

    const std::optional<QByteArray> secret = openGreetingSecret(relay, greeting);
    ASSERT_TRUE(secret.has_value());
    EXPECT_EQ(secret->toStdString(), kSecret);

    // Another relay key cannot open it.
    RelayKeyMaterial other = makeRelayKey(GetParam());
    other.key.set_iv(relay.key.iv());
    EXPECT_FALSE(openGreetingSecret(other, greeting).has_value());
}

TEST_P(RelayGreetingCipherTest, EveryGreetingHasAKeyPairOfItsOwn)
{
    const RelayKeyMaterial relay = makeRelayKey(GetParam());
    const proto::relay::PeerToRelay first =
        parseGreeting(RelayGreeting::create(relay.key, kSecret, kLogContext));
    const proto::relay::PeerToRelay second =
        parseGreeting(RelayGreeting::create(relay.key, kSecret, kLogContext));
    EXPECT_NE(first.public_key(), second.public_key());
    EXPECT_NE(first.secret(), second.secret());
}

INSTANTIATE_TEST_SUITE_P(Ciphers, RelayGreetingCipherTest,
                         testing::Values(proto::router::RelayKey::ENCRYPTION_AES256_GCM,
                                         proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305));

TEST(RelayGreetingTest, KeyIdZeroIsLeftOutAndEncryptionAlwaysWritten)
{
    const RelayKeyMaterial relay = makeRelayKey(proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305, 0);
    const QByteArray bytes = RelayGreeting::create(relay.key, kSecret, kLogContext);
    ASSERT_FALSE(bytes.isEmpty());

    // Field 2 (public key, length-delimited) comes first; field 4 (encryption, varint 1) last.
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), (2 << 3) | 2);
    EXPECT_EQ(bytes.right(2), QByteArray::fromHex("2001"));
}

TEST(RelayGreetingTest, UnusableKeysGiveNoGreeting)
{
    struct Case
    {
        const char* name;
        void (*spoil)(proto::router::RelayKey* key, std::string* secret);
        const char* log_line;
    } const cases[] = {
        { "no key at all", [](proto::router::RelayKey* key, std::string*) { key->Clear(); },
          "Unsupported key type: TYPE_UNKNOWN" },
        { "cipher unknown",
          [](proto::router::RelayKey* key, std::string*) {
              key->set_encryption(proto::router::RelayKey::ENCRYPTION_UNKNOWN);
          },
          "Unsupported encryption type: ENCRYPTION_UNKNOWN" },
        { "no public key", [](proto::router::RelayKey* key, std::string*) { key->clear_public_key(); },
          "Empty public key" },
        { "no iv", [](proto::router::RelayKey* key, std::string*) { key->clear_iv(); }, "Empty IV" },
        { "no secret", [](proto::router::RelayKey*, std::string* secret) { secret->clear(); },
          "Empty secret" },
        { "short public key",
          [](proto::router::RelayKey* key, std::string*) { key->set_public_key(std::string(31, 'k')); },
          "Failed to create session key" },
        { "low-order public key",
          [](proto::router::RelayKey* key, std::string*) { key->set_public_key(std::string(32, '\0')); },
          "Failed to create session key" },
        { "iv of 8 bytes",
          [](proto::router::RelayKey* key, std::string*) { key->set_iv(std::string(8, 'i')); },
          "Failed to create encryptor" },
    };

    for (const Case& c : cases)
    {
        RelayKeyMaterial relay = makeRelayKey(proto::router::RelayKey::ENCRYPTION_AES256_GCM);
        std::string secret = kSecret;
        c.spoil(&relay.key, &secret);

        QByteArray bytes;
        const std::string log =
            crypto_test::errorLogOf([&] { bytes = RelayGreeting::create(relay.key, secret, kLogContext); });
        EXPECT_TRUE(bytes.isEmpty()) << c.name;
        EXPECT_THAT(log, testing::HasSubstr(c.log_line)) << c.name;
        EXPECT_THAT(log, testing::HasSubstr("[RelayGreeting#")) << c.name;
    }
}

} // namespace
} // namespace base
