#ifndef BASE_CODEC_ZSTD_CSTREAM_DELETER_H
#define BASE_CODEC_ZSTD_CSTREAM_DELETER_H

#include <zstd.h>

#include <memory>

namespace base {

struct ZstdCStreamDeleter
{
    void operator()(ZSTD_CStream* stream) const { ZSTD_freeCStream(stream); }
};

using ScopedZstdCStream = std::unique_ptr<ZSTD_CStream, ZstdCStreamDeleter>;

} // namespace base

#endif // BASE_CODEC_ZSTD_CSTREAM_DELETER_H
