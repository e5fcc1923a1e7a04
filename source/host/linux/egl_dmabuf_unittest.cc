#include "host/linux/egl_dmabuf.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "testing/drm_stand_in.h"

namespace host {

namespace {

constexpr uint32_t kXr24 = 0x34325258;

class EglDmaBufTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(stand_in_.error(), ""); }

    EglDmaBuf::Platform platform() const
    {
        EglDmaBuf::Platform platform;
        platform.egl_library = QByteArray::fromStdString(testing_support::DrmStandIn::eglLibrary());
        platform.gbm_library = QByteArray::fromStdString(testing_support::DrmStandIn::gbmLibrary());
        platform.drm_library = QByteArray::fromStdString(testing_support::DrmStandIn::drmLibrary());
        platform.device_dir = stand_in_.devDir().toUtf8();
        return platform;
    }

    QByteArray makeNode(const char* name) const
    {
        const QString path = stand_in_.devDir() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path.toUtf8();
    }

    // The node the GBM device was made on.
    QString gbmNode() const
    {
        const int fd = STUB_CALL(stand_in_, stub_gbm_last_fd)();
        return fd < 0 ? QString() : QFileInfo(QString("/proc/self/fd/%1").arg(fd)).symLinkTarget();
    }

    std::string eglCalls() const { return STUB_CALL(stand_in_, stub_egl_calls)(); }
    int liveEglObjects() const { return STUB_CALL(stand_in_, stub_egl_live_objects)(); }

    testing_support::DrmStandIn stand_in_;
};

// A 4 x 3 buffer with 8 bytes of padding per row whose pixel (x, y) holds the bytes x, y, 0xAB, 0xFF.
int makeDmaBuf()
{
    const int fd = memfd_create("dmabuf", MFD_CLOEXEC);
    for (int y = 0; y < 3; ++y)
    {
        uint8_t row[24] = {};
        for (int x = 0; x < 4; ++x)
        {
            row[x * 4] = static_cast<uint8_t>(x);
            row[x * 4 + 1] = static_cast<uint8_t>(y);
            row[x * 4 + 2] = 0xAB;
            row[x * 4 + 3] = 0xFF;
        }
        EXPECT_EQ(write(fd, row, sizeof(row)), static_cast<ssize_t>(sizeof(row)));
    }
    return fd;
}

} // namespace

TEST_F(EglDmaBufTest, InitializesOnTheGivenNodeAndReleasesEverything)
{
    const QByteArray node = makeNode("renderD128");
    {
        base::ScopedLogCapture log;
        EglDmaBuf importer(node, platform());
        ASSERT_TRUE(importer.isValid());
        EXPECT_EQ(gbmNode(), QString::fromUtf8(node));
        EXPECT_EQ(eglCalls(), "eglGetPlatformDisplayEXT\neglInitialize\neglBindAPI\neglCreateContext\n");
        EXPECT_EQ(log.takeCount("EGL DMA-BUF import initialized (EGL 1 . 5 )"), 1);
        EXPECT_EQ(importer.queryModifiers(kXr24), (QList<uint64_t> { 0, 0x0100000000000002ULL }));
    }
    EXPECT_EQ(STUB_CALL(stand_in_, stub_gbm_live_devices)(), 0);
    EXPECT_EQ(liveEglObjects(), 0);
    EXPECT_NE(eglCalls().find("eglMakeCurrent(none)\neglDestroyContext\neglTerminate\n"), std::string::npos);
}

