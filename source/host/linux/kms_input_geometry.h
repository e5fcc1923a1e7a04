#ifndef HOST_LINUX_KMS_INPUT_GEOMETRY_H
#define HOST_LINUX_KMS_INPUT_GEOMETRY_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "host/linux/wayland_output_layout.h"

namespace host {

// Where the output that a KMS capture reads sits on the compositor's desktop, in captured pixels:
// the console's pointer positions count in the captured CRTC's pixels, and the uinput device
// spreads its absolute range over the whole logical desktop.
struct KmsInputGeometry
{
    using Output = WaylandOutputLayout::Output;

    // The whole desktop scaled to the captured output's pixels, from (0, 0).
    QRect desktop;
    // The captured output's top-left inside |desktop|.
    QPoint offset;
    // False when the layout did not place the captured output: then |desktop| is the captured
    // frame alone and |offset| (0, 0).
    bool valid = false;

    // The captured output is the one named |connector| or, failing that, the first whose mode
    // has the captured size.
    static KmsInputGeometry compute(const QSize& captured, const QString& connector,
                                    const QList<Output>& outputs);
};

} // namespace host

#endif // HOST_LINUX_KMS_INPUT_GEOMETRY_H
