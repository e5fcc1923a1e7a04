#include "host/desktop/capture/screen_capturer_x11.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "host/linux/x_named_cursor.h"
#include "host/linux/x_server_pixel_buffer.h"
#include "testing/qt_gtest_printers.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

namespace host {
namespace {

using base::rectsOf;

// The frame's colour bytes (the fourth byte is the server's padding) as 0xRRGGBB values.
std::vector<uint32_t> framePixels(const base::Frame& frame)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < frame.size().height(); ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(frame.frameDataAtPos(0, y));
        for (int x = 0; x < frame.size().width(); ++x)
            pixels.push_back(row[x] & 0xffffff);
    }
    return pixels;
}

struct ServerConfig
{
    const char* name;
    QStringList arguments;
    QString geometry;
    bool damage;
};

void PrintTo(const ServerConfig& config, std::ostream* os)
{
    *os << config.name;
}

class ScreenCapturerX11ConfigTest : public testing::TestWithParam<ServerConfig>
{
};

// A pattern drawn by another client reaches the frame unchanged, on every read path the server
// leaves open; with DAMAGE only the cells around a change are reported.
TEST_P(ScreenCapturerX11ConfigTest, PatternAndUpdatedRegion)
{
    const ServerConfig& config = GetParam();
    auto xvfb = testing_support::startXvfb(config.arguments, config.geometry);
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::ScopedDisplayVariable display(xvfb->displayName());
    testing_support::XTestClient client(xvfb->displayName());
    ASSERT_TRUE(client.isOpen());

    client.fillRootRect(QRect(0, 0, 1024, 768), 0x102030);
    client.fillRootRect(QRect(100, 50, 300, 200), 0xff0000);
    client.fillRootRect(QRect(700, 400, 64, 64), 0x00ff80);

    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    EXPECT_EQ(capturer->type(), ScreenCapturer::LINUX_X11);

    const QRect screen(0, 0, 1024, 768);
    ScreenCapturer::Error error = ScreenCapturer::PERMANENT;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(error, ScreenCapturer::SUCCEEDED);
    EXPECT_EQ(frame->size(), screen.size());
    EXPECT_EQ(frame->capturerType(), ScreenCapturer::LINUX_X11);
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { screen });
    EXPECT_EQ(framePixels(*frame), client.rootPixels(screen));

    // The second frame is completed from the first.
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(framePixels(*frame), client.rootPixels(screen));

    client.fillRootRect(QRect(36, 20, 8, 8), 0x0000ff);
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    if (config.damage)
        EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(32, 16, 16, 16) });
    else
        EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { screen });
    EXPECT_EQ(framePixels(*frame), client.rootPixels(screen));

    // The other slot had missed the change: it is brought up to date before the next read.
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    if (config.damage)
    {
        EXPECT_TRUE(frame->updatedRegion().isEmpty());
    }
    EXPECT_EQ(framePixels(*frame), client.rootPixels(screen));

    // Everything repainted, one cell changed: DAMAGE reports the whole screen, the frame only that
    // cell, and both slots still show the screen as it is.
    client.fillRootRect(screen, 0x102030);
    client.fillRootRect(QRect(100, 50, 300, 200), 0xff0000);
    client.fillRootRect(QRect(700, 400, 64, 64), 0x00ff80);
    client.fillRootRect(QRect(36, 20, 8, 8), 0x0000ff);
    client.fillRootRect(QRect(530, 300, 4, 4), 0xffffff);
    for (int slot = 0; slot < 2; ++slot)
    {
        SCOPED_TRACE(slot);
        frame = capturer->captureFrame(&error);
        ASSERT_TRUE(frame);
        if (config.damage)
        {
            const QList<QRect> expected =
                slot == 0 ? QList<QRect> { QRect(528, 288, 16, 16) } : QList<QRect> {};
            EXPECT_EQ(rectsOf(frame->updatedRegion()), expected);
        }
        EXPECT_EQ(framePixels(*frame), client.rootPixels(screen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ScreenCapturerX11ConfigTest,
    testing::Values(ServerConfig { "AllExtensions", {}, "1024x768x24", true },
                    ServerConfig { "NoSharedMemory", { "-extension", "MIT-SHM" }, "1024x768x24", true },
                    ServerConfig { "NoDamage", { "-extension", "DAMAGE" }, "1024x768x24", false },
                    ServerConfig { "NoRandr", { "-extension", "RANDR" }, "1024x768x24", true },
                    ServerConfig { "Depth16", {}, "1024x768x16", true }),
    [](const testing::TestParamInfo<ServerConfig>& info) { return std::string(info.param.name); });

// One server for the cases below: each test leaves the monitors and the root as it found them.
class ScreenCapturerX11Test : public testing_support::XvfbTest
{
};

// Removes the monitors a test set, also when it fails half-way.
class ScopedMonitors
{
public:
    explicit ScopedMonitors(const QString& display) : display_(display) {}
    ~ScopedMonitors()
    {
        for (const QString& name : names_)
            testing_support::runXTool(display_, "xrandr", { "--delmonitor", name });
    }
    bool add(const QString& name, const QRect& rect)
    {
        names_.append(name);
        const QString geometry =
            QString("%1/100x%2/100+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
        return testing_support::runXTool(display_, "xrandr", { "--setmonitor", name, geometry, "none" })
            .has_value();
    }
    bool remove(const QString& name)
    {
        names_.removeAll(name);
        return testing_support::runXTool(display_, "xrandr", { "--delmonitor", name }).has_value();
    }

private:
    const QString display_;
    QStringList names_;
};

TEST_F(ScreenCapturerX11Test, MonitorsAreScreens)
{
    ScopedMonitors monitors(xvfb()->displayName());
    ASSERT_TRUE(monitors.add("TELVO-LEFT", QRect(0, 0, 512, 768)));
    ASSERT_TRUE(monitors.add("TELVO-RIGHT", QRect(512, 0, 512, 768)));
    client()->fillRootRect(QRect(0, 0, 1024, 768), 0x000000);
    client()->fillRootRect(QRect(600, 100, 50, 50), 0xffffff);

    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);

    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer->screenList(&list));
    QStringList titles;
    for (const ScreenCapturer::Screen& screen : list.screens)
        titles.append(screen.title);
    // Xvfb's own monitor of its single output comes after the ones set by hand.
    EXPECT_EQ(titles, QStringList({ "TELVO-LEFT", "TELVO-RIGHT", "screen" }));
    ASSERT_EQ(list.screens.size(), 3);
    EXPECT_EQ(capturer->screenCount(), 3);
    EXPECT_EQ(list.screens[1].position, QPoint(512, 0));
    EXPECT_EQ(list.screens[1].resolution, QSize(512, 768));
    EXPECT_EQ(list.screens[1].dpi, QPoint(96, 96));
    EXPECT_TRUE(list.resolutions.isEmpty());

    const ScreenCapturer::Screen right = list.screens[1];
    ASSERT_TRUE(capturer->selectScreen(right.id));
    EXPECT_EQ(capturer->currentScreen(), right.id);
    EXPECT_EQ(capturer->currentScreenRect(), QRect(512, 0, 512, 768));
    EXPECT_EQ(capturer->desktopRect(), QRect(0, 0, 1024, 768));

    ScreenCapturer::Error error;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->topLeft(), QPoint(512, 0));
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 512, 768) });
    EXPECT_EQ(framePixels(*frame), client()->rootPixels(QRect(512, 0, 512, 768)));

    client()->warpPointer(QPoint(600, 10));
    EXPECT_EQ(capturer->cursorPosition(), QPoint(88, 10));

    // A change on the right monitor comes in frame coordinates, the last invalid region in root ones.
    capturer->captureFrame(&error);
    client()->fillRootRect(QRect(530, 40, 4, 4), 0x00ff00);
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(16, 32, 16, 16) });
    EXPECT_EQ(rectsOf(capturer->lastInvalidRegion()), QList<QRect> { QRect(528, 32, 16, 16) });

    // An unknown id keeps the selection.
    EXPECT_FALSE(capturer->selectScreen(12345678));
    EXPECT_EQ(capturer->currentScreen(), right.id);

    // Unplugged: no frames until it is back under the same name, which is read whole.
    base::ScopedLogCapture log;
    ASSERT_TRUE(monitors.remove("TELVO-RIGHT"));
    EXPECT_FALSE(capturer->captureFrame(&error));
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);
    EXPECT_FALSE(capturer->captureFrame(&error));
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);
    ASSERT_TRUE(monitors.add("TELVO-RIGHT", QRect(512, 0, 512, 768)));
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 512, 768) });
    const std::string lines = log.take();
    EXPECT_NE(lines.find("lost"), std::string::npos) << lines;
    // A monitor unplugged is a change of monitors, not a failure.
    EXPECT_EQ(lines.find("\"ERROR\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("rect updated"), std::string::npos) << lines;
}

TEST_F(ScreenCapturerX11Test, CursorShapeOnlyWhenChanged)
{
    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);

    const base::MouseCursor* cursor = capturer->captureCursor();
    ASSERT_TRUE(cursor);
    EXPECT_GT(cursor->width(), 0);
    EXPECT_EQ(cursor->image().size(), cursor->width() * cursor->height() * 4);
    EXPECT_LE(cursor->hotspot().x(), cursor->width());
    EXPECT_EQ(cursor->dpi(), QPoint(96, 96));
    const QByteArray first_image = cursor->image();

    EXPECT_FALSE(capturer->captureCursor());
    capturer->resetCursorCache();
    cursor = capturer->captureCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image(), first_image);

    // Another client changes the root's cursor: the notify takes effect in a capture.
    cursor = nullptr;
    Display* display = client()->display();
    const Cursor watch = XCreateFontCursor(display, XC_watch);
    XDefineCursor(display, client()->root(), watch);
    XSync(display, False);
    ScreenCapturer::Error error;
    for (int attempt = 0; attempt < 200 && !cursor; ++attempt)
    {
        capturer->captureFrame(&error);
        cursor = capturer->captureCursor();
        if (!cursor)
            QThread::msleep(10);
    }
    XUndefineCursor(display, client()->root());
    XFreeCursor(display, watch);
    XSync(display, False);
    ASSERT_TRUE(cursor);
    EXPECT_NE(cursor->image(), first_image);
}