TEST_F(EglDmaBufTest, InitializationFailures)
{
    const QByteArray node = makeNode("renderD128");
    struct Case
    {
        const char* name;
        std::function<void(EglDmaBuf::Platform*)> prepare;
        const char* line;
    } cases[] = {
        { "no libEGL", [](EglDmaBuf::Platform* p) { p->egl_library = "/nonexistent/libEGL.so.1"; },
          "Unable to load libEGL.so.1:" },
        { "no libgbm", [](EglDmaBuf::Platform* p) { p->gbm_library = "/nonexistent/libgbm.so.1"; },
          "Unable to load libgbm.so.1:" },
        { "missing GL entry point",
          [this](EglDmaBuf::Platform*) { STUB_CALL(stand_in_, stub_egl_set_missing_proc)
                                         ("glReadPixels"); },
          "Missing symbol: glReadPixels" },
        { "no GBM device",
          [this](EglDmaBuf::Platform*) { STUB_CALL(stand_in_, stub_gbm_set_create_failure)
                                         (1); },
          "gbm_create_device failed" },
        { "no DMA-BUF import",
          [this](EglDmaBuf::Platform*) {
              STUB_CALL(stand_in_, stub_egl_set_extensions)("EGL_EXT_image_dma_buf_import_modifiers");
          },
          "EGL_EXT_image_dma_buf_import is not supported" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STUB_CALL(stand_in_, stub_egl_reset)();
        STUB_CALL(stand_in_, stub_gbm_reset)();
        EglDmaBuf::Platform p = platform();
        c.prepare(&p);
        base::ScopedLogCapture log;
        {
            EglDmaBuf importer(node, p);
            EXPECT_FALSE(importer.isValid());
            EXPECT_TRUE(importer.queryModifiers(kXr24).isEmpty());
        }
        const std::string text = log.take();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_NE(text.find("EGL DMA-BUF import is not available"), std::string::npos) << text;
        EXPECT_EQ(STUB_CALL(stand_in_, stub_gbm_live_devices)(), 0);
    }
}

TEST_F(EglDmaBufTest, WithoutNoConfigContextAConfigurationIsChosen)
{
    STUB_CALL(stand_in_, stub_egl_set_extensions)("EGL_EXT_image_dma_buf_import");
    EglDmaBuf importer(makeNode("renderD128"), platform());
    ASSERT_TRUE(importer.isValid());
    EXPECT_NE(eglCalls().find("eglChooseConfig\neglCreateContext(config)\n"), std::string::npos)
        << eglCalls();
    EXPECT_TRUE(importer.queryModifiers(kXr24).isEmpty()) << "no modifiers extension";
}

TEST_F(EglDmaBufTest, NodeSearch)
{
    {
        base::ScopedLogCapture log;
        EglDmaBuf importer("", platform());
        EXPECT_FALSE(importer.isValid());
        EXPECT_EQ(log.takeCount("Unable to open a DRM render node"), 1);
    }
    {
        // A given node that does not open: the search takes over, here from the fallback list.
        const QByteArray fallback = makeNode("renderD129");
        base::ScopedLogCapture log;
        EglDmaBuf importer(stand_in_.devDir().toUtf8() + "/renderD200", platform());
        EXPECT_TRUE(importer.isValid());
        EXPECT_EQ(log.takeCount("Unable to open"), 1);
        EXPECT_EQ(gbmNode(), QString::fromUtf8(fallback));
    }
    {
        // libdrm's render nodes come before the fallbacks.
        const QByteArray listed = makeNode("renderD140");
        const char* nodes[] = { listed.constData() };
        STUB_CALL(stand_in_, stub_drm_set_render_nodes)(nodes, 1);
        EglDmaBuf importer("", platform());
        EXPECT_TRUE(importer.isValid());
        EXPECT_EQ(gbmNode(), QString::fromUtf8(listed));
        EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_live_records)(), 0) << "the device list is freed";
    }
}

