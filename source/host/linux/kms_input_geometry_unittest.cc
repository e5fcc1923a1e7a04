#include "host/linux/kms_input_geometry.h"

#include <gtest/gtest.h>

#include "testing/qt_gtest_printers.h"

namespace host {

namespace {

WaylandOutputLayout::Output output(const char* name, QSize mode, QRect logical)
{
    return WaylandOutputLayout::Output { name, mode, logical };
}

} // namespace

TEST(KmsInputGeometryTest, PlacesTheCapturedOutputOnTheScaledDesktop)
{
    const QList<WaylandOutputLayout::Output> laptop_and_monitor = {
        output("eDP-1", { 3840, 2160 }, { 0, 0, 1920, 1080 }),
        output("HDMI-A-1", { 1920, 1080 }, { 1920, 0, 1920, 1080 }),
    };
    struct Case
    {
        const char* name;
        QSize captured;
        QString connector;
        QList<WaylandOutputLayout::Output> outputs;
        QRect desktop;
        QPoint offset;
        bool valid;
    } cases[] = {
        { "scaled output",
          { 3840, 2160 },
          "eDP-1",
          laptop_and_monitor,
          { 0, 0, 7680, 2160 },
          { 0, 0 },
          true },
        { "second output",
          { 1920, 1080 },
          "HDMI-A-1",
          laptop_and_monitor,
          { 0, 0, 3840, 1080 },
          { 1920, 0 },
          true },
        { "one output",
          { 1920, 1080 },
          "DP-1",
          { output("DP-1", { 1920, 1080 }, { 0, 0, 1920, 1080 }) },
          { 0, 0, 1920, 1080 },
          { 0, 0 },
          true },
        // No name: the output whose mode has the captured size.
        { "by mode size", { 1920, 1080 }, "", laptop_and_monitor, { 0, 0, 3840, 1080 }, { 1920, 0 }, true },
        { "first of equal modes",
          { 1920, 1080 },
          "",
          { output("DP-1", { 1920, 1080 }, { 0, 0, 1920, 1080 }),
            output("DP-2", { 1920, 1080 }, { 1920, 0, 1920, 1080 }) },
          { 0, 0, 3840, 1080 },
          { 0, 0 },
          true },
        // The injector's range starts at the desktop's corner, not at logical (0, 0).
        { "output left of the origin",
          { 1920, 1080 },
          "DP-2",
          { output("DP-1", { 1920, 1080 }, { 0, 0, 1920, 1080 }),
            output("DP-2", { 1920, 1080 }, { -1920, -200, 1920, 1080 }) },
          { 0, 0, 3840, 1280 },
          { 0, 0 },
          true },
        { "primary right of it",
          { 1920, 1080 },
          "DP-1",
          { output("DP-1", { 1920, 1080 }, { 0, 0, 1920, 1080 }),
            output("DP-2", { 1920, 1080 }, { -1920, -200, 1920, 1080 }) },
          { 0, 0, 3840, 1280 },
          { 1920, 200 },
          true },
        // 1707 logical pixels at 1366 / 1024 are 2277.1 captured ones.
        { "fractional scale",
          { 1366, 768 },
          "LVDS-1",
          { output("LVDS-1", { 1366, 768 }, { 0, 0, 1024, 576 }),
            output("VGA-1", { 800, 600 }, { 1024, 0, 683, 1 }) },
          { 0, 0, 2277, 768 },
          { 0, 0 },
          true },
        { "nothing matches",
          { 1280, 720 },
          "DP-9",
          laptop_and_monitor,
          { 0, 0, 1280, 720 },
          { 0, 0 },
          false },
        { "no layout", { 1280, 720 }, "DP-1", {}, { 0, 0, 1280, 720 }, { 0, 0 }, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const KmsInputGeometry geometry = KmsInputGeometry::compute(c.captured, c.connector, c.outputs);
        EXPECT_EQ(geometry.desktop, c.desktop);
        EXPECT_EQ(geometry.offset, c.offset);
        EXPECT_EQ(geometry.valid, c.valid);
    }
}

} // namespace host
