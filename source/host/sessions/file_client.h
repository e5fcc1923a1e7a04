#ifndef HOST_SESSIONS_FILE_CLIENT_H
#define HOST_SESSIONS_FILE_CLIENT_H

#include <QPointer>

#include "base/back_pressure.h"
#include "base/logging/location.h"
#include "host/service/client.h"

namespace base {
class IpcChannel;
} // namespace base

namespace host {

class AgentProcessLauncher;
class AgentRelayPressure;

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
    // No agent for the session: every request is answered that nobody is logged on.
    void startWithoutAgent(const base::Location& location);
    void onStarted(const base::Location& location, bool has_user);
    void onError(const base::Location& location);

    // The IPC server and the agent process; the launcher collects the agent once it ends.
    AgentProcessLauncher* launcher_;
    QPointer<base::IpcChannel> ipc_channel_;
    AgentRelayPressure* const pressure_;
    // Without an agent the answers are the service's own: a console that does not read them is
    // not read either.
    base::BackPressure own_replies_;
    const int32_t console_session_id_;
    TimePoint start_deadline_ {};
    bool has_user_ = false;
};

} // namespace host

#endif // HOST_SESSIONS_FILE_CLIENT_H
