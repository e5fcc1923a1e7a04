#include "base/crypto/aead_message.h"

#include <gtest/gtest.h>

#include "base/crypto/crypto_test_support.h"
#include "base/crypto/secure_byte_array.h"

namespace base {
namespace {

struct AeadVector
{
    CipherType type;
    const char* name;
    QByteArray key;
    QByteArray nonce;
    QByteArray aad;
    QByteArray plaintext;
    QByteArray ciphertext;
    QByteArray tag;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Test cases 13 to 16 of McGrew and Viega's GCM submission to NIST (256-bit key, 96-bit IV) and RFC 8439
// section 2.8.2.
const AeadVector& vector(int index)
{
    static const QByteArray kGcmKey = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    static const QByteArray kGcmIv = hex("cafebabefacedbaddecaf888");
    static const QByteArray kGcmPlaintext =
        hex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525"
            "b16aedf5aa0de657ba637b391aafd255");
    static const QByteArray kGcmCiphertext =
        hex("522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838"
            "c5f61e6393ba7a0abcc9f662898015ad");

    static const AeadVector kVectors[] = {
        { CipherType::AES256_GCM, "GCM 13", QByteArray(32, '\0'), QByteArray(12, '\0'), QByteArray(),
          QByteArray(), QByteArray(), hex("530f8afbc74536b9a963b4f1c4cb738b") },
        { CipherType::AES256_GCM, "GCM 14", QByteArray(32, '\0'), QByteArray(12, '\0'), QByteArray(),
          QByteArray(16, '\0'), hex("cea7403d4d606b6e074ec5d3baf39d18"),
          hex("d0d1c8a799996bf0265b98b5d48ab919") },
        { CipherType::AES256_GCM, "GCM 15", kGcmKey, kGcmIv, QByteArray(), kGcmPlaintext, kGcmCiphertext,
          hex("b094dac5d93471bdec1a502270e3cc6c") },
        { CipherType::AES256_GCM, "GCM 16", kGcmKey, kGcmIv, hex("feedfacedeadbeeffeedfacedeadbeefabaddad2"),
          kGcmPlaintext.left(60), kGcmCiphertext.left(60), hex("76fc6ece0f4e1768cddf8853bb2d551b") },
        { CipherType::CHACHA20_POLY1305, "RFC 8439 2.8.2",
          hex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"),
          hex("070000004041424344454647"), hex("50515253c0c1c2c3c4c5c6c7"),
          QByteArray("Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                     "future, sunscreen would be it."),
          hex("d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da9272"
              "8b"
              "1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b4831d7"
              "bc"
              "3ff4def08e4b7a9de576d26586cec64b6116"),
          hex("1ae10b594f09e26a7e902ecbd0600691") },
    };
    return kVectors[index];
}

constexpr int kVectorCount = 5;

TEST(AeadMessageTest, PublishedVectorsSealAndOpen)
{
    for (int i = 0; i < kVectorCount; ++i)
    {
        const AeadVector& v = vector(i);
        const SecureByteArray key(v.key);

        EVP_CIPHER_CTX_ptr encrypt = createAeadContext(v.type, CipherMode::ENCRYPT, key, v.nonce);
        EVP_CIPHER_CTX_ptr decrypt = createAeadContext(v.type, CipherMode::DECRYPT, key, v.nonce);
        ASSERT_TRUE(encrypt && decrypt) << v.name;

        const auto* nonce = reinterpret_cast<const uint8_t*>(v.nonce.constData());
        QByteArray sealed(v.plaintext.size() + kAeadTagSize, '\0');
        ASSERT_TRUE(sealAeadMessage(encrypt.get(), nonce, v.plaintext.constData(), v.plaintext.size(),
                                    v.aad.constData(), v.aad.size(), sealed.data()))
            << v.name;
        EXPECT_EQ(sealed.toHex(), (v.tag + v.ciphertext).toHex()) << v.name;

        QByteArray opened(v.plaintext.size(), '\0');
        ASSERT_TRUE(openAeadMessage(decrypt.get(), nonce, sealed.constData(), sealed.size(),
                                    v.aad.constData(), v.aad.size(), opened.data()))
            << v.name;
        EXPECT_EQ(opened, v.plaintext) << v.name;
    }
}

TEST(AeadMessageTest, CipherSetUpFailures)
{
    const SecureByteArray short_key(QByteArray(16, 'k'));
    std::string log = crypto_test::errorLogOf(
        [&] { EXPECT_FALSE(createCipher(CipherType::AES256_GCM, CipherMode::ENCRYPT, short_key, 12)); });
    EXPECT_NE(log.find("EVP_CIPHER_CTX_set_key_length failed"), std::string::npos) << log;

    log = crypto_test::errorLogOf([] {
        EXPECT_FALSE(createCipher(CipherType::CHACHA20_POLY1305, CipherMode::DECRYPT,
                                  SecureByteArray(QByteArray(16, 'k')), 12));
    });
    EXPECT_NE(log.find("EVP_CIPHER_CTX_set_key_length failed"), std::string::npos) << log;

    log = crypto_test::errorLogOf([] {
        EXPECT_FALSE(createCipher(static_cast<CipherType>(2), CipherMode::ENCRYPT,
                                  SecureByteArray(QByteArray(32, 'k')), 12));
    });
    EXPECT_NE(log.find("EVP_EncryptInit_ex failed"), std::string::npos) << log;
}

TEST(AeadMessageTest, SequenceNonce)
{
    const QByteArray iv = hex("00112233445566778899aabb");
    const auto* iv_data = reinterpret_cast<const uint8_t*>(iv.constData());

    struct NonceCase
    {
        quint64 sequence_number;
        const char* nonce;
    };
    const NonceCase cases[] = {
        { 0, "00112233445566778899aabb" },
        { 1, "00112233445566778899aaba" },
        { 0x0102030405060708ull, "00112233455765738d9fadb3" },
        { ~0ull, "00112233bbaa998877665544" },
    };

    for (const NonceCase& c : cases)
    {
        uint8_t nonce[kAeadIvSize];
        buildSequenceNonce(iv_data, c.sequence_number, nonce);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(nonce), kAeadIvSize).toHex(), QByteArray(c.nonce))
            << c.sequence_number;
    }
}

} // namespace
} // namespace base
