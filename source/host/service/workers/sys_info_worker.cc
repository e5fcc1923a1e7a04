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
    const uint64_t query = next_query_;
    if (!post(request, SystemInfoCollector::kMaxReplyBytes,
              [this, query, consumer_id](QByteArray reply, bool /* cut */) {
                  ready_.emplace(query, std::make_pair(consumer_id, std::move(reply)));
                  emitReadyReplies();
              }))
        return;
    ++next_query_;
}

void SysInfoWorker::onLimitedQuery(uint32_t consumer_id, const QByteArray& request, quint64 reply_limit,
                                   quint64 tag)
{
    post(request, static_cast<size_t>(reply_limit), [this, consumer_id, tag](QByteArray reply, bool cut) {
        emit sig_taggedSystemInfo(consumer_id, tag, reply, cut);
    });
}

bool SysInfoWorker::post(const QByteArray& request, size_t reply_limit,
                         std::function<void(QByteArray, bool)> done)
{
    proto::system_info::SystemInfoRequest parsed;
    if (!parsed.ParseFromArray(request.constData(), static_cast<int>(request.size())))
    {
        LOG(ERROR) << "Unable to parse system info request";
        return false;
    }
    SystemInfoCollector::Limit limit;
    limit.bytes = reply_limit;
    if (!pool_ || pool_->threads() == 0)
    {
        // A machine of one processor collects on the worker's own thread, as does a worker asked
        // before its thread prepared the pool.
        QByteArray bytes = base::serialize(collector_->collect(parsed, &limit));
        done(std::move(bytes), limit.cut);
        return true;
    }
    struct Collected
    {
        QByteArray bytes;
        bool cut = false;
    };
    auto collected = std::make_shared<Collected>();
    pool_->post(
        [collector = collector_, parsed = std::move(parsed), limit, collected](int /* thread */) mutable {
            collected->bytes = base::serialize(collector->collect(parsed, &limit));
            collected->cut = limit.cut;
        },
        [collected, done = std::move(done)]() {
            const bool large = collected->bytes.size() > kTrimAfterReplyBytes;
            done(std::move(collected->bytes), collected->cut);
            if (large)
                malloc_trim(0);
        });
    return true;
}

void SysInfoWorker::emitReadyReplies()
{
    for (auto next = ready_.find(next_reply_); next != ready_.end(); next = ready_.find(next_reply_))
    {
        const std::pair<uint32_t, QByteArray> reply = std::move(next->second);
        ready_.erase(next);
        ++next_reply_;
        emit sig_systemInfo(reply.first, reply.second);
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
