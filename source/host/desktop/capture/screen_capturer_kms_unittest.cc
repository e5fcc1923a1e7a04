#include "host/desktop/capture/screen_capturer_kms.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/desktop/region.h"
#include "base/desktop/region_iterator.h"
#include "base/logging/log_capture_test_support.h"
#include "host/linux/libdrm.h"
#include "testing/drm_stand_in.h"
#include "testing/qt_gtest_printers.h"

namespace host {

namespace {

constexpr uint32_t kXr24 = 0x34325258;
constexpr uint32_t kConnectorHdmiA = 11;
constexpr uint32_t kConnectorDp = 10;
constexpr uint64_t kTiledModifier = 0x0100000000000001ULL;

// BGRA pixels of one value, with |block| (16-pixel units) painted another.
QByteArray picture(int width, int height, char value, QRect block = QRect(), char block_value = 0)
{
    QByteArray bytes(width * height * 4, value);
    for (int y = block.top(); block.isValid() && y <= block.bottom(); ++y)
        std::memset(bytes.data() + (y * width + block.left()) * 4, block_value,
                    static_cast<size_t>(block.width()) * 4);
    return bytes;
}

class ScreenCapturerKmsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(stand_in_.error(), "");
        LibDrm::setLibraryForTesting(testing_support::DrmStandIn::drmLibrary().c_str());
        ScreenCapturerKms::forgetStartFailuresForTesting();
    }

    void TearDown() override
    {
        capturer_.reset();
        // Every framebuffer query hands out handles, every getter a record: all must come back.
        EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_open_handles)(), 0);
        EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_bad_closes)(), 0);
        EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_live_records)(), 0);
        LibDrm::setLibraryForTesting(nullptr);
    }

    ScreenCapturerKms::Platform platform()
    {
        ScreenCapturerKms::Platform platform;
        platform.device_dir = stand_in_.devDir();
        platform.sysfs_dir = stand_in_.sysfsDir();
        platform.egl.egl_library = QByteArray::fromStdString(testing_support::DrmStandIn::eglLibrary());
        platform.egl.gbm_library = QByteArray::fromStdString(testing_support::DrmStandIn::gbmLibrary());
        platform.egl.drm_library = QByteArray::fromStdString(testing_support::DrmStandIn::drmLibrary());
        platform.egl.device_dir = stand_in_.devDir().toUtf8();
        platform.compositor_outputs = [this] {
            ++layout_queries_;
            return outputs_;
        };
        return platform;
    }

    bool start()
    {
        capturer_.reset(ScreenCapturerKms::create(nullptr, platform()));
        return capturer_ != nullptr;
    }

    // A lit CRTC showing framebuffer |fb_id| (handle fb_id + 1000) through connector and encoder ids
    // crtc_id + 100 and + 200; |connector_type| 0 leaves the CRTC without a connector.
    void addMonitor(const std::string& card, uint32_t crtc_id, uint32_t fb_id, int width, int height,
                    uint32_t connector_type = kConnectorHdmiA, uint32_t connector_index = 1)
    {
        STUB_CALL(stand_in_, stub_drm_set_crtc)(card.c_str(), crtc_id, 1, fb_id, width, height);
        if (connector_type != 0)
        {
            STUB_CALL(stand_in_, stub_drm_set_encoder)(card.c_str(), crtc_id + 200, crtc_id);
            STUB_CALL(stand_in_, stub_drm_set_connector)
            (card.c_str(), crtc_id + 100, connector_type, connector_index, crtc_id + 200, 1);
        }
        showPicture(card, fb_id, width, height, picture(width, height, 0x10));
    }

    void showPicture(const std::string& card, uint32_t fb_id, int width, int height, const QByteArray& pixels)
    {
        const StubFramebuffer framebuffer =
            testing_support::DrmStandIn::linearFramebuffer(fb_id, width, height, fb_id + 1000, kXr24);
        STUB_CALL(stand_in_, stub_drm_set_framebuffer)(card.c_str(), &framebuffer);
        stand_in_.setBuffer(card, fb_id + 1000, pixels);
    }

    void setCrtcLit(const std::string& card, uint32_t crtc_id, uint32_t fb_id, int width, int height,
                    bool lit)
    {
        STUB_CALL(stand_in_, stub_drm_set_crtc)
        (card.c_str(), crtc_id, lit ? 1 : 0, lit ? fb_id : 0, width, height);
    }

    base::Frame* capture(ScreenCapturer::Error* error = nullptr)
    {
        ScreenCapturer::Error ignored;
        return capturer_->captureFrame(error ? error : &ignored);
    }

    static QList<QRect> rects(const base::Frame& frame)
    {
        QList<QRect> result;
        for (const QRect& rect : frame.updatedRegion())
            result.append(rect);
        return result;
    }

    testing_support::DrmStandIn stand_in_;
    QList<WaylandOutputLayout::Output> outputs_;
    int layout_queries_ = 0;
    std::unique_ptr<ScreenCapturerKms> capturer_;
};

} // namespace

