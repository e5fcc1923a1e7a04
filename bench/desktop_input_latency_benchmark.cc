// Input to picture through the real service: telvo_host --service in the tests' sandboxes, with the
// active seat0 session an X11 one on a 1920 x 1080 Xvfb, starts the desktop agent (systemd-run
// stood in for, as in the tests); the repo's scripted console logs in for a desktop session that
// announces one codec (VP8, then VP9), sends a key on the input channel and decodes every video
// packet with libvpx; another X client (this program with --painter) toggles a square whenever it
// hears a key. A sample is the time from the console's key to the arrival of the first packet whose
// decoded picture shows the square toggled, also divided by the frame interval that the agent's
// scheduler kept at that moment (read from its log); "heard" is the part until the painter heard
// the key (console, service, agent, XTest).
//
// Baseline in the same run, on the same display and painter: ffmpeg -f x11grab at the session's
// frame rate, -c:v libvpx -cpu-used 16 -threads 1 (the host's VP8 thread) or libvpx-vp9 -cpu-used 8
// -threads 2, -deadline realtime -lag-in-frames 0 -b:v 4M, into a pipe, with the key sent through
// XTest directly.
// Counters: median, p95 and max in milliseconds and in frame intervals for both sides, the
// session's frame rate, and host p95 / ffmpeg p95 (p95_ratio). The goal for the host is a p95 of at
// most two frame intervals. TELVO_LATENCY_SAMPLES sets the samples per side (default 100).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/codec/vpx_decoder_test_support.h"
#include "base/crypto/secure_string.h"
#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "host/service/service_child_test_support.h"
#include "proto/desktop_control.pb.h"
#include "proto/desktop_input.pb.h"
#include "proto/desktop_video.pb.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"
#include "testing/console/scripted_console.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"
#include "testing/user_process.h"
#include "testing/xvfb_server.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kPassword[] = "input t0 picture";
const QRect kSquare(1600, 100, 160, 160);
constexpr uint32_t kUsbA = 0x070004;
constexpr uint8_t kControlChannel = 1;
constexpr uint8_t kVideoChannel = 3;
constexpr uint8_t kInputChannel = 5;

int sampleCount()
{
    const int samples = qEnvironmentVariableIntValue("TELVO_LATENCY_SAMPLES");
    return samples > 0 ? samples : 100;
}

