#include "host/workers/input_worker.h"

namespace host {

InputWorker::InputWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

InputWorker::~InputWorker()
{
    LOG(INFO) << "Dtor";
}

void InputWorker::onStart() {}

void InputWorker::onStop() {}

} // namespace host
