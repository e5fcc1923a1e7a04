#ifndef HOST_DESKTOP_CAPTURE_CURSOR_PLANE_MAPPING_H
#define HOST_DESKTOP_CAPTURE_CURSOR_PLANE_MAPPING_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "host/linux/wayland_output_layout.h"

namespace host {

// Places a pointer found on a CRTC in a captured image: through the output that the CRTC drives
// into the compositor's logical space, and from there into the image of one output or of the
// whole workspace, whose pixels may be scaled against either.
class CursorPlaneMapping
{
public:
    struct Result
    {
        QPoint position;
        // Cursor pixels per image pixel; above 1 the cursor image is shrunk by it.
        double shape_scale = 1.0;
    };

    // |pointer| on the CRTC of |connector| (|crtc_width| wide); the image of |image_width| pixels
    // shows the output |captured| or, when it is empty, all |outputs|.
    static Result map(const QPoint& pointer, const QString& connector, int crtc_width,
                      const QList<WaylandOutputLayout::Output>& outputs, const QString& captured,
                      int image_width);

private:
    CursorPlaneMapping() = delete;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_CURSOR_PLANE_MAPPING_H
