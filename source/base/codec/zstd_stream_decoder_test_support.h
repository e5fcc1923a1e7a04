#ifndef BASE_CODEC_ZSTD_STREAM_DECODER_TEST_SUPPORT_H
#define BASE_CODEC_ZSTD_STREAM_DECODER_TEST_SUPPORT_H

#include <zstd.h>

#include <memory>
#include <optional>
#include <string>

namespace base {

// The receiving end of a zstd stream sent in pieces: one streaming decompressor for the whole
// stream, straight from libzstd.
class ZstdStreamDecoder
{
public:
    ZstdStreamDecoder();

    // Everything |piece| decompresses to; nothing on a decoding error.
    std::optional<std::string> feed(const std::string& piece);

private:
    struct Deleter
    {
        void operator()(ZSTD_DStream* stream) const { ZSTD_freeDStream(stream); }
    };
    std::unique_ptr<ZSTD_DStream, Deleter> stream_;
    // Kept from one piece to the next: a console decodes hundreds of pieces a second.
    std::string buffer_;
};

} // namespace base

#endif // BASE_CODEC_ZSTD_STREAM_DECODER_TEST_SUPPORT_H
