#ifndef HOST_SESSIONS_SYSTEM_INFO_CLIENT_H
#define HOST_SESSIONS_SYSTEM_INFO_CLIENT_H

#include <cstdint>

#include "host/service/client.h"

namespace host {

class SysInfoWorker;

// A console's system-information session: every message of the console goes unparsed to the
// system-information worker under this session's consumer id, and every reply for that id goes
// back to the console on channel 0.
class SystemInfoClient final : public Client
{
    Q_OBJECT

public:
    // Queries the worker has and has not answered yet; past them the console is not read. Enough
    // that the slow categories of a whole report (connections, packages, processes) are collected
    // side by side on the worker's threads.
    static constexpr int kMaxQueriesInFlight = 8;

    // Uses the SysInfoWorker of the process's application (a failed check when there is none).
    SystemInfoClient(base::TcpChannel* tcp_channel, QObject* parent);
    SystemInfoClient(base::TcpChannel* tcp_channel, SysInfoWorker* worker, QObject* parent);
    ~SystemInfoClient() final;

signals:
    void sig_query(uint32_t consumer_id, const QByteArray& buffer);

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;

private slots:
    void onSystemInfo(uint32_t consumer_id, const QByteArray& buffer);

private:
    // A console that asks faster than it reads is held until the answers have left.
    void updateConsoleHold();

    const uint32_t consumer_id_;
    int queries_in_flight_ = 0;
    bool console_held_ = false;
};

} // namespace host

#endif // HOST_SESSIONS_SYSTEM_INFO_CLIENT_H
