#include "host/workers/screen_worker.h"

namespace host {

ScreenWorker::ScreenWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

ScreenWorker::~ScreenWorker()
{
    LOG(INFO) << "Dtor";
}

void ScreenWorker::onStart() {}

void ScreenWorker::onStop() {}

} // namespace host
