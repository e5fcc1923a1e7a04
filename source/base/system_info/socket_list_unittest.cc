#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "base/system_info/network_inventory.h"
#include "base/system_info/socket_list.h"

namespace base {
namespace {

class Socket
{
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }

    uint64_t inode() const
    {
        struct stat info = {};
        return ::fstat(fd_, &info) == 0 ? info.st_ino : 0;
    }

    uint16_t port() const
    {
        sockaddr_in address = {};
        socklen_t length = sizeof(address);
        return ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0
                   ? ntohs(address.sin_port)
                   : 0;
    }

private:
    const int fd_;
};

sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool bindLoopback(const Socket& socket)
{
    const sockaddr_in address = loopback(0);
    return ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

bool connectTo(const Socket& socket, uint16_t port)
{
    const sockaddr_in address = loopback(port);
    return ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

std::optional<SocketList::Entry> entryOf(const QList<SocketList::Entry>& entries, uint64_t inode)
{
    for (const SocketList::Entry& entry : entries)
    {
        if (entry.inode == inode)
            return entry;
    }
    return std::nullopt;
}

// Sockets of this process in every kind the list shows: listening, connected both ways, UDP bound
// and UDP connected.
class KnownSockets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bindLoopback(listener_) && ::listen(listener_.fd(), 4) == 0);
        ASSERT_TRUE(connectTo(client_, listener_.port()));
        accepted_ = std::make_unique<Socket>(::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
        ASSERT_GE(accepted_->fd(), 0);
        ASSERT_TRUE(bindLoopback(udp_));
        ASSERT_TRUE(bindLoopback(udp_connected_) && connectTo(udp_connected_, udp_.port()));
    }

    Socket listener_ { ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) };
    Socket client_ { ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) };
    std::unique_ptr<Socket> accepted_;
    Socket udp_ { ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) };
    Socket udp_connected_ { ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) };
};

TEST_F(KnownSockets, KernelAnswersAsTheTablesShow)
{
    const struct
    {
        SocketList::Protocol protocol;
        const Socket* socket;
        uint8_t state;
    } cases[] = {
        { SocketList::Protocol::TCP, &listener_, 10 },     { SocketList::Protocol::TCP, &client_, 1 },
        { SocketList::Protocol::TCP, accepted_.get(), 1 }, { SocketList::Protocol::UDP, &udp_, 7 },
        { SocketList::Protocol::UDP, &udp_connected_, 1 },
    };
    for (SocketList::Protocol protocol : { SocketList::Protocol::TCP, SocketList::Protocol::UDP })
    {
        const std::optional<QList<SocketList::Entry>> kernel = SocketList::fromKernel(protocol);
        ASSERT_TRUE(kernel.has_value()) << "the kernel did not answer over netlink";
        const QList<SocketList::Entry> table = SocketList::fromTable(SystemFiles(), protocol);
        for (const auto& known : cases)
        {
            if (known.protocol != protocol)
                continue;
            SCOPED_TRACE(known.socket->port());
            const std::optional<SocketList::Entry> asked = entryOf(*kernel, known.socket->inode());
            const std::optional<SocketList::Entry> read = entryOf(table, known.socket->inode());
            ASSERT_TRUE(asked && read);
            EXPECT_EQ(*asked, *read);
            EXPECT_EQ(asked->state, known.state);
            EXPECT_EQ(asked->local_port, known.socket->port());
            EXPECT_EQ(asked->local_address, htonl(INADDR_LOOPBACK));
        }
    }
    // The connected ends name each other.
    const std::optional<SocketList::Entry> client =
        entryOf(*SocketList::fromKernel(SocketList::Protocol::TCP), client_.inode());
    ASSERT_TRUE(client);
    EXPECT_EQ(client->remote_port, listener_.port());
}

TEST_F(KnownSockets, ConnectionsNameThisProcessAsOwner)
{
    proto::system_info::Connections connections;
    NetworkInventory::fillConnections(SystemFiles(), &connections);
    const std::string self = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).fileName().toStdString();
    const auto find = [&](const char* protocol,
                          uint16_t port) -> const proto::system_info::Connections_Connection* {
        for (const auto& connection : connections.connection())
        {
            if (connection.protocol() == protocol && connection.local_port() == port)
                return &connection;
        }
        return nullptr;
    };
    const auto* listening = find("TCP", listener_.port());
    ASSERT_NE(listening, nullptr);
    EXPECT_EQ(listening->state(), "LISTENING");
    EXPECT_EQ(listening->local_address(), "127.0.0.1");
    EXPECT_EQ(listening->remote_address(), "0.0.0.0");
    EXPECT_EQ(listening->process_name(), self);
    const auto* client = find("TCP", client_.port());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->state(), "ESTABLISHED");
    EXPECT_EQ(client->remote_port(), listener_.port());
    EXPECT_EQ(client->process_name(), self);
    const auto* udp = find("UDP", udp_.port());
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(udp->process_name(), self);
    EXPECT_EQ(udp->state(), "");
}

} // namespace
} // namespace base
