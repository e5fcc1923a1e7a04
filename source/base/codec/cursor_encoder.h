#ifndef BASE_CODEC_CURSOR_ENCODER_H
#define BASE_CODEC_CURSOR_ENCODER_H

#include <QByteArray>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

#include "base/codec/zstd_cstream_deleter.h"

namespace proto::cursor {
class Shape;
} // namespace proto::cursor

namespace base {

class MouseCursor;

// Turns cursor shapes into cursor messages: a new shape goes out compressed, one sent before as an
// index into the cache that the console keeps in step with this one.
class CursorEncoder
{
public:
    // The cache index of a full shape that starts a new cache.
    static constexpr uint32_t kNewCacheIndex = 127;

    CursorEncoder();
    ~CursorEncoder();

    CursorEncoder(const CursorEncoder&) = delete;
    CursorEncoder& operator=(const CursorEncoder&) = delete;

    // False when nothing may be sent; the cache is then unchanged.
    bool encode(const MouseCursor& cursor, proto::cursor::Shape* shape);

private:
    // A shape the console holds: the pixels with the geometry it draws them by, since a reference
    // brings back the hotspot (and size) stored with the entry, not those of the new shape.
    struct CacheEntry
    {
        uint32_t hash;
        QByteArray image;
        QSize size;
        QPoint hotspot;
    };

    bool compressCursor(const MouseCursor& cursor, proto::cursor::Shape* shape) const;

    ScopedZstdCStream stream_;
    std::vector<CacheEntry> cache_;
};

} // namespace base

#endif // BASE_CODEC_CURSOR_ENCODER_H
