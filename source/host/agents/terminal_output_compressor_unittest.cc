#include "host/agents/terminal_output_compressor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/codec/zstd_stream_decoder_test_support.h"
#include "base/crypto/random.h"
#include "base/threading/threading_test_support.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Output as the terminal hands it over: large chunks while a program prints, small ones (an echo,
// a prompt) between them, sometimes while a large one is still being compressed.
TEST(TerminalOutputCompressorTest, PiecesDecodeToTheChunksInTheirOrder)
{
    base::TestThread thread;
    thread.call([] {
        base::ZstdStreamDecoder decoder;
        std::string decoded;
        int pieces = 0;
        bool failed = false;
        TerminalOutputCompressor compressor(1, [&](const std::string& piece) {
            ++pieces;
            const std::optional<std::string> text = decoder.feed(piece);
            failed = failed || piece.empty() || !text;
            if (text)
                decoded += *text;
        });

        QByteArray expected;
        const std::vector<qsizetype> sizes = { 1, 64 * 1024, 3, 64 * 1024, 64 * 1024, 200, 4096, 4097, 7 };
        for (int round = 0; round < 20; ++round)
        {
            for (const qsizetype size : sizes)
            {
                const QByteArray chunk =
                    base::Random::byteArray(static_cast<size_t>(size)).toBase64().left(size);
                expected += chunk;
                compressor.compress(chunk);
            }
        }
        const int chunks = 20 * static_cast<int>(sizes.size());

        ASSERT_TRUE(test::processEventsUntil([&] { return pieces == chunks; }, 30s)) << pieces;
        EXPECT_FALSE(failed);
        EXPECT_EQ(compressor.pendingBytes(), 0);
        EXPECT_TRUE(QByteArray::fromStdString(decoded) == expected);
    });
}

} // namespace
} // namespace host
