#include "host/desktop/capture/screen_capturer_kwin.h"

#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <memory>
#include <thread>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/desktop/region_test_support.h"
#include "base/linux/session_dbus.h"
#include "base/logging/log_capture_test_support.h"
#include "host/desktop_agent/workers/capture_backends.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/kwin_virtual_session.h"
#include "testing/login_sandbox.h"
#include "testing/user_process.h"
#include "testing/wayland_compositor.h"

namespace host {

namespace {

using testing_support::LoginSandbox;
using testing_support::UserProcess;
using testing_support::WaylandCompositor;

std::unique_ptr<UserProcess> startBus(const LoginSandbox& sandbox, const QString& path)
{
    return std::make_unique<UserProcess>(
        sandbox.uid(), "/usr/bin/dbus-daemon",
        QStringList { "--session", "--nofork", "--print-address=1", "--address=unix:path=" + path },
        std::map<QString, QString> { { "HOME", "/nonexistent" } });
}

// The cursor plane of a card, as the test sets it.
class FakeCursorPlanes : public CursorPlaneSource
{
public:
    struct State
    {
        bool shown = true;
        bool readable = true;
        int bytes_per_pixel = 4;
        Plane plane;
        int reads = 0;
    };

    explicit FakeCursorPlanes(State* state) : state_(state) {}

    bool findCursorPlane(Plane* plane) override
    {
        *plane = state_->plane;
        return state_->shown;
    }

    ImageRead readImage(const Plane& plane, QByteArray* image) override
    {
        ++state_->reads;
        *image = QByteArray(plane.size.width() * plane.size.height() * state_->bytes_per_pixel, '\x7f');
        return state_->readable ? ImageRead::READ : ImageRead::FAILED;
    }

private:
    State* const state_;
};

} // namespace

// A private session bus with the screenshot stand-in, and sway's two outputs side by side for the
// output layout.
class ScreenCapturerKwinStandInTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session_ = testing_support::SwaySandbox::sideBySide().release();
        if (session_->error().empty())
            bus_ = startBus(session_->sandbox(), session_->runtimeDir() + "/bus").release();
    }

    static void TearDownTestSuite()
    {
        delete bus_;
        bus_ = nullptr;
        delete session_;
        session_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(session_->error(), "");
        ASSERT_TRUE(bus_ && bus_->ready()) << "dbus-daemon did not start (package dbus-daemon)";
    }

    // The stand-in answering every screenshot with this metadata and |bytes| bytes.
    static std::unique_ptr<UserProcess> startScreenShot(int width, int height, int stride, int format,
                                                        int bytes)
    {
        auto service = std::make_unique<UserProcess>(
            session_->uid(),
            QString::fromStdString(testing_support::childProgramPath("kwin_screenshot_stand_in")),
            QStringList { QString::number(width), QString::number(height), QString::number(stride),
                          QString::number(format), QString::number(bytes) },
            std::map<QString, QString> {
                { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + session_->runtimeDir() + "/bus" } });
        EXPECT_TRUE(service->ready()) << "kwin_screenshot_stand_in did not start";
        return service;
    }

    static testing_support::SwaySandbox* session_;
    static UserProcess* bus_;
};

testing_support::SwaySandbox* ScreenCapturerKwinStandInTest::session_ = nullptr;
UserProcess* ScreenCapturerKwinStandInTest::bus_ = nullptr;

TEST_F(ScreenCapturerKwinStandInTest, ConvertsBothPixelOrdersAndSkipsRowPadding)
{
    // 8 x 4 pixels in rows of 40 bytes: 8 bytes of padding each. Byte k of the image is k % 251.
    struct Case
    {
        int format;
        // The frame's B, G, R, A of pixel (1, 2): source bytes 84 to 87.
        uint8_t expected[4];
    };
    const Case cases[] = { { 17, { 86, 85, 84, 87 } }, { 5, { 84, 85, 86, 87 } }, { 6, { 84, 85, 86, 87 } } };
    for (const Case& test : cases)
    {
        auto service = startScreenShot(8, 4, 40, test.format, 160);
        std::unique_ptr<ScreenCapturerKwin> capturer(ScreenCapturerKwin::create(session_->uid(), nullptr));
        ASSERT_TRUE(capturer) << "format " << test.format;

        ScreenCapturer::Error error;
        base::Frame* frame = capturer->captureFrame(&error);
        ASSERT_TRUE(frame);
        EXPECT_EQ(error, ScreenCapturer::SUCCEEDED);
        EXPECT_EQ(frame->size(), QSize(8, 4));
        EXPECT_EQ(frame->capturerType(), ScreenCapturer::LINUX_KWIN);
        const uint8_t* pixel = frame->frameDataAtPos(1, 2);
        EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4),
                  std::vector<uint8_t>(test.expected, test.expected + 4))
            << "format " << test.format;
        // The same image again: nothing changed.
        EXPECT_TRUE(frame->updatedRegion().isEmpty());
    }
}

