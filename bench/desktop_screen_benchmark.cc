// The desktop agent's screen worker on a 1920 x 1080 Xvfb (X11 capture with DAMAGE, VP8 or VP9 at
// 4 Mbit/s, 30 frames a second), beside the baseline of single-threaded libvpx in real time at the
// same bit rate and quantizer range
//   ffmpeg -f x11grab -framerate 30 -video_size 1920x1080 -i :N -c:v libvpx (or libvpx-vp9)
//          -deadline realtime -cpu-used 8 -b:v 4M -fps_mode passthrough -threads 1 -qmin 12 -qmax 40
// grabbing the same display in the same run, while another X client (this program started with
// --painter) paints. The *AtBaselineRate cases run ffmpeg first and the agent at the rate ffmpeg
// reached, for a loaded machine on which neither side keeps 30 pictures a second. Every case then
// runs ffmpeg a second time to spend the bits the host spent (-qmax 63, -b:v as far below them as
// the first pass overshot its 4M; the *_at_host_bits and *_at_same_bits counters), so that the two
// PSNRs are compared at about the same bits. The painter holds a server grab while it puts a
// picture, so that neither side grabs half of one. Speeds: the host's VP8 at a fixed speed 4
// (cpu-used -4), VP9 at speed 6 on up to four threads; ffmpeg's at cpu-used 8 on one thread, from
// which libvpx picks each frame's speed as the frames before took.
//
// Scenes: a moving pattern (a window sliding over a desktop of text, a clock ticking) repainted 30
// times a second where it changed; the same pattern put whole every picture, as a client that
// redraws its full-screen window does (DAMAGE reports all of it, about a tenth of the blocks
// change); full-screen motion, the desktop of text scrolling by 4 rows a picture, put whole; and a
// static text screen painted once. Full-screen motion also runs for a console that decodes both codecs on a
// link for which VP9 is chosen: the agent hands over to VP8 when VP9 cannot keep the rate
// (host_vp8_picture_percent says how many pictures came in VP8). Each picture carries its
// number as a row of black and white blocks, so that every decoded picture is compared (PSNR) with
// the picture it shows. Counters per side: CPU in per cent of one core over the run (the whole
// process: capture, conversion, encoding; libvpx's threads spin, so CPU time and not wall time),
// CPU milliseconds per decoded picture, kbit/s, decoded pictures per second, those that show a
// newly painted picture, how many pictures the painter got out meanwhile, and PSNR; *_ratio is
// host / ffmpeg. The machine may be shared: run with --benchmark_repetitions for the spread.
//
// Input to picture: a key sent through the agent's input worker (XTest) makes the painter repaint
// a square; the time until the first video packet that shows it, in frame intervals of 1/30 s,
// beside ffmpeg (with "-threads 2") grabbing the display while the same key goes in through XTest
// directly.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/codec/moving_pattern_test_support.h"
#include "base/codec/video_encoder_vpx.h"
#include "base/codec/vpx_decoder_test_support.h"
#include "base/desktop/frame_aligned.h"
#include "base/threading/worker_manager.h"
#include "host/desktop_agent/workers/capture_backends.h"
#include "host/desktop_agent/workers/input_worker.h"
#include "host/desktop_agent/workers/screen_worker.h"
#include "proto/desktop_input.pb.h"
#include "proto/desktop_video.pb.h"
#include "testing/xvfb_server.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const QSize kSize(1920, 1080);
constexpr int kFps = 30;
constexpr auto kRunTime = 10s;
constexpr int kMarkerBits = 16;
constexpr int kMarkerBlock = 16;
// Bytes per second that give the host's encoder 4000 kbit/s, the baseline's -b:v 4M.
constexpr qint64 kBandwidthFor4M = 588236;
constexpr int kBaselineKbitPerS = 4000;
// The square that the painter shows after a key press.
const QRect kKeySquare(1600, 100, 160, 160);

double cpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ownCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

// The picture's number as blocks along the top-left edge.
void stampIndex(int index, base::Frame* frame)
{
    for (int bit = 0; bit < kMarkerBits; ++bit)
    {
        const uint32_t colour = (index >> bit) & 1 ? 0xffffffff : 0xff000000;
        for (int y = 8; y < 8 + kMarkerBlock; ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(frame->frameDataAtPos(8 + bit * kMarkerBlock, y));
            std::fill(row, row + kMarkerBlock, colour);
        }
    }
}

