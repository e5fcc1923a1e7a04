#include "host/linux/kms_input_geometry.h"

#include <cmath>

#include "base/logging/logging.h"

namespace host {

namespace {

int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

const KmsInputGeometry::Output* capturedOutput(const QSize& captured, const QString& connector,
                                               const QList<KmsInputGeometry::Output>& outputs)
{
    if (!connector.isEmpty())
    {
        for (const KmsInputGeometry::Output& output : outputs)
        {
            if (output.name == connector && output.logicalRect.isValid())
                return &output;
        }
    }
    for (const KmsInputGeometry::Output& output : outputs)
    {
        if (output.modeSize == captured)
            return &output;
    }
    return nullptr;
}

} // namespace

// static
KmsInputGeometry KmsInputGeometry::compute(const QSize& captured, const QString& connector,
                                           const QList<Output>& outputs)
{
    KmsInputGeometry geometry;
    geometry.desktop = QRect(QPoint(0, 0), captured);
    if (captured.width() <= 0 || captured.height() <= 0 || outputs.isEmpty())
        return geometry;

    QRect logical_desktop;
    for (const Output& output : outputs)
    {
        if (!output.logicalRect.isEmpty())
            logical_desktop = logical_desktop.united(output.logicalRect);
    }

    const Output* output = capturedOutput(captured, connector, outputs);
    if (!output || !logical_desktop.isValid() || !output->logicalRect.isValid())
        return geometry;

    const QRect& logical = output->logicalRect;
    const double sx = static_cast<double>(captured.width()) / logical.width();
    const double sy = static_cast<double>(captured.height()) / logical.height();
    geometry.desktop =
        QRect(0, 0, nearest(logical_desktop.width() * sx), nearest(logical_desktop.height() * sy));
    // The injector's range starts at the desktop's own corner, which need not be (0, 0): an output
    // left of or above the primary one has negative logical coordinates.
    geometry.offset = QPoint(nearest((logical.x() - logical_desktop.x()) * sx),
                             nearest((logical.y() - logical_desktop.y()) * sy));
    geometry.valid = true;

    LOG(INFO) << "KMS input geometry: connector" << connector << "captured" << captured << "logical"
              << logical << "logical-desktop" << logical_desktop << "-> screen" << geometry.desktop.size()
              << "offset" << geometry.offset;
    return geometry;
}

} // namespace host
