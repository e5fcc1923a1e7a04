#ifndef HOST_SERVICE_CLIENT_FACTORY_H
#define HOST_SERVICE_CLIENT_FACTORY_H

#include <cstdint>

class QObject;

namespace base {
class TcpChannel;
} // namespace base

namespace host {

class Client;

// The session client for the session type a console asked for, with the connection features that
// type uses: desktop sessions move to UDP and probe the bandwidth, file transfers only move to UDP,
// the others stay on TCP. A new session type is added here and nowhere else.
class ClientFactory
{
public:
    // Null for a type that has no client; the channel then stays with the caller.
    static Client* create(uint32_t session_type, base::TcpChannel* tcp_channel, int32_t console_session_id,
                          QObject* parent);

private:
    ClientFactory() = delete;
};

} // namespace host

#endif // HOST_SERVICE_CLIENT_FACTORY_H
