#include "base/desktop/differ.h"

#include <algorithm>
#include <cstring>

#include "base/desktop/region.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kBlockSize = Differ::kBlockSize;
constexpr int kBytesPerPixel = 4;
constexpr int kBlockRowBytes = kBlockSize * kBytesPerPixel;

bool geometryIsValid(const QSize& size, int bytes_per_row)
{
    return size.width() > 0 && size.height() > 0 &&
           static_cast<int64_t>(bytes_per_row) >= static_cast<int64_t>(size.width()) * kBytesPerPixel;
}

} // namespace

Differ::Differ(const QSize& size, int bytes_per_row) : Differ(size, bytes_per_row, bytes_per_row) {}

Differ::Differ(const QSize& size, int prev_bytes_per_row, int curr_bytes_per_row)
    : screen_rect_(QPoint(0, 0), size),
      prev_bytes_per_row_(prev_bytes_per_row),
      curr_bytes_per_row_(curr_bytes_per_row),
      valid_(geometryIsValid(size, prev_bytes_per_row) && geometryIsValid(size, curr_bytes_per_row))
{
    if (!valid_)
    {
        LOG(ERROR) << "Invalid differ geometry:" << size << "strides" << prev_bytes_per_row
                   << curr_bytes_per_row;
        return;
    }

    full_blocks_y_ = size.height() / kBlockSize;
    diff_width_ = (size.width() + kBlockSize - 1) / kBlockSize + 1;
    diff_height_ = (size.height() + kBlockSize - 1) / kBlockSize + 1;
    row_bytes_ = static_cast<size_t>(size.width()) * kBytesPerPixel;
    partial_row_height_ = size.height() - full_blocks_y_ * kBlockSize;
    prev_block_stride_y_ = static_cast<int64_t>(prev_bytes_per_row) * kBlockSize;
    curr_block_stride_y_ = static_cast<int64_t>(curr_bytes_per_row) * kBlockSize;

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

void Differ::compareRun(const uint8_t* prev_buffer, const uint8_t* curr_buffer, int by, int bx_begin,
                        int bx_end, uint8_t clean)
{
    uint8_t* const map = diff_info_.get() + static_cast<ptrdiff_t>(by) * diff_width_;
    const int rows = by < full_blocks_y_ ? kBlockSize : partial_row_height_;
    const size_t run_end_byte = std::min(static_cast<size_t>(bx_end) * kBlockRowBytes, row_bytes_);
    const uint8_t* prev_row = prev_buffer + by * prev_block_stride_y_;
    const uint8_t* curr_row = curr_buffer + by * curr_block_stride_y_;

    for (int y = 0; y < rows; ++y, prev_row += prev_bytes_per_row_, curr_row += curr_bytes_per_row_)
    {
        bool any_unmarked = false;
        for (int bx = bx_begin; bx < bx_end;)
        {
            if (map[bx] == 1)
            {
                ++bx;
                continue;
            }
            int stretch_end = bx + 1;
            while (stretch_end < bx_end && map[stretch_end] != 1)
                ++stretch_end;
            any_unmarked = true;

            const size_t begin_byte = static_cast<size_t>(bx) * kBlockRowBytes;
            const size_t end_byte = std::min(static_cast<size_t>(stretch_end) * kBlockRowBytes, run_end_byte);
            if (memcmp(prev_row + begin_byte, curr_row + begin_byte, end_byte - begin_byte) != 0)
            {
                for (int block = bx; block < stretch_end; ++block)
                {
                    const size_t offset = static_cast<size_t>(block) * kBlockRowBytes;
                    const size_t bytes = std::min<size_t>(kBlockRowBytes, end_byte - offset);
                    if (memcmp(prev_row + offset, curr_row + offset, bytes) != 0)
                        map[block] = 1;
                }
            }
            bx = stretch_end;
        }
        if (!any_unmarked)
            break;
    }

    for (int bx = bx_begin; bx < bx_end; ++bx)
    {
        if (map[bx] != 1)
            map[bx] = clean;
    }
}

void Differ::markDirtyBlocks(const uint8_t* prev_buffer, const uint8_t* curr_buffer)
{
    const size_t map_bytes = static_cast<size_t>(diff_width_) * static_cast<size_t>(diff_height_);
    memset(diff_info_.get(), 0, map_bytes);
    for (int by = 0; by < diff_height_ - 1; ++by)
        compareRun(prev_buffer, curr_buffer, by, 0, diff_width_ - 1, 0);
}

void Differ::markDirtyBlocksWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer,
                                   const Region& within)
{
    constexpr uint8_t kUnread = 0;
    constexpr uint8_t kExaminedClean = 2;
    const size_t map_bytes = static_cast<size_t>(diff_width_) * static_cast<size_t>(diff_height_);
    memset(diff_info_.get(), kUnread, map_bytes);

    for (const QRect& rect : within)
    {
        const QRect clipped = rect.intersected(screen_rect_);
        if (clipped.isEmpty())
            continue;
        const int bx_last = clipped.right() / kBlockSize;
        for (int by = clipped.top() / kBlockSize; by <= clipped.bottom() / kBlockSize; ++by)
        {
            const uint8_t* map = diff_info_.get() + static_cast<ptrdiff_t>(by) * diff_width_;
            // Rectangles of a region may share a block: it is read once.
            for (int bx = clipped.left() / kBlockSize; bx <= bx_last;)
            {
                if (map[bx] != kUnread)
                {
                    ++bx;
                    continue;
                }
                int run_end = bx + 1;
                while (run_end <= bx_last && map[run_end] == kUnread)
                    ++run_end;
                compareRun(prev_buffer, curr_buffer, by, bx, run_end, kExaminedClean);
                bx = run_end;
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
