#ifndef BASE_CODEC_ZSTD_STREAM_COMPRESSOR_H
#define BASE_CODEC_ZSTD_STREAM_COMPRESSOR_H

#include <QByteArrayView>

#include <string>
#include <vector>

#include "base/codec/zstd_cstream_deleter.h"

namespace base {

// One never-ended zstd frame fed message by message. Every result ends at a flush point, so a
// receiver with one streaming decompressor gets each message back whole as soon as it arrives,
// while later messages still profit from the history of the earlier ones.
class ZstdStreamCompressor
{
public:
    explicit ZstdStreamCompressor(int compression_level);
    ~ZstdStreamCompressor();

    ZstdStreamCompressor(const ZstdStreamCompressor&) = delete;
    ZstdStreamCompressor& operator=(const ZstdStreamCompressor&) = delete;

    // The next piece of the stream; empty on failure, after which the stream is out of step with
    // any receiver and must not be used further.
    std::string compress(QByteArrayView input);

private:
    ScopedZstdCStream stream_;
    std::vector<char> output_buffer_;
};

} // namespace base

#endif // BASE_CODEC_ZSTD_STREAM_COMPRESSOR_H
