#include "host/sessions/system_info_client.h"

#include "base/application/core_application.h"
#include "base/back_pressure.h"
#include "base/logging/logging.h"
#include "host/service/workers/sys_info_worker.h"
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
    connect(this, &SystemInfoClient::sig_query, worker, &SysInfoWorker::onQuery, Qt::QueuedConnection);
    connect(worker, &SysInfoWorker::sig_systemInfo, this, &SystemInfoClient::onSystemInfo,
            Qt::QueuedConnection);
    connect(this, &Client::sig_bytesWritten, this, &SystemInfoClient::updateConsoleHold);
}

SystemInfoClient::~SystemInfoClient()
{
    LOG(INFO) << "Dtor";
}

void SystemInfoClient::onStart()
{
    emit sig_started();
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
    ++queries_in_flight_;
    emit sig_query(consumer_id_, buffer);
    updateConsoleHold();
}

void SystemInfoClient::onSystemInfo(uint32_t consumer_id, const QByteArray& buffer)
{
    if (consumer_id != consumer_id_)
        return;
    --queries_in_flight_;
    send(0, buffer, true);
    updateConsoleHold();
}

void SystemInfoClient::updateConsoleHold()
{
    const bool hold =
        queries_in_flight_ >= kMaxQueriesInFlight || excessPendingBytes() > base::BackPressure::kBound;
    if (hold == console_held_)
        return;
    console_held_ = hold;
    holdConsole(ConsoleHold::REPLIES, hold);
}

} // namespace host
