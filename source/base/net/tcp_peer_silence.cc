#include "base/net/tcp_peer_silence.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace base {

namespace {

// Two timeouts in a row without an answer: a single loss on an idle connection is not silence.
constexpr unsigned kUnansweredInARow = 2;

} // namespace

bool isTcpPeerSilent(int socket, std::chrono::milliseconds quiet)
{
    tcp_info info {};
    socklen_t size = sizeof(info);
    if (socket < 0 || getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return false;
    // Both counters start again at the next acknowledgement.
    const bool waiting = info.tcpi_retransmits >= kUnansweredInARow || info.tcpi_probes >= kUnansweredInARow;
    return waiting && std::chrono::milliseconds(info.tcpi_last_ack_recv) >= quiet;
}

} // namespace base
