// A logged-in console's task-manager requests, one per record, asked of a running task-manager
// worker from another worker's thread as the desktop session asks. Nothing of the machine is
// touched: services are started and stopped by a systemctl that does nothing, a session is
// ended through a system bus that cannot be reached, and a process to end is always this target's
// own child unless the id is one that is refused before any signal goes out (0, 1, or above the
// 31-bit range).
#include <QTemporaryDir>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/process/service_controller_systemd.h"
#include "base/strings/serialization.h"
#include "fuzz/fuzz_support.h"
#include "host/service/workers/task_mgr_worker.h"
#include "host/service/workers/worker_query_test_support.h"
#include "proto/task_manager.pb.h"

namespace {

namespace task = proto::task_manager;

pid_t child = -1;
host::TaskMgrWorker* g_worker = nullptr;

// A child that sleeps until it is ended, made anew once it was.
pid_t sleepingChild()
{
    if (child > 0 && ::waitpid(child, nullptr, WNOHANG) == 0)
        return child;
    child = ::fork();
    if (child == 0)
    {
        // Ends with the target, however the target ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execl("/bin/sleep", "sleep", "3600", nullptr);
        ::_exit(127);
    }
    if (child < 0)
        fuzz::fail("no child to end");
    return child;
}

host::WorkerQueryCaller& worker()
{
    static host::WorkerQueryCaller* caller = [] {
        fuzz::ensureApplication();
        fuzz::isolateFromSystemBus();
        static QTemporaryDir units;
        base::ServiceControllerSystemd::Paths paths;
        paths.unit_directory = units.path();
        paths.systemctl = "/bin/true";
        paths.useradd = "/bin/false";
        paths.chown = "/bin/false";
        base::ServiceControllerSystemd::setPathsForTesting(paths);
        auto task_manager = std::make_unique<host::TaskMgrWorker>();
        g_worker = task_manager.get();
        return new host::WorkerQueryCaller(std::move(task_manager));
    }();
    return *caller;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    worker();
    for (QByteArray record : fuzz::recordsOf(data, size))
    {
        task::ClientToHost request;
        if (request.ParseFromArray(record.constData(), static_cast<int>(record.size())) &&
            request.has_end_process_request())
        {
            const uint64_t pid = request.end_process_request().pid();
            const uint32_t low = static_cast<uint32_t>(pid);
            if (low > 1 && low <= static_cast<uint32_t>(INT32_MAX))
                request.mutable_end_process_request()->set_pid((pid & ~uint64_t { 0xFFFFFFFF }) |
                                                               static_cast<uint32_t>(sleepingChild()));
            record = base::serialize(request);
        }
        const std::optional<QByteArray> answer = worker().ask([&record](QObject* caller, auto callback) {
            g_worker->query(caller, host::ConsoleIdentity { "fuzz", "127.0.0.1" }, record, std::move(callback));
        });
        if (!answer)
            fuzz::fail("a task-manager request without an answer");
        task::HostToClient reply;
        if (!answer->isEmpty() &&
            !reply.ParseFromArray(answer->constData(), static_cast<int>(answer->size())))
            fuzz::fail("a task-manager answer that does not parse");
    }
    return 0;
}
