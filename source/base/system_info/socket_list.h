#ifndef BASE_SYSTEM_INFO_SOCKET_LIST_H
#define BASE_SYSTEM_INFO_SOCKET_LIST_H

#include <QList>

#include <cstdint>
#include <optional>

#include "base/system_info/system_files.h"

namespace base {

// The IPv4 TCP or UDP sockets of the network namespace the process runs in, in the kernel's order
// (listening sockets first), either asked of the kernel over its socket-diagnostics netlink
// interface or read from the text tables of /proc/net, which the kernel builds far more slowly.
class SocketList
{
public:
    enum class Protocol
    {
        TCP,
        UDP
    };

    struct Entry
    {
        // The kernel's TCP state number (10 is listening); UDP sockets carry 7, or 1 when connected.
        uint8_t state = 0;
        // Addresses in network byte order, ports in host order.
        uint32_t local_address = 0;
        uint16_t local_port = 0;
        uint32_t remote_address = 0;
        uint16_t remote_port = 0;
        // 0 for sockets that no descriptor holds (time-wait and half-open ones).
        uint64_t inode = 0;

        bool operator==(const Entry&) const = default;
    };

    // The running system's sockets from the kernel when it answers over netlink, else from the
    // table; a fixture tree's from its table.
    static QList<Entry> read(const SystemFiles& files, Protocol protocol);

    // Nothing when the kernel does not answer (no diagnostics module for the protocol, netlink
    // refused).
    static std::optional<QList<Entry>> fromKernel(Protocol protocol);
    // Rows of /proc/net/tcp or /proc/net/udp below the root of |files|; malformed rows are left out.
    static QList<Entry> fromTable(const SystemFiles& files, Protocol protocol);

private:
    SocketList() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_SOCKET_LIST_H
