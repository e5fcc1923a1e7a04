#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/codec/vpx_decoder_test_support.h"
#include "base/desktop/frame_aligned.h"
#include "host/sessions/desktop_session_service_test_support.h"
#include "proto/desktop_control.pb.h"
#include "proto/desktop_cursor.pb.h"
#include "proto/desktop_screen.pb.h"
#include "proto/desktop_video.pb.h"
#include "proto/peer.pb.h"
#include "testing/resident_memory.h"
#include "testing/sanitizer_build.h"
#include "testing/x11_test_support.h"

namespace host {
namespace {

using namespace std::chrono_literals;

const QSize kScreen = X11DesktopSessionServiceTest::kScreenSize;

proto::control::ClientToHost capabilities(bool vp8, bool vp9)
{
    proto::control::ClientToHost message;
    for (const auto& [name, value] : { std::pair { "vp8", vp8 }, std::pair { "vp9", vp9 } })
    {
        proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
        flag->set_name(name);
        flag->set_value(value);
    }
    return message;
}

proto::control::ClientToHost config()
{
    proto::control::ClientToHost message;
    message.mutable_config()->set_cursor_shape(true);
    message.mutable_config()->set_cursor_position(true);
    return message;
}

// Asks for the desktop in both codecs, with the cursor's shape and position, as a console does
// once it is logged in.
void askForDesktop(ConsoleProgram& console)
{
    console.write("send 1 " + hexOf(capabilities(true, true)));
    console.write("send 1 " + hexOf(config()));
}

// What a console received on the video channel, decoded as the console would: a new decoder for
// every change of codec.
class ConsoleVideo
{
public:
    explicit ConsoleVideo(ConsoleProgram& console) : received_(console, 3) {}

    // Decodes what arrived since the last call; false once libvpx has refused a packet.
    bool decode()
    {
        for (const std::vector<proto::video::HostToClient>& messages = received_.read();
             next_ < messages.size() && refused_ < 0; ++next_)
        {
            const proto::video::Packet& packet = messages[next_].packet();
            if (packet.data().empty())
                continue;
            if (!decoder_ || packet.encoding() != encoding_)
            {
                encoding_ = packet.encoding();
                decoder_ = std::make_unique<base::VpxDecoderForTest>(encoding_ == proto::video::ENCODING_VP9);
            }
            if (packet.flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME)
                ++key_frames_;
            if (!decoder_->decode(packet.data()))
                refused_ = pictures_;
            ++pictures_;
        }
        return refused_ < 0;
    }

    // The packets with a picture, oldest first.
    std::vector<proto::video::Packet> pictures()
    {
        std::vector<proto::video::Packet> pictures;
        for (const proto::video::HostToClient& message : received_.read())
        {
            if (!message.packet().data().empty())
                pictures.push_back(message.packet());
        }
        return pictures;
    }

    double psnr(const base::Frame& picture) const { return decoder_ ? decoder_->psnr(picture) : 0; }

    int errorsOf(proto::video::ErrorCode code)
    {
        const std::vector<proto::video::HostToClient>& messages = received_.read();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [code](const auto& message) {
            return message.packet().error_code() == code;
        }));
    }

    // What was decoded so far, for a failure message.
    std::string summary() const
    {
        std::string text =
            std::to_string(pictures_) + " pictures, " + std::to_string(key_frames_) + " key frames";
        if (refused_ >= 0)
            text += ", libvpx refused picture " + std::to_string(refused_);
        return text;
    }

private:
    ReceivedMessages<proto::video::HostToClient> received_;
    size_t next_ = 0;
    int pictures_ = 0;
    int key_frames_ = 0;
    int refused_ = -1;
    proto::video::Encoding encoding_ = proto::video::ENCODING_UNKNOWN;
    std::unique_ptr<base::VpxDecoderForTest> decoder_;
};

