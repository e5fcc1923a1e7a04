#include "base/codec/zstd_stream_decoder_test_support.h"

namespace base {

ZstdStreamDecoder::ZstdStreamDecoder() : stream_(ZSTD_createDStream()), buffer_(ZSTD_DStreamOutSize(), '\0')
{
}

std::optional<std::string> ZstdStreamDecoder::feed(const std::string& piece)
{
    std::string result;
    ZSTD_inBuffer in = { piece.data(), piece.size(), 0 };
    for (;;)
    {
        ZSTD_outBuffer out = { buffer_.data(), buffer_.size(), 0 };
        const size_t status = ZSTD_decompressStream(stream_.get(), &out, &in);
        if (ZSTD_isError(status))
            return std::nullopt;
        result.append(buffer_.data(), out.pos);
        // A full output buffer may hide more; otherwise all input consumed means done.
        if (in.pos == in.size && out.pos < out.size)
            return result;
    }
}

} // namespace base
