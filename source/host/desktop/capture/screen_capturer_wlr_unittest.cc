#include "host/desktop/capture/screen_capturer_wlr.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "base/desktop/frame.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "host/linux/shared_memory_file.h"
#include "testing/login_sandbox.h"
#include "testing/wayland_compositor.h"
#include "testing/wayland_test_client.h"

namespace host {

namespace {

constexpr uint32_t fourcc(const char (&code)[5])
{
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 |
           static_cast<uint32_t>(code[2]) << 16 | static_cast<uint32_t>(code[3]) << 24;
}

// A binary PPM as grim writes it: "P6", width, height, 255, then R, G, B bytes.
struct Ppm
{
    int width = 0;
    int height = 0;
    QByteArray pixels;

    bool parse(const QByteArray& data)
    {
        QList<QByteArray> fields;
        int position = 0;
        while (fields.size() < 4 && position < data.size())
        {
            while (position < data.size() && isspace(static_cast<unsigned char>(data[position])))
                ++position;
            const int start = position;
            while (position < data.size() && !isspace(static_cast<unsigned char>(data[position])))
                ++position;
            fields.append(data.mid(start, position - start));
        }
        if (fields.size() < 4 || fields[0] != "P6" || fields[3] != "255")
            return false;
        width = fields[1].toInt();
        height = fields[2].toInt();
        pixels = data.mid(position + 1);
        return width > 0 && height > 0 && pixels.size() == width * height * 3;
    }
};

QRgb patternAt(int x, int y)
{
    return qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256);
}

bool showsPattern(const Ppm& image)
{
    for (int y = 0; y < image.height; ++y)
    {
        for (int x = 0; x < image.width; ++x)
        {
            const char* rgb = image.pixels.constData() + (static_cast<int64_t>(y) * image.width + x) * 3;
            if (qRgb(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                     static_cast<uint8_t>(rgb[2])) != patternAt(x, y))
            {
                return false;
            }
        }
    }
    return image.width > 0;
}

// The first pixel position where the BGRA frame and the RGB image differ, or an empty string.
std::string firstDifference(const base::Frame& frame, const Ppm& expected)
{
    for (int y = 0; y < expected.height; ++y)
    {
        const uint8_t* row = frame.frameData() + static_cast<int64_t>(y) * frame.stride();
        for (int x = 0; x < expected.width; ++x)
        {
            const char* rgb =
                expected.pixels.constData() + (static_cast<int64_t>(y) * expected.width + x) * 3;
            if (row[x * 4 + 2] != static_cast<uint8_t>(rgb[0]) ||
                row[x * 4 + 1] != static_cast<uint8_t>(rgb[1]) || row[x * 4] != static_cast<uint8_t>(rgb[2]))
            {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return std::string();
}

} // namespace

// One sway for the program: the first output shows a picture with a pattern that no mix-up of
// rows, channels or strides leaves alone; a second output exists to be ignored.
class ScreenCapturerWlrTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session_ = new testing_support::SwaySandbox(
            [](const QString& runtime_dir) {
                QImage picture(640, 480, QImage::Format_RGB32);
                for (int y = 0; y < picture.height(); ++y)
                {
                    for (int x = 0; x < picture.width(); ++x)
                        picture.setPixel(x, y, patternAt(x, y));
                }
                const QString picture_path = runtime_dir + "/pattern.png";
                picture.save(picture_path, "PNG");
                chmod(picture_path.toLocal8Bit().constData(), 0644);
                return "output HEADLESS-1 resolution 640x480 position 0,0 bg " + picture_path + " stretch\n" +
                       "output HEADLESS-2 resolution 320x200 position 640,0 bg #336699 solid_color\n";
            },
            2);
    }

    static void TearDownTestSuite()
    {
        delete session_;
        session_ = nullptr;
    }

    void SetUp() override { ASSERT_EQ(session_->error(), ""); }

    // grim's copy of the first output once it shows the whole picture (swaybg starts after sway).
    static Ppm grimImageOfFirstOutput()
    {
        Ppm image;
        std::string error;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (image.parse(
                    session_->sway().runClient("grim", { "-t", "ppm", "-o", "HEADLESS-1", "-" }, &error)) &&
                showsPattern(image))
            {
                return image;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "grim showed no background on HEADLESS-1 (package grim, swaybg): " << error;
        return Ppm();
    }

    // swaymsg's complaint, empty when HEADLESS-1 took the mode.
    static std::string resizeFirstOutput(const char* resolution)
    {
        const QStringList ipc = QDir(session_->runtimeDir()).entryList({ "sway-ipc.*.sock" }, QDir::System);
        if (ipc.size() != 1)
            return "no sway IPC socket";
        std::string error;
        session_->sway().runClient("swaymsg",
                                   { "-s", session_->runtimeDir() + '/' + ipc.first(), "output", "HEADLESS-1",
                                     "resolution", resolution },
                                   &error);
        return error;
    }

    static testing_support::SwaySandbox* session_;
};

testing_support::SwaySandbox* ScreenCapturerWlrTest::session_ = nullptr;

TEST_F(ScreenCapturerWlrTest, FrameMatchesGrimsCopyOfTheFirstOutput)
{
    const Ppm expected = grimImageOfFirstOutput();
    ASSERT_GT(expected.width, 0);
    EXPECT_TRUE(ScreenCapturerWlr::isAvailable(session_->uid()));

    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error error;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(error, ScreenCapturer::SUCCEEDED);
    ASSERT_EQ(frame->size(), QSize(expected.width, expected.height));
    EXPECT_EQ(frame->capturerType(), ScreenCapturer::LINUX_WLR);
    EXPECT_EQ(firstDifference(*frame, expected), "");
    EXPECT_EQ(capturer->currentScreenRect(), QRect(0, 0, 640, 480));

    // The same picture again: the frame in the other slot, nothing changed since the last.
    base::Frame* next = capturer->captureFrame(&error);
    ASSERT_TRUE(next);
    EXPECT_NE(next, frame);
    EXPECT_TRUE(next->updatedRegion().isEmpty());
    EXPECT_EQ(firstDifference(*next, expected), "");

    // A reset makes the next frame whole again.
    capturer->reset();
    next = capturer->captureFrame(&error);
    ASSERT_TRUE(next);
    EXPECT_EQ(base::rectsOf(next->updatedRegion()), QList<QRect> { QRect(0, 0, 640, 480) });
}

// A capture that fails between two good ones (here: the compositor does not answer in time)
// leaves the console's picture in neither slot: the next frame is whole.
TEST_F(ScreenCapturerWlrTest, TheFrameAfterAFailedCaptureIsWhole)
{
    const Ppm expected = grimImageOfFirstOutput();
    ASSERT_GT(expected.width, 0);
    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error error;
    base::Frame* frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->updatedRegion().isEmpty());

    const pid_t sway = static_cast<pid_t>(session_->sway().processId());
    ASSERT_EQ(kill(sway, SIGSTOP), 0);
    frame = capturer->captureFrame(&error);
    ASSERT_EQ(kill(sway, SIGCONT), 0);
    EXPECT_FALSE(frame);
    EXPECT_EQ(error, ScreenCapturer::TEMPORARY);

    frame = capturer->captureFrame(&error);
    ASSERT_TRUE(frame);
    EXPECT_EQ(base::rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 640, 480) });
    EXPECT_EQ(firstDifference(*frame, expected), "");
}

