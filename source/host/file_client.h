#ifndef HOST_FILE_CLIENT_H
#define HOST_FILE_CLIENT_H

#include <QPointer>

#include <sys/types.h>

#include "base/location.h"
#include "host/client.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

// A console's file-transfer session. The service relays it to a file agent running as the user of
// the active session; with nobody logged on it answers every request itself.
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
    void onTimer(TimePoint now) final;

private slots:
    void onIpcNewConnection();
    void onIpcDisconnected();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool reliable);

private:
    bool startIpcServer(const QString& channel_id, const QString& user_name);
    bool launchAgentAsUser(const QString& user_name, const QString& channel_id);
    // Whether |channel| comes from the agent this session started.
    bool isOwnAgent(const base::IpcChannel* channel) const;
    void onStarted(const base::Location& location, bool has_user);
    void onError(const base::Location& location);

    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> ipc_channel_;
    const int32_t console_session_id_;
    TimePoint start_deadline_ {};
    bool has_user_ = false;
    pid_t agent_pid_ = -1;
    uid_t agent_uid_ = 0;
};

} // namespace host

#endif // HOST_FILE_CLIENT_H
