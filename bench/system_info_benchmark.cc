// The whole-machine system-information report (every category once), against lshw -json, the
// named baseline (installed by scripts/install-deps.sh), and against reading the same kinds of
// /proc and /sys files with cat and inxi where it is installed. BM_WholeMachineReport asks the
// system-information worker for every category at once, as a console's requests reach it;
// BM_WholeMachineReportOneByOne collects them one after the other on one thread. The ratio to
// report is BM_WholeMachineReport / BM_Lshw in wall time; the goal is 0.25 at most. Counters: the
// CPU seconds of this process (children included) per report. BM_Category/N times category N of
// kSystemInfoCategories alone, to show where a report spends its time.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "base/threading/worker_manager.h"
#include "host/service/workers/sys_info_worker.h"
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

host::SysInfoWorker* g_worker = nullptr;

void BM_WholeMachineReport(benchmark::State& state)
{
    const uint32_t consumer = host::SysInfoWorker::createConsumerId();
    std::vector<QByteArray> requests;
    for (const char* category : kSystemInfoCategories)
    {
        SystemInfoRequest request;
        request.set_category(category);
        requests.push_back(QByteArray::fromStdString(request.SerializeAsString()));
    }
    size_t bytes = 0;
    size_t replies = 0;
    QObject receiver;
    QObject::connect(g_worker, &host::SysInfoWorker::sig_systemInfo, &receiver,
                     [&](uint32_t id, const QByteArray& reply) {
                         if (id != consumer)
                             return;
                         bytes += static_cast<size_t>(reply.size());
                         ++replies;
                     });
    const double cpu_before = cpuSeconds();
    for (auto _ : state)
    {
        const size_t expected = replies + requests.size();
        for (const QByteArray& request : requests)
        {
            QMetaObject::invokeMethod(
                g_worker, [request, consumer] { g_worker->onQuery(consumer, request); },
                Qt::QueuedConnection);
        }
        while (replies < expected)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["cpu_s"] = benchmark::Counter((cpuSeconds() - cpu_before) / state.iterations());
    state.counters["reply_bytes"] = benchmark::Counter(static_cast<double>(bytes) / state.iterations());
}
BENCHMARK(BM_WholeMachineReport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_WholeMachineReportOneByOne(benchmark::State& state)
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
BENCHMARK(BM_WholeMachineReportOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Each category alone, to find where a report spends its time (the argument is its index).
void BM_Category(benchmark::State& state)
{
    const host::SystemInfoCollector collector;
    SystemInfoRequest request;
    request.set_category(kSystemInfoCategories[state.range(0)]);
    state.SetLabel(kSystemInfoCategories[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(collector.collect(request).ByteSizeLong());
}
BENCHMARK(BM_Category)
    ->DenseRange(0, std::size(kSystemInfoCategories) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
BENCHMARK(BM_Lshw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    base::WorkerManager manager;
    auto worker = std::make_unique<host::SysInfoWorker>();
    g_worker = worker.get();
    manager.add(std::move(worker));
    manager.start();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