TEST_F(EglDmaBufTest, ImportReadsTheRectangleIntoTheCallersRows)
{
    EglDmaBuf importer(makeNode("renderD128"), platform());
    ASSERT_TRUE(importer.isValid());
    const int fd = makeDmaBuf();
    const EglDmaBuf::Plane plane { fd, 0, 24 };

    struct Case
    {
        const char* name;
        uint64_t modifier;
        int failure;
        bool result;
        const char* calls;
    } cases[] = {
        { "with modifier", 0, 0, true,
          "eglMakeCurrent\neglCreateImageKHR(modifiers)\nglReadPixels(1,1,2,2)\n" },
        { "retried without modifier", 0x0100000000000002ULL, 1, true,
          "eglMakeCurrent\neglCreateImageKHR(modifiers)\neglCreateImageKHR\nglReadPixels(1,1,2,2)\n" },
        { "invalid modifier", EglDmaBuf::kFormatModInvalid, 1, true,
          "eglMakeCurrent\neglCreateImageKHR\nglReadPixels(1,1,2,2)\n" },
        { "no image", EglDmaBuf::kFormatModInvalid, 2, false, "eglMakeCurrent\neglCreateImageKHR\n" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        STUB_CALL(stand_in_, stub_egl_set_image_failure)(c.failure);
        const std::string before = eglCalls();
        // Rows of 3 pixels: the import must keep to the stride, not to the rectangle's width.
        uint8_t dst[2][12];
        std::memset(dst, 0xEE, sizeof(dst));
        base::ScopedLogCapture log;
        EXPECT_EQ(importer.imageFromDmaBuf(QSize(4, 3), kXr24, &plane, 1, c.modifier, QRect(1, 1, 2, 2),
                                           dst[0], 12),
                  c.result);
        std::string calls = eglCalls().substr(before.size());
        // The clean-up is the same in every case; the sequence up to it is what differs.
        const size_t cleanup = calls.find("glDeleteFramebuffers");
        if (c.result)
        {
            ASSERT_NE(cleanup, std::string::npos) << calls;
            EXPECT_EQ(calls.substr(cleanup),
                      "glDeleteFramebuffers\nglDeleteTextures\neglDestroyImageKHR\neglMakeCurrent(none)\n");
            calls = calls.substr(0, cleanup);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(dst), sizeof(dst)).toHex(' '),
                      "01 01 ab ff 02 01 ab ff ee ee ee ee 01 02 ab ff 02 02 ab ff ee ee ee ee");
        }
        else
        {
            EXPECT_EQ(log.takeCount("eglCreateImageKHR failed:"), 1);
            calls = calls.substr(0, calls.find("eglMakeCurrent(none)"));
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(liveEglObjects(), 0) << "no image, texture, framebuffer or current context is left";
    }
    close(fd);
}

TEST_F(EglDmaBufTest, ImportRefusals)
{
    EglDmaBuf importer(makeNode("renderD128"), platform());
    ASSERT_TRUE(importer.isValid());
    const int fd = makeDmaBuf();
    const EglDmaBuf::Plane planes[5] = {
        { fd, 0, 24 }, { fd, 0, 24 }, { fd, 0, 24 }, { fd, 0, 24 }, { fd, 0, 24 }
    };
    uint8_t dst[4 * 4 * 3];
    const std::string before = eglCalls();

    for (int count : { 0, 5 })
    {
        EXPECT_FALSE(
            importer.imageFromDmaBuf(QSize(4, 3), kXr24, planes, count, 0, QRect(0, 0, 4, 3), dst, 16));
    }
    // A rectangle outside the buffer, or rows shorter than the rectangle, would write past |dst|.
    EXPECT_FALSE(importer.imageFromDmaBuf(QSize(4, 3), kXr24, planes, 1, 0, QRect(2, 0, 4, 3), dst, 16));
    EXPECT_FALSE(importer.imageFromDmaBuf(QSize(4, 3), kXr24, planes, 1, 0, QRect(0, 0, 4, 3), dst, 12));
    EXPECT_EQ(eglCalls(), before) << "refused before EGL is touched";

    base::ScopedLogCapture log;
    STUB_CALL(stand_in_, stub_egl_set_framebuffer_complete)(0);
    EXPECT_FALSE(importer.imageFromDmaBuf(QSize(4, 3), kXr24, planes, 1, 0, QRect(0, 0, 4, 3), dst, 16));
    EXPECT_EQ(log.takeCount("Framebuffer is not complete"), 1);
    EXPECT_EQ(liveEglObjects(), 0);
    close(fd);
}

} // namespace host