TEST_F(ScreenCapturerKmsTest, ProbeTakesTheFirstMethodThatReadsALinearBuffer)
{
    struct Case
    {
        const char* name;
        int egl_failure;
        uint32_t flags;
        uint64_t modifier;
        bool exportable;
        const char* method;
        // A buffer shorter than its description, or a pitch shorter than a row, is not read past.
        int missing_bytes = 0;
        uint32_t pitch = 32 * 4;
    } cases[] = {
        { "EGL", 0, 0, 0, true, "KMS readback method: EGL on" },
        { "linear buffer without EGL", 2, LibDrm::kFbModifiers, LibDrm::kFormatModLinear, true,
          "KMS readback method: CPU DMA-BUF mapping on" },
        { "no export", 2, 0, 0, false, "KMS readback method: CPU dumb-buffer mapping on" },
        // A tiled layout read by the CPU would be a scrambled picture.
        { "tiled buffer without EGL", 2, LibDrm::kFbModifiers, kTiledModifier, true,
          "KMS scan-out readback probe failed" },
        { "short buffer", 2, 0, 0, true, "is shorter than its framebuffer's", 64 },
        { "short pitch", 2, 0, 0, true, "Framebuffer pitch 124 is shorter than a row of 32 pixels", 0, 124 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STUB_CALL(stand_in_, stub_drm_reset)();
        STUB_CALL(stand_in_, stub_egl_reset)();
        const std::string card = stand_in_.addCard(0, 128);
        addMonitor(card, 41, 7, 32, 16);
        STUB_CALL(stand_in_, stub_egl_set_image_failure)(c.egl_failure);
        StubFramebuffer framebuffer = testing_support::DrmStandIn::linearFramebuffer(7, 32, 16, 1007, kXr24);
        framebuffer.flags = c.flags;
        framebuffer.modifier = c.modifier;
        // The plane starts 256 bytes into its buffer.
        framebuffer.offsets[0] = 256;
        framebuffer.pitches[0] = c.pitch;
        STUB_CALL(stand_in_, stub_drm_set_framebuffer)(card.c_str(), &framebuffer);
        QByteArray bytes = QByteArray(256, 0x7F) + picture(32, 16, 0x10, QRect(0, 0, 16, 16), 0x20);
        bytes.chop(c.missing_bytes);
        // The kernel refuses to map more of a dumb buffer than it has; the node file cannot.
        stand_in_.setBuffer(card, 1007, bytes, c.exportable, c.missing_bytes == 0);

        ScreenCapturerKms::forgetStartFailuresForTesting();
        base::ScopedLogCapture log;
        const bool started = start();
        const std::string text = log.take();
        EXPECT_NE(text.find(c.method), std::string::npos) << text;
        if (!started)
        {
            EXPECT_NE(text.find("KMS probe: readback method EGL did not work, trying next"),
                      std::string::npos);
            EXPECT_NE(text.find("KMS scan-out readback probe failed"), std::string::npos);
            continue;
        }
        base::Frame* frame = capture();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->size(), QSize(32, 16));
        EXPECT_EQ(frame->frameData()[0], 0x20) << "the plane's offset is applied";
        EXPECT_EQ(frame->frameData()[16 * 4], 0x10);
        capturer_.reset();
    }
}

