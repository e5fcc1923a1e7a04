#include "host/terminal_client.h"

namespace host {

TerminalClient::TerminalClient(base::TcpChannel* tcp_channel, QObject* parent) : Client(tcp_channel, parent)
{
}

TerminalClient::~TerminalClient() = default;

void TerminalClient::onStart()
{
    emit sig_started();
}

void TerminalClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    dropUnserved(channel_id, buffer);
}

} // namespace host