TEST_F(ScreenCapturerKwinStandInTest, AShortImageOrBadMetadataGivesNoFrame)
{
    struct Case
    {
        int width;
        int height;
        int stride;
        int bytes;
        const char* line;
    };
    const Case cases[] = {
        { 8, 4, 32, 100, "Short read from KWin pipe: 100 / 128" },
        { 8, 4, 31, 124, "Invalid capture metadata: size 8 4 stride 31" },
        { 0, 4, 32, 128, "Invalid capture metadata: size 0 4 stride 32" },
        // stride x height beyond 2 GiB would overflow a 32-bit size.
        { 65536, 65536, 262144, 0, "Invalid capture metadata: size 65536 65536 stride 262144" },
    };
    for (const Case& test : cases)
    {
        auto service = startScreenShot(test.width, test.height, test.stride, 5, test.bytes);
        base::ScopedLogCapture log;
        EXPECT_FALSE(ScreenCapturerKwin::create(session_->uid(), nullptr)) << test.line;
        const std::string lines = log.take();
        EXPECT_NE(lines.find(test.line), std::string::npos) << lines;
        EXPECT_NE(lines.find("Initial KWin capture failed"), std::string::npos) << lines;
    }
}

// A capture that fails between two good ones leaves the console's picture in neither slot: the
// next frame is whole.
TEST_F(ScreenCapturerKwinStandInTest, TheFrameAfterAShortImageIsWhole)
{
    auto service = startScreenShot(8, 4, 32, 5, 128);
    std::unique_ptr<ScreenCapturerKwin> capturer(ScreenCapturerKwin::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error error;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->updatedRegion().isEmpty());

    service.reset();
    service = startScreenShot(8, 4, 32, 5, 100);
    EXPECT_FALSE(capturer->captureFrame(&error));
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);

    service.reset();
    service = startScreenShot(8, 4, 32, 5, 128);
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(base::rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 8, 4) });
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->updatedRegion().isEmpty());
}

TEST_F(ScreenCapturerKwinStandInTest, ScreensComeFromTheOutputLayoutAndSelectOne)
{
    auto service = startScreenShot(8, 4, 32, 5, 128);
    std::unique_ptr<ScreenCapturerKwin> capturer(ScreenCapturerKwin::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);

    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer->screenList(&list));
    ASSERT_EQ(list.screens.size(), 2);
    EXPECT_EQ(list.screens[0].title, "HEADLESS-1");
    EXPECT_EQ(list.screens[0].id, ScreenCapturerKwin::screenId("HEADLESS-1"));
    EXPECT_TRUE(list.screens[0].is_primary);
    EXPECT_EQ(list.screens[1].position, QPoint(640, 0));
    EXPECT_EQ(list.screens[1].resolution, QSize(400, 300));
    EXPECT_FALSE(list.screens[1].is_primary);
    EXPECT_EQ(list.resolutions, (QList<QSize> { QSize(640, 480), QSize(400, 300) }));
    EXPECT_EQ(capturer->screenCount(), 2);

    EXPECT_FALSE(capturer->selectScreen(12345));
    EXPECT_EQ(capturer->currentScreen(), 0);

    const int64_t second = ScreenCapturerKwin::screenId("HEADLESS-2");
    ASSERT_TRUE(capturer->selectScreen(second));
    EXPECT_EQ(capturer->currentScreen(), second);
    ScreenCapturer::Error error;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    // CaptureScreen with the output's name: the stand-in shifts its bytes by the name's length.
    EXPECT_EQ(frame->frameData()[0], 10);
    EXPECT_EQ(frame->topLeft(), QPoint(640, 0));
    EXPECT_EQ(capturer->desktopRect(), QRect(0, 0, 1040, 480));
    EXPECT_EQ(base::rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 8, 4) });

    // Selecting it again keeps the frames: the next one shows no change.
    ASSERT_TRUE(capturer->selectScreen(second));
    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->updatedRegion().isEmpty());
}

