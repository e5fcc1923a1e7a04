#include "host/sessions/agent_relay_pressure.h"

#include "base/ipc/ipc_channel.h"
#include "host/service/client.h"

namespace host {

AgentRelayPressure::AgentRelayPressure(Client* client)
    : QObject(client),
      client_(client),
      to_console_([client]() { return client->excessPendingBytes(); },
                  [this](bool hold) {
                      if (agent_channel_)
                          agent_channel_->setPaused(hold);
                  }),
      to_agent_([this]() { return agent_channel_ ? agent_channel_->pendingBytes() : 0; },
                [client](bool hold) { client->holdConsole(Client::ConsoleHold::AGENT, hold); })
{
    connect(client_, &Client::sig_bytesWritten, this, [this]() { to_console_.onWritten(); });
}

AgentRelayPressure::~AgentRelayPressure() = default;

void AgentRelayPressure::attach(base::IpcChannel* agent_channel)
{
    if (agent_channel_)
        disconnect(agent_channel_, nullptr, this, nullptr);
    agent_channel_ = agent_channel;
    connect(agent_channel_, &base::IpcChannel::sig_bytesWritten, this, [this]() { to_agent_.onWritten(); });
    agent_channel_->setPaused(to_console_.isHolding());
    // What was queued for the agent before it came may already be past the bound.
    to_agent_.onQueued();
}

} // namespace host
