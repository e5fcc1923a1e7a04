// The whole-machine system-information report (every category once), against the baseline of
// reading the same kinds of /proc and /sys files with cat, and against lshw and inxi where they
// are installed. The goal is a full report in under a second. Counters: wall time per report and
// the CPU seconds of this process (children included) per report.
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "host/service/workers/system_info_collector.h"
#include "proto/system_info_constants.h"

namespace {

using namespace proto::system_info;

double cpuSeconds()
{
    double total = 0;
    for (int who : { RUSAGE_SELF, RUSAGE_CHILDREN })
    {
        rusage usage = {};
        getrusage(who, &usage);
        total += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

void runShell(const QString& command)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("/bin/sh", { "-c", command });
    process.waitForFinished(60000);
}

void BM_WholeMachineReport(benchmark::State& state)
{
    const host::SystemInfoCollector collector;
    size_t bytes = 0;
    const double cpu_before = cpuSeconds();
    for (auto _ : state)
    {
        for (const char* category : kSystemInfoCategories)
        {
            SystemInfoRequest request;
            request.set_category(category);
            bytes += collector.collect(request).ByteSizeLong();
        }
    }
    state.counters["cpu_s"] = benchmark::Counter((cpuSeconds() - cpu_before) / state.iterations());
    state.counters["reply_bytes"] = benchmark::Counter(static_cast<double>(bytes) / state.iterations());
}
BENCHMARK(BM_WholeMachineReport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The files that the report reads, read once each by cat: the floor of any report over them.
void BM_CatSameFiles(benchmark::State& state)
{
    const QString command =
        "cat /proc/cpuinfo /proc/modules /proc/net/route /proc/net/tcp /proc/net/udp /etc/passwd /etc/group "
        "/etc/shadow /var/lib/dpkg/status /proc/[0-9]*/stat /proc/[0-9]*/status /sys/class/net/*/type "
        "/sys/class/net/*/address /sys/class/power_supply/*/type /sys/bus/pci/devices/*/vendor "
        "/sys/class/drm/*/edid /sys/firmware/dmi/tables/DMI 2>/dev/null; ls -l /proc/[0-9]*/fd "
        "/proc/[0-9]*/exe";
    const double cpu_before = cpuSeconds();
    for (auto _ : state)
        runShell(command);
    state.counters["cpu_s"] = benchmark::Counter((cpuSeconds() - cpu_before) / state.iterations());
}
BENCHMARK(BM_CatSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_Lshw(benchmark::State& state)
{
    if (QProcess::execute("/bin/sh", { "-c", "command -v lshw >/dev/null" }) != 0)
    {
        state.SkipWithError("lshw is not installed");
        return;
    }
    for (auto _ : state)
        runShell("lshw -json");
}
BENCHMARK(BM_Lshw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Inxi(benchmark::State& state)
{
    if (QProcess::execute("/bin/sh", { "-c", "command -v inxi >/dev/null" }) != 0)
    {
        state.SkipWithError("inxi is not installed");
        return;
    }
    for (auto _ : state)
        runShell("inxi -Fxz");
}
BENCHMARK(BM_Inxi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
