#include "host/system_info_client.h"

namespace host {

SystemInfoClient::SystemInfoClient(base::TcpChannel* tcp_channel, QObject* parent)
    : Client(tcp_channel, parent)
{
}

SystemInfoClient::~SystemInfoClient() = default;

void SystemInfoClient::onStart()
{
    emit sig_started();
}

void SystemInfoClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    dropUnserved(channel_id, buffer);
}

} // namespace host