TEST_F(ScreenCapturerWlrTest, OffersOneScreenWhateverTheCompositorHas)
{
    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);
    EXPECT_EQ(capturer->screenCount(), 1);
    EXPECT_TRUE(capturer->selectScreen(12345));
    EXPECT_EQ(capturer->currentScreen(), 0);

    ScreenCapturer::ScreenList list;
    EXPECT_TRUE(capturer->screenList(&list));
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(list.screens[0].resolution, QSize(640, 480));
    EXPECT_TRUE(list.screens[0].is_primary);
    EXPECT_EQ(list.resolutions, QList<QSize> { QSize(640, 480) });
}

TEST_F(ScreenCapturerWlrTest, AResizedOutputGetsAFrameOfTheNewSize)
{
    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);
    const uint64_t serial = capturer->screenLayoutSerial();
    ASSERT_EQ(resizeFirstOutput("800x600"), "");
    ScreenCapturer::Error error;
    base::Frame* frame = nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do
    {
        frame = capturer->captureFrame(&error);
    } while ((!frame || frame->size() != QSize(800, 600)) && std::chrono::steady_clock::now() < deadline);
    const std::string restored = resizeFirstOutput("640x480");

    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(800, 600));
    EXPECT_EQ(capturer->currentScreenRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(base::rectsOf(frame->updatedRegion()), QList<QRect> { QRect(0, 0, 800, 600) });
    // The one screen stays one screen of another size: a new layout all the same.
    ScreenCapturer::ScreenList list;
    ASSERT_TRUE(capturer->screenList(&list));
    ASSERT_EQ(list.screens.size(), 1);
    EXPECT_EQ(list.screens.constFirst().resolution, QSize(800, 600));
    EXPECT_NE(capturer->screenLayoutSerial(), serial);
    EXPECT_EQ(restored, "");
}