// The desktop agent of an X11 session on Xvfb, started by the real service for a scripted console.
class ScreenVideoServiceTest : public X11DesktopSessionServiceTest
{
protected:
    // What the X server shows now, as a frame.
    std::unique_ptr<base::FrameAligned> rootPicture(const QSize& size = kScreen)
    {
        auto frame = base::FrameAligned::create(size, 32);
        const std::vector<uint32_t> pixels = client_->rootPixels(QRect(QPoint(0, 0), size));
        for (int y = 0; y < size.height(); ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(frame->frameDataAtPos(0, y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = 0xff000000 | pixels[static_cast<size_t>(y * size.width() + x)];
        }
        return frame;
    }

    void paintPattern(int shift)
    {
        client_->fillRootRect(QRect(QPoint(0, 0), kScreen), 0x202020);
        client_->fillRootRect(QRect(100 + shift, 80, 300, 200), 0xd02020);
        client_->fillRootRect(QRect(520, 300 + shift, 240, 160), 0x20c040);
        for (int i = 0; i < 12; ++i)
            client_->fillRootRect(QRect(40 + i * 70, 600, 30, 8 + i * 10), 0xf0f0f0);
    }

    // The console's stream decodes to |picture|, at least |min_psnr| dB, within the deadline.
    static bool waitForPicture(ConsoleVideo* video, const base::Frame& picture, double min_psnr = 35,
                               std::chrono::milliseconds timeout = 60s)
    {
        // The picture is compared five times a second, not after every event.
        auto next_check = std::chrono::steady_clock::now();
        return waitUntil(
            [&] {
                if (std::chrono::steady_clock::now() < next_check)
                    return false;
                next_check = std::chrono::steady_clock::now() + 200ms;
                return video->decode() && video->psnr(picture) > min_psnr;
            },
            timeout);
    }
};

// What another X client draws reaches the console as video that libvpx decodes to the screen, with
// the screen list and the cursor shape; a change on the screen follows.
TEST_F(ScreenVideoServiceTest, PatternDrawnByAnotherClientArrivesAsDecodedVideo)
{
    paintPattern(0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    askForDesktop(console);

    ConsoleVideo video(console);
    const std::unique_ptr<base::FrameAligned> first = rootPicture();
    ASSERT_TRUE(waitForPicture(&video, *first)) << agentLog().toStdString();
    EXPECT_TRUE(agentLog().contains("Capture mode: X11")) << agentLog().toStdString();

    const std::vector<proto::video::Packet> frames = video.pictures();
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.front().flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME);
    EXPECT_EQ(frames.front().format().screen_size().width(), kScreen.width());
    EXPECT_EQ(frames.front().format().screen_size().height(), kScreen.height());
    EXPECT_EQ(frames.front().format().capturer_type(), proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11);

    const QList<proto::screen::HostToClient> screens = receivedOn<proto::screen::HostToClient>(console, 2);
    ASSERT_FALSE(screens.isEmpty());
    ASSERT_EQ(screens.first().screen_list().screen_size(), 1);
    EXPECT_EQ(screens.first().screen_list().screen(0).resolution().width(), kScreen.width());
    ReceivedMessages<proto::cursor::HostToClient> cursor(console, 4);
    EXPECT_TRUE(waitUntil([&] {
        for (const proto::cursor::HostToClient& message : cursor.read())
        {
            if (message.has_shape())
                return true;
        }
        return false;
    })) << console.output().left(2000).toStdString();

    paintPattern(40);
    const std::unique_ptr<base::FrameAligned> moved = rootPicture();
    ASSERT_TRUE(waitForPicture(&video, *moved)) << agentLog().toStdString();

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// The monitors change under a running session: the watched one is replaced by another while their
// number stays, then it comes back, then none are left. Each time the console is offered what a new
// session would be, and sees the picture of it instead of errors.
TEST_F(ScreenVideoServiceTest, ScreensFollowMonitorsThatAreReplacedOrGone)
{
    paintPattern(0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    askForDesktop(console);
    ConsoleVideo video(console);
    ASSERT_TRUE(waitForPicture(&video, *rootPicture())) << agentLog().toStdString();

    ReceivedMessages<proto::screen::HostToClient> screens(console, 2);
    // The titles of the last list and whether it names its current screen.
    const auto lastList = [&]() -> std::pair<QStringList, bool> {
        const std::vector<proto::screen::HostToClient>& messages = screens.read();
        for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        {
            if (!message->has_screen_list())
                continue;
            QStringList titles;
            bool current_listed = false;
            for (const proto::screen::Screen& screen : message->screen_list().screen())
            {
                titles.append(QString::fromStdString(screen.title()));
                current_listed = current_listed || screen.id() == message->screen_list().current_screen();
            }
            return { titles, current_listed };
        }
        return {};
    };
    const auto offered = [&](const QStringList& titles) {
        return waitUntil([&] { return lastList() == std::pair { titles, true }; }, 30s);
    };
    ASSERT_TRUE(offered({ "screen" }));

    const QString display = xvfb_->displayName();
    const qsizetype log_before = agentLog().size();
    const int temporary_before = video.errorsOf(proto::video::ERROR_CODE_TEMPORARY);
    // A monitor over Xvfb's only output takes the place of the output's own.
    ASSERT_TRUE(testing_support::runXTool(
        display, "xrandr", { "--setmonitor", "TELVO-WHOLE", "1024/271x768/203+0+0", "screen" }));
    EXPECT_TRUE(offered({ "TELVO-WHOLE" })) << lastList().first.join(',').toStdString();
    paintPattern(20);
    EXPECT_TRUE(waitForPicture(&video, *rootPicture())) << agentLog().toStdString();

    ASSERT_TRUE(testing_support::runXTool(display, "xrandr", { "--delmonitor", "TELVO-WHOLE" }));
    EXPECT_TRUE(offered({ "screen" })) << lastList().first.join(',').toStdString();
    paintPattern(30);
    EXPECT_TRUE(waitForPicture(&video, *rootPicture())) << agentLog().toStdString();
    // A change of monitors is no failure: neither an error in the log nor one for the console.
    EXPECT_FALSE(agentLog().mid(log_before).contains("\"ERROR\""))
        << agentLog().mid(log_before).toStdString();
    EXPECT_EQ(video.errorsOf(proto::video::ERROR_CODE_TEMPORARY), temporary_before);

    // Too small for the output's mode: no monitor is left, and the root is the screen.
    // xrandr reports the output it can no longer show as a failure, though the size changes.
    testing_support::runXTool(display, "xrandr", { "--fb", "800x600" });
    EXPECT_TRUE(offered({ "Desktop" })) << lastList().first.join(',').toStdString();
    paintPattern(40);
    EXPECT_TRUE(waitForPicture(&video, *rootPicture(QSize(800, 600)))) << agentLog().toStdString();
    EXPECT_FALSE(agentLog().contains("Fallback screen selection failed")) << agentLog().toStdString();

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// A console that reports its receive rate before anything else: the service has its estimate
// before the agent's channel for the session is up, and the agent still starts on the codec that
// rate calls for (VP9 below 1.5 MB/s), from the first picture on, session after session, however
// many reports came before it.
TEST_F(ScreenVideoServiceTest, RateReportedBeforeTheAgentIsThereChoosesTheFirstPicturesCodec)
{
    paintPattern(0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    proto::peer::ClientToHost report;
    report.mutable_receive_rate()->set_bytes(1048576);
    report.mutable_receive_rate()->set_interval_ms(1000);
    for (int session = 0; session < 3; ++session)
    {
        SCOPED_TRACE(session);
        ConsoleProgram console(port_, "desktop", kPassword);
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        // One report a second while the session waits for its agent, which takes several
        // seconds on a loaded machine: the session sends nothing then, so the reports cannot show
        // that the link carries more than they say.
        for (int second = 0; second < 6; ++second)
            console.write("send 254 " + hexOf(report));
        askForDesktop(console);
        ConsoleVideo video(console);
        ASSERT_TRUE(waitUntil([&] { return !video.pictures().empty(); }, 60s)) << agentLog().toStdString();
        EXPECT_EQ(video.pictures().front().encoding(), proto::video::ENCODING_VP9);
        console.write("close");
        ASSERT_TRUE(console.waitForEnd());
    }
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// A console that stops reading while the screen keeps changing holds neither the service nor the
// agent: the agent skips its frames instead of queueing them, and a console beside it that reads
// keeps its picture. When the first reads again, its stream still decodes, to the screen as it is now.
class StalledConsoleTest : public ScreenVideoServiceTest
{
protected:
    // Noise in blocks all over the screen for |duration| or until |done|: every frame is large.
    // Returns the most resident of the service (|service|) and the agent (|agent|) meanwhile.
    std::pair<qint64, qint64> paintNoise(
        std::chrono::milliseconds duration, qint64 service, pid_t agent,
        const std::function<bool()>& done = [] { return false; })
    {
        std::pair<qint64, qint64> most;
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end && !done())
        {
            for (int i = 0; i < 1500; ++i)
            {
                client_->fillRootRect(QRect(random_.bounded(kScreen.width() - 32),
                                            random_.bounded(kScreen.height() - 32), 32, 32),
                                      random_.generate() & 0xffffff);
            }
            client_->warpPointer(QPoint(random_.bounded(kScreen.width()), random_.bounded(kScreen.height())));
            waitUntil([] { return false; }, 30ms);
            most.first = std::max(most.first, testing_support::residentBytes(service));
            most.second = std::max(most.second, testing_support::residentBytes(agent));
        }
        return most;
    }

private:
    QRandomGenerator random_ { 7 };
};

class StalledConsoleVideoTest : public StalledConsoleTest, public testing::WithParamInterface<bool>
{
protected:
    // What the held console printed besides its messages, and what the agent said of its holds.
    std::string heldConsoleReport(ConsoleProgram& console)
    {
        QStringList lines;
        for (const QString& line : console.output().split('\n'))
        {
            if (!line.isEmpty() && !line.startsWith("recv "))
                lines.append("console: " + line.left(200));
        }
        for (const QString& line : agentLog().split('\n'))
        {
            if (line.contains("Queue drained") || line.contains("Overflow state") ||
                line.contains("disconnected"))
                lines.append("agent: " + line.left(300));
        }
        return lines.join('\n').toStdString();
    }
};

TEST_P(StalledConsoleVideoTest, GetsTheCurrentPictureWhenItReadsAgain)
{
    const bool another_reads = GetParam();
    [[maybe_unused]] constexpr double kMiB = 1024 * 1024;
    paintPattern(0);
    // Without the service's overflow notices the encoder keeps its full rate: a queue without a
    // bound would grow by megabytes a second.
    QProcessEnvironment without_notices = environment();
    without_notices.insert("TELVO_NO_OVERFLOW_DETECTION", "1");
    ServiceChild service(without_notices, executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    std::vector<std::unique_ptr<ConsoleProgram>> consoles;
    std::vector<std::unique_ptr<ConsoleVideo>> videos;
    for (int i = 0; i < (another_reads ? 2 : 1); ++i)
    {
        consoles.push_back(std::make_unique<ConsoleProgram>(port_, "desktop", kPassword));
        ConsoleProgram& console = *consoles.back();
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        askForDesktop(console);
        videos.push_back(std::make_unique<ConsoleVideo>(console));
        ASSERT_TRUE(waitForPicture(videos.back().get(), *rootPicture())) << agentLog().toStdString();
    }
    ConsoleProgram& stalled = *consoles.front();
    const QList<pid_t> agents = agentPids();
    ASSERT_EQ(agents.size(), 1);

    auto paintNoise = [&](std::chrono::seconds duration) {
        return StalledConsoleTest::paintNoise(duration, service.processId(), agents.front());
    };

    // The baseline: the same noise for a console that reads, until the encoder's buffers are grown.
    [[maybe_unused]] const auto [service_reading, agent_reading] = paintNoise(6s);
    ASSERT_EQ(::kill(static_cast<pid_t>(stalled.processId()), SIGSTOP), 0);
    [[maybe_unused]] const auto [service_stalled, agent_stalled] = paintNoise(20s);
    paintPattern(20);
    // The encoder's rate follows the slowest console, so the picture after the stall may be coarse;
    // the stale ones, all noise, lie far below this.
    constexpr double kCurrentPsnr = 25;
    const QPoint pointer(333, 222);
    client_->warpPointer(pointer);
    const std::unique_ptr<base::FrameAligned> now = rootPicture();
    if (another_reads)
    {
        ASSERT_TRUE(waitForPicture(videos.back().get(), *now, kCurrentPsnr)) << agentLog().toStdString();
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(stalled.processId()), SIGCONT), 0);

#if !defined(TELVO_SANITIZER_BUILD)
    // Some 2 MiB wait in each of service and agent, and a few more in the kernel's buffers. (A
    // sanitizer's allocator keeps what was freed in quarantine: there resident sizes tell nothing.)
    EXPECT_LT((service_stalled - service_reading) / kMiB, 8) << service_reading / kMiB;
    EXPECT_LT((agent_stalled - agent_reading) / kMiB, 8) << agent_reading / kMiB;
#endif
    // First it reads what its kernel buffers and the service kept for it, as fast as this test
    // takes its output.
    ConsoleVideo& stalled_video = *videos.front();
    ASSERT_TRUE(waitForPicture(&stalled_video, *now, kCurrentPsnr, 120s))
        << "PSNR " << stalled_video.psnr(*now) << " dB after " << stalled_video.summary() << "\n"
        << heldConsoleReport(stalled);
    // The pointer moved while the console was held: the last position it hears is where it rests.
    ReceivedMessages<proto::cursor::HostToClient> cursor(stalled, 4);
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<proto::cursor::HostToClient>& messages = cursor.read();
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        {
            if (it->has_position())
                return it->position().x() == pointer.x() && it->position().y() == pointer.y();
        }
        return false;
    }));

    for (const std::unique_ptr<ConsoleProgram>& console : consoles)
    {
        console->write("close");
        ASSERT_TRUE(console->waitForEnd());
    }
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AloneOrBesideOneThatReads, StalledConsoleVideoTest, testing::Bool());

// The capture rate the agent's log says it set last; |fallback| when it never changed it.
int lastCaptureRate(const QString& log, int fallback)
{
    const QString text = "FPS changed from ";
    const qsizetype at = log.lastIndexOf(text);
    if (at < 0)
        return fallback;
    const QStringList words = log.mid(at + text.size(), 40).split(' ');
    return words.size() >= 3 ? words[2].toInt() : fallback;
}

// A console that stops reading for a while pushes the agent down to its lowest rate; once it reads
// again the rate from before comes back within seconds, though this console sends no receive-rate
// reports that could lift an estimate.
TEST_F(StalledConsoleTest, TheRateFromBeforeAStallReturnsSoonAfterTheConsoleReadsAgain)
{
    paintPattern(0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();
    ConsoleProgram console(port_, "desktop", kPassword);
    ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
    askForDesktop(console);
    ConsoleVideo video(console);
    ASSERT_TRUE(waitForPicture(&video, *rootPicture())) << agentLog().toStdString();
    const QList<pid_t> agents = agentPids();
    ASSERT_EQ(agents.size(), 1);
    const auto noiseUntil = [&](std::chrono::seconds timeout, const std::function<bool()>& done) {
        paintNoise(timeout, service.processId(), agents.front(), [&] { return video.decode() && done(); });
        return done();
    };

    // The rate with nothing in the way: no estimate of the link holds it at its cap.
    constexpr int kDefaultRate = 24;
    noiseUntil(3s, [] { return false; });
    const int before = lastCaptureRate(agentLog(), kDefaultRate);

    ASSERT_EQ(::kill(static_cast<pid_t>(console.processId()), SIGSTOP), 0);
    const bool slowed = noiseUntil(60s, [&] { return lastCaptureRate(agentLog(), kDefaultRate) <= 10; });
    ASSERT_EQ(::kill(static_cast<pid_t>(console.processId()), SIGCONT), 0);
    ASSERT_TRUE(slowed) << agentLog().toStdString();

    // It reads its backlog as fast as this test takes its output, then the queue stays short.
    const auto resumed = std::chrono::steady_clock::now();
    EXPECT_TRUE(noiseUntil(60s, [&] { return lastCaptureRate(agentLog(), kDefaultRate) >= before; }))
        << agentLog().toStdString();
    const auto recovery =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - resumed);
    // The slow climb, one frame a second after fifteen calm seconds, took half a minute here.
    EXPECT_LT(recovery.count(), 15) << "back to " << before << " fps after " << recovery.count() << " s";
    EXPECT_TRUE(video.decode()) << video.summary();

    console.write("close");
    ASSERT_TRUE(console.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

// A console that decodes only VP9 joins one that takes both: from then on both get VP9 only, and
// the second never sees a VP8 packet.
TEST_F(ScreenVideoServiceTest, EveryConsoleGetsOnlyACodecItAnnounced)
{
    paintPattern(0);
    ServiceChild service(environment(), executable_);
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    ConsoleProgram both(port_, "desktop", kPassword);
    ASSERT_TRUE(both.waitForLine("authenticated")) << both.output().toStdString();
    both.write("send 1 " + hexOf(capabilities(true, true)));
    both.write("send 1 " + hexOf(config()));
    ConsoleVideo both_video(both);
    ASSERT_TRUE(waitUntil([&] { return !both_video.pictures().empty(); })) << agentLog().toStdString();

    ConsoleProgram vp9_only(port_, "desktop", kPassword);
    ASSERT_TRUE(vp9_only.waitForLine("authenticated")) << vp9_only.output().toStdString();
    vp9_only.write("send 1 " + hexOf(capabilities(false, true)));
    vp9_only.write("send 1 " + hexOf(config()));

    // Both follow a change of the screen in VP9.
    paintPattern(40);
    const std::unique_ptr<base::FrameAligned> moved = rootPicture();
    ConsoleVideo vp9_only_video(vp9_only);
    ASSERT_TRUE(waitForPicture(&vp9_only_video, *moved)) << agentLog().toStdString();
    ASSERT_TRUE(waitForPicture(&both_video, *moved)) << agentLog().toStdString();
    EXPECT_EQ(both_video.pictures().back().encoding(), proto::video::ENCODING_VP9);
    for (const proto::video::Packet& packet : vp9_only_video.pictures())
        ASSERT_EQ(packet.encoding(), proto::video::ENCODING_VP9);

    vp9_only.write("close");
    both.write("close");
    ASSERT_TRUE(vp9_only.waitForEnd());
    ASSERT_TRUE(both.waitForEnd());
    ASSERT_TRUE(service.stop()) << service.log().toStdString();
}

} // namespace
} // namespace host
