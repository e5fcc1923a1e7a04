#ifndef HOST_SERVICE_WORKERS_WORKER_QUERY_TEST_SUPPORT_H
#define HOST_SERVICE_WORKERS_WORKER_QUERY_TEST_SUPPORT_H

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "base/threading/worker_manager.h"

namespace host {

// A started worker manager holding the worker under test and a caller worker; ask() issues one
// query from the caller's thread, as the desktop session client does, and waits for its answer.
class WorkerQueryCaller
{
public:
    using Callback = std::function<void(QByteArray)>;
    using Issue = std::function<void(QObject* caller, Callback callback)>;

    explicit WorkerQueryCaller(std::unique_ptr<base::Worker> target);
    ~WorkerQueryCaller();

    // The answer, or nothing when no callback ran within |timeout|.
    std::optional<QByteArray> ask(Issue issue, std::chrono::milliseconds timeout = std::chrono::seconds(30));
    void stop() { manager_.reset(); }

private:
    base::Worker* caller_ = nullptr;
    std::unique_ptr<base::WorkerManager> manager_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_WORKER_QUERY_TEST_SUPPORT_H
