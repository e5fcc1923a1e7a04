#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"

#include <gtest/gtest.h>

#include "base/crypto/aead_message.h"
#include "base/crypto/crypto_test_support.h"
#include "base/crypto/secure_byte_array.h"

namespace base {
namespace {

const QByteArray kKey =
    QByteArray::fromHex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
const QByteArray kIv = QByteArray::fromHex("cafebabefacedbaddecaf888");
const QByteArray kAad("udp header");

class DatagramCipherTest : public testing::Test
{
protected:
    QByteArray seal(quint64 sequence_number, const QByteArray& plaintext)
    {
        QByteArray sealed(DatagramEncryptor::encryptedDataSize(plaintext.size()), '\0');
        EXPECT_TRUE(encryptor_->encrypt(sequence_number, plaintext.constData(), plaintext.size(),
                                        kAad.constData(), kAad.size(), sealed.data()));
        return sealed;
    }

    // The plaintext, or a null array when the datagram does not open.
    QByteArray open(quint64 sequence_number, const QByteArray& sealed, const QByteArray& aad = kAad)
    {
        QByteArray opened(std::max<qint64>(0, DatagramDecryptor::decryptedDataSize(sealed.size())), '\0');
        if (!decryptor_->decrypt(sequence_number, sealed.constData(), sealed.size(), aad.constData(),
                                 aad.size(), opened.data()))
            return QByteArray();
        return opened.isNull() ? QByteArray("") : opened;
    }

    std::unique_ptr<DatagramEncryptor> encryptor_ =
        DatagramEncryptor::createForAes256Gcm(SecureByteArray(kKey), kIv);
    std::unique_ptr<DatagramDecryptor> decryptor_ =
        DatagramDecryptor::createForAes256Gcm(SecureByteArray(kKey), kIv);
};

TEST_F(DatagramCipherTest, SealsUnderTheNonceOfItsSequenceNumber)
{
    ASSERT_TRUE(encryptor_ && decryptor_);
    for (quint64 sequence_number : { 0ull, 1ull, 0x0102030405060708ull, ~0ull })
    {
        uint8_t nonce[kAeadIvSize];
        buildSequenceNonce(reinterpret_cast<const uint8_t*>(kIv.constData()), sequence_number, nonce);
        const QByteArray expected = crypto_test::referenceSeal(
            CipherType::AES256_GCM, kKey, QByteArray(reinterpret_cast<const char*>(nonce), kAeadIvSize),
            QByteArray("payload"), kAad);
        EXPECT_EQ(seal(sequence_number, "payload").toHex(), expected.toHex()) << sequence_number;
    }

    // Sequence number 0 uses the IV itself: NIST GCM test case 16.
    const QByteArray plaintext = QByteArray::fromHex(
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e"
        "2449a6b525b16aedf5aa0de657ba637b39");
    const QByteArray aad = QByteArray::fromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    QByteArray sealed(plaintext.size() + 16, '\0');
    ASSERT_TRUE(encryptor_->encrypt(0, plaintext.constData(), plaintext.size(), aad.constData(), aad.size(),
                                    sealed.data()));
    EXPECT_EQ(sealed.left(16).toHex(), QByteArray("76fc6ece0f4e1768cddf8853bb2d551b"));
}

TEST_F(DatagramCipherTest, OpensInAnyOrderAndMoreThanOnce)
{
    const QByteArray five = seal(5, "five");
    const QByteArray six = seal(6, "six");
    const QByteArray seven = seal(7, "seven");

    EXPECT_EQ(open(7, seven), "seven");
    EXPECT_EQ(open(5, five), "five");
    EXPECT_EQ(open(6, six), "six");
    // Replays are refused by the transport's window, not here.
    EXPECT_EQ(open(6, six), "six");
}

TEST_F(DatagramCipherTest, WrongOrReusedCounterFails)
{
    const QByteArray five = seal(5, "five");
    const QByteArray six = seal(6, "six");

    struct Case
    {
        const char* what;
        quint64 sequence_number;
        QByteArray sealed;
        QByteArray aad;
    };
    const Case cases[] = {
        { "next number", 6, five, kAad },
        { "high bits", 5 | (1ull << 63), five, kAad },
        { "counter of another datagram", 5, six, kAad },
        { "other header", 5, five, QByteArray("udp headeR") },
    };
    for (const Case& c : cases)
    {
        // Anyone who reaches the port can send these: the receiver counts them, nothing logs each.
        const std::string log =
            crypto_test::errorLogOf([&] { EXPECT_TRUE(open(c.sequence_number, c.sealed, c.aad).isNull()); });
        EXPECT_EQ(log, "") << c.what;
    }

    // A failure leaves the decryptor usable.
    EXPECT_EQ(open(5, five), "five");
}

TEST_F(DatagramCipherTest, EmptyAndShortDatagrams)
{
    const QByteArray empty = seal(9, QByteArray());
    EXPECT_EQ(empty.size(), 16);
    EXPECT_EQ(open(9, empty), "");

    QByteArray out(1, '\0');
    const std::string log = crypto_test::errorLogOf(
        [&] { EXPECT_FALSE(decryptor_->decrypt(9, empty.constData(), 15, nullptr, 0, out.data())); });
    EXPECT_NE(log.find("Ciphertext shorter than authentication tag: 15"), std::string::npos) << log;
}

TEST(DatagramCipherFactoryTest, RefusesWrongSizes)
{
    const std::pair<QByteArray, QByteArray> cases[] = { { kKey.left(16), kIv }, { kKey, kIv + kIv.left(4) } };
    for (const auto& sizes : cases)
    {
        // Named references, not a structured binding: clang 14 cannot capture bindings in lambdas.
        const QByteArray& key = sizes.first;
        const QByteArray& iv = sizes.second;
        const std::string log = crypto_test::errorLogOf([&] {
            EXPECT_FALSE(DatagramEncryptor::createForAes256Gcm(SecureByteArray(key), iv));
            EXPECT_FALSE(DatagramDecryptor::createForAes256Gcm(SecureByteArray(key), iv));
        });
        EXPECT_NE(
            log.find("Key size: " + std::to_string(key.size()) + " IV size: " + std::to_string(iv.size())),
            std::string::npos)
            << log;
    }
}

} // namespace
} // namespace base
