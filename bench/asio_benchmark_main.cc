// The entry point of the benchmarks whose channels and servers take their sockets from the
// asio-based dispatcher of the main thread.
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "base/threading/asio_event_dispatcher.h"

int main(int argc, char** argv)
{
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
