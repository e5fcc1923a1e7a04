#include "host/service/workers/sys_info_worker.h"

#include <atomic>

#include "base/strings/serialization.h"

namespace host {

SysInfoWorker::SysInfoWorker() : SysInfoWorker(base::SystemFiles()) {}

SysInfoWorker::SysInfoWorker(base::SystemFiles files)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)), collector_(std::move(files))
{
    LOG(INFO) << "Ctor";
}

SysInfoWorker::~SysInfoWorker()
{
    LOG(INFO) << "Dtor";
}

// static
uint32_t SysInfoWorker::createConsumerId()
{
    static std::atomic<uint32_t> last_id { 0 };
    return last_id.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SysInfoWorker::onQuery(uint32_t consumer_id, const QByteArray& request)
{
    proto::system_info::SystemInfoRequest parsed;
    if (!parsed.ParseFromArray(request.constData(), static_cast<int>(request.size())))
    {
        LOG(ERROR) << "Unable to parse system info request";
        return;
    }
    emit sig_systemInfo(consumer_id, base::serialize(collector_.collect(parsed)));
}

void SysInfoWorker::onStart() {}

void SysInfoWorker::onStop()
{
    LOG(INFO) << "Sys info worker stopped";
}

} // namespace host
