// The desktop's video path, differ and encoder, on 1920 x 1080 pictures at 30 frames per second,
// against the baseline of ffmpeg encoding the same pictures with libvpx's VP8 in real time
// ("ffmpeg -f rawvideo ... -c:v libvpx -deadline realtime -cpu-used 8 -threads 1"), both given the
// same target bit rate and quantizer range: those that a 4 Mbit/s link gives the host's encoder.
//
// Three screens: a moving pattern (a window sliding over a desktop of text, a clock ticking), the
// same pattern repainted whole at every picture (as a client that redraws its full-screen window
// makes DAMAGE report all of it, while only the window's and the clock's blocks change), and a
// static text screen that nobody touches. The moving and the repainted screens run in VP8 and in
// VP9, the baseline then being ffmpeg's libvpx-vp9 with the same options. The repainted screen also
// gives what the host's encoder costs when it is handed the whole damage (damage_*), as before the
// capturer compared the damaged blocks, and the share of 16 x 16 blocks that change
// (changed_block_percent). For each the CPU time per picture (all threads; ffmpeg's
// from its own resource usage, its reading of the pictures included), the bytes per second and the
// PSNR of what libvpx's decoder makes of the stream (against libyuv's I420 of the picture); the
// counters *_ratio are host / ffmpeg, psnr_difference_db is host - ffmpeg.
//
// The pictures are painted outside the timed part for the host, and fed to ffmpeg through a pipe.
// The host's encoder sees them 1/30 s apart, as ffmpeg does.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/codec/moving_pattern_test_support.h"
#include "base/codec/video_encoder_vpx.h"
#include "base/codec/vpx_decoder_test_support.h"
#include "base/desktop/differ.h"
#include "base/desktop/frame_aligned.h"
#include "base/desktop/region.h"
#include "bench/piped_process.h"

