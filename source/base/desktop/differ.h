#ifndef BASE_DESKTOP_DIFFER_H
#define BASE_DESKTOP_DIFFER_H

#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace base {

class Region;

// Finds the 16 x 16 blocks in which two images of one size differ and merges them into
// rectangles. Built for one size and one row stride per image; a capturer makes a new one when its
// frames' geometry changes.
class Differ
{
public:
    static constexpr int kBlockSize = 16;

    // A geometry that cannot describe an image (an empty size, a stride shorter than a row) is
    // logged, and such a differ reports its whole screen as changed without reading the images.
    Differ(const QSize& size, int bytes_per_row);
    // The images' rows lie |prev_bytes_per_row| and |curr_bytes_per_row| apart: the current one
    // may be another buffer than a frame, the X server's copy of a larger window, for one.
    Differ(const QSize& size, int prev_bytes_per_row, int curr_bytes_per_row);
    ~Differ();

    Differ(const Differ&) = delete;
    Differ& operator=(const Differ&) = delete;

    void calcDirtyRegion(const uint8_t* prev_buffer, const uint8_t* curr_buffer, Region* region);
    // As calcDirtyRegion, for images known to be equal outside |within|: only the blocks that
    // |within| touches are read, and the result lies in those blocks.
    void calcDirtyRegionWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer, const Region& within,
                               Region* region);

private:
    // Marks the blocks bx_begin to bx_end - 1 of block row |by| (none of them marked yet) 1 where
    // they differ and |clean| where not. Each pixel row is compared over the stretches of blocks
    // not yet found changed, and only a stretch that differs block by block: the images are read
    // in the order they lie in memory, and an unchanged area costs one compare a row.
    void compareRun(const uint8_t* prev_buffer, const uint8_t* curr_buffer, int by, int bx_begin, int bx_end,
                    uint8_t clean);
    void markDirtyBlocks(const uint8_t* prev_buffer, const uint8_t* curr_buffer);
    void markDirtyBlocksWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer, const Region& within);
    void mergeBlocks(Region* region);

    const QRect screen_rect_;
    const int prev_bytes_per_row_;
    const int curr_bytes_per_row_;
    int diff_width_ = 0;
    int diff_height_ = 0;
    int full_blocks_y_ = 0;
    size_t row_bytes_ = 0;
    int partial_row_height_ = 0;
    // 64-bit: sixteen rows of a wide stride do not fit 32 bits.
    int64_t prev_block_stride_y_ = 0;
    int64_t curr_block_stride_y_ = 0;
    // One byte per block and one spare column and row that stay 0, so merged runs end there.
    std::unique_ptr<uint8_t[]> diff_info_;
    bool valid_ = false;
};

} // namespace base

#endif // BASE_DESKTOP_DIFFER_H
