#include "base/codec/zstd_stream_compressor.h"

#include "base/logging/logging.h"

namespace base {

ZstdStreamCompressor::ZstdStreamCompressor(int compression_level)
    : stream_(ZSTD_createCStream()), output_buffer_(ZSTD_CStreamOutSize(), 0)
{
    if (!stream_)
    {
        LOG(ERROR) << "ZSTD_createCStream failed";
        return;
    }
    ZSTD_CCtx_setParameter(stream_.get(), ZSTD_c_compressionLevel, compression_level);
}

ZstdStreamCompressor::~ZstdStreamCompressor() = default;

std::string ZstdStreamCompressor::compress(QByteArrayView input)
{
    if (!stream_)
        return std::string();

    std::string result;
    ZSTD_inBuffer in = { input.data(), static_cast<size_t>(input.size()), 0 };
    size_t remaining;
    do
    {
        ZSTD_outBuffer out = { output_buffer_.data(), output_buffer_.size(), 0 };
        remaining = ZSTD_compressStream2(stream_.get(), &out, &in, ZSTD_e_flush);
        if (ZSTD_isError(remaining))
        {
            LOG(ERROR) << "ZSTD_compressStream2 failed:" << ZSTD_getErrorName(remaining);
            return std::string();
        }
        result.append(output_buffer_.data(), out.pos);
    } while (remaining != 0);
    return result;
}

} // namespace base