int readIndex(const base::VpxDecoderForTest& decoder)
{
    int index = 0;
    for (int bit = 0; bit < kMarkerBits; ++bit)
    {
        if (decoder.lumaAt(8 + bit * kMarkerBlock + kMarkerBlock / 2, 8 + kMarkerBlock / 2) > 128)
            index |= 1 << bit;
    }
    return index;
}

enum class Scene
{
    MOVING,
    REPAINTED,
    SCROLLING,
    STATIC_TEXT
};

const char* sceneName(Scene scene)
{
    switch (scene)
    {
        case Scene::MOVING: return "moving";
        case Scene::REPAINTED: return "repainted";
        case Scene::SCROLLING: return "scrolling";
        case Scene::STATIC_TEXT: break;
    }
    return "static";
}

Scene sceneNamed(const std::string& name)
{
    for (const Scene scene : { Scene::MOVING, Scene::REPAINTED, Scene::SCROLLING })
    {
        if (name == sceneName(scene))
            return scene;
    }
    return Scene::STATIC_TEXT;
}

// The pictures of a scene, the same for the painter and for the comparison of decoded pictures.
class ScenePainter
{
public:
    explicit ScenePainter(Scene scene)
        : scene_(scene), pattern_(kSize), desktop_(base::FrameAligned::create(kSize, 32))
    {
        pattern_.renderDesktop(desktop_.get());
    }

    void paint(int index, base::Frame* frame) const
    {
        switch (scene_)
        {
            case Scene::MOVING:
            case Scene::REPAINTED: pattern_.render(index, frame); break;
            case Scene::SCROLLING:
                for (int y = 0; y < kSize.height(); ++y)
                {
                    const int source = (y + index * 4) % kSize.height();
                    memcpy(frame->frameDataAtPos(0, y), desktop_->frameDataAtPos(0, source),
                           static_cast<size_t>(kSize.width()) * 4);
                }
                break;
            case Scene::STATIC_TEXT: pattern_.renderDesktop(frame); break;
        }
        stampIndex(index, frame);
    }

private:
    const Scene scene_;
    const base::MovingPattern pattern_;
    const std::unique_ptr<base::FrameAligned> desktop_;
};

