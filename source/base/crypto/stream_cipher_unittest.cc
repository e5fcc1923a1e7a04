#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

#include <gtest/gtest.h>

#include "base/crypto/big_num.h"
#include "base/crypto/crypto_test_support.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"

namespace base {
namespace {

const QByteArray kKey =
    QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
const QByteArray kIv = QByteArray::fromHex("070000004041424344454647");

// The factories by cipher, so that every test runs over both.
struct StreamCipher
{
    CipherType type;
    const char* name;

    std::unique_ptr<StreamEncryptor> encryptor(const QByteArray& key, const QByteArray& iv,
                                               bool ratchet) const
    {
        return type == CipherType::AES256_GCM
                   ? StreamEncryptor::createForAes256Gcm(SecureByteArray(key), iv, ratchet)
                   : StreamEncryptor::createForChaCha20Poly1305(SecureByteArray(key), iv, ratchet);
    }

    std::unique_ptr<StreamDecryptor> decryptor(const QByteArray& key, const QByteArray& iv,
                                               bool ratchet) const
    {
        return type == CipherType::AES256_GCM
                   ? StreamDecryptor::createForAes256Gcm(SecureByteArray(key), iv, ratchet)
                   : StreamDecryptor::createForChaCha20Poly1305(SecureByteArray(key), iv, ratchet);
    }
};

void PrintTo(const StreamCipher& cipher, std::ostream* os)
{
    *os << cipher.name;
}

QByteArray seal(StreamEncryptor* encryptor, const QByteArray& plaintext, const QByteArray& aad = QByteArray())
{
    QByteArray sealed(StreamEncryptor::encryptedDataSize(plaintext.size()), '\0');
    if (!encryptor->encrypt(plaintext.constData(), plaintext.size(), aad.constData(), aad.size(),
                            sealed.data()))
        return QByteArray();
    return sealed;
}

// The plaintext, or a null array when the message does not open.
QByteArray open(StreamDecryptor* decryptor, const QByteArray& sealed, const QByteArray& aad = QByteArray())
{
    QByteArray opened(std::max<qint64>(0, StreamDecryptor::decryptedDataSize(sealed.size())), '\0');
    if (!decryptor->decrypt(sealed.constData(), sealed.size(), aad.constData(), aad.size(), opened.data()))
        return QByteArray();
    return opened.isNull() ? QByteArray("") : opened;
}

QByteArray message(int index)
{
    return QByteArray("message #") + QByteArray::number(index);
}

class StreamCipherTest : public testing::TestWithParam<StreamCipher>
{
protected:
    CipherType type() const { return GetParam().type; }
    std::unique_ptr<StreamEncryptor> encryptor(bool ratchet = false) const
    {
        return GetParam().encryptor(kKey, kIv, ratchet);
    }
    std::unique_ptr<StreamDecryptor> decryptor(bool ratchet = false) const
    {
        return GetParam().decryptor(kKey, kIv, ratchet);
    }
};

INSTANTIATE_TEST_SUITE_P(Ciphers, StreamCipherTest,
                         testing::Values(StreamCipher { CipherType::AES256_GCM, "AES256_GCM" },
                                         StreamCipher { CipherType::CHACHA20_POLY1305, "CHACHA20_POLY1305" }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamCipherVectorTest, FirstMessageIsPlainChaCha20Poly1305)
{
    // RFC 8439, section 2.8.2: the first message is sealed with the IV itself.
    const QByteArray aad = QByteArray::fromHex("50515253c0c1c2c3c4c5c6c7");
    const QByteArray plaintext(
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for "
        "the future, sunscreen would be it.");
    auto encryptor = StreamEncryptor::createForChaCha20Poly1305(SecureByteArray(kKey), kIv, false);
    ASSERT_TRUE(encryptor);

    const QByteArray sealed = seal(encryptor.get(), plaintext, aad);
    EXPECT_EQ(sealed.left(16).toHex(), QByteArray("1ae10b594f09e26a7e902ecbd0600691"));
    EXPECT_EQ(sealed.mid(16, 16).toHex(), QByteArray("d31a8d34648e60db7b86afbc53ef7ec2"));
    EXPECT_EQ(sealed.size(), plaintext.size() + 16);
}

// Every message against a reference built from scratch: message k (from 1) is sealed under IV + k - 1
// with key number (k - 1) / 256, where each key is BLAKE2s-256 of the previous one and the label.
TEST_P(StreamCipherTest, NonceStepsAndKeyRatchetsAcrossManyMessages)
{
    for (bool ratchet : { false, true })
    {
        auto encryptor = this->encryptor(ratchet);
        auto decryptor = this->decryptor(ratchet);
        ASSERT_TRUE(encryptor && decryptor);

        QByteArray key = kKey;
        QByteArray nonce = kIv;
        for (int k = 1; k <= 600; ++k)
        {
            if (ratchet && k > 1 && (k - 1) % 256 == 0)
            {
                GenericHash hash(GenericHash::BLAKE2s256);
                hash.addData(key);
                hash.addData(std::string_view("bjwmb/x9/jfqgrvx"));
                key = hash.result();
            }

            const QByteArray aad = QByteArray::number(k);
            const QByteArray sealed = seal(encryptor.get(), message(k), aad);
            ASSERT_EQ(sealed.toHex(), crypto_test::referenceSeal(type(), key, nonce, message(k), aad).toHex())
                << "message " << k << " ratchet " << ratchet;
            ASSERT_EQ(open(decryptor.get(), sealed, aad), message(k)) << "message " << k;

            largeNumberIncrement(&nonce);
        }
    }
}

TEST_P(StreamCipherTest, RatchetMismatchFailsAtMessage257)
{
    auto encryptor = this->encryptor(true);
    auto decryptor = this->decryptor(false);
    for (int k = 1; k <= 256; ++k)
        ASSERT_EQ(open(decryptor.get(), seal(encryptor.get(), message(k))), message(k)) << k;

    const std::string log = crypto_test::errorLogOf(
        [&] { EXPECT_TRUE(open(decryptor.get(), seal(encryptor.get(), message(257))).isNull()); });
    EXPECT_NE(log.find("EVP_DecryptFinal_ex failed"), std::string::npos) << log;
}

TEST_P(StreamCipherTest, DamagedMessagesFailAndLeaveTheStateAlone)
{
    auto encryptor = this->encryptor();
    auto decryptor = this->decryptor();
    const QByteArray aad("frame header");
    const QByteArray sealed = seal(encryptor.get(), message(1), aad);

    struct Damage
    {
        const char* what;
        QByteArray sealed;
        QByteArray aad;
    };
    auto flipped = [](QByteArray bytes, int index) {
        bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
        return bytes;
    };
    const Damage damages[] = {
        { "tag bit", flipped(sealed, 3), aad },  { "ciphertext bit", flipped(sealed, 20), aad },
        { "aad bit", sealed, flipped(aad, 0) },  { "no aad", sealed, QByteArray() },
        { "truncated", sealed.chopped(1), aad }, { "extended", sealed + '\0', aad },
        { "tag only", sealed.left(16), aad },
    };

    for (const Damage& damage : damages)
    {
        const std::string log = crypto_test::errorLogOf(
            [&] { EXPECT_TRUE(open(decryptor.get(), damage.sealed, damage.aad).isNull()); });
        EXPECT_NE(log.find("EVP_DecryptFinal_ex failed"), std::string::npos) << damage.what << ": " << log;
    }

    QByteArray out(16, '\0');
    const std::string log = crypto_test::errorLogOf(
        [&] { EXPECT_FALSE(decryptor->decrypt(sealed.constData(), 15, out.data())); });
    EXPECT_NE(log.find("Ciphertext shorter than authentication tag: 15"), std::string::npos) << log;

    EXPECT_EQ(open(decryptor.get(), sealed, aad), message(1));
}

TEST_P(StreamCipherTest, MessagesOpenOnceAndInOrder)
{
    auto encryptor = this->encryptor();
    const QByteArray first = seal(encryptor.get(), message(1));
    const QByteArray second = seal(encryptor.get(), message(2));
    const QByteArray third = seal(encryptor.get(), message(3));

    auto replayed = this->decryptor();
    ASSERT_EQ(open(replayed.get(), first), message(1));
    crypto_test::errorLogOf([&] { EXPECT_TRUE(open(replayed.get(), first).isNull()); });
    EXPECT_EQ(open(replayed.get(), second), message(2));

    auto reordered = this->decryptor();
    crypto_test::errorLogOf([&] {
        EXPECT_TRUE(open(reordered.get(), second).isNull());
        EXPECT_TRUE(open(reordered.get(), third).isNull());
    });

    auto skipped = this->decryptor();
    ASSERT_EQ(open(skipped.get(), first), message(1));
    crypto_test::errorLogOf([&] { EXPECT_TRUE(open(skipped.get(), third).isNull()); });
}

TEST_P(StreamCipherTest, EmptyMessageIsTheTagAlone)
{
    auto encryptor = this->encryptor();
    auto decryptor = this->decryptor();

    QByteArray sealed(16, '\0');
    ASSERT_TRUE(encryptor->encrypt(nullptr, 0, sealed.data()));
    EXPECT_EQ(sealed, crypto_test::referenceSeal(type(), kKey, kIv, QByteArray()));
    EXPECT_TRUE(decryptor->decrypt(sealed.constData(), sealed.size(), nullptr));

    // The IV stepped on both sides.
    EXPECT_EQ(open(decryptor.get(), seal(encryptor.get(), message(2))), message(2));
}

TEST_P(StreamCipherTest, IvWrapsAndTheCallersIvStaysUnchanged)
{
    QByteArray iv(12, '\xff');
    const QByteArray iv_before = iv;
    auto encryptor = GetParam().encryptor(kKey, iv, false);

    const QByteArray first = seal(encryptor.get(), message(1));
    const QByteArray second = seal(encryptor.get(), message(2));
    EXPECT_EQ(first, crypto_test::referenceSeal(type(), kKey, iv_before, message(1)));
    EXPECT_EQ(second, crypto_test::referenceSeal(type(), kKey, QByteArray(12, '\0'), message(2)));
    EXPECT_EQ(iv, iv_before);
}

TEST_P(StreamCipherTest, FactoriesRefuseWrongSizes)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        { kKey.left(31), kIv }, { kKey + 'x', kIv },    { QByteArray(), kIv },
        { kKey, kIv.left(8) },  { kKey, QByteArray() },
    };
    for (const auto& sizes : cases)
    {
        // Named references, not a structured binding: clang 14 cannot capture bindings in lambdas.
        const QByteArray& key = sizes.first;
        const QByteArray& iv = sizes.second;
        for (bool ratchet : { false, true })
        {
            const std::string log = crypto_test::errorLogOf([&] {
                EXPECT_FALSE(GetParam().encryptor(key, iv, ratchet));
                EXPECT_FALSE(GetParam().decryptor(key, iv, ratchet));
            });
            EXPECT_NE(log.find("Key size: " + std::to_string(key.size()) +
                               " IV size: " + std::to_string(iv.size())),
                      std::string::npos)
                << log;
        }
    }
}

} // namespace
} // namespace base