TEST_F(ScreenCapturerKwinStandInTest, CursorIsPlacedInTheImageAndReadOncePerShape)
{
    // The selected output's own pixels: 800 x 600 for 400 x 300 logical.
    auto service = startScreenShot(800, 600, 3200, 5, 3200 * 600);
    FakeCursorPlanes::State planes;
    planes.plane.framebuffer_id = 7;
    planes.plane.size = QSize(64, 64);
    planes.plane.position = QPoint(100, 50);
    planes.plane.hotspot = QPoint(4, 6);
    planes.plane.crtc_width = 800;
    planes.plane.connector = "HEADLESS-2";
    std::unique_ptr<ScreenCapturerKwin> capturer(
        ScreenCapturerKwin::create(session_->uid(), std::make_unique<FakeCursorPlanes>(&planes), nullptr));
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(capturer->selectScreen(ScreenCapturerKwin::screenId("HEADLESS-2")));
    ScreenCapturer::Error error;
    ASSERT_TRUE(capturer->captureFrame(&error));

    const base::MouseCursor* cursor = capturer->captureCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->size(), QSize(64, 64));
    EXPECT_EQ(cursor->hotspot(), QPoint(4, 6));
    EXPECT_EQ(capturer->cursorPosition(), QPoint(104, 56));

    // The same framebuffer: no new shape, but the position follows.
    planes.plane.position = QPoint(200, 150);
    EXPECT_FALSE(capturer->captureCursor());
    EXPECT_EQ(capturer->cursorPosition(), QPoint(204, 156));
    EXPECT_EQ(planes.reads, 1);
    capturer->resetCursorCache();
    EXPECT_TRUE(capturer->captureCursor());

    // Pointer on the other output, which lies left of the captured one.
    planes.plane.connector = "HEADLESS-1";
    planes.plane.position = QPoint(600, 0);
    planes.plane.hotspot = QPoint(0, 0);
    capturer->captureCursor();
    EXPECT_EQ(capturer->cursorPosition(), QPoint(-80, 0));

    // An image that cannot be read, or one shorter than its size, ends cursor capture for good.
    for (const bool readable : { false, true })
    {
        std::unique_ptr<ScreenCapturerKwin> broken(ScreenCapturerKwin::create(
            session_->uid(), std::make_unique<FakeCursorPlanes>(&planes), nullptr));
        ASSERT_TRUE(broken);
        planes.readable = readable;
        planes.bytes_per_pixel = readable ? 3 : 4;
        planes.reads = 0;
        EXPECT_FALSE(broken->captureCursor());
        planes.readable = true;
        planes.bytes_per_pixel = 4;
        planes.plane.framebuffer_id += 1;
        EXPECT_FALSE(broken->captureCursor());
        EXPECT_EQ(planes.reads, 1);
    }
}

TEST(ScreenCapturerKwinIdTest, OutputNamesHashToStableIds)
{
    EXPECT_EQ(ScreenCapturerKwin::screenId(""), 0x011C9DC5);
    // FNV-1a of "a": 0xE40C292C, top bit cleared.
    EXPECT_EQ(ScreenCapturerKwin::screenId("a"), 0x640C292C);
    EXPECT_NE(ScreenCapturerKwin::screenId("DP-1"), ScreenCapturerKwin::screenId("DP-2"));
}

using testing_support::KwinVirtualSession;

// The verdict that |backends| gives once its probe of KWin has ended.
bool settledKwinVerdict(CaptureBackends* backends, uint32_t uid, base::ScopedLogCapture* log,
                        std::string* lines)
{
    backends->isKwinAvailable(uid);
    test::processEventsUntil(
        [&] {
            *lines += log->take();
            return lines->find("KWin ScreenShot2 throughput:") != std::string::npos ||
                   lines->find("KWin did not answer the screenshot probe") != std::string::npos;
        },
        std::chrono::seconds(30));
    return backends->isKwinAvailable(uid);
}

