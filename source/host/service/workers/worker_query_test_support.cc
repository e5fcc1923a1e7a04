#include "host/service/workers/worker_query_test_support.h"

#include <condition_variable>
#include <mutex>

#include "base/threading/worker_test_support.h"
#include "testing/core_application.h"

namespace host {

namespace {

struct Answer
{
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<QByteArray> bytes;
};

} // namespace

WorkerQueryCaller::WorkerQueryCaller(std::unique_ptr<base::Worker> target)
{
    test::ensureCoreApplication();
    auto caller = std::make_unique<base::FirstWorker>(nullptr);
    caller_ = caller.get();
    manager_ = std::make_unique<base::WorkerManager>();
    manager_->add(std::move(caller));
    manager_->add(std::move(target));
    manager_->start();
}

WorkerQueryCaller::~WorkerQueryCaller() = default;

std::optional<QByteArray> WorkerQueryCaller::ask(Issue issue, std::chrono::milliseconds timeout)
{
    // Shared with the callback, which may come after a time-out.
    auto answer = std::make_shared<Answer>();
    caller_->post([answer, issue = std::move(issue)]() {
        QObject* context = new QObject();
        issue(context, [answer, context](QByteArray bytes) {
            context->deleteLater();
            std::scoped_lock lock(answer->mutex);
            answer->bytes = std::move(bytes);
            answer->arrived.notify_one();
        });
    });
    std::unique_lock lock(answer->mutex);
    answer->arrived.wait_for(lock, timeout, [&] { return answer->bytes.has_value(); });
    return answer->bytes;
}

} // namespace host