TEST_F(ScreenCapturerKmsTest, StartFailures)
{
    {
        base::ScopedLogCapture log;
        EXPECT_FALSE(start());
        EXPECT_EQ(log.takeCount("No KMS-capable DRM device found"), 1);
    }
    {
        const std::string card = stand_in_.addCard(0, 128);
        addMonitor(card, 41, 7, 32, 16);
        STUB_CALL(stand_in_, stub_gbm_set_create_failure)(1);
        ScreenCapturerKms::forgetStartFailuresForTesting();
        base::ScopedLogCapture log;
        EXPECT_FALSE(ScreenCapturerKms::isAvailable(platform()));
        EXPECT_EQ(log.takeCount("EGL/GBM import not available for KMS capture on"), 1);
    }
    {
        STUB_CALL(stand_in_, stub_gbm_set_create_failure)(0);
        setCrtcLit(stand_in_.devDir().toStdString() + "/card0", 41, 7, 32, 16, false);
        ScreenCapturerKms::forgetCardDumpForTesting();
        ScreenCapturerKms::forgetStartFailuresForTesting();
        base::ScopedLogCapture log;
        EXPECT_FALSE(start());
        EXPECT_FALSE(start());
        EXPECT_FALSE(start());
        const std::string text = log.take();
        // Once per process, however often the probe runs.
        EXPECT_EQ(QString::fromStdString(text).count("KMS probe: no lit-up CRTC on"), 1) << text;
        EXPECT_EQ(QString::fromStdString(text).count("DRM device:"), 1) << text;
        // Once per episode of failed starts, which a start that works ends with their number.
        EXPECT_EQ(QString::fromStdString(text).count("KMS scan-out readback probe failed"), 1) << text;
        setCrtcLit(stand_in_.devDir().toStdString() + "/card0", 41, 7, 32, 16, true);
        EXPECT_TRUE(start());
        EXPECT_EQ(log.takeCount("KMS capture start failed 3 times in a row"), 1);
    }
}

TEST_F(ScreenCapturerKmsTest, UpdatedRegionComparesWithTheLastFrameReturned)
{
    const std::string card = stand_in_.addCard(0, 128);
    addMonitor(card, 41, 7, 64, 32);
    ASSERT_TRUE(start());

    base::Frame* first = capture();
    ASSERT_TRUE(first);
    EXPECT_EQ(rects(*first), QList<QRect>({ QRect(0, 0, 64, 32) }));

    showPicture(card, 7, 64, 32, picture(64, 32, 0x10, QRect(16, 16, 16, 16), 0x30));
    base::Frame* second = capture();
    ASSERT_TRUE(second);
    EXPECT_EQ(rects(*second), QList<QRect>({ QRect(16, 16, 16, 16) }));
    EXPECT_TRUE(rects(*capture()).isEmpty()) << "nothing changed";

    // A capture that fails leaves the console with the last frame; the one after it cannot know
    // what changed since then, so it is whole.
    STUB_CALL(stand_in_, stub_drm_remove_framebuffer)(card.c_str(), 7);
    ScreenCapturer::Error error = ScreenCapturer::SUCCEEDED;
    EXPECT_EQ(capture(&error), nullptr);
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);
    showPicture(card, 7, 64, 32, picture(64, 32, 0x10, QRect(16, 16, 16, 16), 0x30));
    base::Frame* after_failure = capture();
    ASSERT_TRUE(after_failure);
    EXPECT_EQ(rects(*after_failure), QList<QRect>({ QRect(0, 0, 64, 32) }));

    // A new mode: the whole frame again, at the new size.
    setCrtcLit(card, 41, 8, 48, 32, true);
    showPicture(card, 8, 48, 32, picture(48, 32, 0x10));
    base::Frame* resized = capture();
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->size(), QSize(48, 32));
    EXPECT_EQ(rects(*resized), QList<QRect>({ QRect(0, 0, 48, 32) }));
    EXPECT_EQ(capturer_->currentScreenRect(), QRect(0, 0, 48, 32));
}