// An application's fullscreen window follows its output to a new size, and the capture shows it
// whole there.
TEST_F(ScreenCapturerWlrTest, AnApplicationRepaintsAtTheOutputsNewSize)
{
    testing_support::WaylandTestClient client(session_->uid(), session_->runtimeDir(),
                                              QFileInfo(session_->sway().socketPath()).fileName());
    ASSERT_TRUE(client.waitReady()) << client.output().toStdString();
    EXPECT_EQ(client.size(), "640 480");
    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session_->uid(), nullptr));
    ASSERT_TRUE(capturer);

    ASSERT_EQ(resizeFirstOutput("1280x720"), "");
    const auto rgbAt = [](const base::Frame& frame, int x, int y) {
        return *reinterpret_cast<const uint32_t*>(frame.frameDataAtPos(x, y)) & 0xffffff;
    };
    const auto showsQuadrants = [&](const base::Frame& frame) {
        return frame.size() == QSize(1280, 720) &&
               rgbAt(frame, 0, 0) == testing_support::WaylandTestClient::kTopLeft &&
               rgbAt(frame, 639, 359) == testing_support::WaylandTestClient::kTopLeft &&
               rgbAt(frame, 640, 359) == testing_support::WaylandTestClient::kTopRight &&
               rgbAt(frame, 639, 360) == testing_support::WaylandTestClient::kBottomLeft &&
               rgbAt(frame, 1279, 719) == testing_support::WaylandTestClient::kBottomRight;
    };
    ScreenCapturer::Error error;
    bool shown = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!shown && std::chrono::steady_clock::now() < deadline)
    {
        const base::Frame* frame = capturer->captureFrame(&error);
        shown = frame && showsQuadrants(*frame);
        if (!shown)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string restored = resizeFirstOutput("640x480");
    EXPECT_TRUE(shown) << client.output().toStdString();
    EXPECT_TRUE(client.fill(0, 0, 8, 8, 0x123456)) << client.output().toStdString();
    EXPECT_EQ(restored, "");
}

// A compositor that goes away: its captures fail from then on, and that is logged once, not for
// every frame.
TEST(ScreenCapturerWlrLostCompositorTest, ALostConnectionIsLoggedOnce)
{
    std::unique_ptr<testing_support::SwaySandbox> session = testing_support::SwaySandbox::sideBySide();
    ASSERT_EQ(session->error(), "");
    std::unique_ptr<ScreenCapturerWlr> capturer(ScreenCapturerWlr::create(session->uid(), nullptr));
    ASSERT_TRUE(capturer);
    ScreenCapturer::Error error;
    ASSERT_TRUE(capturer->captureFrame(&error));

    base::ScopedLogCapture log;
    ASSERT_EQ(kill(static_cast<pid_t>(session->sway().processId()), SIGKILL), 0);
    for (int frame = 0; frame < 20; ++frame)
    {
        EXPECT_FALSE(capturer->captureFrame(&error));
        EXPECT_EQ(error, ScreenCapturer::TEMPORARY);
    }
    EXPECT_EQ(log.takeCount("the Wayland connection failed"), 1);
}

TEST(ScreenCapturerWlrNoCompositorTest, UnavailableWithoutAWaylandSocket)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    sandbox.runtimeDir();
    EXPECT_FALSE(ScreenCapturerWlr::isAvailable(sandbox.uid()));
    EXPECT_FALSE(ScreenCapturerWlr::create(sandbox.uid(), nullptr));
}

TEST(ScreenCapturerWlrOfferTest, BufferParametersMustCoverTheImage)
{
    struct Case
    {
        uint32_t format;
        int64_t width;
        int64_t height;
        int64_t stride;
        bool usable;
    };
    const Case cases[] = {
        { fourcc("XR24"), 640, 480, 2560, true },
        { fourcc("XR24"), 640, 480, 4096, true },
        // A row shorter than the pixels would make the last rows read past the buffer.
        { fourcc("XR24"), 640, 480, 2559, false },
        { fourcc("RG16"), 640, 480, 1280, true },
        { fourcc("RG16"), 640, 480, 1279, false },
        { fourcc("NV12"), 640, 480, 2560, false },
        { fourcc("XR24"), 0, 480, 2560, false },
        { fourcc("XR24"), 640, 0, 2560, false },
        // stride x height beyond what a buffer here can hold.
        { fourcc("AR24"), 65536, 65536, 262144, false },
        { fourcc("AR24"), 1, 2, 0x7fffffff, false },
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(ScreenCapturerWlr::isUsableOffer(test.format, test.width, test.height, test.stride),
                  test.usable)
            << std::hex << test.format << std::dec << " " << test.width << "x" << test.height << " stride "
            << test.stride;
    }
}

TEST(SharedMemoryFileTest, TheOtherSideCannotShrinkIt)
{
    std::unique_ptr<SharedMemoryFile> memory = SharedMemoryFile::create("telvo-test", 65536);
    ASSERT_TRUE(memory);
    memory->data()[65535] = 7;

    EXPECT_NE(ftruncate(memory->fd(), 4096), 0);
    EXPECT_TRUE(memory->isIntact());
    EXPECT_EQ(memory->data()[65535], 7);
    // Growing is harmless and allowed.
    EXPECT_EQ(ftruncate(memory->fd(), 131072), 0);
    EXPECT_TRUE(memory->isIntact());
}

} // namespace host
