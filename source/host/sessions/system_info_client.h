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
    const uint32_t consumer_id_;
};

} // namespace host

#endif // HOST_SESSIONS_SYSTEM_INFO_CLIENT_H