TEST(ScreenCapturerKwinVirtualTest, ScreenShot2FramesWithThePermissionCheckOff)
{
    test::ensureCoreApplication();
    KwinVirtualSession session(true);
    ASSERT_TRUE(session.ready()) << session.error();
    ASSERT_TRUE(session.waitForScreenShot()) << "KWin offered no ScreenShot2 on its session bus";

    {
        // The permission is seen; whether this machine is fast enough is its own matter. The
        // screen worker's probes ask again and again: one KWin process is measured once.
        base::ScopedLogCapture log;
        CaptureBackends backends;
        std::string lines;
        const bool available = settledKwinVerdict(&backends, session.uid(), &log, &lines);
        for (int probe = 0; probe < 3; ++probe)
            EXPECT_EQ(backends.isKwinAvailable(session.uid()), available);
        QCoreApplication::processEvents();
        lines += log.take();
        const size_t first = lines.find("KWin ScreenShot2 throughput:");
        EXPECT_NE(first, std::string::npos) << lines;
        EXPECT_EQ(lines.find("KWin ScreenShot2 throughput:", first + 1), std::string::npos) << lines;
    }

    std::unique_ptr<ScreenCapturerKwin> capturer(ScreenCapturerKwin::create(session.uid(), nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error capture_error;
    base::Frame* frame = capturer->captureFrame(&capture_error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(1024, 768));

    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer->screenList(&list));
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(list.screens[0].resolution, QSize(1024, 768));
    ASSERT_TRUE(capturer->selectScreen(list.screens[0].id));
    frame = capturer->captureFrame(&capture_error);
    ASSERT_TRUE(frame) << "CaptureScreen of " << list.screens[0].title.toStdString();
    EXPECT_EQ(frame->size(), QSize(1024, 768));
}

// A KWin that does not answer the probe's screenshots (here: stopped) holds no one who asks: the
// answer is no at once, the probe ends at the first unanswered screenshot, and that is no verdict
// on that KWin process, which is measured once it answers.
TEST(ScreenCapturerKwinVirtualTest, AProbeThatKwinDoesNotAnswerIsAskedAgain)
{
    test::ensureCoreApplication();
    KwinVirtualSession session(true);
    ASSERT_TRUE(session.ready()) << session.error();
    ASSERT_TRUE(session.waitForScreenShot()) << "KWin offered no ScreenShot2 on its session bus";
    const pid_t kwin = session.kwinPid();
    ASSERT_GT(kwin, 0);

    base::ScopedLogCapture log;
    CaptureBackends backends;
    ASSERT_EQ(kill(kwin, SIGSTOP), 0);
    EXPECT_FALSE(backends.isKwinAvailable(session.uid()));
    std::string lines;
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            lines += log.take();
            return lines.find("KWin did not answer the screenshot probe within 5000 ms") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << lines;
    ASSERT_EQ(kill(kwin, SIGCONT), 0);
    EXPECT_EQ(lines.find("KWin ScreenShot2 throughput:"), std::string::npos) << lines;

    lines.clear();
    settledKwinVerdict(&backends, session.uid(), &log, &lines);
    EXPECT_NE(lines.find("KWin ScreenShot2 throughput:"), std::string::npos) << lines;
}

TEST(ScreenCapturerKwinVirtualTest, NotAuthorizedWithThePermissionCheckOn)
{
    test::ensureCoreApplication();
    KwinVirtualSession session(false);
    ASSERT_TRUE(session.ready()) << session.error();
    ASSERT_TRUE(session.waitForScreenShot()) << "KWin offered no ScreenShot2 on its session bus";

    base::ScopedLogCapture log;
    CaptureBackends backends;
    EXPECT_FALSE(backends.isKwinAvailable(session.uid()));
    EXPECT_FALSE(ScreenCapturerKwin::create(session.uid(), nullptr));
    const std::string lines = log.take();
    EXPECT_NE(lines.find("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS is not set for KWin"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("CaptureWorkspace failed: \"The process is not authorized to take a screenshot\""),
              std::string::npos)
        << lines;
}

} // namespace host
