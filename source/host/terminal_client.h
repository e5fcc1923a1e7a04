#ifndef HOST_TERMINAL_CLIENT_H
#define HOST_TERMINAL_CLIENT_H

#include "host/client.h"

namespace host {

// A console's terminal session. The session itself is not served yet: the console is taken in and
// every message it sends is dropped with a log line.
class TerminalClient final : public Client
{
    Q_OBJECT

public:
    TerminalClient(base::TcpChannel* tcp_channel, QObject* parent);
    ~TerminalClient() final;

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;
};

} // namespace host

#endif // HOST_TERMINAL_CLIENT_H