// Cursors that another client names, sets on the root and leaves behind as it exits (xsetroot)
// reach the console with the shape the same cursor has while its creator is connected. The frames
// of an animated one are unnamed and cannot be read: that is logged once, not per frame, and the
// console gets the theme's arrow once, as from any cursor that has neither image nor name.
TEST_F(ScreenCapturerX11Test, CursorsLeftBehindByAnotherClientArrive)
{
    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(capturer->captureCursor());
    base::ScopedLogCapture log;
    ScreenCapturer::Error error;
    const auto nextCursor = [&]() -> const base::MouseCursor* {
        for (int attempt = 0; attempt < 200; ++attempt)
        {
            if (!capturer->captureFrame(&error))
                return nullptr;
            if (const base::MouseCursor* cursor = capturer->captureCursor())
                return cursor;
            QThread::msleep(10);
        }
        return nullptr;
    };

    Display* display = client()->display();
    const struct
    {
        unsigned shape;
        const char* name;
    } cases[] = { { XC_xterm, "xterm" }, { XC_hand2, "hand2" }, { XC_crosshair, "crosshair" } };
    for (const auto& named : cases)
    {
        const Cursor live = XCreateFontCursor(display, named.shape);
        XDefineCursor(display, client()->root(), live);
        XSync(display, False);
        const base::MouseCursor* cursor = nextCursor();
        ASSERT_TRUE(cursor) << named.name;
        const base::MouseCursor expected = *cursor;
        XUndefineCursor(display, client()->root());
        XFreeCursor(display, live);
        XSync(display, False);

        ASSERT_TRUE(
            testing_support::runXTool(xvfb()->displayName(), "xsetroot", { "-cursor_name", named.name }));
        cursor = nextCursor();
        ASSERT_TRUE(cursor) << named.name;
        EXPECT_EQ(cursor->image(), expected.image()) << named.name;
        EXPECT_EQ(cursor->size(), expected.size()) << named.name;
        EXPECT_EQ(cursor->hotspot(), expected.hotspot()) << named.name;
    }
    EXPECT_EQ(log.take().find("XFixesGetCursorImage failed"), std::string::npos);

    const std::unique_ptr<base::MouseCursor> arrow = XNamedCursor::loadDefault(display);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(testing_support::runXTool(xvfb()->displayName(), "xsetroot", { "-cursor_name", "watch" }));
    const base::MouseCursor* cursor = nextCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image(), arrow->image());
    EXPECT_EQ(cursor->hotspot(), arrow->hotspot());
    for (int frame = 0; frame < 30; ++frame)
    {
        ASSERT_TRUE(capturer->captureFrame(&error));
        EXPECT_FALSE(capturer->captureCursor());
        QThread::msleep(10);
    }
    const std::string lines = log.take();
    const size_t first = lines.find("XFixesGetCursorImage failed");
    EXPECT_NE(first, std::string::npos) << lines;
    EXPECT_EQ(lines.find("XFixesGetCursorImage failed", first + 1), std::string::npos) << lines;

    XUndefineCursor(display, client()->root());
    XSync(display, False);
}

