#ifndef HOST_SERVICE_AGENT_PROCESS_LAUNCHER_H
#define HOST_SERVICE_AGENT_PROCESS_LAUNCHER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <sys/types.h>

#include "base/logging/log_context.h"

namespace base {
class IpcChannel;
class IpcServer;
} // namespace base

namespace host {

// Brings up the agent of one session: a per-session IPC server, and "telvo_host --agent <type>" as a
// child of the service switched to a user, with nothing of the service's own (an explicit small
// environment, the user's groups, the usual umask, the standard streams on /dev/null, no other
// descriptor). Where systemd runs the agent starts in a scope of its own (AgentScope); a terminal
// agent runs inside a login session (TerminalLoginSession), whose process is the service's child
// and the agent's parent. Either starts as root and switches to the user itself.
// Only that child may take the channel; whoever else connects is dropped. The child is collected
// once it ends: on reapExited() and, at the latest, after the launcher is gone, which ends it too.
class AgentProcessLauncher final : public QObject
{
    Q_OBJECT

public:
    // The umask a login gives; the service's own may be stricter, and files the agents make for
    // the user should look like the user's.
    static constexpr mode_t kAgentUmask = 022;

    // |agent_type|: the value of "--agent"; |log| starts the launcher's log lines (the client's tag).
    AgentProcessLauncher(const char* agent_type, const base::LogContext& log, QObject* parent);
    ~AgentProcessLauncher() final;

    // Listens on a fresh channel name for the processes of |user_name| (none: of the console's
    // user and the service's children); sig_newConnection tells of a connection. False when it
    // could not listen (logged) or listens already.
    bool startIpcServer(const QString& user_name = QString());
    // Starts the agent as |user_name| on the server's channel name; |remote_host|, the console's
    // address, goes into the login records. False when it could not start (logged); a child that
    // cannot switch to the user or start the executable exits with status 127.
    bool launchAgentAsUser(const QString& user_name, const QString& remote_host = QString());

    // The connection of this launcher's agent, made a child of |owner|, or null while none has come.
    // Every other pending connection is dropped. Once the agent's is taken the server is closed.
    base::IpcChannel* takeAgentChannel(QObject* owner);
    bool hasIpcServer() const { return !ipc_server_.isNull(); }
    // Closes the server, and every connection still queued, without a signal more.
    void closeIpcServer();

    // Collects the agent (or its login session) if it has ended, without waiting for it; true when
    // this call collected it.
    bool reapExited();

    // The agent is this executable; by default the service's own.
    static void setExecutableForTesting(const QString& path);

signals:
    void sig_newConnection();
    void sig_errorOccurred();

private:
    bool isOwnAgent(const base::IpcChannel* channel) const;
    void dropChannel(base::IpcChannel* channel);

    const char* const agent_type_;
    const base::LogContext log_;
    QPointer<base::IpcServer> ipc_server_;
    QString channel_id_;
    pid_t agent_pid_ = -1;
    uid_t agent_uid_ = 0;
    // |agent_pid_| is the login session around the agent, not the agent.
    bool login_session_ = false;
};

} // namespace host

#endif // HOST_SERVICE_AGENT_PROCESS_LAUNCHER_H
