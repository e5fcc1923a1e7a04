#include "host/desktop/capture/cursor_plane_mapping.h"

#include <gtest/gtest.h>

namespace host {

namespace {

using Output = WaylandOutputLayout::Output;

Output output(const char* name, QSize mode, QRect logical)
{
    return Output { name, mode, logical };
}

} // namespace

TEST(CursorPlaneMappingTest, PointerLandsInTheCapturedImagesPixels)
{
    // Left: 640 x 480 at scale 1; right: an 800 x 600 mode at scale 2, so 400 x 300 logical.
    const QList<Output> side_by_side = { output("L", { 640, 480 }, { 0, 0, 640, 480 }),
                                         output("R", { 800, 600 }, { 640, 0, 400, 300 }) };
    const QList<Output> left_of_origin = { output("L", { 1024, 768 }, { -1024, 0, 1024, 768 }),
                                           output("R", { 1024, 768 }, { 0, 0, 1024, 768 }) };
    struct Case
    {
        const char* what;
        QList<Output> outputs;
        QPoint pointer;
        const char* connector;
        int crtc_width;
        const char* captured;
        int image_width;
        QPoint position;
        double shape_scale;
    };
    const Case cases[] = {
        { "one output, nothing scaled",
          { output("V", { 1024, 768 }, { 0, 0, 1024, 768 }) },
          { 100, 200 },
          "V",
          1024,
          "",
          1024,
          { 100, 200 },
          1.0 },
        { "workspace image at the highest scale",
          side_by_side,
          { 104, 56 },
          "R",
          800,
          "",
          2080,
          { 1384, 56 },
          1.0 },
        { "workspace image in logical pixels",
          side_by_side,
          { 104, 56 },
          "R",
          800,
          "",
          1040,
          { 692, 28 },
          2.0 },
        { "the scaled output alone, in its own pixels",
          side_by_side,
          { 104, 56 },
          "R",
          800,
          "R",
          800,
          { 104, 56 },
          1.0 },
        { "the scaled output alone, in logical pixels",
          side_by_side,
          { 104, 56 },
          "R",
          800,
          "R",
          400,
          { 52, 28 },
          2.0 },
        { "pointer on another output than the captured one",
          side_by_side,
          { 10, 20 },
          "L",
          640,
          "R",
          800,
          { -1260, 40 },
          0.5 },
        { "desktop that starts left of the origin",
          left_of_origin,
          { 10, 20 },
          "R",
          1024,
          "",
          2048,
          { 1034, 20 },
          1.0 },
        { "connector unknown among several outputs: CRTC against image width",
          side_by_side,
          { 100, 60 },
          "X",
          3840,
          "R",
          1920,
          { 50, 30 },
          2.0 },
        { "no layout at all", {}, { 100, 60 }, "X", 1024, "", 1024, { 100, 60 }, 1.0 },
    };
    for (const Case& test : cases)
    {
        const CursorPlaneMapping::Result result = CursorPlaneMapping::map(
            test.pointer, test.connector, test.crtc_width, test.outputs, test.captured, test.image_width);
        EXPECT_EQ(result.position, test.position) << test.what;
        EXPECT_DOUBLE_EQ(result.shape_scale, test.shape_scale) << test.what;
    }
}

} // namespace host