// The painter: another X client that puts the scene on the root window, only where it changed.
// With "keys" it shows the static screen and toggles a square on each key press.
int runPainter(const char* display_name, const std::string& scene)
{
    Display* display = XOpenDisplay(display_name);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const GC gc = DefaultGC(display, DefaultScreen(display));
    const Scene painted = sceneNamed(scene);
    const ScenePainter painter(painted);
    std::unique_ptr<base::FrameAligned> frames[2] = { base::FrameAligned::create(kSize, 32),
                                                      base::FrameAligned::create(kSize, 32) };
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(frames[0]->frameData()), kSize.width(),
                                 kSize.height(), 32, frames[0]->stride());
    painter.paint(0, frames[0].get());
    XPutImage(display, root, gc, image, 0, 0, 0, 0, kSize.width(), kSize.height());
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    if (scene == "keys")
    {
        XSelectInput(display, root, KeyPressMask);
        bool shown = false;
        while (true)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != KeyPress)
                continue;
            shown = !shown;
            XSetForeground(display, gc, shown ? 0xffffff : 0x000000);
            XFillRectangle(display, root, gc, kKeySquare.x(), kKeySquare.y(), kKeySquare.width(),
                           kKeySquare.height());
            XFlush(display);
        }
    }
    if (painted == Scene::STATIC_TEXT)
    {
        while (true)
            pause();
    }

    const Clock::time_point start = Clock::now();
    for (int index = 1;; ++index)
    {
        base::Frame* current = frames[index % 2].get();
        const base::Frame* previous = frames[(index + 1) % 2].get();
        painter.paint(index, current);
        image->data = reinterpret_cast<char*>(current->frameData());
        // Xlib splits a put into requests of at most 256 KiB (34 rows here), and the server may
        // serve another client between two of them: a grab in between would show the top of one
        // picture over the rest of the one before, whose number it does not carry, on either side
        // and by chance (PSNR about 21 dB, in runs of pictures). Held for the whole picture, the
        // server grab makes every grab a whole picture, so PSNR measures the encoders.
        XGrabServer(display);
        if (painted != Scene::MOVING)
        {
            XPutImage(display, root, gc, image, 0, 0, 0, 0, kSize.width(), kSize.height());
            XUngrabServer(display);
            XSync(display, False);
            std::this_thread::sleep_until(start + index * std::chrono::microseconds(1000000 / kFps));
            continue;
        }

        // One put per band of rows, over the columns that changed in it.
        constexpr int kBand = 16;
        for (int top = 0; top < kSize.height(); top += kBand)
        {
            int left = kSize.width();
            int right = -1;
            for (int y = top; y < std::min(top + kBand, kSize.height()); ++y)
            {
                const auto* a = reinterpret_cast<const uint32_t*>(current->frameDataAtPos(0, y));
                const auto* b = reinterpret_cast<const uint32_t*>(previous->frameDataAtPos(0, y));
                for (int x = 0; x < kSize.width(); ++x)
                {
                    if (a[x] != b[x])
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            if (right >= left)
            {
                XPutImage(display, root, gc, image, left, top, left, top,
                          static_cast<unsigned>(right - left + 1),
                          static_cast<unsigned>(std::min(kBand, kSize.height() - top)));
            }
        }
        XUngrabServer(display);
        XSync(display, False);
        std::this_thread::sleep_until(start + index * std::chrono::microseconds(1000000 / kFps));
    }
}

class Painter
{
public:
    Painter(const QString& display, const char* scene)
    {
        process_.start(QCoreApplication::applicationFilePath(), { "--painter", display, scene });
        ready_ = process_.waitForStarted(10000) && process_.waitForReadyRead(30000) &&
                 process_.readAll().startsWith("ready");
    }
    ~Painter()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

// The X11 session of the benchmark's display, as the agent would find it.
class X11SessionBackends final : public host::CaptureBackends
{
public:
    explicit X11SessionBackends(const QString& display) : display_(display) {}

    bool activeSession(QString* session_id, uint32_t* uid) final
    {
        *session_id = "bench";
        *uid = 0;
        return true;
    }
    base::SessionUtil::SessionType sessionType(const QString&) final
    {
        return base::SessionUtil::SessionType::X11;
    }
    base::SessionUtil::SessionClass sessionClass(const QString&) final
    {
        return base::SessionUtil::SessionClass::USER;
    }
    bool readX11Env(uint32_t, const QString&, QString* display, QString* xauthority) final
    {
        *display = display_;
        xauthority->clear();
        return true;
    }

private:
    const QString display_;
};

struct Packet
{
    Clock::time_point time;
    std::string data;
    proto::video::Encoding encoding = proto::video::ENCODING_VP8;
};

// The agent's screen (and input) workers in this process; every video packet is kept with its time.
class Agent
{
public:
    // With |vp8_too| the console announces VP8 beside |encoding|, and the agent picks between them.
    Agent(const QString& display, bool with_input,
          proto::video::Encoding encoding = proto::video::ENCODING_VP8, bool vp8_too = false)
    {
        auto worker = std::make_unique<host::ScreenWorker>(std::make_unique<X11SessionBackends>(display));
        screen_ = worker.get();
        manager_.add(std::move(worker));
        if (with_input)
        {
            auto input = std::make_unique<host::InputWorker>();
            input_ = input.get();
            manager_.add(std::move(input));
        }
        QObject::connect(
            screen_, &host::ScreenWorker::sig_videoData, screen_,
            [this](const QByteArray& buffer, bool) {
                proto::video::HostToClient message;
                message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size()));
                if (message.packet().data().empty())
                    return;
                std::scoped_lock lock(mutex_);
                packets_.push_back({ Clock::now(), message.packet().data(), message.packet().encoding() });
                arrived_.notify_all();
            },
            Qt::DirectConnection);
        manager_.start();

        host::ScreenWorker* screen = screen_;
        screen->post([screen, encoding, vp8_too] {
            proto::control::Config config;
            config.set_cursor_shape(true);
            screen->onConfigure(config, vp8_too || encoding == proto::video::ENCODING_VP8,
                                encoding == proto::video::ENCODING_VP9);
            screen->onBandwidthChanged(kBandwidthFor4M);
        });
    }

    void pressKey()
    {
        proto::input::KeyEvent event;
        event.set_usb_keycode(0x070004); // A
        host::InputWorker* input = input_;
        for (const uint32_t flags : { static_cast<uint32_t>(proto::input::KeyEvent::PRESSED), 0u })
        {
            event.set_flags(flags);
            input->post([input, event] { input->onInjectKeyEvent(event); });
        }
    }

    size_t count()
    {
        std::scoped_lock lock(mutex_);
        return packets_.size();
    }
    bool waitForCount(size_t count, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, timeout, [&] { return packets_.size() >= count; });
    }
    std::vector<Packet> packets()
    {
        std::scoped_lock lock(mutex_);
        return packets_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Packet> packets_;
    base::WorkerManager manager_;
    host::ScreenWorker* screen_ = nullptr;
    host::InputWorker* input_ = nullptr;
};

