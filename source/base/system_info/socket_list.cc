#include "base/system_info/socket_list.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace base {

namespace {

// NLMSG_OK, with the message's length compared as the unsigned value it is; |left| stays signed, as
// NLMSG_NEXT may take it below zero.
bool fitsIn(const nlmsghdr* header, int left)
{
    return left >= static_cast<int>(sizeof(nlmsghdr)) && header->nlmsg_len >= sizeof(nlmsghdr) &&
           header->nlmsg_len <= static_cast<unsigned>(left);
}

// A kernel address and port as the tables print them: eight hexadecimal digits of the address as
// it lies in memory, a colon, four of the port.
bool parseEndpoint(const QByteArray& text, uint32_t* address, uint16_t* port)
{
    const qsizetype colon = text.indexOf(':');
    if (colon != 8 || text.size() != 13)
        return false;
    bool address_ok = false;
    bool port_ok = false;
    *address = text.left(colon).toUInt(&address_ok, 16);
    *port = text.mid(colon + 1).toUShort(&port_ok, 16);
    return address_ok && port_ok;
}

class NetlinkSocket
{
public:
    NetlinkSocket() : fd_(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~NetlinkSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;

    int fd() const { return fd_; }

private:
    const int fd_;
};

// The dump's messages as the kernel sends them; false when it sent an error, something else sent
// to this socket or a message did not fit.
bool dumpSockets(int fd, uint8_t protocol, QList<SocketList::Entry>* entries)
{
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message = {};
    constexpr uint32_t kSequence = 1;
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = kSequence;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = protocol;
    message.request.idiag_states = ~0U;

    sockaddr_nl kernel = {};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &message, sizeof(message), 0, reinterpret_cast<sockaddr*>(&kernel), sizeof(kernel)) !=
        static_cast<ssize_t>(sizeof(message)))
    {
        return false;
    }

    // The kernel fills a dump's parts up to 32 KiB each.
    std::vector<char> buffer(64 * 1024);
    for (;;)
    {
        sockaddr_nl sender = {};
        iovec vector = { buffer.data(), buffer.size() };
        msghdr received = {};
        received.msg_name = &sender;
        received.msg_namelen = sizeof(sender);
        received.msg_iov = &vector;
        received.msg_iovlen = 1;
        const ssize_t size = ::recvmsg(fd, &received, 0);
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0 || (received.msg_flags & MSG_TRUNC) || sender.nl_pid != 0)
            return false;

        int left = static_cast<int>(size);
        for (const nlmsghdr* header = reinterpret_cast<const nlmsghdr*>(buffer.data()); fitsIn(header, left);
             header = NLMSG_NEXT(header, left))
        {
            if (header->nlmsg_seq != kSequence)
                return false;
            if (header->nlmsg_type == NLMSG_DONE)
                return true;
            if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            {
                return false;
            }
            const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
            if (socket->idiag_family != AF_INET)
                continue;
            SocketList::Entry entry;
            entry.state = socket->idiag_state;
            entry.local_address = socket->id.idiag_src[0];
            entry.local_port = ntohs(socket->id.idiag_sport);
            entry.remote_address = socket->id.idiag_dst[0];
            entry.remote_port = ntohs(socket->id.idiag_dport);
            entry.inode = socket->idiag_inode;
            entries->append(entry);
        }
        if (left != 0)
            return false;
    }
}

} // namespace

// static
QList<SocketList::Entry> SocketList::read(const SystemFiles& files, Protocol protocol)
{
    if (files.root().isEmpty())
    {
        if (std::optional<QList<Entry>> entries = fromKernel(protocol))
            return std::move(*entries);
    }
    return fromTable(files, protocol);
}

// static
std::optional<QList<SocketList::Entry>> SocketList::fromKernel(Protocol protocol)
{
    const NetlinkSocket socket;
    if (socket.fd() < 0)
        return std::nullopt;
    // A kernel that never answers does not hold the collector.
    const timeval timeout = { 5, 0 };
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    QList<Entry> entries;
    if (!dumpSockets(socket.fd(), protocol == Protocol::TCP ? IPPROTO_TCP : IPPROTO_UDP, &entries))
        return std::nullopt;
    return entries;
}

// static
QList<SocketList::Entry> SocketList::fromTable(const SystemFiles& files, Protocol protocol)
{
    QList<Entry> entries;
    const QList<QByteArray> lines = files.lines(protocol == Protocol::TCP ? QStringLiteral("/proc/net/tcp")
                                                                          : QStringLiteral("/proc/net/udp"));
    // The first line names the columns.
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 10)
            continue;
        Entry entry;
        bool state_ok = false;
        bool inode_ok = false;
        entry.state = static_cast<uint8_t>(fields[3].toUShort(&state_ok, 16));
        entry.inode = fields[9].toULongLong(&inode_ok);
        if (!state_ok || !inode_ok || !parseEndpoint(fields[1], &entry.local_address, &entry.local_port) ||
            !parseEndpoint(fields[2], &entry.remote_address, &entry.remote_port))
        {
            continue;
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace base
