// The whole-machine system-information report as a console gets it from the running service:
// every category asked at once over a system-information session on loopback, until the last
// reply has arrived, beside lshw -json (the named baseline) in the same run. The ratio to report is
// BM_WholeReportThroughService / BM_Lshw in wall time; the goal is 0.25 at most. Needs root: the
// service runs in the tests' sandboxes with a test account.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/initialize_or_list.h"
#include "host/service/service_with_user_test_support.h"
#include "proto/peer.pb.h"
#include "proto/system_info.pb.h"
#include "proto/system_info_constants.h"
#include "testing/console/serve_until.h"

namespace {

using namespace std::chrono_literals;

host::ServiceWithUser* g_host = nullptr;

void BM_WholeReportThroughService(benchmark::State& state)
{
    testing_support::ScriptedConsole console;
    if (!g_host->logIn(&console, proto::peer::SESSION_TYPE_SYSTEM_INFO))
    {
        state.SkipWithError("the console did not log in");
        return;
    }
    int64_t bytes = 0;
    for (auto _ : state)
    {
        for (const char* category : proto::system_info::kSystemInfoCategories)
        {
            proto::system_info::SystemInfoRequest request;
            request.set_category(category);
            console.send(0, base::serialize(request));
        }
        int replies = 0;
        const bool complete = testing_support::serveUntil(
            [&] {
                for (const auto& message : console.takeMessages())
                {
                    if (message.channel_id != 0)
                        continue;
                    bytes += message.data.size();
                    ++replies;
                }
                return replies == static_cast<int>(std::size(proto::system_info::kSystemInfoCategories));
            },
            60s);
        if (!complete)
        {
            state.SkipWithError("the replies did not come");
            return;
        }
    }
    state.counters["reply_bytes"] = benchmark::Counter(static_cast<double>(bytes) / state.iterations());
}
BENCHMARK(BM_WholeReportThroughService)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_Lshw(benchmark::State& state)
{
    for (auto _ : state)
    {
        QProcess lshw;
        lshw.setStandardOutputFile(QProcess::nullDevice());
        lshw.setStandardErrorFile(QProcess::nullDevice());
        lshw.start("lshw", { "-json" });
        if (!lshw.waitForFinished(60000) || lshw.exitCode() != 0)
        {
            state.SkipWithError("lshw did not run (scripts/install-deps.sh installs it)");
            return;
        }
    }
}
BENCHMARK(BM_Lshw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Listing needs none of the set-up below.
    if (bench::initializeOrList(&argc, argv))
        return 0;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    host::ServiceWithUser host;
    if (!host.ready() || !host.startService() || !host.logOn())
    {
        fprintf(stderr, "system_info_service_benchmark: %s\n", host.error().c_str());
        return 1;
    }
    g_host = &host;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
