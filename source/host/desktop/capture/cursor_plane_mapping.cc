#include "host/desktop/capture/cursor_plane_mapping.h"

#include <cmath>

namespace host {

namespace {

const WaylandOutputLayout::Output* findOutput(const QList<WaylandOutputLayout::Output>& outputs,
                                              const QString& name)
{
    for (const WaylandOutputLayout::Output& output : outputs)
    {
        if (output.name == name)
            return &output;
    }
    return nullptr;
}

QPoint rounded(double x, double y)
{
    return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

} // namespace

// static
CursorPlaneMapping::Result CursorPlaneMapping::map(const QPoint& pointer, const QString& connector,
                                                   int crtc_width,
                                                   const QList<WaylandOutputLayout::Output>& outputs,
                                                   const QString& captured, int image_width)
{
    Result result;
    const WaylandOutputLayout::Output* output = findOutput(outputs, connector);
    if (!output && outputs.size() == 1)
        output = &outputs.first();

    QRect shown;
    if (!captured.isEmpty())
    {
        if (const WaylandOutputLayout::Output* captured_output = findOutput(outputs, captured))
            shown = captured_output->logicalRect;
    }
    else
    {
        for (const WaylandOutputLayout::Output& each : outputs)
            shown = shown.united(each.logicalRect);
    }

    if (!output || output->logicalRect.width() <= 0 || !shown.isValid() || image_width <= 0)
    {
        // Without the layout, the CRTC's pixels are taken as the image's, scaled only by width.
        if (crtc_width > 0 && image_width > 0 && crtc_width > image_width)
        {
            result.shape_scale = static_cast<double>(crtc_width) / image_width;
            result.position = rounded(pointer.x() / result.shape_scale, pointer.y() / result.shape_scale);
        }
        else
        {
            result.position = pointer;
        }
        return result;
    }

    // CRTC pixels per logical pixel of the output, and image pixels per logical pixel.
    const double output_scale = output->modeSize.width() > 0 ? static_cast<double>(output->modeSize.width()) /
                                                                   output->logicalRect.width()
                                                             : 1.0;
    const double image_scale = static_cast<double>(image_width) / shown.width();

    const double logical_x = output->logicalRect.left() + pointer.x() / output_scale;
    const double logical_y = output->logicalRect.top() + pointer.y() / output_scale;
    result.position =
        rounded((logical_x - shown.left()) * image_scale, (logical_y - shown.top()) * image_scale);
    result.shape_scale = output_scale / image_scale;
    return result;
}

} // namespace host