struct Result
{
    bool ok = true;
    std::string error;
    double cpu_seconds = 0;
    double bytes = 0;
    int pictures = 0;
    double psnr_sum = 0;
    int vp8_pictures = 0;
    // Pictures that show another painted picture than the one before them: a grab of an unchanged
    // screen encodes to a repeat, which costs the encoder next to nothing.
    int new_pictures = 0;
    // How far the painter got while this side was measured.
    int first_index = -1;
    int last_index = -1;
};

// Decodes |stream| and compares each picture with the one whose number it shows. A change of
// codec starts a new decoder, as a console's does.
void measurePictures(const std::vector<Packet>& stream, Scene scene, Result* result)
{
    const ScenePainter painter(scene);
    std::unique_ptr<base::FrameAligned> reference = base::FrameAligned::create(kSize, 32);
    std::unique_ptr<base::VpxDecoderForTest> decoder;
    proto::video::Encoding decoding = proto::video::ENCODING_VP8;
    for (const Packet& packet : stream)
    {
        if (!decoder || packet.encoding != decoding)
        {
            decoding = packet.encoding;
            decoder = std::make_unique<base::VpxDecoderForTest>(decoding == proto::video::ENCODING_VP9);
        }
        result->bytes += static_cast<double>(packet.data.size());
        if (!decoder->decode(packet.data))
        {
            result->ok = false;
            result->error = "a packet did not decode";
            return;
        }
        const int index = readIndex(*decoder);
        painter.paint(index, reference.get());
        result->psnr_sum += decoder->psnr(*reference);
        if (index != result->last_index)
            ++result->new_pictures;
        if (result->first_index < 0)
            result->first_index = index;
        result->last_index = index;
        ++result->pictures;
        result->vp8_pictures += decoding == proto::video::ENCODING_VP8 ? 1 : 0;
    }
}

// The agent captures at |fps| frames a second.
Result runHost(const QString& display, Scene scene, proto::video::Encoding encoding, bool vp8_too,
               int fps = kFps)
{
    Result result;
    Painter painter(display, sceneName(scene));
    if (!painter.ready())
        return { false, "the painter did not start" };

    qputenv("TELVO_DEFAULT_FPS", QByteArray::number(fps));
    const double cpu_start = ownCpuSeconds();
    std::vector<Packet> stream;
    {
        Agent agent(display, false, encoding, vp8_too);
        std::this_thread::sleep_for(kRunTime);
        result.cpu_seconds = ownCpuSeconds() - cpu_start;
        stream = agent.packets();
    }
    qputenv("TELVO_DEFAULT_FPS", QByteArray::number(kFps));
    measurePictures(stream, scene, &result);
    return result;
}

// The IVF stream's frames: a 32-byte file header, then per frame its size (4 bytes), its time (8)
// and its data.
std::vector<std::string> ivfFrames(const QByteArray& ivf)
{
    std::vector<std::string> frames;
    qsizetype offset = 32;
    while (offset + 12 <= ivf.size())
    {
        uint32_t size = 0;
        memcpy(&size, ivf.constData() + offset, 4);
        offset += 12;
        if (offset + size > ivf.size())
            break;
        frames.emplace_back(ivf.constData() + offset, size);
        offset += size;
    }
    return frames;
}

// The rate ffmpeg aims at. With the host's quantizer range ffmpeg spends far more than 4 Mbit/s
// on the repainted window (the host's highest quantizer binds), and it cannot come down to the
// host's bits without libvpx's own upper bound.
struct BaselineRate
{
    int kbit_per_s = kBaselineKbitPerS;
    bool host_max_quantizer = true;
};