// A client that shows the theme's animated watch and then goes (a program that is busy while it
// starts): the frames read while it was connected go on reaching the console after it left, where
// they would have been the arrow, and the arrow never comes in between.
TEST_F(ScreenCapturerX11Test, AnAnimatedCursorLeftBehindKeepsItsFrames)
{
    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(capturer->captureCursor());
    const std::unique_ptr<base::MouseCursor> arrow = XNamedCursor::loadDefault(client()->display());
    ASSERT_TRUE(arrow);
    ScreenCapturer::Error error;
    // The images that arrive until |enough| holds or the time is up.
    const auto shapesUntil = [&](const std::function<bool(const QList<QByteArray>&)>& enough) {
        QList<QByteArray> images;
        for (int attempt = 0; attempt < 500 && !enough(images); ++attempt)
        {
            if (!capturer->captureFrame(&error))
                break;
            if (const base::MouseCursor* cursor = capturer->captureCursor())
                images.append(cursor->image());
            QThread::msleep(10);
        }
        return images;
    };

    Display* busy = XOpenDisplay(xvfb()->displayName().toLocal8Bit().constData());
    ASSERT_TRUE(busy);
    const Cursor watch = XcursorLibraryLoadCursor(busy, "watch");
    ASSERT_NE(watch, 0u) << "the theme has no watch";
    XDefineCursor(busy, DefaultRootWindow(busy), watch);
    XSync(busy, False);
    const QList<QByteArray> while_there = shapesUntil([](const QList<QByteArray>& images) {
        return std::set<QByteArray>(images.begin(), images.end()).size() >= 3;
    });
    ASSERT_GE(std::set<QByteArray>(while_there.begin(), while_there.end()).size(), 3u)
        << "the watch does not animate";
    EXPECT_FALSE(while_there.contains(arrow->image()));
    base::ScopedLogCapture log;
    XCloseDisplay(busy);

    // The server goes on cycling the frames, round after round; each one read before comes
    // again, and the frames that cannot be read are logged once, not every round.
    const QList<QByteArray> after =
        shapesUntil([](const QList<QByteArray>& images) { return images.size() >= 12; });
    ASSERT_GE(after.size(), 12);
    const std::string lines = log.take();
    const size_t failure = lines.find("XFixesGetCursorImage failed");
    EXPECT_TRUE(failure == std::string::npos ||
                lines.find("XFixesGetCursorImage failed", failure + 1) == std::string::npos)
        << lines;
    for (const QByteArray& image : after)
    {
        EXPECT_NE(image, arrow->image());
        EXPECT_TRUE(while_there.contains(image));
    }
    XUndefineCursor(client()->display(), client()->root());
    XSync(client()->display(), False);
}

