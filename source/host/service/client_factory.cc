#include "host/service/client_factory.h"

#include "host/sessions/chat_client.h"
#include "host/sessions/desktop_client.h"
#include "host/sessions/file_client.h"
#include "host/sessions/system_info_client.h"
#include "host/sessions/terminal_client.h"
#include "proto/peer.pb.h"

namespace host {

// static
Client* ClientFactory::create(uint32_t session_type, base::TcpChannel* tcp_channel,
                              int32_t console_session_id, QObject* parent)
{
    Client* client = nullptr;
    switch (session_type)
    {
        case proto::peer::SESSION_TYPE_DESKTOP:
            client = new DesktopClient(tcp_channel, parent);
            client->setFeature(Client::FEATURE_UDP, true);
            client->setFeature(Client::FEATURE_BANDWIDTH_PROBING, true);
            break;
        case proto::peer::SESSION_TYPE_FILE_TRANSFER:
            client = new FileClient(tcp_channel, console_session_id, parent);
            client->setFeature(Client::FEATURE_UDP, true);
            break;
        case proto::peer::SESSION_TYPE_SYSTEM_INFO: client = new SystemInfoClient(tcp_channel, parent); break;
        case proto::peer::SESSION_TYPE_CHAT: client = new ChatClient(tcp_channel, parent); break;
        case proto::peer::SESSION_TYPE_TERMINAL: client = new TerminalClient(tcp_channel, parent); break;
        default: break;
    }
    return client;
}

} // namespace host
