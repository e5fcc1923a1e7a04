// The desktop's audio path, AudioEncoder on the raw 10 ms packets the capturer delivers, against
// the baseline of ffmpeg's libopus encoder on the same PCM at the same settings
// ("ffmpeg -f s16le ... -c:a libopus -b:a 98304 -vbr constrained -application audio -frame_duration 20",
// constrained VBR being libopus's own default, which the host keeps), for 48000 Hz
// input and for 44100 Hz input, which the host resamples with its sinc resampler and ffmpeg with
// its own resampler (-af aresample=48000).
//
// The sound: 30 s of stereo "music", a few wandering tones with noise. Counters: CPU seconds per
// second of sound for each side (ffmpeg's from its own resource usage, less the CPU time of a run
// on 20 ms of sound, which is what its start-up costs), the Opus bytes per second, and cpu_ratio =
// host / ffmpeg.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/codec/audio_encoder.h"
#include "bench/piped_process.h"

namespace {

constexpr double kSeconds = 30;

std::string musicPcm(int rate, double seconds)
{
    const int frames = static_cast<int>(rate * seconds);
    std::string pcm(static_cast<size_t>(frames) * 4, '\0');
    auto* samples = reinterpret_cast<int16_t*>(pcm.data());
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.01);
    for (int i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / rate;
        for (int c = 0; c < 2; ++c)
        {
            const double base = c == 0 ? 220 : 330;
            double value = 0;
            for (int h = 1; h <= 4; ++h)
                value += 0.08 / h * std::sin(2 * M_PI * base * h * t + 3 * std::sin(2 * M_PI * 0.5 * t));
            value += 0.05 * std::sin(2 * M_PI * (1000 + 500 * std::sin(2 * M_PI * 0.2 * t)) * t);
            value += noise(random);
            samples[i * 2 + c] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
        }
    }
    return pcm;
}

double threadCpuSeconds()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Result
{
    double cpu_seconds = 0;
    double bytes = 0;
    bool ok = false;
};

Result runHost(int rate, const std::string& pcm)
{
    Result result;
    base::AudioEncoder encoder;
    proto::audio::Packet input;
    input.set_encoding(proto::audio::ENCODING_RAW);
    input.set_sampling_rate(static_cast<proto::audio::Packet::SamplingRate>(rate));
    input.set_bytes_per_sample(proto::audio::Packet::BYTES_PER_SAMPLE_2);
    input.set_channels(proto::audio::Packet::CHANNELS_STEREO);
    std::string* data = input.add_data();
    proto::audio::Packet output;

    const size_t packet_bytes = static_cast<size_t>(rate / 100) * 4;
    const double start = threadCpuSeconds();
    for (size_t offset = 0; offset + packet_bytes <= pcm.size(); offset += packet_bytes)
    {
        // The capturer's copy of each chunk, as the worker gets it.
        data->assign(pcm, offset, packet_bytes);
        output.Clear();
        if (encoder.encode(input, &output))
        {
            for (const std::string& frame : output.data())
                result.bytes += static_cast<double>(frame.size());
        }
    }
    result.cpu_seconds = threadCpuSeconds() - start;
    result.ok = result.bytes > 0;
    return result;
}

// ffmpeg reads the PCM from a pipe and writes Ogg Opus.
Result runFfmpeg(int rate, const std::string& pcm)
{
    Result result;
    QTemporaryDir dir;
    const std::string output = dir.filePath("baseline.opus").toStdString();
    std::vector<std::string> args = { "ffmpeg", "-nostdin",           "-loglevel", "error", "-f", "s16le",
                                      "-ar",    std::to_string(rate), "-ac",       "2",     "-i", "pipe:0" };
    if (rate != 48000)
        args.insert(args.end(), { "-af", "aresample=48000" });
    args.insert(args.end(), { "-c:a", "libopus", "-b:a", "98304", "-vbr", "constrained", "-application",
                              "audio", "-frame_duration", "20", "-threads", "1", "-f", "ogg", "-y", output });
    auto feed = [&](int fd) { return bench::writeAll(fd, pcm.data(), pcm.size()); };
    if (!bench::runPiped(args, feed, &result.cpu_seconds))
        return result;
    // Ogg pages add well under 2 % to the Opus packets.
    result.bytes = static_cast<double>(QFileInfo(QString::fromStdString(output)).size());
    result.ok = true;
    return result;
}

void BM_DesktopAudio(benchmark::State& state, int rate)
{
    const std::string pcm = musicPcm(rate, kSeconds);
    const std::string blip = musicPcm(rate, 0.02);
    for (auto _ : state)
    {
        const Result host = runHost(rate, pcm);
        const Result baseline = runFfmpeg(rate, pcm);
        const Result startup = runFfmpeg(rate, blip);
        if (!host.ok || !baseline.ok || !startup.ok)
        {
            state.SkipWithError(host.ok ? "ffmpeg did not run (scripts/install-deps.sh installs it)"
                                        : "the host's encoder produced nothing");
            return;
        }
        const double ffmpeg_cpu = std::max(baseline.cpu_seconds - startup.cpu_seconds, 1e-6);
        state.counters["host_cpu_ms_per_s"] = host.cpu_seconds * 1000 / kSeconds;
        state.counters["ffmpeg_cpu_ms_per_s"] = ffmpeg_cpu * 1000 / kSeconds;
        state.counters["ffmpeg_startup_cpu_ms"] = startup.cpu_seconds * 1000;
        state.counters["host_kbytes_per_s"] = host.bytes / kSeconds / 1000;
        state.counters["ffmpeg_kbytes_per_s"] = baseline.bytes / kSeconds / 1000;
        state.counters["cpu_ratio"] = host.cpu_seconds / ffmpeg_cpu;
        state.counters["bytes_ratio"] = host.bytes / baseline.bytes;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_DesktopAudio, Stereo48000, 48000)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DesktopAudio, Stereo44100Resampled, 44100)->Iterations(3)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