// The name of a cursor left behind is any client's to choose, and the screen worker reads the file
// it names as root: a name that climbs out of the themes ("../") reads nothing, even a cursor file,
// and a FIFO in a theme's place is not opened, so it cannot stall the worker.
TEST_F(ScreenCapturerX11Test, CursorNamesReadOnlyRegularFilesOfTheThemes)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray saved_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restore_home = qScopeGuard([&] { qputenv("HOME", saved_home); });
    const QByteArray cursors = QFile::encodeName(home.filePath(".icons/default/cursors"));
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(cursors)));
    const QByteArray fifo = cursors + "/trap";
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // A cursor file that a theme would load, outside every theme.
    const QByteArray outside = QFile::encodeName(home.filePath("outside"));
    XcursorImages* images = XcursorImagesCreate(1);
    ASSERT_TRUE(images);
    XcursorImage* image = XcursorImageCreate(8, 8);
    ASSERT_TRUE(image);
    image->xhot = 1;
    image->yhot = 1;
    image->delay = 0;
    std::fill(image->pixels, image->pixels + 64, 0xff00ff00u);
    images->images[0] = image;
    images->nimage = 1;
    const bool saved = XcursorFilenameSaveImages(outside.constData(), images);
    XcursorImagesDestroy(images);
    ASSERT_TRUE(saved);
    QByteArray climbing;
    for (int i = 0; i < 64; ++i)
        climbing += "../";
    climbing += outside.mid(1);

    std::atomic<bool> releasing = false;
    std::atomic<bool> fifo_opened = false;
    std::thread writer([&] {
        const int fd = open(fifo.constData(), O_WRONLY | O_CLOEXEC);
        fifo_opened = !releasing;
        if (fd >= 0)
            close(fd);
    });
    // The test's own reader lets a writer go that nobody else opened the FIFO for.
    const auto release_writer = [&] {
        if (!writer.joinable())
            return;
        releasing = true;
        const int fd = open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer.join();
        if (fd >= 0)
            close(fd);
    };
    const auto released = qScopeGuard(release_writer);

    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(capturer->captureCursor());
    const std::unique_ptr<base::MouseCursor> arrow = XNamedCursor::loadDefault(client()->display());
    ASSERT_TRUE(arrow);
    ScreenCapturer::Error error;
    for (const QByteArray& name : { QByteArray("trap"), climbing })
    {
        SCOPED_TRACE(name.toStdString());
        // Set by a client that goes at once, as xsetroot does.
        Display* other = XOpenDisplay(xvfb()->displayName().toLocal8Bit().constData());
        ASSERT_TRUE(other);
        const Cursor named = XCreateFontCursor(other, XC_gumby);
        XFixesSetCursorName(other, named, name.constData());
        XDefineCursor(other, DefaultRootWindow(other), named);
        XCloseDisplay(other);
        // The arrow of the name before is shown already: asked for again, as a console does.
        capturer->resetCursorCache();

        const base::MouseCursor* cursor = nullptr;
        for (int frame = 0; frame < 50 && !cursor; ++frame)
        {
            ASSERT_TRUE(capturer->captureFrame(&error));
            cursor = capturer->captureCursor();
            QThread::msleep(10);
        }
        // Where the name reads nothing the console gets the theme's arrow, never the 8x8 outside.
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->image(), arrow->image());
        EXPECT_EQ(cursor->hotspot(), arrow->hotspot());
    }
    XUndefineCursor(client()->display(), client()->root());
    XSync(client()->display(), False);
    release_writer();
    EXPECT_FALSE(fifo_opened);
}

