#include "base/desktop/mouse_cursor.h"

#include <utility>

namespace base {

MouseCursor::MouseCursor(QByteArray&& image, const QSize& size, const QPoint& hotspot, const QPoint& dpi)
    : image_(std::move(image)), size_(size), hotspot_(hotspot), dpi_(dpi)
{
}

MouseCursor::MouseCursor(MouseCursor&& other) noexcept
{
    *this = std::move(other);
}

MouseCursor& MouseCursor::operator=(MouseCursor&& other) noexcept
{
    if (this == &other)
        return *this;

    image_.swap(other.image_);
    size_ = other.size_;
    hotspot_ = other.hotspot_;
    dpi_ = other.dpi_;
    type_ = other.type_;

    other.size_ = QSize(-1, -1);
    other.hotspot_ = QPoint();
    other.dpi_ = QPoint();
    other.type_ = UNKNOWN;
    return *this;
}

} // namespace base
