#include "host/service/workers/sys_info_worker.h"

#include <malloc.h>

#include <atomic>

#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"

namespace host {

namespace {

// The slowest categories (connections, processes, packages) each take one; the rest are quick.
constexpr int kCollectorThreads = 4;
// A large list is several times its reply's size while it is collected, on the pool's threads,
// whose allocator arenas keep what was freed: after such a one the memory goes back to the system,
// or every console that asks for it leaves the service tens of megabytes larger.
constexpr qsizetype kTrimAfterReplyBytes = 512 * 1024;

} // namespace

SysInfoWorker::SysInfoWorker() : SysInfoWorker(base::SystemFiles()) {}

SysInfoWorker::SysInfoWorker(base::SystemFiles files)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)),
      collector_(std::make_shared<const SystemInfoCollector>(std::move(files)))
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
    onLimitedQuery(consumer_id, request, SystemInfoCollector::kMaxReplyBytes);
}

void SysInfoWorker::onLimitedQuery(uint32_t consumer_id, const QByteArray& request, quint64 reply_limit)
{
    proto::system_info::SystemInfoRequest parsed;
    if (!parsed.ParseFromArray(request.constData(), static_cast<int>(request.size())))
    {
        LOG(ERROR) << "Unable to parse system info request";
        return;
    }
    const uint64_t query = next_query_++;
    SystemInfoCollector::Limit limit;
    limit.bytes = static_cast<size_t>(reply_limit);
    if (!pool_ || pool_->threads() == 0)
    {
        // A machine of one processor collects on the worker's own thread, as does a worker asked
        // before its thread prepared the pool.
        QByteArray bytes = base::serialize(collector_->collect(parsed, &limit));
        ready_.emplace(query, Reply { consumer_id, std::move(bytes), limit.cut });
        emitReadyReplies();
        return;
    }
    auto reply = std::make_shared<Reply>(Reply { consumer_id, QByteArray(), false });
    pool_->post(
        [collector = collector_, parsed = std::move(parsed), limit, reply](int /* thread */) mutable {
            reply->bytes = base::serialize(collector->collect(parsed, &limit));
            reply->cut = limit.cut;
        },
        [this, query, reply]() {
            const bool large = reply->bytes.size() > kTrimAfterReplyBytes;
            ready_.emplace(query, std::move(*reply));
            emitReadyReplies();
            if (large)
                malloc_trim(0);
        });
}

void SysInfoWorker::emitReadyReplies()
{
    for (auto next = ready_.find(next_reply_); next != ready_.end(); next = ready_.find(next_reply_))
    {
        const Reply reply = std::move(next->second);
        ready_.erase(next);
        ++next_reply_;
        emit sig_systemInfo(reply.consumer_id, reply.bytes, reply.cut);
    }
}

void SysInfoWorker::onStart()
{
    pool_ = std::make_unique<base::WorkPool>(base::AsioEventDispatcher::ioContext(),
                                             base::WorkPool::threadsBeside(kCollectorThreads));
}

void SysInfoWorker::onStop()
{
    // Waits for the collections under way; their replies are dropped with the rest.
    pool_.reset();
    ready_.clear();
    LOG(INFO) << "Sys info worker stopped";
}

} // namespace host
