#include "host/workers/desktop_ipc_worker.h"

namespace host {

DesktopIpcWorker::DesktopIpcWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(1000))
{
    LOG(INFO) << "Ctor";
}

DesktopIpcWorker::~DesktopIpcWorker()
{
    LOG(INFO) << "Dtor";
}

void DesktopIpcWorker::onStart() {}

void DesktopIpcWorker::onStop() {}

} // namespace host
