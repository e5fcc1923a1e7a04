#include "base/crypto/stream_message_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

namespace base {
namespace {

const SecureByteArray
    kKey(QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f"));
const QByteArray kIv = QByteArray::fromHex("0700000040414243444546ff");
const QByteArray kAad("header!!");

// Across two ratchet steps, and through a carry of the IV's last byte.
constexpr int kMessages = 600;

QByteArray message(int index)
{
    return QByteArray(1 + (index * 37) % 300, static_cast<char>('a' + index % 26));
}

class StreamMessageCipherTest : public testing::TestWithParam<bool>
{
};

// Messages sealed at their positions in any order, on two contexts as two threads would, are the
// bytes the stream cipher seals in order; and the stream cipher's messages open at their positions
// in any order.
TEST_P(StreamMessageCipherTest, SealsAndOpensTheStreamCiphersBytesInAnyOrder)
{
    const bool ratchet = GetParam();
    auto encryptor = StreamEncryptor::createForAes256Gcm(kKey, kIv, ratchet);
    ASSERT_TRUE(encryptor);
    std::vector<QByteArray> in_order;
    for (int i = 0; i < kMessages; ++i)
    {
        const QByteArray plain = message(i);
        QByteArray sealed(StreamEncryptor::encryptedDataSize(plain.size()), 0);
        ASSERT_TRUE(encryptor->encrypt(plain.constData(), plain.size(), kAad.constData(), kAad.size(),
                                       sealed.data()));
        in_order.push_back(sealed);
    }

    std::optional<StreamKeySchedule> schedule = StreamKeySchedule::create(kKey, kIv, ratchet);
    ASSERT_TRUE(schedule);
    std::vector<StreamKeySchedule::Position> positions;
    for (int i = 0; i < kMessages; ++i)
        positions.push_back(schedule->next());

    std::vector<int> shuffled(kMessages);
    for (int i = 0; i < kMessages; ++i)
        shuffled[static_cast<size_t>(i)] = i;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));

    StreamMessageCipher sealers[] = { { CipherType::AES256_GCM, CipherMode::ENCRYPT },
                                      { CipherType::AES256_GCM, CipherMode::ENCRYPT } };
    StreamMessageCipher openers[] = { { CipherType::AES256_GCM, CipherMode::DECRYPT },
                                      { CipherType::AES256_GCM, CipherMode::DECRYPT } };
    for (size_t n = 0; n < shuffled.size(); ++n)
    {
        const int i = shuffled[n];
        const QByteArray plain = message(i);
        const StreamKeySchedule::Position& position = positions[static_cast<size_t>(i)];

        QByteArray sealed(StreamEncryptor::encryptedDataSize(plain.size()), 0);
        ASSERT_TRUE(sealers[n % 2].process(position, plain.constData(), plain.size(), kAad.constData(),
                                           kAad.size(), sealed.data()));
        EXPECT_EQ(sealed, in_order[static_cast<size_t>(i)]) << "message " << i;

        QByteArray opened(plain.size(), 0);
        ASSERT_TRUE(openers[n % 2].process(position, sealed.constData(), sealed.size(), kAad.constData(),
                                           kAad.size(), opened.data()))
            << "message " << i;
        EXPECT_EQ(opened, plain);
    }

    // The same message at a neighbour's position does not open.
    const QByteArray& sealed = in_order[300];
    QByteArray opened(sealed.size(), 0);
    EXPECT_FALSE(openers[0].process(positions[301], sealed.constData(), sealed.size(), kAad.constData(),
                                    kAad.size(), opened.data()));
    EXPECT_FALSE(openers[0].process(positions[299], sealed.constData(), sealed.size(), kAad.constData(),
                                    kAad.size(), opened.data()));
}

INSTANTIATE_TEST_SUITE_P(Ratchet, StreamMessageCipherTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Ratchet" : "NoRatchet";
                         });

TEST(StreamKeyScheduleTest, RefusesKeysAndIvsOfOtherSizes)
{
    EXPECT_FALSE(StreamKeySchedule::create(SecureByteArray(QByteArray(31, 'k')), kIv, true));
    EXPECT_FALSE(StreamKeySchedule::create(kKey, QByteArray(11, 'i'), true));
    EXPECT_TRUE(StreamKeySchedule::create(kKey, kIv, true));
}

} // namespace
} // namespace base
