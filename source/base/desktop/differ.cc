#include "base/desktop/differ.h"

#include <libyuv/cpu_id.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/desktop/region.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kBlockSize = 16;
constexpr int kBytesPerPixel = 4;
constexpr int kBlockRowBytes = kBlockSize * kBytesPerPixel;

uint64_t loadWord(const uint8_t* bytes)
{
    uint64_t word;
    memcpy(&word, bytes, sizeof(word));
    return word;
}

// Rows of 64 bytes compared as eight 64-bit words.
bool rowsDiffer(const uint8_t* image1, const uint8_t* image2, int stride, int rows)
{
    for (int y = 0; y < rows; ++y)
    {
        for (int i = 0; i < kBlockRowBytes; i += 8)
        {
            if (loadWord(image1 + i) != loadWord(image2 + i))
                return true;
        }
        image1 += stride;
        image2 += stride;
    }
    return false;
}

bool partialRowsDiffer(const uint8_t* image1, const uint8_t* image2, int stride, int rows, size_t row_bytes)
{
    for (int y = 0; y < rows; ++y)
    {
        if (memcmp(image1, image2, row_bytes) != 0)
            return true;
        image1 += stride;
        image2 += stride;
    }
    return false;
}

bool geometryIsValid(const QSize& size, int bytes_per_row)
{
    return size.width() > 0 && size.height() > 0 &&
           static_cast<int64_t>(bytes_per_row) >= static_cast<int64_t>(size.width()) * kBytesPerPixel;
}

} // namespace

uint8_t diffFullBlock_32bpp_16x16_C(const uint8_t* image1, const uint8_t* image2, int stride)
{
    return rowsDiffer(image1, image2, stride, kBlockSize) ? 1 : 0;
}

uint8_t diffFullBlock_32bpp_16x16_SSE2(const uint8_t* image1, const uint8_t* image2, int stride)
{
#if defined(__SSE2__)
    __m128i acc = _mm_setzero_si128();
    for (int y = 0; y < kBlockSize; ++y)
    {
        for (int i = 0; i < kBlockRowBytes; i += 16)
        {
            const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image1 + i));
            const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image2 + i));
            acc = _mm_adds_epu16(acc, _mm_sad_epu8(v1, v2));
        }
        // The sums sit in the low 16 bits of each 64-bit half.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(acc, _mm_setzero_si128())) != 0xFFFF)
            return 1;
        image1 += stride;
        image2 += stride;
    }
    return 0;
#else
    return diffFullBlock_32bpp_16x16_C(image1, image2, stride);
#endif
}

Differ::Differ(const QSize& size, int bytes_per_row)
    : screen_rect_(QPoint(0, 0), size),
      bytes_per_row_(bytes_per_row),
      valid_(geometryIsValid(size, bytes_per_row))
{
    diff_full_block_func_ = diffFunction();
    CHECK(diff_full_block_func_);

    if (!valid_)
    {
        LOG(ERROR) << "Invalid differ geometry:" << size << "stride" << bytes_per_row;
        return;
    }

    full_blocks_x_ = size.width() / kBlockSize;
    full_blocks_y_ = size.height() / kBlockSize;
    diff_width_ = (size.width() + kBlockSize - 1) / kBlockSize + 1;
    diff_height_ = (size.height() + kBlockSize - 1) / kBlockSize + 1;
    partial_column_width_ = size.width() - full_blocks_x_ * kBlockSize;
    partial_row_height_ = size.height() - full_blocks_y_ * kBlockSize;
    block_stride_y_ = static_cast<int64_t>(bytes_per_row) * kBlockSize;

    const size_t map_bytes = static_cast<size_t>(diff_width_) * static_cast<size_t>(diff_height_);
    diff_info_ = std::make_unique<uint8_t[]>(map_bytes);
}

Differ::~Differ() = default;

void Differ::calcDirtyRegion(const uint8_t* prev_buffer, const uint8_t* curr_buffer, Region* region)
{
    region->clear();
    if (!valid_)
    {
        *region = screen_rect_;
        return;
    }

    markDirtyBlocks(prev_buffer, curr_buffer);
    mergeBlocks(region);
}

void Differ::calcDirtyRegionWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer,
                                   const Region& within, Region* region)
{
    region->clear();
    if (!valid_)
    {
        *region = within.intersected(screen_rect_);
        return;
    }

    markDirtyBlocksWithin(prev_buffer, curr_buffer, within);
    mergeBlocks(region);
}