TEST_F(ScreenCapturerKmsTest, ScreensFollowTheCardsAndTheSelection)
{
    // No card0: the first card found is index 0 whatever its node's number.
    const std::string card = stand_in_.addCard(1, 129);
    addMonitor(card, 41, 7, 64, 32, kConnectorHdmiA, 1);
    addMonitor(card, 42, 8, 32, 32, kConnectorDp, 2);
    addMonitor(card, 43, 9, 16, 16, 0);
    ASSERT_TRUE(start());
    EXPECT_EQ(
        QFileInfo(QString("/proc/self/fd/%1").arg(STUB_CALL(stand_in_, stub_gbm_last_fd)())).symLinkTarget(),
        stand_in_.devDir() + "/renderD129")
        << "the render node is looked up under the card's own number";

    EXPECT_EQ(capturer_->screenCount(), 3);
    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer_->screenList(&list));
    ASSERT_EQ(list.screens.size(), 3);
    EXPECT_EQ(list.screens[0].id, 41);
    EXPECT_EQ(list.screens[0].title, "HDMI-A-1");
    EXPECT_EQ(list.screens[0].position, QPoint(0, 0));
    EXPECT_TRUE(list.screens[0].is_primary);
    EXPECT_EQ(list.screens[1].title, "DP-2");
    EXPECT_EQ(list.screens[1].position, QPoint(64, 0));
    EXPECT_EQ(list.screens[2].title, "Screen 43");
    EXPECT_EQ(list.screens[2].position, QPoint(96, 0));

    // The compositor's layout places named outputs; others follow the running position.
    outputs_ = { { "DP-2", { 32, 32 }, { 0, 0, 32, 32 } }, { "HDMI-A-1", { 64, 32 }, { 32, 0, 64, 32 } } };
    ASSERT_TRUE(capturer_->screenList(&list));
    EXPECT_EQ(list.screens[0].position, QPoint(32, 0));
    EXPECT_EQ(list.screens[1].position, QPoint(0, 0));
    EXPECT_TRUE(list.screens[1].is_primary);
    EXPECT_EQ(list.screens[2].position, QPoint(0, 0));

    {
        base::ScopedLogCapture log;
        EXPECT_FALSE(capturer_->selectScreen(-1));
        EXPECT_EQ(log.takeCount("names no card"), 1);
        EXPECT_FALSE(capturer_->selectScreen(int64_t(1) << 32 | 41));
        EXPECT_EQ(log.takeCount("names no card"), 1);
        EXPECT_FALSE(capturer_->selectScreen(44));
        EXPECT_EQ(log.takeCount("is not an active monitor"), 1);
    }

    ASSERT_TRUE(capturer_->selectScreen(42));
    base::Frame* frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(32, 32));

    // The selected CRTC goes dark: the capture falls back, the selection stays.
    setCrtcLit(card, 42, 8, 32, 32, false);
    frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(64, 32));
    EXPECT_EQ(capturer_->currentScreen(), 42);
    setCrtcLit(card, 42, 8, 32, 32, true);
    frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(32, 32));

    // Nothing lit: one screen with the last captured size, and any selection on the card is taken.
    for (uint32_t crtc : { 41u, 42u, 43u })
        setCrtcLit(card, crtc, 0, 0, 0, false);
    EXPECT_EQ(capturer_->screenCount(), 0);
    ASSERT_TRUE(capturer_->screenList(&list));
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(list.screens[0].resolution, QSize(32, 32));
    EXPECT_TRUE(list.screens[0].is_primary);
    EXPECT_EQ(capture(), nullptr);
    EXPECT_TRUE(capturer_->selectScreen(43));
}

