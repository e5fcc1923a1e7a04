#ifndef HOST_FILE_CLIENT_H
#define HOST_FILE_CLIENT_H

#include "host/client.h"

namespace host {

// A console's file-transfer session, served in the console user's session. The transfer itself is
// not served yet: the console is taken in and every message it sends is dropped with a log line.
class FileClient final : public Client
{
    Q_OBJECT

public:
    FileClient(base::TcpChannel* tcp_channel, int32_t console_session_id, QObject* parent);
    ~FileClient() final;

    int32_t consoleSessionId() const { return console_session_id_; }

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;

private:
    const int32_t console_session_id_;
};

} // namespace host

#endif // HOST_FILE_CLIENT_H