TEST(ScreenCapturerX11NoXFixesTest, NoCursorAndNoDamage)
{
    auto xvfb = testing_support::startXvfb({ "-extension", "XFIXES" });
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::ScopedDisplayVariable display(xvfb->displayName());

    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    EXPECT_FALSE(capturer->captureCursor());
    capturer->resetCursorCache();
    EXPECT_FALSE(capturer->captureCursor());

    ScreenCapturer::Error error;
    ASSERT_TRUE(capturer->captureFrame(&error));
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 1024, 768) });
}

TEST(ScreenCapturerX11NoRandrTest, SingleSyntheticScreen)
{
    auto xvfb = testing_support::startXvfb({ "-extension", "RANDR" });
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::ScopedDisplayVariable display(xvfb->displayName());

    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    EXPECT_EQ(capturer->screenCount(), 0);
    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer->screenList(&list));
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(list.screens[0].id, 0);
    EXPECT_EQ(list.screens[0].title, "Desktop");
    EXPECT_EQ(list.screens[0].resolution, QSize(1024, 768));
    EXPECT_TRUE(list.screens[0].is_primary);
    EXPECT_TRUE(capturer->selectScreen(987));
    EXPECT_EQ(capturer->currentScreen(), 0);
    EXPECT_EQ(capturer->currentScreenRect(), QRect(0, 0, 1024, 768));
}

// The screen worker tries again every 250 ms while the X server is gone: why is logged when that
// begins, then only the count once a capturer can be made; the next loss is logged again.
TEST(ScreenCapturerX11NoDisplayTest, CreateFailsAreLoggedOncePerEpisode)
{
    auto xvfb = testing_support::startXvfb({});
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    base::ScopedLogCapture log;
    for (int episode = 0; episode < 2; ++episode)
    {
        SCOPED_TRACE(episode);
        {
            testing_support::ScopedDisplayVariable display(":4999");
            for (int attempt = 0; attempt < 3; ++attempt)
                EXPECT_FALSE(ScreenCapturerX11::create(nullptr));
        }
        const std::string lines = log.take();
        // Nor is a capturer made and ended for nothing.
        EXPECT_EQ(lines.find("Ctor"), std::string::npos) << lines;
        const size_t first = lines.find("Unable to open the X display");
        EXPECT_NE(first, std::string::npos) << lines;
        EXPECT_EQ(lines.find("Unable to open the X display", first + 1), std::string::npos) << lines;
        testing_support::ScopedDisplayVariable display(xvfb->displayName());
        std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
        EXPECT_TRUE(capturer);
        EXPECT_EQ(log.takeCount("X11 capture start failed 3 times in a row"), 1);
    }
}

