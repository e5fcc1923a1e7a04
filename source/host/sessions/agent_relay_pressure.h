#ifndef HOST_SESSIONS_AGENT_RELAY_PRESSURE_H
#define HOST_SESSIONS_AGENT_RELAY_PRESSURE_H

#include <QObject>
#include <QPointer>

#include "base/back_pressure.h"

namespace base {
class IpcChannel;
} // namespace base

namespace host {

class Client;

// Back-pressure both ways between a console and its session's agent: while the console's queue is
// past the bound the agent's channel is not read, and while the agent's queue is past it the
// console is not read. Each side then waits in its peer's kernel buffers, and in the end in the
// peer itself (the agent stops reading its pty or its files; the console stops sending), so the
// service holds no more than the bound per direction, beside what a channel had read before it was
// held (a console's: up to 2 MiB and 64 KiB, or the one message it had begun when that is larger).
class AgentRelayPressure final : public QObject
{
    Q_OBJECT

public:
    explicit AgentRelayPressure(Client* client);
    ~AgentRelayPressure() final;

    // The agent's connected channel, which the relay then resumes.
    void attach(base::IpcChannel* agent_channel);

    // After a message of the agent's went to the console.
    void onSentToConsole() { to_console_.onQueued(); }
    // After a message of the console's went to the agent.
    void onSentToAgent() { to_agent_.onQueued(); }

private:
    Client* const client_;
    QPointer<base::IpcChannel> agent_channel_;
    base::BackPressure to_console_;
    base::BackPressure to_agent_;
};

} // namespace host

#endif // HOST_SESSIONS_AGENT_RELAY_PRESSURE_H
