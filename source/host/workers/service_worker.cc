#include "host/workers/service_worker.h"

namespace host {

ServiceWorker::ServiceWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(1000))
{
    LOG(INFO) << "Ctor";
}

ServiceWorker::~ServiceWorker()
{
    LOG(INFO) << "Dtor";
}

void ServiceWorker::onStart() {}

void ServiceWorker::onStop() {}

} // namespace host
