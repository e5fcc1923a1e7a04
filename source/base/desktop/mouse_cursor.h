#ifndef BASE_DESKTOP_MOUSE_CURSOR_H
#define BASE_DESKTOP_MOUSE_CURSOR_H

#include <QByteArray>
#include <QMetaType>
#include <QPoint>
#include <QSize>

#include <memory>

namespace base {

// A cursor image as a capturer reports it: width x height BGRA pixels, rows without padding.
class MouseCursor
{
    Q_GADGET

public:
    // Capturers may report numbers outside the list: any int is a valid value.
    enum Type : int
    {
        UNKNOWN = 0,
        ARROW = 1,
        UP_ARROW = 2,
        CROSS = 3,
        WAIT = 4,
        IBEAM = 5,
        SIZE_VERTICAL = 6,
        SIZE_HORIZONTAL = 7,
        SIZE_BDIAG = 8,
        SIZE_FDIAG = 9,
        SIZE_ALL = 10,
        POINTING_HAND = 11,
        FORBIDDEN = 12,
        WHATS_THIS = 13,
        BUSY = 14
    };
    Q_ENUM(Type)

    // For the meta type; a cursor without an image.
    MouseCursor() = default;
    MouseCursor(QByteArray&& image, const QSize& size, const QPoint& hotspot, const QPoint& dpi);

    MouseCursor(const MouseCursor& other) = default;
    MouseCursor& operator=(const MouseCursor& other) = default;
    // The images are exchanged; the source is left with size (-1, -1) and the other fields empty.
    MouseCursor(MouseCursor&& other) noexcept;
    MouseCursor& operator=(MouseCursor&& other) noexcept;

    const QByteArray& image() const { return image_; }
    const QSize& size() const { return size_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    const QPoint& hotspot() const { return hotspot_; }
    const QPoint& dpi() const { return dpi_; }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }

private:
    QByteArray image_;
    QSize size_;
    QPoint hotspot_;
    QPoint dpi_;
    Type type_ = UNKNOWN;
};

} // namespace base

Q_DECLARE_METATYPE(base::MouseCursor)
Q_DECLARE_METATYPE(std::shared_ptr<base::MouseCursor>)

#endif // BASE_DESKTOP_MOUSE_CURSOR_H