// The painter: shows a dark screen and toggles the square on every key press; it prints the time
// it heard each key (steady clock, shared by the processes of the machine).
int runPainter(const char* display_name)
{
    Display* display = XOpenDisplay(display_name);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const GC gc = DefaultGC(display, DefaultScreen(display));
    XSetForeground(display, gc, 0x303030);
    XFillRectangle(display, root, gc, 0, 0, 1920, 1080);
    XSelectInput(display, root, KeyPressMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    bool shown = false;
    while (true)
    {
        XEvent event;
        XWindowEvent(display, root, KeyPressMask, &event);
        const int64_t heard = Clock::now().time_since_epoch().count();
        shown = !shown;
        XSetForeground(display, gc, shown ? 0xffffff : 0x000000);
        XFillRectangle(display, root, gc, kSquare.x(), kSquare.y(), kSquare.width(), kSquare.height());
        XSync(display, False);
        printf("heard %lld\n", static_cast<long long>(heard));
        fflush(stdout);
    }
}

// The painter as a child; the key times it reports are read while the thread serves its events.
class Painter
{
public:
    explicit Painter(const QString& display)
    {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        process_.start(QCoreApplication::applicationFilePath(), { "--painter", display });
        ready_ = process_.waitForStarted(10000) && test::processEventsUntil([this] { return started_; }, 30s);
    }
    ~Painter()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool ready() const { return ready_; }
    // The first key heard after |since|.
    std::optional<Clock::time_point> heardAfter(Clock::time_point since) const
    {
        for (const Clock::time_point heard : heard_)
        {
            if (heard > since)
                return heard;
        }
        return std::nullopt;
    }

private:
    void readLines()
    {
        while (process_.canReadLine())
        {
            const QByteArray line = process_.readLine().trimmed();
            if (line == "ready")
                started_ = true;
            else if (line.startsWith("heard "))
                heard_.push_back(Clock::time_point(Clock::duration(line.mid(6).toLongLong())));
        }
    }

    QProcess process_;
    bool ready_ = false;
    bool started_ = false;
    std::vector<Clock::time_point> heard_;
};

// Whether each decoded picture shows the square, with the time its packet arrived.
class SquareWatcher
{
public:
    // False when libvpx refuses the packet.
    bool decode(const std::string& data, bool vp9, Clock::time_point arrived)
    {
        if (!decoder_ || vp9 != vp9_)
        {
            vp9_ = vp9;
            decoder_ = std::make_unique<base::VpxDecoderForTest>(vp9);
        }
        if (!decoder_->decode(data))
            return false;
        const bool shown = decoder_->lumaAt(kSquare.center().x(), kSquare.center().y()) > 128;
        pictures_.push_back({ arrived, shown });
        return true;
    }

    bool hasPicture() const { return !pictures_.empty(); }
    bool shown() const { return !pictures_.empty() && pictures_.back().shown; }
    // The arrival of the first picture after |since| that shows the square as |shown|.
    std::optional<Clock::time_point> firstShowing(Clock::time_point since, bool shown) const
    {
        for (const Picture& picture : pictures_)
        {
            if (picture.arrived > since && picture.shown == shown)
                return picture.arrived;
        }
        return std::nullopt;
    }

private:
    struct Picture
    {
        Clock::time_point arrived;
        bool shown = false;
    };

    bool vp9_ = false;
    std::unique_ptr<base::VpxDecoderForTest> decoder_;
    std::vector<Picture> pictures_;
};

// The service in the tests' sandboxes with an active X11 session of a test user on an Xvfb.
class X11DesktopService
{
public:
    X11DesktopService()
    {
        if (!service_sandbox_.ready() || !login_.ready() || !stand_in_.isValid())
        {
            error_ = service_sandbox_.error() + login_.error() + " (needs root)";
            return;
        }
        // Inside the login sandbox, where the agent looks for the X socket.
        xvfb_.setScreenGeometry("1920x1080x24");
        if (!xvfb_.start())
        {
            error_ = "Xvfb: " + xvfb_.error();
            return;
        }
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
        {
            error_ = "no free port";
            return;
        }
        port_ = probe.serverPort();
        probe.close();
        if (!host::writeServiceDatabase(kPassword, port_))
        {
            error_ = "service database";
            return;
        }
        login_.addActiveSession("c7", "x11", "7");
        desktop_ = std::make_unique<testing_support::UserProcess>(
            login_.uid(), QStringList(), std::map<QString, QString> { { "DISPLAY", xvfb_.displayName() } });
        // The agent finds the display among the processes of the session.
        if (!desktop_->ready() || !login_.moveToCgroup(desktop_->pid(), "session-c7.scope"))
        {
            error_ = "the session's desktop process";
            return;
        }
        if (!QFile::link(QString::fromStdString(
                             testing_support::testingSourcePath("stand_ins/systemd_run_stand_in.sh")),
                         stand_in_.filePath("systemd-run")))
        {
            error_ = "systemd-run stand-in";
            return;
        }

        QProcessEnvironment environment;
        environment.insert("PATH", stand_in_.path() + ":" + qEnvironmentVariable("PATH"));
        environment.insert("TELVO_STAND_IN_DIR", stand_in_.path());
        environment.insert("TELVO_LOG_LEVEL", "1");
        service_ = std::make_unique<host::ServiceChild>(environment);
        if (!service_->waitStarted())
            error_ = "service start: " + service_->log().toStdString();
    }

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    uint16_t port() const { return port_; }
    QString displayName() const { return xvfb_.displayName(); }

    // The capture rate the agent's scheduler set last; 0 before it set one.
    int framesPerSecond() const
    {
        QFile file(stand_in_.filePath("output"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        static const QRegularExpression changed("FPS changed from \\d+ to (\\d+)");
        int fps = 0;
        for (QRegularExpressionMatchIterator it = changed.globalMatch(QString::fromUtf8(file.readAll()));
             it.hasNext();)
            fps = it.next().captured(1).toInt();
        return fps;
    }

private:
    testing_support::ServiceSandbox service_sandbox_;
    testing_support::LoginSandbox login_;
    testing_support::XvfbServer xvfb_;
    QTemporaryDir stand_in_;
    uint16_t port_ = 0;
    std::unique_ptr<testing_support::UserProcess> desktop_;
    std::unique_ptr<host::ServiceChild> service_;
    std::string error_;
};

X11DesktopService* g_service = nullptr;

// One side's samples, in milliseconds and in frame intervals.
struct Samples
{
    std::vector<double> ms;
    std::vector<double> intervals;
    std::vector<double> heard_ms;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

void report(benchmark::State& state, const std::string& name, const Samples& samples)
{
    for (const auto& [suffix, values] :
         { std::pair { "_ms", &samples.ms }, std::pair { "_intervals", &samples.intervals },
           std::pair { "_heard_ms", &samples.heard_ms } })
    {
        if (values->empty())
            continue;
        state.counters[name + "_median" + suffix] = percentile(*values, 0.5);
        state.counters[name + "_p95" + suffix] = percentile(*values, 0.95);
        state.counters[name + "_max" + suffix] = percentile(*values, 1.0);
    }
}

// Sends a key with |press|, waits for the picture that shows it and records the sample; false
// when it never showed.
template <typename Press>
bool takeSample(Press press, const SquareWatcher& watcher, const Painter& painter, int fps, Samples* samples)
{
    const bool wanted = !watcher.shown();
    const Clock::time_point sent = Clock::now();
    press();
    std::optional<Clock::time_point> seen;
    test::processEventsUntil(
        [&] {
            seen = watcher.firstShowing(sent, wanted);
            return seen.has_value();
        },
        5s);
    if (!seen)
        return false;
    const double ms = std::chrono::duration<double, std::milli>(*seen - sent).count();
    samples->ms.push_back(ms);
    // The scheduler's interval is whole milliseconds.
    samples->intervals.push_back(ms / static_cast<double>(1000 / fps));
    if (const std::optional<Clock::time_point> heard = painter.heardAfter(sent))
        samples->heard_ms.push_back(std::chrono::duration<double, std::milli>(*heard - sent).count());
    return true;
}

// A pause of random length between samples, so that keys fall at every phase of the capture cycle.
void pauseBetweenSamples(std::mt19937& random)
{
    test::processEventsUntil([] { return false; },
                             std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 350)(random)));
}

proto::input::ClientToHost keyMessage(bool pressed)
{
    proto::input::ClientToHost message;
    message.mutable_key()->set_usb_keycode(kUsbA);
    message.mutable_key()->set_flags(pressed ? proto::input::KeyEvent::PRESSED : 0);
    return message;
}

std::optional<std::string> measureHost(const Painter& painter, bool vp9, Samples* samples, int* fps)
{
    testing_support::ScriptedConsole console;
    testing_support::ScriptedConsole::Login login;
    login.user_name = "alice";
    login.password = base::SecureString(QString(kPassword));
    login.session_type = proto::peer::SESSION_TYPE_DESKTOP;
    console.connectTo("127.0.0.1", g_service->port(), login);
    if (!console.waitAuthenticated(60s))
        return "the console did not log in";

    SquareWatcher watcher;
    bool refused = false;
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_messageReceived,
                     [&](quint8 channel, const QByteArray& data) {
                         const Clock::time_point arrived = Clock::now();
                         if (channel != kVideoChannel)
                             return;
                         proto::video::HostToClient message;
                         if (!message.ParseFromArray(data.constData(), static_cast<int>(data.size())) ||
                             message.packet().data().empty())
                             return;
                         refused |= !watcher.decode(message.packet().data(),
                                                    message.packet().encoding() == proto::video::ENCODING_VP9,
                                                    arrived);
                     });

    proto::control::ClientToHost capabilities;
    proto::control::Capabilities_Flag* flag = capabilities.mutable_capabilities()->add_flag();
    flag->set_name(vp9 ? "vp9" : "vp8");
    flag->set_value(true);
    console.send(kControlChannel, base::serialize(capabilities));
    proto::control::ClientToHost config;
    config.mutable_config()->set_cursor_shape(true);
    config.mutable_config()->set_cursor_position(true);
    console.send(kControlChannel, base::serialize(config));
    if (!test::processEventsUntil([&] { return watcher.hasPicture(); }, 60s))
        return "no picture came";
    // The agent's rate settles once the link's bandwidth is known and its queues stayed calm.
    test::processEventsUntil([&] { return false; }, 20s);

    std::mt19937 random(41);
    const auto press = [&] {
        console.send(kInputChannel, base::serialize(keyMessage(true)));
        console.send(kInputChannel, base::serialize(keyMessage(false)));
    };
    for (int i = 0; i < sampleCount(); ++i)
    {
        *fps = g_service->framesPerSecond();
        if (*fps <= 0)
            return "the agent logged no frame rate";
        if (!takeSample(press, watcher, painter, *fps, samples))
            return refused ? "libvpx refused a packet" : "the key never showed in the host's video";
        console.takeMessages();
        pauseBetweenSamples(random);
    }
    console.close();
    return std::nullopt;
}

// ffmpeg grabbing the display into a pipe, its IVF frames decoded as they come.
std::optional<std::string> measureFfmpeg(const Painter& painter, bool vp9, int fps, Samples* samples)
{
    SquareWatcher watcher;
    QByteArray stream;
    qsizetype offset = 32;
    bool refused = false;
    QProcess ffmpeg;
    QObject::connect(&ffmpeg, &QProcess::readyReadStandardOutput, [&] {
        const Clock::time_point arrived = Clock::now();
        stream.append(ffmpeg.readAllStandardOutput());
        // After the file header, each frame: its size (4 bytes, little-endian), its time (8), its data.
        while (offset + 12 <= stream.size())
        {
            uint32_t size = 0;
            memcpy(&size, stream.constData() + offset, sizeof(size));
            if (offset + 12 + size > stream.size())
                break;
            refused |= !watcher.decode(std::string(stream.constData() + offset + 12, size), vp9, arrived);
            offset += 12 + size;
        }
    });
    QStringList arguments =
        QString("-nostdin -loglevel error -f x11grab -video_size 1920x1080 -framerate %1 -i %2")
            .arg(fps)
            .arg(g_service->displayName())
            .split(' ');
    // No frames held back for look-ahead, as in the host's encoder.
    arguments += QString("-c:v %1 -cpu-used %2 -threads %3 -deadline realtime -lag-in-frames 0 -b:v 4M "
                         "-flush_packets 1 -f ivf pipe:1")
                     .arg(vp9 ? "libvpx-vp9" : "libvpx", vp9 ? "8" : "16", vp9 ? "2" : "1")
                     .split(' ');
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForStarted(10000) || !test::processEventsUntil([&] { return watcher.hasPicture(); }, 30s))
        return "ffmpeg gave no picture (scripts/install-deps.sh installs it)";
    test::processEventsUntil([&] { return false; }, 2s);

    Display* display = XOpenDisplay(g_service->displayName().toLatin1().constData());
    if (!display)
        return "no X connection for the baseline's keys";
    const KeyCode key = XKeysymToKeycode(display, XK_a);
    const auto press = [&] {
        XTestFakeKeyEvent(display, key, True, 0);
        XTestFakeKeyEvent(display, key, False, 0);
        XFlush(display);
    };
    std::mt19937 random(41);
    std::optional<std::string> error;
    for (int i = 0; i < sampleCount() && !error; ++i)
    {
        if (!takeSample(press, watcher, painter, fps, samples))
            error = refused ? "libvpx refused ffmpeg's packet" : "the key never showed in ffmpeg's video";
        pauseBetweenSamples(random);
    }
    XCloseDisplay(display);
    ffmpeg.kill();
    ffmpeg.waitForFinished(10000);
    return error;
}

