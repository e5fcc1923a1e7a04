#include "base/codec/zstd_stream_compressor.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <zstd.h>

#include <string>

#include "base/codec/zstd_stream_decoder_test_support.h"

namespace base {
namespace {

QByteArray noise(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char& c : data)
        c = static_cast<char>(generator.bounded(256));
    return data;
}

TEST(ZstdStreamCompressorTest, EveryMessageDecompressesWholeOnArrival)
{
    const QByteArray prompt = "user@host:~$ ls -l /usr/share/doc | head -n 40\r\n";
    // Incompressible and larger than the output buffer, so one call needs several passes.
    const QByteArray large = noise(static_cast<qsizetype>(3 * ZSTD_CStreamOutSize()));
    const QByteArray messages[] = { prompt, prompt, large, "x", QByteArray(70000, 'a'), prompt };

    ZstdStreamCompressor compressor(3);
    ZstdStreamDecoder decompressor;
    std::string all_compressed;
    for (const QByteArray& message : messages)
    {
        const std::string piece = compressor.compress(message);
        ASSERT_FALSE(piece.empty());
        EXPECT_EQ(decompressor.feed(piece), message.toStdString());
        all_compressed += piece;
    }

    // The frame is one stream from its header on: a fresh decompressor fed everything at once
    // yields everything, in order.
    ZstdStreamDecoder fresh;
    std::string expected;
    for (const QByteArray& message : messages)
        expected += message.toStdString();
    EXPECT_EQ(fresh.feed(all_compressed), expected);
}

TEST(ZstdStreamCompressorTest, StreamKeepsItsHistoryBetweenMessages)
{
    const QByteArray message = noise(2000).toHex();
    ZstdStreamCompressor compressor(3);
    const std::string first = compressor.compress(message);
    const std::string second = compressor.compress(message);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_LT(second.size() * 10, first.size()) << first.size() << " then " << second.size();
}

TEST(ZstdStreamCompressorTest, OnlyTheFirstPieceStartsAFrame)
{
    const std::string magic = "\x28\xb5\x2f\xfd";
    ZstdStreamCompressor compressor(3);
    const std::string first = compressor.compress("first message");
    const std::string second = compressor.compress("second message");
    EXPECT_EQ(first.substr(0, 4), magic);
    EXPECT_NE(second.substr(0, 4), magic);
}

} // namespace
} // namespace base
