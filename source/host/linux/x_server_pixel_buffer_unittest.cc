#include "host/linux/x_server_pixel_buffer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include "base/desktop/frame_aligned.h"
#include "host/linux/x_atom_cache.h"
#include "host/linux/x_pixel_converter.h"
#include "testing/x11_test_support.h"
#include "testing/xvfb_server.h"

namespace host {
namespace {

uint32_t pixelAt(const base::Frame& frame, int x, int y)
{
    return *reinterpret_cast<const uint32_t*>(frame.frameDataAtPos(x, y)) & 0xffffff;
}

// Shared-memory segments this process made that some process still has attached.
int attachedSegmentsOfThisProcess()
{
    QFile file("/proc/sysvipc/shm");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    file.readLine();
    while (!file.atEnd())
    {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        // key shmid perms size cpid lpid nattch ...
        if (fields.size() > 6 && fields[4].toInt() == getpid() && fields[6].toInt() > 0)
            ++count;
    }
    return count;
}

struct PixelBufferCase
{
    const char* name;
    QStringList arguments;
    bool shared_memory;
};

void PrintTo(const PixelBufferCase& c, std::ostream* os)
{
    *os << c.name;
}

class XServerPixelBufferTest : public testing::TestWithParam<PixelBufferCase>
{
};

TEST_P(XServerPixelBufferTest, RectanglesClippedToTheWindow)
{
    auto xvfb = testing_support::startXvfb(GetParam().arguments, "640x480x24");
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::XTestClient client(xvfb->displayName());
    client.fillRootRect(QRect(0, 0, 640, 480), 0x000000);
    client.fillRootRect(QRect(600, 400, 40, 80), 0x33cc99);

    XAtomCache cache(client.display());
    XServerPixelBuffer buffer;
    ASSERT_TRUE(buffer.init(&cache, client.root()));
    EXPECT_EQ(buffer.windowRect(), QRect(0, 0, 640, 480));
    EXPECT_EQ(buffer.usesSharedMemory(), GetParam().shared_memory);

    auto frame = base::FrameAligned::create(QSize(640, 480), 32);
    const uint32_t marker = 0x777777;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            *reinterpret_cast<uint32_t*>(frame->frameDataAtPos(x, y)) = marker;

    buffer.synchronize();
    // Wholly outside: nothing copied, no failure.
    EXPECT_TRUE(buffer.captureRect(QRect(700, 0, 10, 10), frame.get()));
    EXPECT_EQ(pixelAt(*frame, 639, 0), marker);

    // Straddling the corner: only the inside part.
    EXPECT_TRUE(buffer.captureRect(QRect(620, 460, 100, 100), frame.get()));
    EXPECT_EQ(pixelAt(*frame, 639, 479), 0x33cc99u);
    EXPECT_EQ(pixelAt(*frame, 620, 460), 0x33cc99u);
    EXPECT_EQ(pixelAt(*frame, 619, 460), marker);

    buffer.release();
    EXPECT_FALSE(buffer.isInitialized());
}

INSTANTIATE_TEST_SUITE_P(Servers, XServerPixelBufferTest,
                         testing::Values(PixelBufferCase { "SharedMemory", {}, true },
                                         PixelBufferCase {
                                             "NoSharedMemory", { "-extension", "MIT-SHM" }, false }),
                         [](const testing::TestParamInfo<PixelBufferCase>& info) { return info.param.name; });

// A root that shrank after its size was read makes XGetImage fail: trapped, so the read fails and
// the process goes on.
TEST(XServerPixelBufferPlainTest, ShrunkRootFailsTheRead)
{
    auto xvfb = testing_support::startXvfb({ "-extension", "MIT-SHM" });
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::XTestClient client(xvfb->displayName());
    XAtomCache cache(client.display());
    XServerPixelBuffer buffer;
    ASSERT_TRUE(buffer.init(&cache, client.root()));

    // xrandr reports the output it cannot fit as an error, after the root has shrunk.
    testing_support::runXTool(xvfb->displayName(), "xrandr", { "--fb", "800x600" });
    auto frame = base::FrameAligned::create(QSize(1024, 768), 32);
    EXPECT_FALSE(buffer.captureRect(QRect(0, 0, 1024, 768), frame.get()));
    EXPECT_TRUE(buffer.captureRect(QRect(0, 0, 100, 100), frame.get()));
}

TEST(XServerPixelBufferSegmentTest, ReleaseDetachesTheServer)
{
    auto xvfb = testing_support::startXvfb();
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::XTestClient client(xvfb->displayName());
    XAtomCache cache(client.display());
    XServerPixelBuffer buffer;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(buffer.init(&cache, client.root()));
        ASSERT_TRUE(buffer.usesSharedPixmap());
        EXPECT_EQ(attachedSegmentsOfThisProcess(), 1);
    }
    buffer.release();
    EXPECT_EQ(attachedSegmentsOfThisProcess(), 0);
}

// A server that runs as another user than the capturer (rootless Xorg as the session's user)
// attaches the segment, which no third user may read.
TEST(XServerPixelBufferSegmentTest, AServerOfAnotherUserAttachesASegmentClosedToOthers)
{
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(nobody);
    testing_support::XvfbServer xvfb;
    xvfb.setUser(nobody->pw_uid, nobody->pw_gid);
    ASSERT_TRUE(xvfb.start()) << xvfb.error();
    testing_support::XTestClient client(xvfb.displayName());
    ASSERT_TRUE(client.isOpen());
    client.fillRootRect(QRect(20, 10, 30, 40), 0x336699);

    XAtomCache cache(client.display());
    XServerPixelBuffer buffer;
    ASSERT_TRUE(buffer.init(&cache, client.root()));
    EXPECT_TRUE(buffer.usesSharedPixmap());
    EXPECT_EQ(attachedSegmentsOfThisProcess(), 1);
    auto frame = base::FrameAligned::create(QSize(1024, 768), 32);
    buffer.synchronize();
    ASSERT_TRUE(buffer.captureRect(QRect(0, 0, 100, 100), frame.get()));
    EXPECT_EQ(pixelAt(*frame, 25, 15), 0x336699u);

    // key shmid perms size cpid lpid nattch uid gid cuid ...
    QFile file("/proc/sysvipc/shm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int segments = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[4].toInt() == getpid())
        {
            ++segments;
            EXPECT_EQ(fields[2].toInt(nullptr, 8) & 0777, 0600);
            EXPECT_EQ(fields[7].toUInt(), nobody->pw_uid);
        }
    }
    EXPECT_EQ(segments, 1);
}

TEST(XServerPixelBufferDepthTest, SixteenBitChannelsKeepTheirTopBits)
{
    auto xvfb = testing_support::startXvfb({}, "320x240x16");
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::XTestClient client(xvfb->displayName());
    client.fillRootRect(QRect(0, 0, 10, 10), 0xffff);
    client.fillRootRect(QRect(10, 0, 10, 10), 0xf800);

    XAtomCache cache(client.display());
    XServerPixelBuffer buffer;
    ASSERT_TRUE(buffer.init(&cache, client.root()));
    auto frame = base::FrameAligned::create(QSize(320, 240), 32);
    buffer.synchronize();
    ASSERT_TRUE(buffer.captureRect(QRect(0, 0, 320, 240), frame.get()));
    EXPECT_EQ(pixelAt(*frame, 0, 0), 0xf8fcf8u);
    EXPECT_EQ(pixelAt(*frame, 10, 0), 0xf80000u);
}

TEST(XPixelConverterTest, Layouts)
{
    struct Case
    {
        const char* name;
        XPixelLayout layout;
        uint32_t source;
        uint32_t expected;
    };
    const Case cases[] = {
        // Copied as it is, fourth byte included.
        { "common", { 32, 8, 0xff0000, 0xff00, 0xff }, 0xaa123456, 0xaa123456 },
        // Red in the low byte: swapped into the frame's order, fourth byte 0.
        { "red low", { 32, 8, 0xff, 0xff00, 0xff0000 }, 0xaa123456, 0x00563412 },
        { "565 white", { 16, 4, 0xf800, 0x7e0, 0x1f }, 0xffff, 0x00f8fcf8 },
        { "zero mask", { 32, 8, 0xff0000, 0xff00, 0 }, 0x123456, 0x00123400 },
    };
    for (const Case& c : cases)
    {
        uint8_t source[8] = {};
        memcpy(source, &c.source, c.layout.bits_per_pixel / 8);
        memcpy(source + c.layout.bits_per_pixel / 8, &c.source, c.layout.bits_per_pixel / 8);
        uint32_t destination[2] = {};
        convertXPixels(source, c.layout, QSize(2, 1), reinterpret_cast<uint8_t*>(destination), 8);
        EXPECT_EQ(destination[0], c.expected) << c.name;
        EXPECT_EQ(destination[1], c.expected) << c.name;
    }
}

} // namespace
} // namespace host
