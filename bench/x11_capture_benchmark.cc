// Full-screen 1920x1080 capture of an Xvfb through the host's pixel buffer (MIT-SHM with a shared
// pixmap), beside ffmpeg's x11grab of the same display with its raw frames discarded. Counters:
// frames per second and CPU per frame of the capturing process and of the X server, for both;
// the *_ratio counters are host / ffmpeg (above 1 for fps is faster, below 1 for CPU is cheaper).
#include <benchmark/benchmark.h>

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "base/desktop/frame_aligned.h"
#include "host/linux/x_atom_cache.h"
#include "host/linux/x_server_pixel_buffer.h"
#include "testing/xvfb_server.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

extern char** environ;

namespace {

constexpr int kFrames = 1000;
constexpr QSize kSize(1920, 1080);

struct Result
{
    bool ok = false;
    double seconds = 0;
    double cpu_seconds = 0;
    double server_cpu_seconds = 0;
};

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double ownCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// User and system time of a process from /proc, in seconds.
double processCpuSeconds(qint64 pid)
{
    QFile file(QString("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK);
}

Result runHost(const testing_support::XvfbServer& xvfb, qint64 server_pid)
{
    Result result;
    Display* display = XOpenDisplay(xvfb.displayName().toLatin1().constData());
    if (!display)
        return result;
    host::XAtomCache cache(display);
    host::XServerPixelBuffer buffer;
    std::unique_ptr<base::FrameAligned> frame = base::FrameAligned::create(kSize, 32);
    result.ok = buffer.init(&cache, DefaultRootWindow(display)) && buffer.usesSharedPixmap() && frame;

    const double cpu_before = ownCpuSeconds();
    const double server_before = processCpuSeconds(server_pid);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames && result.ok; ++i)
    {
        buffer.synchronize();
        result.ok = buffer.captureRect(QRect(QPoint(0, 0), kSize), frame.get());
        benchmark::DoNotOptimize(frame->frameData()[i % 4096]);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpu_seconds = ownCpuSeconds() - cpu_before;
    result.server_cpu_seconds = processCpuSeconds(server_pid) - server_before;
    buffer.release();
    XCloseDisplay(display);
    return result;
}

// One ffmpeg run grabbing |frames| frames as fast as it can.
Result runFfmpegOnce(const testing_support::XvfbServer& xvfb, qint64 server_pid, int frames)
{
    Result result;
    const std::string display = xvfb.displayName().toStdString();
    const std::string size = std::to_string(kSize.width()) + "x" + std::to_string(kSize.height());
    const std::string count = std::to_string(frames);
    std::vector<std::string> arguments = { "ffmpeg",     "-nostdin", "-loglevel",   "error",
                                           "-f",         "x11grab",  "-draw_mouse", "0",
                                           "-framerate", "100000",   "-video_size", size,
                                           "-i",         display,    "-frames:v",   count,
                                           "-f",         "rawvideo", "-y",          "/dev/null" };
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const double server_before = processCpuSeconds(server_pid);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0)
        return result;
    int status = 0;
    rusage usage {};
    result.ok = wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.server_cpu_seconds = processCpuSeconds(server_pid) - server_before;
    return result;
}

// Without ffmpeg's start-up: a run of one frame is taken from a run of kFrames + 1.
Result runFfmpeg(const testing_support::XvfbServer& xvfb, qint64 server_pid)
{
    const Result one = runFfmpegOnce(xvfb, server_pid, 1);
    const Result many = runFfmpegOnce(xvfb, server_pid, kFrames + 1);
    Result result;
    result.ok = one.ok && many.ok;
    result.seconds = many.seconds - one.seconds;
    result.cpu_seconds = many.cpu_seconds - one.cpu_seconds;
    result.server_cpu_seconds = many.server_cpu_seconds - one.server_cpu_seconds;
    return result;
}

void setCounters(benchmark::State& state, const std::string& name, const Result& result)
{
    state.counters[name + "_fps"] = kFrames / result.seconds;
    state.counters[name + "_cpu_ms_per_frame"] = result.cpu_seconds * 1000 / kFrames;
    state.counters[name + "_server_cpu_ms_per_frame"] = result.server_cpu_seconds * 1000 / kFrames;
}

void BM_X11FullScreenCapture(benchmark::State& state)
{
    testing_support::XvfbServer xvfb;
    xvfb.setScreenGeometry("1920x1080x24");
    if (!xvfb.start())
    {
        state.SkipWithError(xvfb.error().c_str());
        return;
    }
    const qint64 server_pid = xvfb.processId();

    for (auto _ : state)
    {
        const Result host = runHost(xvfb, server_pid);
        const Result baseline = runFfmpeg(xvfb, server_pid);
        if (!host.ok || !baseline.ok)
        {
            state.SkipWithError(host.ok ? "ffmpeg did not run (scripts/install-deps.sh installs it)"
                                        : "the pixel buffer found no shared-memory pixmap");
            return;
        }
        setCounters(state, "host", host);
        setCounters(state, "ffmpeg", baseline);
        state.counters["fps_ratio"] = baseline.seconds / host.seconds;
        state.counters["cpu_ratio"] = (host.cpu_seconds + host.server_cpu_seconds) /
                                      (baseline.cpu_seconds + baseline.server_cpu_seconds);
    }
}

} // namespace

BENCHMARK(BM_X11FullScreenCapture)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