// |threads| 0 leaves libvpx's thread count to ffmpeg. The quantizer range, when given, is the one
// the host's encoder takes at 4 Mbit/s.
std::vector<std::string> ffmpegArguments(const QString& display, const std::string& output, bool timed,
                                         int threads = 0, const std::string& codec = "libvpx",
                                         int cpu_used = 16, bool host_quantizers = false,
                                         const BaselineRate& rate = {})
{
    const std::string bitrate = std::to_string(rate.kbit_per_s) + "k";
    std::vector<std::string> args = { "ffmpeg",      "-nostdin",  "-loglevel",  "error",
                                      "-f",          "x11grab",   "-framerate", std::to_string(kFps),
                                      "-video_size", "1920x1080", "-i",         display.toStdString(),
                                      "-pix_fmt",    "yuv420p",   "-c:v",       codec,
                                      "-deadline",   "realtime",  "-cpu-used",  std::to_string(cpu_used),
                                      "-b:v",        bitrate };
    // Each grab once, as it came: by default ffmpeg fills a late grab's gap with repeats, and on a
    // loaded machine encoding them delays the next grab further, until nearly every picture is a
    // cheap repeat of one of a few grabs (6 new pictures in 300 beside 15 busy loops).
    args.insert(args.end(), { "-fps_mode", "passthrough" });
    if (threads > 0)
        args.insert(args.end(), { "-threads", std::to_string(threads) });
    if (host_quantizers)
    {
        const auto rate_control = base::VideoEncoderVpx::rateControlFor(kBandwidthFor4M);
        constexpr unsigned kLibvpxMaxQuantizer = 63;
        args.insert(args.end(), { "-qmin", std::to_string(rate_control.min_quantizer), "-qmax",
                                  std::to_string(rate.host_max_quantizer ? rate_control.max_quantizer
                                                                         : kLibvpxMaxQuantizer) });
    }
    if (timed)
        args.insert(args.end(), { "-t", std::to_string(std::chrono::seconds(kRunTime).count()) });
    args.insert(args.end(), { "-f", "ivf", "-y", output });
    return args;
}

