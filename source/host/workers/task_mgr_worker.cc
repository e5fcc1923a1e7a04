#include "host/workers/task_mgr_worker.h"

namespace host {

TaskMgrWorker::TaskMgrWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

TaskMgrWorker::~TaskMgrWorker()
{
    LOG(INFO) << "Dtor";
}

void TaskMgrWorker::query(QObject* caller, const QByteArray& request, std::function<void(QByteArray)> reply)
{
    this->request(
        caller, [this, request]() { return answer(request); }, std::move(reply));
}

QByteArray TaskMgrWorker::answer(const QByteArray& /* request */)
{
    return QByteArray();
}

void TaskMgrWorker::onStart() {}

void TaskMgrWorker::onStop() {}

} // namespace host
