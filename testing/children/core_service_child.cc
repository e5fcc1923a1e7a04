// A service with two workers on CoreService, logging to the standard error stream. It prints
// "running" once its loop runs and "exit code N" when exec() has returned.
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

#include "base/application/core_application.h"
#include "base/logging/logging.h"
#include "base/process/core_service_posix.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/worker.h"

namespace {

class ProbeWorker final : public base::Worker
{
public:
    explicit ProbeWorker(int number)
        : Worker(base::Thread::ASIO, std::chrono::milliseconds(0)), number_(number)
    {
    }

protected:
    void onStart() final { LOG(INFO) << "Probe worker" << number_ << "started"; }
    void onStop() final { LOG(INFO) << "Probe worker" << number_ << "stopped"; }

private:
    const int number_;
};

class ProbeService final : public base::CoreService
{
public:
    ProbeService() : CoreService("probe") {}

protected:
    void onStart() final
    {
        LOG(INFO) << "Probe service started";
        QTimer::singleShot(0, [] {
            printf("running\n");
            fflush(stdout);
        });
    }
    void onStop() final { LOG(INFO) << "Probe service stopped"; }
};

} // namespace

int main(int argc, char* argv[])
{
    base::LoggingSettings settings;
    settings.destination = base::LOG_TO_STDOUT;
    base::initLogging(settings);

    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    int exit_code = 0;
    {
        base::CoreApplication application(argc, argv);
        application.addWorker(std::make_unique<ProbeWorker>(1));
        application.addWorker(std::make_unique<ProbeWorker>(2));
        ProbeService service;
        exit_code = service.exec(application);
    }

    printf("exit code %d\n", exit_code);
    fflush(stdout);
    base::shutdownLogging();
    return exit_code;
}