// Starts |args| (args[0] looked up in PATH), its standard output on |output_fd| when that is not
// -1, which the child closes together with |other_fd|.
pid_t spawn(const std::vector<std::string>& args, int output_fd = -1, int other_fd = -1)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (output_fd >= 0)
    {
        dup2(output_fd, STDOUT_FILENO);
        close(output_fd);
        close(other_fd);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Runs |args| to its end; false when it fails. |cpu_seconds| is its user and system time.
bool runToEnd(const std::vector<std::string>& args, double* cpu_seconds)
{
    const pid_t pid = spawn(args);
    int status = 0;
    rusage usage {};
    const bool ok =
        pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    *cpu_seconds = cpuSeconds(usage);
    return ok;
}

// The named baseline: single-threaded libvpx at -cpu-used 8 with the host's quantizer range, aiming
// at |rate|.
Result runFfmpeg(const QString& display, Scene scene, proto::video::Encoding encoding,
                 const BaselineRate& rate = {})
{
    Result result;
    Painter painter(display, sceneName(scene));
    if (!painter.ready())
        return { false, "the painter did not start" };

    QTemporaryDir dir;
    const std::string output = dir.filePath("baseline.ivf").toStdString();
    const std::string codec = encoding == proto::video::ENCODING_VP9 ? "libvpx-vp9" : "libvpx";
    if (!runToEnd(ffmpegArguments(display, output, true, 1, codec, 8, true, rate), &result.cpu_seconds))
        return { false, "ffmpeg did not run (scripts/install-deps.sh installs it)" };

    QFile file(QString::fromStdString(output));
    if (!file.open(QIODevice::ReadOnly))
        return { false, "ffmpeg wrote no stream" };
    std::vector<Packet> stream;
    for (std::string& data : ivfFrames(file.readAll()))
        stream.push_back({ Clock::time_point(), std::move(data), encoding });
    measurePictures(stream, scene, &result);
    return result;
}

void setCounters(benchmark::State& state, const char* name, const Result& result)
{
    const double seconds = std::chrono::duration<double>(kRunTime).count();
    state.counters[std::string(name) + "_cpu_percent"] = result.cpu_seconds * 100 / seconds;
    state.counters[std::string(name) + "_kbit_per_s"] = result.bytes * 8 / seconds / 1000;
    state.counters[std::string(name) + "_pictures_per_s"] = result.pictures / seconds;
    state.counters[std::string(name) + "_cpu_ms_per_picture"] =
        result.pictures ? result.cpu_seconds * 1000 / result.pictures : 0;
    state.counters[std::string(name) + "_psnr_db"] = result.pictures ? result.psnr_sum / result.pictures : 0;
    state.counters[std::string(name) + "_new_pictures_per_s"] = result.new_pictures / seconds;
    state.counters[std::string(name) + "_painted_per_s"] = (result.last_index - result.first_index) / seconds;
}

// CPU per picture at the frame rate each side reached, bits and PSNR of the host against |baseline|.
void setComparisonCounters(benchmark::State& state, const std::string& suffix, const Result& host,
                           const Result& baseline)
{
    state.counters["cpu_per_picture_ratio" + suffix] =
        host.pictures > 0 && baseline.pictures > 0 && baseline.cpu_seconds > 0
            ? (host.cpu_seconds / host.pictures) / (baseline.cpu_seconds / baseline.pictures)
            : 0;
    state.counters["bitrate_ratio" + suffix] = baseline.bytes > 0 ? host.bytes / baseline.bytes : 0;
    state.counters["psnr_difference" + suffix + "_db"] =
        host.pictures > 0 && baseline.pictures > 0
            ? host.psnr_sum / host.pictures - baseline.psnr_sum / baseline.pictures
            : 0;
}

std::unique_ptr<testing_support::XvfbServer> startDisplay()
{
    auto xvfb = std::make_unique<testing_support::XvfbServer>();
    xvfb->setScreenGeometry("1920x1080x24");
    xvfb->start();
    return xvfb;
}

// |vp8_too|: the console announces VP8 as well, and the agent may hand over to it; the baseline
// stays ffmpeg's |encoding|. |at_baseline_rate|: ffmpeg runs first, and the agent captures at the
// rate ffmpeg reached. On a loaded machine ffmpeg falls far below 30 pictures a second, and each of
// its pictures then carries the changes of several painted ones: only at the same rate does a
// picture cost the same work on both sides.
void BM_DesktopScreen(benchmark::State& state, Scene scene, proto::video::Encoding encoding,
                      bool vp8_too = false, bool at_baseline_rate = false)
{
    const std::unique_ptr<testing_support::XvfbServer> xvfb = startDisplay();
    if (!xvfb->ready())
    {
        state.SkipWithError(xvfb->error().c_str());
        return;
    }
    for (auto _ : state)
    {
        Result baseline;
        if (at_baseline_rate)
            baseline = runFfmpeg(xvfb->displayName(), scene, encoding);
        const int host_fps =
            at_baseline_rate
                ? std::clamp(static_cast<int>(
                                 baseline.pictures / std::chrono::duration<double>(kRunTime).count() + 0.5),
                             1, kFps)
                : kFps;
        const Result host = runHost(xvfb->displayName(), scene, encoding, vp8_too, host_fps);
        if (!at_baseline_rate)
            baseline = runFfmpeg(xvfb->displayName(), scene, encoding);
        for (const Result* result : { &host, static_cast<const Result*>(&baseline) })
        {
            if (!result->ok)
            {
                state.SkipWithError(result->error.c_str());
                return;
            }
        }
        // Equal quality needs equal bits, and neither side spends what it aims at (the host's active
        // map leaves most blocks out, and ffmpeg overshoots): ffmpeg once more, with libvpx's whole
        // quantizer range, aiming below the host's bits by as much as its first pass overshot.
        BaselineRate same_bits_rate;
        same_bits_rate.kbit_per_s =
            baseline.bytes > 0
                ? std::clamp(static_cast<int>(kBaselineKbitPerS * host.bytes / baseline.bytes + 0.5), 100,
                             16000)
                : kBaselineKbitPerS;
        same_bits_rate.host_max_quantizer = false;
        const Result same_bits = runFfmpeg(xvfb->displayName(), scene, encoding, same_bits_rate);
        if (!same_bits.ok)
        {
            state.SkipWithError(same_bits.error.c_str());
            return;
        }
        setCounters(state, "host", host);
        setCounters(state, "ffmpeg", baseline);
        setCounters(state, "ffmpeg_at_host_bits", same_bits);
        state.counters["ffmpeg_at_host_bits_target_kbit_per_s"] = same_bits_rate.kbit_per_s;
        state.counters["host_capture_fps"] = host_fps;
        state.counters["host_vp8_picture_percent"] =
            host.pictures ? host.vp8_pictures * 100.0 / host.pictures : 0;
        state.counters["cpu_ratio"] = baseline.cpu_seconds > 0 ? host.cpu_seconds / baseline.cpu_seconds : 0;
        setComparisonCounters(state, "", host, baseline);
        setComparisonCounters(state, "_at_same_bits", host, same_bits);
        // Per picture that shows something new: the baseline's repeats of an unchanged grab are left
        // out of its count (their CPU stays in), as the host sends none.
        state.counters["cpu_per_new_picture_ratio"] =
            host.new_pictures > 0 && baseline.new_pictures > 0 && baseline.cpu_seconds > 0
                ? (host.cpu_seconds / host.new_pictures) / (baseline.cpu_seconds / baseline.new_pictures)
                : 0;
    }
}

// The first picture after |since| whose key square has the brightness |shown| stands for.
template <typename Pictures>
std::optional<Clock::time_point> firstShowing(Pictures& pictures, Clock::time_point since, bool shown,
                                              Clock::time_point deadline)
{
    base::VpxDecoderForTest decoder(false);
    size_t next = 0;
    while (Clock::now() < deadline)
    {
        const std::vector<Packet> packets = pictures();
        for (; next < packets.size(); ++next)
        {
            if (!decoder.decode(packets[next].data))
                return std::nullopt;
            const int luma = decoder.lumaAt(kKeySquare.center().x(), kKeySquare.center().y());
            if (packets[next].time > since && (luma > 128) == shown)
                return packets[next].time;
        }
        std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
}

// Even, so that the square is hidden again after each series.
constexpr int kKeyPresses = 16;
constexpr double kFrameInterval = 1.0 / kFps;

// ffmpeg grabbing the display into a pipe; its frames are kept with the time they come.
class FfmpegStream
{
public:
    explicit FfmpegStream(const QString& display)
    {
        std::vector<std::string> args = ffmpegArguments(display, "pipe:1", false, 2);
        // Each frame leaves at once instead of waiting in ffmpeg's output buffer.
        args.insert(args.end() - 4, { "-flush_packets", "1" });
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = spawn(args, fds[1], fds[0]);
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] { readFrames(); });
    }

    ~FfmpegStream()
    {
        if (pid_ > 0)
        {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
        if (fd_ >= 0)
            close(fd_);
    }

    std::vector<Packet> packets()
    {
        std::scoped_lock lock(mutex_);
        return packets_;
    }

private:
    void readFrames()
    {
        QByteArray buffer;
        qsizetype offset = 32;
        std::vector<char> chunk(65536);
        while (true)
        {
            const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
            if (got <= 0)
                return;
            buffer.append(chunk.data(), got);
            while (offset + 12 <= buffer.size())
            {
                uint32_t size = 0;
                memcpy(&size, buffer.constData() + offset, 4);
                if (offset + 12 + size > buffer.size())
                    break;
                std::scoped_lock lock(mutex_);
                packets_.push_back({ Clock::now(), std::string(buffer.constData() + offset + 12, size) });
                offset += 12 + size;
            }
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Packet> packets_;
};

// Frame intervals from each of kKeyPresses key presses to the first picture that shows it, sorted.
template <typename Press, typename Pictures>
std::optional<std::vector<double>> measureLatency(Press press, Pictures pictures)
{
    std::vector<double> intervals;
    bool shown = false;
    for (int i = 0; i < kKeyPresses; ++i)
    {
        shown = !shown;
        const Clock::time_point sent = Clock::now();
        press();
        const auto seen = firstShowing(pictures, sent, shown, sent + 5s);
        if (!seen)
            return std::nullopt;
        intervals.push_back(std::chrono::duration<double>(*seen - sent).count() / kFrameInterval);
        std::this_thread::sleep_for(300ms);
    }
    std::sort(intervals.begin(), intervals.end());
    return intervals;
}

void BM_InputToPicture(benchmark::State& state)
{
    const std::unique_ptr<testing_support::XvfbServer> xvfb = startDisplay();
    if (!xvfb->ready())
    {
        state.SkipWithError(xvfb->error().c_str());
        return;
    }
    for (auto _ : state)
    {
        Painter painter(xvfb->displayName(), "keys");
        if (!painter.ready())
        {
            state.SkipWithError("the painter did not start");
            return;
        }

        // Host: the key goes through the agent's input worker.
        std::optional<std::vector<double>> host;
        {
            Agent agent(xvfb->displayName(), true);
            if (!agent.waitForCount(1, 30s))
            {
                state.SkipWithError("no picture from the agent");
                return;
            }
            std::this_thread::sleep_for(1s);
            host = measureLatency([&] { agent.pressKey(); }, [&] { return agent.packets(); });
        }

        // Baseline: the same key through XTest, ffmpeg grabbing the display.
        std::optional<std::vector<double>> baseline;
        {
            Display* display = XOpenDisplay(xvfb->displayName().toLatin1().constData());
            FfmpegStream ffmpeg(xvfb->displayName());
            std::this_thread::sleep_for(2s);
            const KeyCode key = XKeysymToKeycode(display, XK_a);
            auto press = [&] {
                XTestFakeKeyEvent(display, key, True, 0);
                XTestFakeKeyEvent(display, key, False, 0);
                XFlush(display);
            };
            baseline = measureLatency(press, [&] { return ffmpeg.packets(); });
            XCloseDisplay(display);
        }

        if (!host || !baseline)
        {
            state.SkipWithError(host ? "the key never showed in ffmpeg's video"
                                     : "the key never showed in the agent's video");
            return;
        }
        const double host_median = (*host)[host->size() / 2];
        const double baseline_median = (*baseline)[baseline->size() / 2];
        state.counters["host_median_intervals"] = host_median;
        state.counters["host_max_intervals"] = host->back();
        state.counters["ffmpeg_median_intervals"] = baseline_median;
        state.counters["ffmpeg_max_intervals"] = baseline->back();
        state.counters["median_ratio"] = baseline_median > 0 ? host_median / baseline_median : 0;
    }
}

} // namespace

#define TELVO_SCREEN_BENCHMARK(name, ...)                                                                    \
    BENCHMARK_CAPTURE(BM_DesktopScreen, name, __VA_ARGS__)                                                   \
        ->Iterations(1)                                                                                      \
        ->Unit(benchmark::kSecond)                                                                           \
        ->UseRealTime()

TELVO_SCREEN_BENCHMARK(MovingPattern1080p30, Scene::MOVING, proto::video::ENCODING_VP8);
TELVO_SCREEN_BENCHMARK(MovingPattern1080p30Vp9, Scene::MOVING, proto::video::ENCODING_VP9);
TELVO_SCREEN_BENCHMARK(RepaintedWindow1080p30, Scene::REPAINTED, proto::video::ENCODING_VP8);
TELVO_SCREEN_BENCHMARK(RepaintedWindow1080p30Vp9, Scene::REPAINTED, proto::video::ENCODING_VP9);
TELVO_SCREEN_BENCHMARK(RepaintedWindow1080p30AtBaselineRate, Scene::REPAINTED, proto::video::ENCODING_VP8,
                       false, true);
TELVO_SCREEN_BENCHMARK(RepaintedWindow1080p30Vp9AtBaselineRate, Scene::REPAINTED, proto::video::ENCODING_VP9,
                       false, true);
TELVO_SCREEN_BENCHMARK(FullScreenMotion1080p30, Scene::SCROLLING, proto::video::ENCODING_VP8);
TELVO_SCREEN_BENCHMARK(FullScreenMotion1080p30Vp9, Scene::SCROLLING, proto::video::ENCODING_VP9);
// A console that decodes both, on a link for which VP9 is chosen.
TELVO_SCREEN_BENCHMARK(FullScreenMotion1080p30Vp9OrVp8, Scene::SCROLLING, proto::video::ENCODING_VP9, true);
TELVO_SCREEN_BENCHMARK(StaticTextScreen1080p30, Scene::STATIC_TEXT, proto::video::ENCODING_VP8);
BENCHMARK(BM_InputToPicture)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (argc == 4 && strcmp(argv[1], "--painter") == 0)
        return runPainter(argv[2], argv[3]);

    // The agent captures at the baseline's 30 frames a second.
    qputenv("TELVO_DEFAULT_FPS", QByteArray::number(kFps));

    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
