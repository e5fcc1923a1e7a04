#ifndef HOST_SESSIONS_TERMINAL_CLIENT_H
#define HOST_SESSIONS_TERMINAL_CLIENT_H

#include <QList>
#include <QPointer>

#include <deque>
#include <functional>

#include "base/crypto/secure_byte_array.h"
#include "host/service/client.h"
#include "proto/terminal.pb.h"

namespace base {
class IpcChannel;
} // namespace base

namespace host {

class AgentProcessLauncher;
class AgentRelayPressure;

// A console's terminal session. The console names an operating-system account and its password,
// which PAM checks; the terminal agent then runs as that account in a child process of the service,
// and from then on the client relays bytes between the console and the agent without reading them.
class TerminalClient final : public Client
{
    Q_OBJECT

public:
    static constexpr char kPamServiceName[] = "telvo-terminal";
    static constexpr int kMaxFailedAttempts = 5;
    static constexpr std::chrono::seconds kAgentConnectTimeout { 10 };
    // Slows down guessing: the answer to a failed attempt comes only after this delay.
    static constexpr std::chrono::milliseconds kFailedAttemptDelay { 2000 };

    // What a login that passed the checks before PAM gets as its agent's channel: null refuses the
    // login. Stands in for PAM and the agent's start, so that a fuzz target can drive a logged-in
    // session without a shell.
    using AgentSource = std::function<base::IpcChannel*(const QString& user_name)>;

    TerminalClient(base::TcpChannel* tcp_channel, QObject* parent);
    TerminalClient(base::TcpChannel* tcp_channel, AgentSource agent_source, QObject* parent);
    ~TerminalClient() final;

protected:
    void onStart() final;
    void onMessage(uint8_t channel_id, const QByteArray& buffer) final;
    void onTimer(TimePoint now) final;

private slots:
    void onIpcNewConnection();
    void onIpcMessageReceived(uint32_t id, const QByteArray& data, bool reliable);
    void onIpcDisconnected();
    void onIpcErrorOccurred();

private:
    struct Credentials
    {
        QString user_name;
        base::SecureByteArray password; // UTF-8.
    };

    static Credentials takeCredentials(proto::terminal::ClientToHost* message);

    void onConsoleMessageBeforeLaunch(const QByteArray& buffer);
    void onConsoleMessageAfterLaunch(const QByteArray& buffer);
    void tryCredentials(const Credentials& credentials);
    void onFailedAttemptDelayEnded();
    bool launchAgent(const QString& user_name, const base::SecureByteArray& password);
    // PAM's authentication, then the agent inside its login session.
    bool authenticateAndStartAgent(const QString& user_name, const base::SecureByteArray& password);
    bool takeAgentFromSource(const QString& user_name, const base::SecureByteArray& password);
    void dropLauncher();
    void attachAgent(base::IpcChannel* channel);
    void sendToAgent(const QByteArray& message);
    void sendResult(proto::terminal::Result_Code code);
    void onError(const base::Location& location);
    void endSession();

    // The agent of the last successful login; it collects the agent once it ends.
    AgentProcessLauncher* launcher_ = nullptr;
    QPointer<base::IpcChannel> ipc_channel_;
    AgentRelayPressure* const pressure_;
    const AgentSource agent_source_;
    // The way a login that passed the checks gets its agent: PAM and a started agent, or the source.
    bool (TerminalClient::*const start_agent_)(const QString& user_name,
                                               const base::SecureByteArray& password);
    TimePoint agent_deadline_ {};
    bool launched_ = false;
    int32_t failed_attempts_ = 0;
    QList<QByteArray> pending_;
    bool failure_delay_running_ = false;
    // Credentials that came in while a failed attempt's delay ran, oldest first; never more than
    // the attempts that are left.
    std::deque<Credentials> held_credentials_;
};

} // namespace host

#endif // HOST_SESSIONS_TERMINAL_CLIENT_H
