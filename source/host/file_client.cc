#include "host/file_client.h"

namespace host {

FileClient::FileClient(base::TcpChannel* tcp_channel, int32_t console_session_id, QObject* parent)
    : Client(tcp_channel, parent), console_session_id_(console_session_id)
{
}

FileClient::~FileClient() = default;

void FileClient::onStart()
{
    emit sig_started();
}

void FileClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    dropUnserved(channel_id, buffer);
}

} // namespace host
