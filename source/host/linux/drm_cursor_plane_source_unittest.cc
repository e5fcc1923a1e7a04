#include "host/linux/drm_cursor_plane_source.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/logging/log_capture_test_support.h"
#include "host/linux/libdrm.h"
#include "testing/drm_stand_in.h"

namespace host {

namespace {

constexpr uint32_t kAr24 = 0x34325241;
constexpr uint32_t kConnectorHdmiA = 11;
constexpr uint32_t kCrtc = 41;
constexpr uint32_t kCursorFramebuffer = 101;
constexpr uint32_t kCursorHandle = 9;

// A cursor image whose pixel (x, y) holds the bytes x, y, 0x5A, 0xFF.
QByteArray cursorBytes(int width, int height)
{
    QByteArray bytes;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const char pixel[] = { static_cast<char>(x), static_cast<char>(y), '\x5a', '\xff' };
            bytes.append(pixel, sizeof(pixel));
        }
    }
    return bytes;
}

// One card driving one CRTC through HDMI-A-1, with a primary plane and a cursor plane whose
// driver reports the hotspot.
class DrmCursorPlaneSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(stand_in_.error(), "");
        LibDrm::setLibraryForTesting(testing_support::DrmStandIn::drmLibrary().c_str());
        buildCard(true);
    }

    void buildCard(bool with_hotspot)
    {
        STUB_CALL(stand_in_, stub_drm_reset)();
        STUB_CALL(stand_in_, stub_egl_reset)();
        card_ = stand_in_.addCard(0, 128);
        STUB_CALL(stand_in_, stub_drm_set_crtc)(card_.c_str(), kCrtc, 1, 100, 1920, 1080);
        STUB_CALL(stand_in_, stub_drm_set_connector)(card_.c_str(), 51, kConnectorHdmiA, 1, 61, 1);
        STUB_CALL(stand_in_, stub_drm_set_encoder)(card_.c_str(), 61, kCrtc);
        const auto primary = testing_support::DrmStandIn::linearFramebuffer(100, 1920, 1080, 8, kAr24);
        STUB_CALL(stand_in_, stub_drm_set_framebuffer)(card_.c_str(), &primary);
        STUB_CALL(stand_in_, stub_drm_set_plane)(card_.c_str(), 31, kCrtc, 100, 0, 0);
        setCursor(
            testing_support::DrmStandIn::linearFramebuffer(kCursorFramebuffer, 64, 64, kCursorHandle, kAr24));
        STUB_CALL(stand_in_, stub_drm_set_plane)(card_.c_str(), 32, kCrtc, kCursorFramebuffer, 100, 200);
        if (!with_hotspot)
            return;
        STUB_CALL(stand_in_, stub_drm_set_plane_property)(card_.c_str(), 32, "HOTSPOT_X", 5);
        STUB_CALL(stand_in_, stub_drm_set_plane_property)(card_.c_str(), 32, "HOTSPOT_Y", 7);
    }

    void TearDown() override { LibDrm::setLibraryForTesting(nullptr); }

    void setCursor(const testing_support::DrmStandIn::Framebuffer& framebuffer, bool mappable = true)
    {
        STUB_CALL(stand_in_, stub_drm_set_framebuffer)(card_.c_str(), &framebuffer);
        stand_in_.setBuffer(
            card_, framebuffer.handles[0],
            cursorBytes(static_cast<int>(framebuffer.width), static_cast<int>(framebuffer.height)), true,
            mappable);
    }

    DrmCursorPlaneSource::Platform platform() const
    {
        DrmCursorPlaneSource::Platform platform;
        platform.device_dir = stand_in_.devDir().toUtf8();
        platform.egl.egl_library = QByteArray::fromStdString(testing_support::DrmStandIn::eglLibrary());
        platform.egl.gbm_library = QByteArray::fromStdString(testing_support::DrmStandIn::gbmLibrary());
        platform.egl.drm_library = QByteArray::fromStdString(testing_support::DrmStandIn::drmLibrary());
        platform.egl.device_dir = stand_in_.devDir().toUtf8();
        return platform;
    }

    int openHandles() const { return STUB_CALL(stand_in_, stub_drm_open_handles)(); }
    int liveRecords() const { return STUB_CALL(stand_in_, stub_drm_live_records)(); }

    testing_support::DrmStandIn stand_in_;
    std::string card_;
};

} // namespace

