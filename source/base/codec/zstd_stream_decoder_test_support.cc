#include "base/codec/zstd_stream_decoder_test_support.h"

namespace base {

ZstdStreamDecoder::ZstdStreamDecoder() : stream_(ZSTD_createDStream()) {}

std::optional<std::string> ZstdStreamDecoder::feed(const std::string& piece)
{
    std::string result;
    ZSTD_inBuffer in = { piece.data(), piece.size(), 0 };
    std::string buffer(ZSTD_DStreamOutSize(), '\0');
    for (;;)
    {
        ZSTD_outBuffer out = { buffer.data(), buffer.size(), 0 };
        const size_t status = ZSTD_decompressStream(stream_.get(), &out, &in);
        if (ZSTD_isError(status))
            return std::nullopt;
        result.append(buffer.data(), out.pos);
        // A full output buffer may hide more; otherwise all input consumed means done.
        if (in.pos == in.size && out.pos < out.size)
            return result;
    }
}

} // namespace base
