#include "host/desktop/capture/cursor_shape_memory.h"

#include <algorithm>

namespace host {

void CursorShapeMemory::remember(unsigned long serial, const base::MouseCursor& cursor)
{
    // Serial 0 is what the server gives cursors it does not number.
    if (serial == 0 || cursor.image().size() > kMaxBytes)
        return;
    const auto known = std::find_if(shapes_.begin(), shapes_.end(),
                                    [serial](const auto& shape) { return shape.first == serial; });
    if (known != shapes_.end())
        return;
    bytes_ += cursor.image().size();
    shapes_.emplace_back(serial, cursor);
    while (bytes_ > kMaxBytes)
    {
        bytes_ -= shapes_.front().second.image().size();
        shapes_.pop_front();
    }
}

std::unique_ptr<base::MouseCursor> CursorShapeMemory::recall(unsigned long serial) const
{
    if (serial == 0)
        return nullptr;
    const auto known = std::find_if(shapes_.begin(), shapes_.end(),
                                    [serial](const auto& shape) { return shape.first == serial; });
    if (known == shapes_.end())
        return nullptr;
    return std::make_unique<base::MouseCursor>(known->second);
}

void CursorShapeMemory::clear()
{
    shapes_.clear();
    bytes_ = 0;
}

} // namespace host