// static
Differ::DiffFullBlockFunc Differ::diffFunction()
{
    if (libyuv::TestCpuFlag(libyuv::kCpuHasSSE2))
        return &diffFullBlock_32bpp_16x16_SSE2;
    return &diffFullBlock_32bpp_16x16_C;
}

uint8_t Differ::blockDiffers(const uint8_t* prev_buffer, const uint8_t* curr_buffer, int bx, int by) const
{
    const int64_t offset = by * block_stride_y_ + static_cast<int64_t>(bx) * kBlockRowBytes;
    const uint8_t* prev = prev_buffer + offset;
    const uint8_t* curr = curr_buffer + offset;
    const int rows = by < full_blocks_y_ ? kBlockSize : partial_row_height_;
    if (bx < full_blocks_x_)
    {
        if (rows == kBlockSize)
            return diff_full_block_func_(prev, curr, bytes_per_row_);
        return rowsDiffer(prev, curr, bytes_per_row_, rows) ? 1 : 0;
    }
    const size_t partial_row_bytes = static_cast<size_t>(partial_column_width_) * kBytesPerPixel;
    return partialRowsDiffer(prev, curr, bytes_per_row_, rows, partial_row_bytes) ? 1 : 0;
}

void Differ::markDirtyBlocks(const uint8_t* prev_buffer, const uint8_t* curr_buffer)
{
    const int blocks_x = diff_width_ - 1;
    const int blocks_y = diff_height_ - 1;
    for (int by = 0; by < blocks_y; ++by)
    {
        uint8_t* map = diff_info_.get() + static_cast<ptrdiff_t>(by) * diff_width_;
        for (int bx = 0; bx < blocks_x; ++bx)
            map[bx] = blockDiffers(prev_buffer, curr_buffer, bx, by);
    }
}

void Differ::markDirtyBlocksWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer,
                                   const Region& within)
{
    constexpr uint8_t kExaminedClean = 2;
    const size_t map_bytes = static_cast<size_t>(diff_width_) * static_cast<size_t>(diff_height_);
    memset(diff_info_.get(), 0, map_bytes);

    for (const QRect& rect : within)
    {
        const QRect clipped = rect.intersected(screen_rect_);
        if (clipped.isEmpty())
            continue;
        for (int by = clipped.top() / kBlockSize; by <= clipped.bottom() / kBlockSize; ++by)
        {
            uint8_t* map = diff_info_.get() + static_cast<ptrdiff_t>(by) * diff_width_;
            for (int bx = clipped.left() / kBlockSize; bx <= clipped.right() / kBlockSize; ++bx)
            {
                // Rectangles of a region may share a block: it is read once.
                if (map[bx] == 0)
                    map[bx] = blockDiffers(prev_buffer, curr_buffer, bx, by) ? 1 : kExaminedClean;
            }
        }
    }

    for (size_t i = 0; i < map_bytes; ++i)
    {
        if (diff_info_[i] == kExaminedClean)
            diff_info_[i] = 0;
    }
}

void Differ::mergeBlocks(Region* region)
{
    uint8_t* const map = diff_info_.get();

    for (int y = 0; y < diff_height_; ++y)
    {
        uint8_t* row = map + static_cast<ptrdiff_t>(y) * diff_width_;
        for (int x = 0; x < diff_width_; ++x)
        {
            if (!row[x])
                continue;

            // The spare last column ends every run, the spare last row every column of runs.
            int width = 0;
            while (row[x + width])
            {
                row[x + width] = 0;
                ++width;
            }

            int height = 1;
            for (uint8_t* below = row + diff_width_; height < diff_height_ - y; below += diff_width_)
            {
                bool all_set = true;
                for (int i = 0; i < width && all_set; ++i)
                    all_set = below[x + i] != 0;
                if (!all_set)
                    break;

                memset(below + x, 0, static_cast<size_t>(width));
                ++height;
            }

            QRect rect;
            rect.setCoords(x * kBlockSize, y * kBlockSize, (x + width) * kBlockSize - 1,
                           (y + height) * kBlockSize - 1);
            region->addRect(rect.intersected(screen_rect_));

            x += width - 1;
        }
    }
}

} // namespace base
