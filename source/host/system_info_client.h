#ifndef HOST_SYSTEM_INFO_CLIENT_H
#define HOST_SYSTEM_INFO_CLIENT_H

#include "host/client.h"

namespace host {

// A console's system information session. The session itself is not served yet: the console is taken in and
// every message it sends is dropped with a log line.
class SystemInfoClient final : public Client
{
    Q_OBJECT

public:
    SystemInfoClient(base::TcpChannel* tcp_channel, QObject* parent);
    ~SystemInfoClient() final;

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;
};

} // namespace host

#endif // HOST_SYSTEM_INFO_CLIENT_H
