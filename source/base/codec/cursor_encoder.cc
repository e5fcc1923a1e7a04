#include "base/codec/cursor_encoder.h"

#include <libyuv/compare.h>

#include <array>
#include <chrono>

#include "base/desktop/mouse_cursor.h"
#include "base/logging/logging.h"
#include "proto/desktop_cursor.pb.h"

namespace base {

namespace {

// The shape's kind goes out as its number.
static_assert(static_cast<int>(MouseCursor::ARROW) == static_cast<int>(proto::cursor::Shape_Type_ARROW));
static_assert(static_cast<int>(MouseCursor::IBEAM) == static_cast<int>(proto::cursor::Shape_Type_IBEAM));
static_assert(static_cast<int>(MouseCursor::BUSY) == static_cast<int>(proto::cursor::Shape_Type_BUSY));

constexpr int kMaxCursorSide = 512;
// Both ends keep 63 shapes, although the index has room for 64.
constexpr size_t kCacheSize = 63;
constexpr uint32_t kCacheReferenceFlag = 0x80;
constexpr uint32_t kCacheIndexMask = 0x3F;
constexpr int kCompressionLevel = 12;
constexpr int kDefaultDpi = 96;
constexpr uint32_t kHashSeed = 5381;

// The djb2 hash of the pixels, continued over the geometry.
uint32_t identityHash(const MouseCursor& cursor)
{
    const QByteArray& image = cursor.image();
    const uint32_t pixels = libyuv::HashDjb2(reinterpret_cast<const uint8_t*>(image.constData()),
                                             static_cast<uint64_t>(image.size()), kHashSeed);
    const std::array<int32_t, 4> geometry = { cursor.width(), cursor.height(), cursor.hotspot().x(),
                                              cursor.hotspot().y() };
    return libyuv::HashDjb2(reinterpret_cast<const uint8_t*>(geometry.data()), sizeof(geometry), pixels);
}

uint64_t steadyMicroseconds()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

} // namespace

CursorEncoder::CursorEncoder() : stream_(ZSTD_createCStream())
{
    LOG(INFO) << "Ctor";
    cache_.reserve(kCacheSize);
}

CursorEncoder::~CursorEncoder()
{
    LOG(INFO) << "Dtor";
}

bool CursorEncoder::encode(const MouseCursor& cursor, proto::cursor::Shape* shape)
{
    const QSize& size = cursor.size();
    if (size.width() < 1 || size.width() > kMaxCursorSide || size.height() < 1 ||
        size.height() > kMaxCursorSide)
    {
        LOG(ERROR) << "Wrong size of cursor:" << size;
        return false;
    }
    // The console unpacks width x height pixels: an image of another length would be drawn from
    // bytes that are not the cursor's.
    const int64_t expected_bytes = static_cast<int64_t>(size.width()) * size.height() * 4;
    if (cursor.image().size() != expected_bytes)
    {
        LOG(ERROR) << "Cursor image of" << cursor.image().size() << "bytes does not match its size" << size;
        return false;
    }

    shape->set_timestamp(steadyMicroseconds());

    const uint32_t hash = identityHash(cursor);
    for (size_t i = 0; i < cache_.size(); ++i)
    {
        const CacheEntry& entry = cache_[i];
        if (entry.hash == hash && entry.size == size && entry.hotspot == cursor.hotspot() &&
            entry.image == cursor.image())
        {
            shape->set_cache_index((static_cast<uint32_t>(i) & kCacheIndexMask) | kCacheReferenceFlag);
            return true;
        }
    }

    shape->set_width(size.width());
    shape->set_height(size.height());
    shape->set_hotspot_x(cursor.hotspot().x());
    shape->set_hotspot_y(cursor.hotspot().y());

    const QPoint& dpi = cursor.dpi();
    if (dpi.x() < 1 || dpi.y() < 1)
    {
        shape->set_dpi_x(kDefaultDpi);
        shape->set_dpi_y(kDefaultDpi);
    }
    else
    {
        shape->set_dpi_x(dpi.x());
        shape->set_dpi_y(dpi.y());
    }

    const int type = cursor.type();
    shape->set_type(type >= MouseCursor::ARROW && type <= MouseCursor::BUSY
                        ? static_cast<proto::cursor::Shape_Type>(type)
                        : proto::cursor::Shape_Type_UNKNOWN);

    if (!compressCursor(cursor, shape))
    {
        LOG(ERROR) << "compressCursor failed";
        return false;
    }

    if (cache_.empty())
    {
        LOG(INFO) << "Empty cursor cache";
        shape->set_cache_index(kNewCacheIndex);
    }

    cache_.push_back(CacheEntry { hash, cursor.image(), size, cursor.hotspot() });
    if (cache_.size() > kCacheSize)
        cache_.erase(cache_.begin());
    return true;
}

bool CursorEncoder::compressCursor(const MouseCursor& cursor, proto::cursor::Shape* shape) const
{
    if (!shape)
    {
        LOG(ERROR) << "Invalid pointer";
        return false;
    }
    if (cursor.width() < 1 || cursor.height() < 1)
    {
        LOG(ERROR) << "Invalid cursor size:" << cursor.width() << "x" << cursor.height();
        return false;
    }
    const QByteArray& image = cursor.image();
    if (image.isEmpty())
    {
        LOG(ERROR) << "Invalid cursor image buffer";
        return false;
    }

    size_t result = ZSTD_initCStream(stream_.get(), kCompressionLevel);
    if (ZSTD_isError(result))
    {
        LOG(ERROR) << "ZSTD_initCStream failed:" << ZSTD_getErrorName(result);
        return false;
    }

    std::string* data = shape->mutable_data();
    data->resize(ZSTD_compressBound(static_cast<size_t>(image.size())));

    ZSTD_inBuffer input = { image.constData(), static_cast<size_t>(image.size()), 0 };
    ZSTD_outBuffer output = { data->data(), data->size(), 0 };

    result = ZSTD_compressStream(stream_.get(), &output, &input);
    if (ZSTD_isError(result))
    {
        LOG(ERROR) << "ZSTD_compressStream failed:" << ZSTD_getErrorName(result);
        return false;
    }

    // The output has room for the whole frame: anything left unflushed or unread is a failure.
    result = ZSTD_endStream(stream_.get(), &output);
    if (ZSTD_isError(result) || result != 0 || input.pos != input.size)
    {
        LOG(ERROR) << "ZSTD_endStream failed:"
                   << (ZSTD_isError(result) ? ZSTD_getErrorName(result) : "not flushed");
        return false;
    }

    data->resize(output.pos);
    return true;
}

} // namespace base
