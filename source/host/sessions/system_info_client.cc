#include "host/sessions/system_info_client.h"

#include <algorithm>

#include "base/application/core_application.h"
#include "base/back_pressure.h"
#include "base/logging/logging.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/service/workers/system_info_collector.h"
#include "proto/system_info.pb.h"

namespace host {

namespace {

SysInfoWorker* applicationWorker()
{
    base::CoreApplication* application = base::CoreApplication::instance();
    SysInfoWorker* worker = application ? application->findWorker<SysInfoWorker>() : nullptr;
    CHECK(worker) << "sys_info_worker";
    return worker;
}

} // namespace

SystemInfoClient::SystemInfoClient(base::TcpChannel* tcp_channel, QObject* parent)
    : SystemInfoClient(tcp_channel, applicationWorker(), parent)
{
}

SystemInfoClient::SystemInfoClient(base::TcpChannel* tcp_channel, SysInfoWorker* worker, QObject* parent)
    : Client(tcp_channel, parent), consumer_id_(SysInfoWorker::createConsumerId())
{
    LOG(INFO) << "Ctor";
    CHECK(worker) << "sys_info_worker";
    connect(this, &SystemInfoClient::sig_query, worker, &SysInfoWorker::onLimitedQuery, Qt::QueuedConnection);
    connect(worker, &SysInfoWorker::sig_taggedSystemInfo, this, &SystemInfoClient::onSystemInfo,
            Qt::QueuedConnection);
    connect(this, &Client::sig_bytesWritten, this, [this]() {
        askWaiting();
        updateConsoleHold();
    });
}

SystemInfoClient::~SystemInfoClient()
{
    LOG(INFO) << "Dtor";
}

void SystemInfoClient::onStart()
{
    emit sig_started();
}

int64_t SystemInfoClient::heldBytes() const
{
    int64_t held = pendingBytes();
    for (const Query& query : queries_)
    {
        held += kQueryOverhead + query.request.size();
        if (query.reply)
            held += query.reply->size();
        else if (query.asked)
            held += query.limit;
    }
    return held;
}

int64_t SystemInfoClient::roomLeft() const
{
    return kMaxHeldBytes - heldBytes();
}

void SystemInfoClient::onMessage(uint8_t /* channel_id */, const QByteArray& buffer)
{
    // The worker answers every request that parses, and only those: so they can be counted.
    proto::system_info::SystemInfoRequest request;
    if (!request.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse system info request";
        return;
    }
    Query query;
    query.number = next_number_++;
    query.request = buffer;
    queries_.push_back(std::move(query));
    askWaiting();
    updateConsoleHold();
}

void SystemInfoClient::askWaiting()
{
    for (Query& query : queries_)
    {
        if (query.asked)
            continue;
        const int64_t room = roomLeft();
        int64_t limit = kSharedReplyBytes;
        if (!query.whole)
        {
            // Every request gets its share first, so that eight are collected side by side.
            if (room < kSharedReplyBytes)
                return;
        }
        else
        {
            // A list cut at its share is asked again for the whole reply. The later ones wait with
            // it, so that they do not take its room for ever; large requests of the console's own
            // may leave less than a whole reply, or less than a share, and then it takes what there
            // is once nothing else is under way: nothing else would ever make room, and the session
            // would answer no more.
            const int64_t whole = static_cast<int64_t>(SystemInfoCollector::kMaxReplyBytes);
            const bool nothing_else = &query == &queries_.front() && atWorker() == 0 && pendingBytes() == 0;
            if (room >= whole)
                limit = whole;
            else if (nothing_else)
                limit = std::max(room, kLeastReplyBytes);
            else
                return;
        }
        query.asked = true;
        query.limit = limit;
        emit sig_query(consumer_id_, query.request, static_cast<quint64>(limit), query.number);
    }
}

void SystemInfoClient::onSystemInfo(uint32_t consumer_id, quint64 tag, const QByteArray& buffer, bool cut)
{
    if (consumer_id != consumer_id_)
        return;
    auto query = std::find_if(queries_.begin(), queries_.end(), [tag](const Query& query) {
        return query.number == tag && query.asked && !query.reply;
    });
    if (query == queries_.end())
        return;
    if (cut && !query->whole && query->limit < static_cast<int64_t>(SystemInfoCollector::kMaxReplyBytes))
    {
        LOG(INFO) << log_ << "System info reply cut to its share of" << query->limit
                  << "bytes; asked again for the whole reply";
        query->asked = false;
        query->whole = true;
        query->limit = 0;
    }
    else
    {
        query->reply = buffer;
    }
    sendReady();
    askWaiting();
    updateConsoleHold();
}

void SystemInfoClient::sendReady()
{
    while (!queries_.empty() && queries_.front().reply)
    {
        send(0, *queries_.front().reply, true);
        queries_.pop_front();
    }
}

int SystemInfoClient::atWorker() const
{
    return static_cast<int>(std::count_if(queries_.cbegin(), queries_.cend(),
                                          [](const Query& query) { return query.asked && !query.reply; }));
}

void SystemInfoClient::updateConsoleHold()
{
    // Replies that wait for an earlier one count in bytes only: the worker's threads go on with
    // the next requests meanwhile.
    const bool hold = atWorker() >= kMaxQueriesInFlight ||
                      excessPendingBytes() > base::BackPressure::kBound || roomLeft() < kSharedReplyBytes;
    if (hold == console_held_)
        return;
    console_held_ = hold;
    holdConsole(ConsoleHold::REPLIES, hold);
}

} // namespace host
