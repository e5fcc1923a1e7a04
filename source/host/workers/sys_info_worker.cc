#include "host/workers/sys_info_worker.h"

namespace host {

SysInfoWorker::SysInfoWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

SysInfoWorker::~SysInfoWorker()
{
    LOG(INFO) << "Dtor";
}

void SysInfoWorker::onStart() {}

void SysInfoWorker::onStop() {}

} // namespace host