TEST_F(ScreenCapturerKmsTest, InputGeometryFollowsTheLayoutAndTheCapturedSize)
{
    const std::string card = stand_in_.addCard(0, 128);
    addMonitor(card, 41, 7, 64, 32, kConnectorHdmiA, 1);
    outputs_ = { { "DP-1", { 32, 32 }, { -32, 0, 32, 32 } }, { "HDMI-A-1", { 64, 32 }, { 0, 0, 64, 32 } } };
    ASSERT_TRUE(start());

    base::Frame* frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(capturer_->desktopRect(), QRect(0, 0, 96, 32));
    EXPECT_EQ(frame->topLeft(), QPoint(32, 0)) << "the desktop's own corner is subtracted";
    const int queries = layout_queries_;
    capture();
    EXPECT_EQ(layout_queries_, queries) << "a valid geometry is kept";

    // The compositor doubles the output's mode at the same logical size: the scale changes.
    outputs_[1].modeSize = QSize(128, 64);
    setCrtcLit(card, 41, 8, 128, 64, true);
    showPicture(card, 8, 128, 64, picture(128, 64, 0x10));
    frame = capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(capturer_->desktopRect(), QRect(0, 0, 192, 64));
    EXPECT_EQ(frame->topLeft(), QPoint(64, 0));

    // Without a layout the frame alone is the desktop, asked for at most 30 times.
    outputs_.clear();
    capturer_->reset();
    layout_queries_ = 0;
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(capture());
    EXPECT_EQ(layout_queries_, 30);
    EXPECT_EQ(capturer_->desktopRect(), QRect(0, 0, 128, 64));
}

TEST_F(ScreenCapturerKmsTest, CursorPlane)
{
    const std::string card = stand_in_.addCard(0, 128);
    // Primary planes wider than any cursor.
    addMonitor(card, 41, 7, 320, 16);
    addMonitor(card, 42, 8, 320, 16, kConnectorDp);
    // A cursor plane on the other CRTC, then the captured CRTC's primary plane, a 257-pixel one,
    // then the cursor.
    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 1, 42, 20, 5, 5);
    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 2, 41, 7, 0, 0);
    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 3, 41, 21, 0, 0);
    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 4, 41, 22, 10, 12);
    STUB_CALL(stand_in_, stub_drm_set_plane_property)(card.c_str(), 4, "HOTSPOT_X", 3);
    STUB_CALL(stand_in_, stub_drm_set_plane_property)(card.c_str(), 4, "HOTSPOT_Y", 4);
    showPicture(card, 20, 16, 16, picture(16, 16, 0x01));
    showPicture(card, 21, 257, 16, picture(257, 16, 0x02));
    showPicture(card, 22, 16, 8, picture(16, 8, 0x03));
    ASSERT_TRUE(start());
    ASSERT_TRUE(capture());

    const base::MouseCursor* cursor = capturer_->captureCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->size(), QSize(16, 8));
    EXPECT_EQ(cursor->hotspot(), QPoint(3, 4));
    EXPECT_EQ(cursor->image(), picture(16, 8, 0x03));
    EXPECT_EQ(capturer_->cursorPosition(), QPoint(10, 12));

    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 4, 41, 22, 30, 2);
    EXPECT_EQ(capturer_->captureCursor(), nullptr) << "the same shape";
    EXPECT_EQ(capturer_->cursorPosition(), QPoint(30, 2));
    capturer_->resetCursorCache();
    EXPECT_TRUE(capturer_->captureCursor());

    // The cursor hidden: no shape, the position stays.
    STUB_CALL(stand_in_, stub_drm_set_plane)(card.c_str(), 4, 41, 0, 0, 0);
    EXPECT_EQ(capturer_->captureCursor(), nullptr);
    EXPECT_EQ(capturer_->cursorPosition(), QPoint(30, 2));
}

} // namespace host
