#ifndef BASE_DESKTOP_DIFFER_H
#define BASE_DESKTOP_DIFFER_H

#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace base {

class Region;

// Finds the 16 x 16 blocks in which two images of one geometry differ and merges them into
// rectangles. Built for one size and one row stride; a capturer makes a new one when its frames'
// geometry changes.
class Differ
{
public:
    // A geometry that cannot describe an image (an empty size, a stride shorter than a row) is
    // logged, and such a differ reports its whole screen as changed without reading the images.
    Differ(const QSize& size, int bytes_per_row);
    ~Differ();

    Differ(const Differ&) = delete;
    Differ& operator=(const Differ&) = delete;

    void calcDirtyRegion(const uint8_t* prev_buffer, const uint8_t* curr_buffer, Region* region);
    // As calcDirtyRegion, for images known to be equal outside |within|: only the blocks that
    // |within| touches are read, and the result lies in those blocks.
    void calcDirtyRegionWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer, const Region& within,
                               Region* region);

private:
    using DiffFullBlockFunc = uint8_t (*)(const uint8_t*, const uint8_t*, int);

    static DiffFullBlockFunc diffFunction();
    uint8_t blockDiffers(const uint8_t* prev_buffer, const uint8_t* curr_buffer, int bx, int by) const;
    void markDirtyBlocks(const uint8_t* prev_buffer, const uint8_t* curr_buffer);
    void markDirtyBlocksWithin(const uint8_t* prev_buffer, const uint8_t* curr_buffer, const Region& within);
    void mergeBlocks(Region* region);

    const QRect screen_rect_;
    const int bytes_per_row_;
    int diff_width_ = 0;
    int diff_height_ = 0;
    int full_blocks_x_ = 0;
    int full_blocks_y_ = 0;
    int partial_column_width_ = 0;
    int partial_row_height_ = 0;
    // 64-bit: sixteen rows of a wide stride do not fit 32 bits.
    int64_t block_stride_y_ = 0;
    // One byte per block and one spare column and row that stay 0, so merged runs end there.
    std::unique_ptr<uint8_t[]> diff_info_;
    DiffFullBlockFunc diff_full_block_func_ = nullptr;
    bool valid_ = false;
};

// 1 when any of the 16 rows of 64 bytes of the blocks differ, else 0.
uint8_t diffFullBlock_32bpp_16x16_C(const uint8_t* image1, const uint8_t* image2, int stride);
uint8_t diffFullBlock_32bpp_16x16_SSE2(const uint8_t* image1, const uint8_t* image2, int stride);

} // namespace base

#endif // BASE_DESKTOP_DIFFER_H