TEST_F(DrmCursorPlaneSourceTest, FindsTheCursorPlaneWithItsConnectorAndReadsItsImage)
{
    std::unique_ptr<DrmCursorPlaneSource> source = DrmCursorPlaneSource::create(platform());
    ASSERT_TRUE(source);

    CursorPlaneSource::Plane plane;
    ASSERT_TRUE(source->findCursorPlane(&plane));
    EXPECT_EQ(plane.framebuffer_id, kCursorFramebuffer);
    EXPECT_EQ(plane.size, QSize(64, 64));
    EXPECT_EQ(plane.position, QPoint(100, 200));
    EXPECT_EQ(plane.hotspot, QPoint(5, 7));
    EXPECT_EQ(plane.crtc_width, 1920);
    EXPECT_EQ(plane.connector, "HDMI-A-1");

    QByteArray image;
    EXPECT_EQ(source->readImage(plane, &image), CursorPlaneSource::ImageRead::READ);
    EXPECT_EQ(image, cursorBytes(64, 64));
    EXPECT_EQ(openHandles(), 0);
    EXPECT_EQ(liveRecords(), 0);
}

TEST_F(DrmCursorPlaneSourceTest, ImportsWhatCannotBeMappedAndRefusesShortRows)
{
    struct Case
    {
        const char* what;
        uint32_t pitch;
        bool mappable;
        int image_failure;
        // Whether a dumb-buffer mapping is asked for.
        bool maps;
        CursorPlaneSource::ImageRead expected;
    };
    const Case cases[] = {
        { "no dumb mapping: imported", 256, false, 0, true, CursorPlaneSource::ImageRead::READ },
        // A pitch shorter than a row would make the mapped copy run past the buffer.
        { "rows shorter than the pixels: imported", 200, true, 0, false, CursorPlaneSource::ImageRead::READ },
        { "neither", 256, false, 2, true, CursorPlaneSource::ImageRead::FAILED },
    };
    for (const Case& test : cases)
    {
        auto framebuffer =
            testing_support::DrmStandIn::linearFramebuffer(kCursorFramebuffer, 64, 64, kCursorHandle, kAr24);
        framebuffer.pitches[0] = test.pitch;
        setCursor(framebuffer, test.mappable);
        STUB_CALL(stand_in_, stub_egl_set_image_failure)(test.image_failure);
        std::unique_ptr<DrmCursorPlaneSource> source = DrmCursorPlaneSource::create(platform());
        ASSERT_TRUE(source) << test.what;

        CursorPlaneSource::Plane plane;
        ASSERT_TRUE(source->findCursorPlane(&plane)) << test.what;
        QByteArray image;
        const size_t calls_before = std::string(STUB_CALL(stand_in_, stub_drm_calls)()).size();
        EXPECT_EQ(source->readImage(plane, &image), test.expected) << test.what;
        const std::string calls = std::string(STUB_CALL(stand_in_, stub_drm_calls)()).substr(calls_before);
        EXPECT_EQ(calls.find("drmIoctl") != std::string::npos, test.maps) << test.what << ": " << calls;
        EXPECT_NE(calls.find("drmPrimeHandleToFD"), std::string::npos) << test.what << ": " << calls;
        EXPECT_EQ(openHandles(), 0) << test.what;
    }
}

TEST_F(DrmCursorPlaneSourceTest, PlanesLargerThanACursorAreNotOne)
{
    setCursor(
        testing_support::DrmStandIn::linearFramebuffer(kCursorFramebuffer, 257, 64, kCursorHandle, kAr24));
    std::unique_ptr<DrmCursorPlaneSource> source = DrmCursorPlaneSource::create(platform());
    ASSERT_TRUE(source);
    CursorPlaneSource::Plane plane;
    EXPECT_FALSE(source->findCursorPlane(&plane));

    setCursor(
        testing_support::DrmStandIn::linearFramebuffer(kCursorFramebuffer, 256, 256, kCursorHandle, kAr24));
    EXPECT_TRUE(source->findCursorPlane(&plane));
    EXPECT_EQ(openHandles(), 0);
}

TEST_F(DrmCursorPlaneSourceTest, SetUpFailuresSayWhyTheCursorIsNotShown)
{
    struct Case
    {
        const char* what;
        bool hotspot;
        std::function<void(DrmCursorPlaneSource::Platform*)> prepare;
        const char* line;
    };
    const Case cases[] = {
        { "no card", true, [](DrmCursorPlaneSource::Platform* p) { p->device_dir = "/nonexistent"; },
          "No DRM device for cursor capture; cursor will not be shown" },
        { "no hotspot property", false, [](DrmCursorPlaneSource::Platform*) {},
          "DRM driver reports no cursor hotspot; cursor will not be shown" },
        { "no importer", true,
          [](DrmCursorPlaneSource::Platform* p) { p->egl.egl_library = "/nonexistent/libEGL.so.1"; },
          "EGL/GBM import not available; cursor will not be shown" },
    };
    for (const Case& test : cases)
    {
        buildCard(test.hotspot);
        DrmCursorPlaneSource::Platform prepared = platform();
        test.prepare(&prepared);
        base::ScopedLogCapture log;
        EXPECT_FALSE(DrmCursorPlaneSource::create(prepared)) << test.what;
        EXPECT_EQ(log.takeCount(test.line), 1) << test.what;
    }
}

} // namespace host