void BM_InputToPicture(benchmark::State& state, bool vp9)
{
    for (auto _ : state)
    {
        Painter painter(g_service->displayName());
        if (!painter.ready())
        {
            state.SkipWithError("the painter did not start");
            return;
        }
        Samples host;
        int fps = 0;
        if (const std::optional<std::string> error = measureHost(painter, vp9, &host, &fps))
        {
            state.SkipWithError(error->c_str());
            return;
        }
        Samples baseline;
        if (const std::optional<std::string> error = measureFfmpeg(painter, vp9, fps, &baseline))
        {
            state.SkipWithError(error->c_str());
            return;
        }
        report(state, "host", host);
        report(state, "ffmpeg", baseline);
        state.counters["session_fps"] = fps;
        const double baseline_p95 = percentile(baseline.ms, 0.95);
        state.counters["p95_ratio"] = baseline_p95 > 0 ? percentile(host.ms, 0.95) / baseline_p95 : 0;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_InputToPicture, Vp8, false)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_InputToPicture, Vp9, true)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "--painter") == 0)
        return runPainter(argv[2]);

    benchmark::Initialize(&argc, argv);
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    X11DesktopService service;
    if (!service.ready())
    {
        fprintf(stderr, "desktop_input_latency_benchmark: %s\n", service.error().c_str());
        return 1;
    }
    g_service = &service;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
