#include "host/workers/user_ipc_worker.h"

namespace host {

UserIpcWorker::UserIpcWorker(const QString& channel_id)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)), channel_id_(channel_id)
{
    LOG(INFO) << "Ctor";
}

UserIpcWorker::~UserIpcWorker()
{
    LOG(INFO) << "Dtor";
}

void UserIpcWorker::onConnectToService()
{
    LOG(INFO) << "Connecting to the service on" << channel_id_;
}

} // namespace host
