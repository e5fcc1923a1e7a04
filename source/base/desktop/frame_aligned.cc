#include "base/desktop/frame_aligned.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <unistd.h>

#include "base/logging/logging.h"

namespace base {

namespace {

uint64_t physicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0)
        return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

} // namespace

FrameAligned::FrameAligned(const QSize& size, int stride, uint8_t* data) : Frame(size, stride, data) {}

FrameAligned::~FrameAligned()
{
    free(frameData());
}

// static
std::unique_ptr<FrameAligned> FrameAligned::create(const QSize& size, size_t alignment)
{
    if (size.width() <= 0 || size.height() <= 0)
    {
        LOG(ERROR) << "Invalid frame size:" << size;
        return nullptr;
    }
    if (alignment == 0 || (alignment & (alignment - 1)) != 0)
    {
        LOG(ERROR) << "Alignment is not a power of two:" << alignment;
        return nullptr;
    }

    constexpr uint64_t kMaxStride = std::numeric_limits<int32_t>::max();
    // A row is at least one alignment wide, so a larger alignment is too wide before the sum can wrap.
    const uint64_t stride = alignment > kMaxStride
                                ? kMaxStride + 1
                                : (static_cast<uint64_t>(size.width()) * kBytesPerPixel + alignment - 1) &
                                      ~(uint64_t { alignment } - 1);
    if (stride > kMaxStride)
    {
        LOG(ERROR) << "Frame is too wide:" << size.width();
        return nullptr;
    }

    // Sizes come from capturers and consoles: one that the machine cannot back is an error for the
    // caller, never a stop of the process (which is what alignedAlloc does on failure).
    const uint64_t bytes = stride * static_cast<uint64_t>(size.height());
    if (bytes > physicalMemoryBytes())
    {
        LOG(ERROR) << "Frame of" << size << "does not fit in memory";
        return nullptr;
    }
    // posix_memalign takes no alignment below that of a pointer; rows still follow the one asked for.
    const size_t block_alignment = std::max(alignment, sizeof(void*));
    void* data = nullptr;
    if (posix_memalign(&data, block_alignment, bytes) != 0)
    {
        LOG(ERROR) << "Unable to allocate a frame of" << size;
        return nullptr;
    }
    memset(data, 0, bytes);

    return std::unique_ptr<FrameAligned>(
        new FrameAligned(size, static_cast<int>(stride), static_cast<uint8_t*>(data)));
}

} // namespace base
