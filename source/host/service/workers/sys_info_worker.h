#ifndef HOST_SERVICE_WORKERS_SYS_INFO_WORKER_H
#define HOST_SERVICE_WORKERS_SYS_INFO_WORKER_H

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "base/threading/work_pool.h"
#include "base/threading/worker.h"
#include "host/service/workers/system_info_collector.h"

namespace host {

// Answers the system-information requests of consoles and of the local system-information window
// in the order in which they arrive from all consumers. The categories are collected on a few
// threads beside the worker's own, several at once: a console that asks for the whole report
// waits for its slowest category rather than for the sum of all.
//
// A consumer takes an id from createConsumerId() once, sends its serialized requests to onQuery()
// over a queued connection and keeps the sig_systemInfo() emissions that carry its id; one that
// orders the replies itself (a console's session) uses onLimitedQuery() and sig_taggedSystemInfo().
class SysInfoWorker final : public base::Worker
{
    Q_OBJECT

public:
    SysInfoWorker();
    // Collects from the system below |files| (a fixture tree in tests).
    explicit SysInfoWorker(base::SystemFiles files);
    ~SysInfoWorker() final;

    // 1, 2, 3, ... from any thread; never reused within the process.
    static uint32_t createConsumerId();

public slots:
    // A request that does not parse gets no reply at all.
    void onQuery(uint32_t consumer_id, const QByteArray& request);
    // The same with a reply of at most about |reply_limit| bytes, answered with sig_taggedSystemInfo
    // as soon as it is collected, whatever was asked before: the consumer puts the replies in order.
    void onLimitedQuery(uint32_t consumer_id, const QByteArray& request, quint64 reply_limit, quint64 tag);

signals:
    void sig_systemInfo(uint32_t consumer_id, const QByteArray& reply);
    // |cut|: the reply was cut to its limit (or went without its content).
    void sig_taggedSystemInfo(uint32_t consumer_id, quint64 tag, const QByteArray& reply, bool cut);

protected:
    void onStart() final;
    void onStop() final;

private:
    // Collects |request| on the pool and calls |done| with the reply on this worker's thread; false
    // when the request does not parse.
    bool post(const QByteArray& request, size_t reply_limit, std::function<void(QByteArray, bool)> done);
    void emitReadyReplies();

    const std::shared_ptr<const SystemInfoCollector> collector_;
    // Made on the worker's thread, whose loop runs the continuations.
    std::unique_ptr<base::WorkPool> pool_;
    uint64_t next_query_ = 0;
    uint64_t next_reply_ = 0;
    // Replies collected ahead of an earlier one, by query number, with their consumer.
    std::map<uint64_t, std::pair<uint32_t, QByteArray>> ready_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SYS_INFO_WORKER_H
