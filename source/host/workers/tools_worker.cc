#include "host/workers/tools_worker.h"

namespace host {

ToolsWorker::ToolsWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

ToolsWorker::~ToolsWorker()
{
    LOG(INFO) << "Dtor";
}

void ToolsWorker::onStart() {}

void ToolsWorker::onStop() {}

} // namespace host
