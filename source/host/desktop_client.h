#ifndef HOST_DESKTOP_CLIENT_H
#define HOST_DESKTOP_CLIENT_H

#include <QList>
#include <QPointer>

#include "host/client.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

// A console's desktop session. Its desktop agent connects to an IPC channel of the session's own;
// the session relays between console and agent, and passes the user channel to the tray interface.
// Capture, the control channel's configuration and the clipboard are served by the desktop agent's
// pipeline, not built yet: until then the console's control and clipboard messages go nowhere.
class DesktopClient final : public Client
{
    Q_OBJECT

public:
    DesktopClient(base::TcpChannel* tcp_channel, QObject* parent);
    ~DesktopClient() final;

    // Starts the session's own IPC server for a desktop agent; its channel name, empty on failure.
    QString attach();
    // Drops the link to the desktop agent.
    void dettach();

    // No session list is offered yet.
    void sendSessionList();
    // A console asks to move to session |session_id|: only a session that the host offered to this
    // console may be chosen, so a console cannot pick any session of the machine. Emits
    // sig_switchSession when allowed.
    bool switchSession(uint32_t session_id);

public slots:
    void onUserMessage(quint8 channel_id, const QByteArray& buffer);

signals:
    void sig_switchSession(int session_id);
    void sig_userMessage(quint8 channel_id, const QByteArray& buffer);

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;

private:
    void onAgentConnection();
    void onAgentMessage(uint32_t id, const QByteArray& buffer, bool reliable);

    QPointer<base::IpcServer> ipc_server_;
    QPointer<base::IpcChannel> agent_channel_;
    QList<uint32_t> offered_sessions_;
};

} // namespace host

#endif // HOST_DESKTOP_CLIENT_H
