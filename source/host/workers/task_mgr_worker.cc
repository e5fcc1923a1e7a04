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

void TaskMgrWorker::onStart() {}

void TaskMgrWorker::onStop() {}

} // namespace host
