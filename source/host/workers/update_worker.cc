#include "host/workers/update_worker.h"

namespace host {

UpdateWorker::UpdateWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(30000))
{
    LOG(INFO) << "Ctor";
}

UpdateWorker::~UpdateWorker()
{
    LOG(INFO) << "Dtor";
}

void UpdateWorker::onStart() {}

void UpdateWorker::onCheckUpdates()
{
    LOG(INFO) << "Update check finished: no update source";
    emit sig_updateCheckFinished();
}

void UpdateWorker::onStop() {}

} // namespace host