namespace {

const QSize kSize(1920, 1080);
constexpr int kFps = 30;
constexpr int kFrames = 90;
// Bytes per second of a link for which the host's encoder targets 4000 kbit/s (85 % of it).
constexpr long long kBandwidth = 588236;

enum class Screen
{
    MOVING,
    REPAINTED,
    STATIC_TEXT
};

// What the encoder is handed on the repainted screen.
enum class Handed
{
    CHANGED_BLOCKS,
    DAMAGE
};

struct Result
{
    double cpu_seconds = 0;
    double bytes = 0;
    // Of the first picture, the key frame.
    double first_cpu_seconds = 0;
    double first_bytes = 0;
    double psnr_sum = 0;
    int decoded = 0;
    double changed_blocks = 0;
    bool ok = true;
};

int blocksOf(const base::Region& region)
{
    int blocks = 0;
    for (const QRect& rect : region)
        blocks += ((rect.width() + 15) / 16) * ((rect.height() + 15) / 16);
    return blocks;
}

Result failed()
{
    Result result;
    result.ok = false;
    return result;
}

double processCpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void paint(const base::MovingPattern& pattern, Screen screen, int index, base::Frame* frame)
{
    if (screen != Screen::STATIC_TEXT)
        pattern.render(index, frame);
    else
        pattern.renderDesktop(frame);
}

Result runHost(Screen screen, proto::video::Encoding encoding, Handed handed = Handed::CHANGED_BLOCKS)
{
    const bool vp9 = encoding == proto::video::ENCODING_VP9;
    const QRect whole(QPoint(0, 0), kSize);
    base::Region damage;
    damage = whole;
    const base::MovingPattern pattern(kSize);
    std::unique_ptr<base::FrameAligned> previous = base::FrameAligned::create(kSize, 32);
    std::unique_ptr<base::FrameAligned> current = base::FrameAligned::create(kSize, 32);
    base::Differ differ(kSize, current->stride());
    int index = 0;
    base::VideoEncoderVpx encoder(encoding,
                                  [&index] { return std::chrono::microseconds(index * 1000000LL / kFps); });
    encoder.setBandwidth(kBandwidth);
    base::VpxDecoderForTest decoder(vp9);

    Result result;
    proto::video::Packet packet;
    for (; index < kFrames; ++index)
    {
        paint(pattern, screen, index, current.get());

        const double start = processCpuSeconds(RUSAGE_SELF);
        base::Region& updated = current->updatedRegion();
        if (screen != Screen::REPAINTED)
            differ.calcDirtyRegion(previous->frameData(), current->frameData(), &updated);
        else if (handed == Handed::CHANGED_BLOCKS)
            differ.calcDirtyRegionWithin(previous->frameData(), current->frameData(), damage, &updated);
        else
            updated = whole;
        if (index > 0)
            result.changed_blocks += blocksOf(updated);
        packet.Clear();
        // The screen worker skips a picture without changes unless a key frame is due.
        const bool skipped = current->updatedRegion().isEmpty() && !encoder.isKeyFrameRequested();
        if (!skipped && encoder.encode(current.get(), &packet) != base::VideoEncoder::ENCODED)
            result.ok = false;
        result.cpu_seconds += processCpuSeconds(RUSAGE_SELF) - start;
        if (index == 0)
        {
            result.first_cpu_seconds = result.cpu_seconds;
            result.first_bytes = static_cast<double>(packet.data().size());
        }

        if (!packet.data().empty())
        {
            result.bytes += static_cast<double>(packet.data().size());
            result.ok = decoder.decode(packet.data()) && result.ok;
        }
        result.psnr_sum += decoder.psnr(*current);
        ++result.decoded;
        std::swap(previous, current);
    }
    return result;
}

// ffmpeg reads the pictures from a pipe and writes an IVF file.
Result runFfmpeg(Screen screen, proto::video::Encoding encoding,
                 const base::VideoEncoderVpx::RateControl& rate_control)
{
    const bool vp9 = encoding == proto::video::ENCODING_VP9;
    Result result;
    QTemporaryDir dir;
    const std::string output = dir.filePath("baseline.ivf").toStdString();
    const std::string size = std::to_string(kSize.width()) + "x" + std::to_string(kSize.height());
    const std::string bitrate = std::to_string(rate_control.target_bitrate) + "k";
    const std::vector<std::string> args = { "ffmpeg",    "-nostdin",
                                            "-loglevel", "error",
                                            "-f",        "rawvideo",
                                            "-pix_fmt",  "bgra",
                                            "-s",        size,
                                            "-r",        std::to_string(kFps),
                                            "-i",        "pipe:0",
                                            "-pix_fmt",  "yuv420p",
                                            "-c:v",      vp9 ? "libvpx-vp9" : "libvpx",
                                            "-deadline", "realtime",
                                            "-cpu-used", "8",
                                            "-threads",  "1",
                                            "-b:v",      bitrate,
                                            "-qmin",     std::to_string(rate_control.min_quantizer),
                                            "-qmax",     std::to_string(rate_control.max_quantizer),
                                            "-f",        "ivf",
                                            "-y",        output };
    const base::MovingPattern pattern(kSize);
    std::unique_ptr<base::FrameAligned> frame = base::FrameAligned::create(kSize, 32);
    auto feed = [&](int fd) {
        for (int index = 0; index < kFrames; ++index)
        {
            paint(pattern, screen, index, frame.get());
            // The frame's rows are unpadded at this width: one write per picture.
            if (!bench::writeAll(fd, reinterpret_cast<const char*>(frame->frameData()),
                                 static_cast<size_t>(frame->stride()) * kSize.height()))
            {
                return false;
            }
        }
        return true;
    };
    if (!bench::runPiped(args, feed, &result.cpu_seconds))
        result.ok = false;

    // IVF: a 32-byte file header, then per frame its size (4 bytes), its time (8) and its data.
    QFile file(QString::fromStdString(output));
    if (!file.open(QIODevice::ReadOnly))
        return failed();
    const QByteArray ivf = file.readAll();
    base::VpxDecoderForTest decoder(vp9);
    qsizetype offset = 32;
    for (int index = 0; index < kFrames && offset + 12 <= ivf.size(); ++index)
    {
        uint32_t frame_size = 0;
        memcpy(&frame_size, ivf.constData() + offset, 4);
        offset += 12;
        if (offset + frame_size > ivf.size())
            break;
        result.bytes += frame_size;
        result.ok = decoder.decode(std::string(ivf.constData() + offset, frame_size)) && result.ok;
        offset += frame_size;
        paint(pattern, screen, index, frame.get());
        result.psnr_sum += decoder.psnr(*frame);
        ++result.decoded;
    }
    if (result.decoded != kFrames)
        result.ok = false;
    return result;
}

void setCounters(benchmark::State& state, const char* name, const Result& result)
{
    const double seconds = static_cast<double>(kFrames) / kFps;
    state.counters[std::string(name) + "_cpu_ms_per_frame"] = result.cpu_seconds * 1000 / kFrames;
    state.counters[std::string(name) + "_kbytes_per_s"] = result.bytes / seconds / 1000;
    state.counters[std::string(name) + "_psnr_db"] = result.decoded ? result.psnr_sum / result.decoded : 0;
}

void BM_DesktopVideo(benchmark::State& state, Screen screen, proto::video::Encoding encoding)
{
    const double seconds = static_cast<double>(kFrames) / kFps;
    for (auto _ : state)
    {
        const Result host = runHost(screen, encoding);
        const Result baseline =
            runFfmpeg(screen, encoding, base::VideoEncoderVpx::rateControlFor(kBandwidth));
        if (!host.ok || !baseline.ok)
        {
            state.SkipWithError(host.ok ? "ffmpeg did not run (scripts/install-deps.sh installs it)"
                                        : "the host's encoder failed");
            return;
        }
        setCounters(state, "host", host);
        // Past the key frame: what changes cost, and what an unchanged screen costs.
        state.counters["host_after_key_cpu_ms_per_frame"] =
            (host.cpu_seconds - host.first_cpu_seconds) * 1000 / (kFrames - 1);
        state.counters["host_after_key_bytes_per_s"] = (host.bytes - host.first_bytes) / seconds;
        setCounters(state, "ffmpeg", baseline);
        state.counters["cpu_ratio"] = baseline.cpu_seconds > 0 ? host.cpu_seconds / baseline.cpu_seconds : 0;
        state.counters["bytes_ratio"] = baseline.bytes > 0 ? host.bytes / baseline.bytes : 0;
        state.counters["psnr_difference_db"] =
            (host.psnr_sum / host.decoded) - (baseline.psnr_sum / baseline.decoded);
        if (screen != Screen::REPAINTED)
            continue;
        const double blocks = ((kSize.width() + 15) / 16) * ((kSize.height() + 15) / 16);
        state.counters["changed_block_percent"] = host.changed_blocks * 100 / blocks / (kFrames - 1);
        const Result damage = runHost(screen, encoding, Handed::DAMAGE);
        if (!damage.ok)
        {
            state.SkipWithError("the host's encoder failed");
            return;
        }
        setCounters(state, "damage", damage);
        state.counters["damage_cpu_ratio"] =
            baseline.cpu_seconds > 0 ? damage.cpu_seconds / baseline.cpu_seconds : 0;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_DesktopVideo, MovingPattern1080p30, Screen::MOVING, proto::video::ENCODING_VP8)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DesktopVideo, MovingPatternVp9_1080p30, Screen::MOVING, proto::video::ENCODING_VP9)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DesktopVideo, RepaintedScreen1080p30, Screen::REPAINTED, proto::video::ENCODING_VP8)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DesktopVideo, RepaintedScreenVp9_1080p30, Screen::REPAINTED, proto::video::ENCODING_VP9)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DesktopVideo, StaticTextScreen1080p30, Screen::STATIC_TEXT, proto::video::ENCODING_VP8)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