// Reads that fail when told to, as a root that shrinks under a read would.
class FailingPixelBuffer : public XServerPixelBuffer
{
public:
    bool captureRect(const QRect& rect, base::Frame* frame) override
    {
        return fail_ ? false : XServerPixelBuffer::captureRect(rect, frame);
    }
    // A window that changed its size fails the server's shared copy too, and the capturer then
    // reads through captureRect.
    const uint8_t* readShared(const base::Region& region, int* bytes_per_row) override
    {
        return fail_ ? nullptr : XServerPixelBuffer::readShared(region, bytes_per_row);
    }
    void setFail(bool fail) { fail_ = fail; }

private:
    bool fail_ = false;
};

TEST_F(ScreenCapturerX11Test, FailuresCountAndLoseNoDamage)
{
    auto owned_buffer = std::make_unique<FailingPixelBuffer>();
    FailingPixelBuffer* buffer = owned_buffer.get();
    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(std::move(owned_buffer), nullptr));
    ASSERT_TRUE(capturer);

    ScreenCapturer::Error error;
    ASSERT_TRUE(capturer->captureFrame(&error));
    ASSERT_TRUE(capturer->captureFrame(&error));

    // The damage of this change is taken from the server by the failing capture.
    client()->fillRootRect(QRect(200, 200, 10, 10), 0xabcdef);
    buffer->setFail(true);
    QList<ScreenCapturer::Error> errors;
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_FALSE(capturer->captureFrame(&error));
        errors.append(error);
    }
    EXPECT_EQ(errors.count(ScreenCapturer::TEMPORARY), 9);
    EXPECT_EQ(errors.mid(9),
              QList<ScreenCapturer::Error>({ ScreenCapturer::PERMANENT, ScreenCapturer::PERMANENT }));

    buffer->setFail(false);
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(error, ScreenCapturer::SUCCEEDED);
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 1024, 768) });
    EXPECT_EQ(framePixels(*frame), client()->rootPixels(QRect(0, 0, 1024, 768)));

    // A success starts the count again.
    client()->fillRootRect(QRect(200, 200, 10, 10), 0x123456);
    buffer->setFail(true);
    EXPECT_FALSE(capturer->captureFrame(&error));
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);
}

// Xvfb cannot grow past its start size, and shrinking the root takes its output's monitor away.
// Monitors that fall to none leave the root as the screen, as at the start of a capture; when
// monitors come back the capture moves to the one a new capture would take.
TEST(ScreenCapturerX11ResizeTest, FollowsRootSizeChangeAndMonitorsThatGoAndComeBack)
{
    auto xvfb = testing_support::startXvfb();
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::ScopedDisplayVariable display(xvfb->displayName());
    testing_support::XTestClient client(xvfb->displayName());
    std::unique_ptr<ScreenCapturerX11> capturer(ScreenCapturerX11::create(nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error error;
    ASSERT_TRUE(capturer->captureFrame(&error));
    ASSERT_EQ(capturer->screenCount(), 1);

    // Too small for the output's mode: RandR reports no monitors.
    testing_support::runXTool(xvfb->displayName(), "xrandr", { "--fb", "800x600" });
    client.fillRootRect(QRect(10, 10, 100, 100), 0x804020);
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(capturer->screenCount(), 0);
    EXPECT_EQ(capturer->desktopRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(frame->size(), QSize(800, 600));
    EXPECT_EQ(rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 800, 600) });
    EXPECT_EQ(framePixels(*frame), client.rootPixels(QRect(0, 0, 800, 600)));

    ScopedMonitors monitors(xvfb->displayName());
    ASSERT_TRUE(monitors.add("TELVO-SMALL", QRect(400, 300, 400, 300)));
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->size(), QSize(400, 300));
    EXPECT_EQ(framePixels(*frame), client.rootPixels(QRect(400, 300, 400, 300)));
    ScreenCapturer::ScreenList list;
    capturer->screenList(&list);
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(capturer->currentScreen(), list.screens[0].id);

    ASSERT_TRUE(monitors.remove("TELVO-SMALL"));
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->size(), QSize(800, 600));
}

} // namespace
} // namespace host
