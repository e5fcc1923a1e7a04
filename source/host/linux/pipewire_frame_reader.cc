#include "host/linux/pipewire_frame_reader.h"

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/raw.h>

#include <algorithm>
#include <cstring>

#include "base/desktop/frame_aligned.h"
#include "base/desktop/mouse_cursor.h"
#include "base/logging/logging.h"

namespace host {

namespace {

constexpr int64_t kBytesPerPixel = 4;
constexpr size_t kFrameAlignment = 32;

// Metadata as the compositor wrote it: its pointer may be unaligned for the structure and its
// size is whatever the buffer holds, so it is copied out only when it fits.
template <typename T>
bool readMeta(const spa_buffer* buffer, uint32_t type, T* out, uint32_t* meta_size = nullptr)
{
    const spa_meta* meta = spa_buffer_find_meta(buffer, type);
    if (!meta || !meta->data || meta->size < sizeof(T))
        return false;
    memcpy(out, meta->data, sizeof(T));
    if (meta_size)
        *meta_size = meta->size;
    return true;
}

// The part of the 64-bit rectangle inside |bounds|; empty when they do not meet.
QRect intersect64(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& bounds)
{
    const int64_t left = std::max<int64_t>(x, bounds.left());
    const int64_t top = std::max<int64_t>(y, bounds.top());
    const int64_t right = std::min<int64_t>(x + width, int64_t { bounds.left() } + bounds.width());
    const int64_t bottom = std::min<int64_t>(y + height, int64_t { bounds.top() } + bounds.height());
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
}

bool isRedBlueSwapped(uint32_t spa_format)
{
    return spa_format == SPA_VIDEO_FORMAT_RGBx || spa_format == SPA_VIDEO_FORMAT_RGBA;
}

} // namespace

PipeWireFrameReader::PipeWireFrameReader() = default;
PipeWireFrameReader::~PipeWireFrameReader() = default;

PipeWireFrameReader::Result PipeWireFrameReader::read(const spa_buffer* buffer)
{
    Result result = Result::NO_PICTURE;
    if (!buffer || buffer->n_datas == 0 || !buffer->datas)
        return result;

    const spa_data& data = buffer->datas[0];
    bool corrupted = false;
    spa_meta_header header;
    if (readMeta(buffer, SPA_META_Header, &header))
        corrupted = (header.flags & SPA_META_HEADER_FLAG_CORRUPTED) != 0;
    else if (data.chunk)
        corrupted = (data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) != 0;

    // The crop is checked against the negotiated size before anything is allocated for it: the
    // compositor's numbers are unsigned 32-bit and would not fit a QSize.
    const int64_t stream_width = format_.size.width();
    const int64_t stream_height = format_.size.height();
    int64_t crop_x = 0;
    int64_t crop_y = 0;
    int64_t crop_width = stream_width;
    int64_t crop_height = stream_height;
    spa_meta_region crop_meta;
    if (readMeta(buffer, SPA_META_VideoCrop, &crop_meta) && crop_meta.region.size.width != 0 &&
        crop_meta.region.size.height != 0)
    {
        crop_x = crop_meta.region.position.x;
        crop_y = crop_meta.region.position.y;
        crop_width = crop_meta.region.size.width;
        crop_height = crop_meta.region.size.height;
    }

    const bool has_pixels =
        data.type == SPA_DATA_DmaBuf || (data.data && data.chunk && data.chunk->size != 0);
    if (has_pixels && !corrupted && crop_width > 0 && crop_height > 0)
    {
        if (crop_x < 0 || crop_y < 0 || crop_x + crop_width > stream_width ||
            crop_y + crop_height > stream_height)
        {
            LOG(ERROR) << "Invalid video crop region, dropping frame";
        }
        else
        {
            result = readPicture(buffer, QRect(static_cast<int>(crop_x), static_cast<int>(crop_y),
                                               static_cast<int>(crop_width), static_cast<int>(crop_height)));
        }
    }

    readCursor(buffer);
    return result;
}

void PipeWireFrameReader::skip(const spa_buffer* buffer)
{
    if (!buffer || buffer->n_datas == 0 || !buffer->datas)
        return;
    readCursor(buffer);

    const spa_data& data = buffer->datas[0];
    spa_meta_header header;
    const bool corrupted = readMeta(buffer, SPA_META_Header, &header)
                               ? (header.flags & SPA_META_HEADER_FLAG_CORRUPTED) != 0
                               : data.chunk && (data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) != 0;
    const bool has_pixels =
        data.type == SPA_DATA_DmaBuf || (data.data && data.chunk && data.chunk->size != 0);
    if (!has_pixels || corrupted)
        return;

    // The newest picture differs from the last one taken by this buffer's changes too.
    QRect crop(QPoint(0, 0), format_.size);
    spa_meta_region crop_meta;
    if (readMeta(buffer, SPA_META_VideoCrop, &crop_meta) && crop_meta.region.size.width != 0 &&
        crop_meta.region.size.height != 0)
    {
        crop =
            intersect64(crop_meta.region.position.x, crop_meta.region.position.y, crop_meta.region.size.width,
                        crop_meta.region.size.height, QRect(QPoint(0, 0), format_.size));
    }
    std::lock_guard lock(mutex_);
    if (crop.isEmpty())
        full_damage_ = true;
    else
        readDamage(buffer, crop);
}

PipeWireFrameReader::Result PipeWireFrameReader::readPicture(const spa_buffer* buffer, const QRect& crop)
{
    const spa_data& data = buffer->datas[0];
    const bool shared_memory = data.type != SPA_DATA_DmaBuf;
    int64_t stride = 0;
    if (shared_memory)
    {
        stride = data.chunk->stride > 0 ? data.chunk->stride : format_.size.width() * kBytesPerPixel;
        // Everything up to the crop's last pixel must be mapped.
        const int64_t needed = int64_t { data.chunk->offset } +
                               (int64_t { crop.y() } + crop.height() - 1) * stride +
                               (int64_t { crop.x() } + crop.width()) * kBytesPerPixel;
        if (needed > int64_t { data.maxsize })
        {
            LOG(ERROR) << "Invalid video crop region, dropping frame";
            return Result::NO_PICTURE;
        }
    }

    std::lock_guard lock(mutex_);

    std::unique_ptr<base::FrameAligned>& frame = frames_[static_cast<size_t>(write_index_)];
    if (!frame || frame->size() != crop.size())
    {
        frame = base::FrameAligned::create(crop.size(), kFrameAlignment);
        full_damage_ = true;
        if (!frame)
            return Result::NO_PICTURE;
    }
    uint8_t* destination = frame->frameData();
    const int destination_stride = frame->stride();

    if (shared_memory)
    {
        const uint8_t* source = static_cast<const uint8_t*>(data.data) + data.chunk->offset +
                                crop.x() * kBytesPerPixel + int64_t { crop.y() } * stride;
        if (format_.swapRedBlue)
        {
            libyuv::ABGRToARGB(source, static_cast<int>(stride), destination, destination_stride,
                               crop.width(), crop.height());
        }
        else
        {
            libyuv::ARGBCopy(source, static_cast<int>(stride), destination, destination_stride, crop.width(),
                             crop.height());
        }
    }
    else
    {
        std::array<EglDmaBuf::Plane, kMaxPlanes> planes {};
        const int plane_count = static_cast<int>(std::min<uint32_t>(buffer->n_datas, kMaxPlanes));
        for (int i = 0; i < plane_count; ++i)
        {
            const spa_data& plane = buffer->datas[i];
            if (!plane.chunk)
                return Result::DMABUF_IMPORT_FAILED;
            planes[static_cast<size_t>(i)] = { static_cast<int32_t>(plane.fd), plane.chunk->offset,
                                               static_cast<uint32_t>(plane.chunk->stride) };
        }
        if (!dma_buf_importer_ ||
            !dma_buf_importer_(format_, planes.data(), plane_count, crop, destination, destination_stride))
        {
            return Result::DMABUF_IMPORT_FAILED;
        }
    }

    frame_ready_ = true;
    readDamage(buffer, crop);
    return Result::PICTURE;
}

void PipeWireFrameReader::readDamage(const spa_buffer* buffer, const QRect& crop)
{
    const spa_meta* meta = spa_buffer_find_meta(buffer, SPA_META_VideoDamage);
    if (!meta || !meta->data)
    {
        full_damage_ = true;
        return;
    }
    const QRect frame_rect(QPoint(0, 0), crop.size());
    const size_t count = meta->size / sizeof(spa_meta_region);
    for (size_t i = 0; i < count; ++i)
    {
        spa_meta_region region;
        memcpy(&region, static_cast<const uint8_t*>(meta->data) + i * sizeof(region), sizeof(region));
        if (region.region.size.width == 0 || region.region.size.height == 0)
            break;
        const QRect changed = intersect64(int64_t { region.region.position.x } - crop.x(),
                                          int64_t { region.region.position.y } - crop.y(),
                                          region.region.size.width, region.region.size.height, frame_rect);
        if (!changed.isEmpty())
            damage_.addRect(changed);
    }
}

void PipeWireFrameReader::readCursor(const spa_buffer* buffer)
{
    spa_meta_cursor cursor;
    uint32_t meta_size = 0;
    if (!readMeta(buffer, SPA_META_Cursor, &cursor, &meta_size) || cursor.id == 0)
        return;
    const uint8_t* meta_data =
        static_cast<const uint8_t*>(spa_buffer_find_meta(buffer, SPA_META_Cursor)->data);

    std::lock_guard lock(mutex_);
    cursor_position_ = QPoint(cursor.position.x, cursor.position.y);

    const uint64_t bitmap_offset = cursor.bitmap_offset;
    if (bitmap_offset == 0 || bitmap_offset + sizeof(spa_meta_bitmap) > meta_size)
        return;
    spa_meta_bitmap bitmap;
    memcpy(&bitmap, meta_data + bitmap_offset, sizeof(bitmap));

    const int64_t width = bitmap.size.width;
    const int64_t height = bitmap.size.height;
    const int64_t stride = bitmap.stride;
    // An empty bitmap is the compositor's word for no cursor at all (the pointer is over a surface
    // that set none): the console gets a transparent pixel in place of the last shape.
    if (bitmap.format == 0 && width == 0 && height == 0)
    {
        if (!cursor_hidden_)
        {
            cursor_image_ = QByteArray(kBytesPerPixel, '\0');
            cursor_size_ = QSize(1, 1);
            cursor_hotspot_ = QPoint(0, 0);
            cursor_changed_ = true;
            cursor_hidden_ = true;
        }
        return;
    }
    if (bitmap.format == 0 || bitmap.offset == 0 || width < 1 || width > kMaxCursorSize || height < 1 ||
        height > kMaxCursorSize || stride < width * kBytesPerPixel ||
        static_cast<int64_t>(bitmap_offset) + bitmap.offset + height * stride > int64_t { meta_size })
    {
        return;
    }

    const uint8_t* pixels = meta_data + bitmap_offset + bitmap.offset;
    const int row = static_cast<int>(width * kBytesPerPixel);
    cursor_image_.resize(static_cast<qsizetype>(row * height));
    uint8_t* destination = reinterpret_cast<uint8_t*>(cursor_image_.data());
    if (isRedBlueSwapped(bitmap.format))
    {
        libyuv::ABGRToARGB(pixels, static_cast<int>(stride), destination, row, static_cast<int>(width),
                           static_cast<int>(height));
    }
    else
    {
        libyuv::ARGBCopy(pixels, static_cast<int>(stride), destination, row, static_cast<int>(width),
                         static_cast<int>(height));
    }
    cursor_size_ = QSize(static_cast<int>(width), static_cast<int>(height));
    cursor_hotspot_ = QPoint(cursor.hotspot.x, cursor.hotspot.y);
    cursor_changed_ = true;
    cursor_hidden_ = false;
}

base::Frame* PipeWireFrameReader::takeFrame()
{
    std::lock_guard lock(mutex_);
    if (frame_ready_)
    {
        base::FrameAligned* frame = frames_[static_cast<size_t>(write_index_)].get();
        if (!frame)
            return nullptr;
        if (full_damage_)
            frame->updatedRegion() = QRect(QPoint(0, 0), frame->size());
        else
            frame->updatedRegion() = damage_;
        damage_.clear();
        full_damage_ = false;
        frame_ready_ = false;
        write_index_ = (write_index_ + 1) % 2;
        return frame;
    }

    base::FrameAligned* previous = frames_[static_cast<size_t>((write_index_ + 1) % 2)].get();
    if (previous)
        previous->updatedRegion().clear();
    return previous;
}

const base::MouseCursor* PipeWireFrameReader::takeCursor()
{
    std::lock_guard lock(mutex_);
    if (!cursor_changed_ || cursor_image_.isEmpty())
        return nullptr;
    cursor_changed_ = false;
    QByteArray image = cursor_image_;
    last_cursor_ =
        std::make_unique<base::MouseCursor>(std::move(image), cursor_size_, cursor_hotspot_, QPoint(96, 96));
    return last_cursor_.get();
}

QPoint PipeWireFrameReader::cursorPosition()
{
    std::lock_guard lock(mutex_);
    return cursor_position_;
}

void PipeWireFrameReader::resetCursorCache()
{
    std::lock_guard lock(mutex_);
    cursor_changed_ = true;
}

} // namespace host
