#include "host/linux/libdrm.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "testing/drm_stand_in.h"

namespace host {

namespace {

class LibDrmTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(stand_in_.error(), ""); }
    void TearDown() override { LibDrm::setLibraryForTesting(nullptr); }

    int openCard(const std::string& card)
    {
        fd_ = open(card.c_str(), O_RDONLY | O_CLOEXEC);
        return fd_;
    }

    ~LibDrmTest() override
    {
        if (fd_ >= 0)
            close(fd_);
    }

    testing_support::DrmStandIn stand_in_;
    int fd_ = -1;
};

} // namespace

TEST_F(LibDrmTest, MissingLibraryIsReportedOnceAndEveryOperationFails)
{
    base::ScopedLogCapture log;
    LibDrm::setLibraryForTesting("/nonexistent/libdrm.so.2");
    const int fd = openCard(stand_in_.addCard(0));

    EXPECT_FALSE(LibDrm::ensureLoaded());
    EXPECT_EQ(log.takeCount("Unable to load libdrm.so.2:"), 1);
    EXPECT_FALSE(LibDrm::ensureLoaded());
    EXPECT_FALSE(LibDrm::modeGetResources(fd));
    EXPECT_FALSE(LibDrm::modeGetProperty(fd, 1));
    EXPECT_EQ(LibDrm::dropMaster(fd), -1);
    EXPECT_EQ(LibDrm::setClientCap(fd, LibDrm::kClientCapUniversalPlanes, 1), -1);
    EXPECT_EQ(LibDrm::mapDumbBuffer(fd, 1, nullptr), -1);
    EXPECT_EQ(log.take(), "") << "a failed load is never retried";
    EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_calls)(), std::string());
}

TEST_F(LibDrmTest, RequiredAndOptionalEntryPoints)
{
    const int fd = openCard(stand_in_.addCard(0));
    STUB_CALL(stand_in_, stub_drm_set_plane)
    (std::string(stand_in_.devDir().toStdString() + "/card0").c_str(), 31, 0, 0, 0, 0);
    STUB_CALL(stand_in_, stub_drm_set_plane_property)
    ((stand_in_.devDir().toStdString() + "/card0").c_str(), 31, "HOTSPOT_X", 7);

    {
        base::ScopedLogCapture log;
        LibDrm::setLibraryForTesting(
            testing_support::DrmStandIn::libraryPath("stub_drm_no_fb2", "libdrm.so.2").c_str());
        EXPECT_FALSE(LibDrm::ensureLoaded());
        EXPECT_EQ(log.takeCount("Unable to resolve libdrm symbols"), 1);
        EXPECT_FALSE(LibDrm::modeGetResources(fd))
            << "a library without drmModeGetFB2 is rejected as a whole";
    }
    {
        LibDrm::setLibraryForTesting(
            testing_support::DrmStandIn::libraryPath("stub_drm_no_property", "libdrm.so.2").c_str());
        EXPECT_TRUE(LibDrm::ensureLoaded());
        EXPECT_FALSE(LibDrm::modeGetProperty(fd, 1));
        EXPECT_FALSE(LibDrm::objectPropertyValue(fd, 31, LibDrm::kObjectPlane, "HOTSPOT_X", nullptr));
        // The variant knows no cards: its own answer, not the binding's -1.
        EXPECT_EQ(LibDrm::dropMaster(fd), -EINVAL);
    }
    LibDrm::setLibraryForTesting(testing_support::DrmStandIn::drmLibrary().c_str());
    uint64_t value = 0;
    EXPECT_TRUE(LibDrm::objectPropertyValue(fd, 31, LibDrm::kObjectPlane, "HOTSPOT_X", &value));
    EXPECT_EQ(value, 7u);
    EXPECT_FALSE(LibDrm::objectPropertyValue(fd, 31, LibDrm::kObjectPlane, "HOTSPOT_Y", &value));
}

TEST_F(LibDrmTest, RecordsAndHandlesAreReleased)
{
    LibDrm::setLibraryForTesting(testing_support::DrmStandIn::drmLibrary().c_str());
    const std::string card = stand_in_.addCard(0);
    const int fd = openCard(card);
    // Two planes of one buffer share handle 5: it is handed out, and must be closed, once.
    testing_support::DrmStandIn::Framebuffer framebuffer =
        testing_support::DrmStandIn::linearFramebuffer(40, 8, 8, 5, 0);
    framebuffer.handles[1] = 5;
    framebuffer.handles[2] = 9;
    STUB_CALL(stand_in_, stub_drm_set_framebuffer)(card.c_str(), &framebuffer);
    STUB_CALL(stand_in_, stub_drm_set_crtc)(card.c_str(), 10, 1, 40, 8, 8);
    stand_in_.setBuffer(card, 5, QByteArray(256, 'x'));

    {
        DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
        ASSERT_TRUE(resources);
        EXPECT_EQ(resources->count_crtcs, 1);
        DrmRecord<drmModeFB2> fb = LibDrm::modeGetFB2(fd, 40);
        ASSERT_TRUE(fb);
        EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_open_handles)(), 2);
        LibDrm::closeFramebufferHandles(fd, *fb);
    }
    EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_open_handles)(), 0);
    EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_bad_closes)(), 0);
    EXPECT_EQ(STUB_CALL(stand_in_, stub_drm_live_records)(), 0);

    uint64_t offset = 0;
    EXPECT_EQ(LibDrm::mapDumbBuffer(fd, 5, &offset), 0);
    EXPECT_EQ(offset, 0u) << "the first buffer of an empty node file starts at 0";
    EXPECT_EQ(LibDrm::mapDumbBuffer(fd, 5, nullptr), 0) << "a null offset still issues the request";
    EXPECT_NE(LibDrm::mapDumbBuffer(fd, 6, &offset), 0);
}

} // namespace host
