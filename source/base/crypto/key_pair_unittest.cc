#include "base/crypto/key_pair.h"

#include <gtest/gtest.h>

#include "base/crypto/crypto_test_support.h"
#include "base/crypto/secure_byte_array.h"

namespace base {
namespace {

// RFC 7748, section 6.1.
const QByteArray kAlicePrivate =
    QByteArray::fromHex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
const QByteArray kAlicePublic =
    QByteArray::fromHex("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
const QByteArray kBobPrivate =
    QByteArray::fromHex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
const QByteArray kBobPublic =
    QByteArray::fromHex("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
const QByteArray kSharedSecret =
    QByteArray::fromHex("4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");

TEST(KeyPairTest, Rfc7748Vector)
{
    const KeyPair alice = KeyPair::fromPrivateKey(SecureByteArray(kAlicePrivate));
    const KeyPair bob = KeyPair::fromPrivateKey(SecureByteArray(kBobPrivate));
    ASSERT_TRUE(alice.isValid());
    ASSERT_TRUE(bob.isValid());

    EXPECT_EQ(alice.publicKey().toHex(), kAlicePublic.toHex());
    EXPECT_EQ(bob.publicKey().toHex(), kBobPublic.toHex());
    EXPECT_EQ(alice.sessionKey(kBobPublic).value().toHex(), kSharedSecret.toHex());
    EXPECT_EQ(bob.sessionKey(kAlicePublic).value().toHex(), kSharedSecret.toHex());
}

TEST(KeyPairTest, FreshPairsAgree)
{
    const KeyPair first = KeyPair::create(KeyPair::Type::X25519);
    const KeyPair second = KeyPair::create(KeyPair::Type::X25519);
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());
    EXPECT_NE(first.publicKey(), second.publicKey());

    const SecureByteArray key = first.sessionKey(second.publicKey());
    EXPECT_EQ(key.size(), 32);
    EXPECT_TRUE(key == second.sessionKey(first.publicKey()));
}

TEST(KeyPairTest, MoveHandsTheKeyOn)
{
    KeyPair source = KeyPair::fromPrivateKey(SecureByteArray(kAlicePrivate));
    KeyPair target(std::move(source));
    EXPECT_FALSE(source.isValid());
    EXPECT_EQ(target.publicKey(), kAlicePublic);

    KeyPair other = KeyPair::create(KeyPair::Type::X25519);
    other = std::move(target);
    EXPECT_FALSE(target.isValid());
    EXPECT_EQ(other.publicKey(), kAlicePublic);

    KeyPair& alias = other;
    other = std::move(alias);
    EXPECT_EQ(other.publicKey(), kAlicePublic);
}

TEST(KeyPairTest, UnusablePrivateKeys)
{
    std::string log =
        crypto_test::errorLogOf([] { EXPECT_FALSE(KeyPair::fromPrivateKey(SecureByteArray()).isValid()); });
    EXPECT_NE(log.find("Empty private key"), std::string::npos) << log;

    log = crypto_test::errorLogOf(
        [] { EXPECT_FALSE(KeyPair::fromPrivateKey(SecureByteArray(kAlicePrivate.left(31))).isValid()); });
    EXPECT_EQ(log, "");

    const KeyPair invalid;
    log = crypto_test::errorLogOf([&] {
        EXPECT_TRUE(invalid.publicKey().isEmpty());
        EXPECT_TRUE(invalid.sessionKey(kBobPublic).isEmpty());
    });
    EXPECT_NE(log.find("Invalid key pair"), std::string::npos) << log;
}

struct PeerKeyCase
{
    QByteArray peer_key;
    const char* log;
};

TEST(KeyPairTest, UnusablePeerKeysGiveNoSecret)
{
    const PeerKeyCase cases[] = {
        { QByteArray(), "Empty peer public key" },
        { kBobPublic.left(31), "EVP_PKEY_new_raw_public_key failed" },
        // Low-order points: the shared secret would be all zero.
        { QByteArray(32, '\0'), "" },
        { QByteArray::fromHex("0100000000000000000000000000000000000000000000000000000000000000"), "" },
    };

    const KeyPair alice = KeyPair::fromPrivateKey(SecureByteArray(kAlicePrivate));
    for (const PeerKeyCase& c : cases)
    {
        SecureByteArray secret;
        const std::string log = crypto_test::errorLogOf([&] { secret = alice.sessionKey(c.peer_key); });
        EXPECT_TRUE(secret.isEmpty()) << c.peer_key.toHex().constData();
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_NE(log, "") << "no error line for " << c.peer_key.toHex().constData();
    }
}

} // namespace
} // namespace base
