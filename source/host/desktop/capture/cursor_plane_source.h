#ifndef HOST_DESKTOP_CAPTURE_CURSOR_PLANE_SOURCE_H
#define HOST_DESKTOP_CAPTURE_CURSOR_PLANE_SOURCE_H

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace host {

// The hardware cursor plane of a graphics card, as the compositor last set it: a capturer whose
// images come without the cursor takes the pointer from here.
class CursorPlaneSource
{
public:
    struct Plane
    {
        uint32_t framebuffer_id = 0;
        // Of the cursor image, in pixels of the plane's CRTC.
        QSize size;
        // Top-left of the image on its CRTC.
        QPoint position;
        QPoint hotspot;
        // Of the CRTC the plane is shown on; 0 when unknown.
        int crtc_width = 0;
        // The connector that CRTC drives, as the compositor names its output ("DP-1"); empty
        // when unknown.
        QString connector;
    };

    enum class ImageRead
    {
        READ,
        // Not this time (the device hands out no buffer handles, say).
        UNAVAILABLE,
        // Cannot be read on this machine: cursor capture ends for good.
        FAILED
    };

    virtual ~CursorPlaneSource() = default;

    // False when no plane shows a cursor now.
    virtual bool findCursorPlane(Plane* plane) = 0;
    // The plane's image as 32-bit BGRA rows of size.width() * 4 bytes.
    virtual ImageRead readImage(const Plane& plane, QByteArray* image) = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_CURSOR_PLANE_SOURCE_H
