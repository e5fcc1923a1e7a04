#include "base/net/enet_send_batch.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "base/net/enet_receive_batch.h"
#include "testing/network_namespace.h"

namespace base {

namespace {

// A sender connected to a receiver on loopback, both ENet's kind of socket.
class LoopbackPair
{
public:
    LoopbackPair()
    {
        receiver_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sender_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address_);
        const int buffer = 4 * 1024 * 1024;
        ::setsockopt(receiver_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
        ok_ = ::bind(receiver_, reinterpret_cast<sockaddr*>(&address_), sizeof(address_)) == 0 &&
              ::getsockname(receiver_, reinterpret_cast<sockaddr*>(&address_), &length) == 0 &&
              ::connect(sender_, reinterpret_cast<sockaddr*>(&address_), sizeof(address_)) == 0;
    }
    ~LoopbackPair()
    {
        ::close(receiver_);
        ::close(sender_);
    }

    bool ok() const { return ok_; }
    ENetSocket sender() const { return sender_; }

    // The receiver goes away; its port stays known.
    void closeReceiver()
    {
        ::close(receiver_);
        receiver_ = -1;
    }
    bool reopenReceiver()
    {
        receiver_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        return ::bind(receiver_, reinterpret_cast<const sockaddr*>(&address_), sizeof(address_)) == 0;
    }
    // Waits until the socket takes |events|, or ten seconds.
    static bool waitFor(int socket, short events)
    {
        pollfd poll_fd { socket, events, 0 };
        return ::poll(&poll_fd, 1, 10000) == 1 && (poll_fd.revents & events);
    }
    bool senderCanSend() const { return waitFor(sender_, POLLOUT); }
    // What arrives until |last| does, or nothing more for ten seconds.
    std::vector<std::string> receiveUntil(const std::string& last) const
    {
        std::vector<std::string> all;
        while ((all.empty() || all.back() != last) && waitFor(receiver_, POLLIN))
        {
            const std::vector<std::string> more = received();
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
    // The kernel holds an ICMP answer for the sender's next call.
    bool senderHeardOfARefusal() const { return waitFor(sender_, POLLERR); }

    // Everything that has arrived, one string a datagram.
    std::vector<std::string> received() const
    {
        std::vector<std::string> datagrams;
        std::vector<char> buffer(65536);
        for (;;)
        {
            const ssize_t length = ::recv(receiver_, buffer.data(), buffer.size(), 0);
            if (length < 0)
                return datagrams;
            datagrams.emplace_back(buffer.data(), static_cast<size_t>(length));
        }
    }

private:
    sockaddr_in address_ {};
    int receiver_ = -1;
    int sender_ = -1;
    bool ok_ = false;
};

// Datagram |index| of |size| bytes, each unlike the others.
std::string datagram(size_t index, size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(index * 31 + i * 7);
    return bytes;
}

struct SizesCase
{
    const char* name;
    std::vector<size_t> sizes;
};

std::vector<size_t> repeated(size_t count, size_t size)
{
    return std::vector<size_t>(count, size);
}

std::vector<size_t> joined(std::initializer_list<std::vector<size_t>> parts)
{
    std::vector<size_t> sizes;
    for (const std::vector<size_t>& part : parts)
        sizes.insert(sizes.end(), part.begin(), part.end());
    return sizes;
}

// A socket bound on loopback, ENet's kind: non-blocking.
struct LoopbackSocket
{
    LoopbackSocket()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
             ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    }
    ~LoopbackSocket() { ::close(fd); }

    bool connectTo(const LoopbackSocket& other)
    {
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&other.address), sizeof(other.address)) == 0;
    }

    int fd = -1;
    sockaddr_in address {};
    bool ok = false;
};

struct Arrival
{
    std::string bytes;
    uint16_t port = 0;
    bool truncated = false;
};

} // namespace

// The kernel cuts a segmented send at one size, so every datagram has to arrive as it was given,
// in order, whatever runs of sizes ENet's fragments, last fragments and acknowledgements make.
TEST(EnetSendBatchTest, DatagramsArriveAsTheyWereGivenAndInOrder)
{
    const std::vector<SizesCase> cases = {
        { "one", { 1400 } },
        { "a shorter one ends a run", { 1400, 1400, 700, 1400, 1400 } },
        { "acknowledgements", { 258, 10, 258 } },
        { "a longer one after a run", { 700, 700, 1400, 1400 } },
        { "more than a batch holds", repeated(150, 1400) },
        { "more than a datagram's payload of slots",
          repeated(EnetSendBatch::kCapacity, EnetSendBatch::kSlotSize) },
        { "too large for a slot between others",
          joined(
              { repeated(3, 1400), { EnetSendBatch::kSlotSize + 1 }, repeated(3, 1400), { 4096 }, { 12 } }) },
    };
    for (const SizesCase& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        LoopbackPair pair;
        ASSERT_TRUE(pair.ok());
        EnetSendBatch batch;
        std::vector<std::string> expected;
        std::string scratch;
        for (size_t size : test_case.sizes)
        {
            expected.push_back(datagram(expected.size(), size));
            scratch = expected.back();
            // ENet gives a header and the command's data apart, and reuses both for the next one.
            const size_t header = std::min<size_t>(size, 4);
            ENetBuffer buffers[2] = { { scratch.data(), header },
                                      { scratch.data() + header, size - header } };
            const int taken = batch.add(pair.sender(), buffers, 2);
            scratch.assign(size, 'x');
            if (taken < 0)
            {
                // The caller sends it on its own, after what was gathered before it.
                ASSERT_GT(size, EnetSendBatch::kSlotSize);
                const std::string& bytes = expected.back();
                ASSERT_EQ(::send(pair.sender(), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(size));
                continue;
            }
            EXPECT_EQ(static_cast<size_t>(taken), size);
        }
        batch.flush();
        EXPECT_EQ(batch.takeError(), 0);
        const std::vector<std::string> received = pair.received();
        ASSERT_EQ(received.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(received[i] == expected[i])
                << "datagram " << i << " of " << received[i].size() << " bytes";
    }
}

// Gathers datagrams |first| to |first| + |count| - 1 of 1400 bytes, as fragments of a large packet
// are, and sends them.
void sendDatagrams(EnetSendBatch& batch, ENetSocket socket, size_t first, size_t count)
{
    for (size_t i = first; i < first + count; ++i)
    {
        std::string bytes = datagram(i, 1400);
        ENetBuffer buffer { bytes.data(), bytes.size() };
        ASSERT_EQ(batch.add(socket, &buffer, 1), 1400);
    }
    batch.flush();
}

std::vector<std::string> datagrams(size_t first, size_t count)
{
    std::vector<std::string> result;
    for (size_t i = first; i < first + count; ++i)
        result.push_back(datagram(i, 1400));
    return result;
}

// Runs |body| on a thread of its own inside a network namespace of its own, set up by |ip_commands|.
void inNamespace(const std::string& tag, const std::vector<std::vector<std::string>>& ip_commands,
                 const std::vector<std::string>& command, const std::function<void()>& body)
{
    test::NetworkNamespace network(tag);
    if (!network.isValid())
        GTEST_SKIP() << network.errorText();
    for (const std::vector<std::string>& args : ip_commands)
        ASSERT_TRUE(network.ip(args)) << network.errorText();
    if (!command.empty())
    {
        ASSERT_TRUE(network.exec(command)) << network.errorText();
    }
    std::thread([&] {
        ASSERT_TRUE(network.enter());
        body();
    }).join();
}

// A connected socket hears the ICMP answers to earlier datagrams, and the send that is told of one
// has sent nothing; an unconnected one, as ENet's is, never hears of them. A refusal costs the
// datagrams that were refused, and the next ones go.
TEST(EnetSendBatchTest, ARefusalTheKernelReportsIsNoError)
{
    LoopbackPair pair;
    ASSERT_TRUE(pair.ok());
    pair.closeReceiver();
    EnetSendBatch batch;
    sendDatagrams(batch, pair.sender(), 0, 3);
    EXPECT_EQ(batch.takeError(), 0);
    ASSERT_TRUE(pair.senderHeardOfARefusal());
    sendDatagrams(batch, pair.sender(), 10, 3);
    EXPECT_EQ(batch.takeError(), 0);
    ASSERT_TRUE(pair.senderHeardOfARefusal());
    ASSERT_TRUE(pair.reopenReceiver());
    sendDatagrams(batch, pair.sender(), 20, 3);
    EXPECT_EQ(batch.takeError(), 0);
    EXPECT_EQ(pair.receiveUntil(datagram(22, 1400)), datagrams(20, 3));
}

// A socket buffer that the device has not emptied yet takes part of a batch: the rest is lost, as
// it would have been had ENet sent it on its own and been told "would block", and no error ends the
// host. Loopback frees a datagram's buffer as it sends it; a slow queue keeps it.
TEST(EnetSendBatchTest, AFullSocketBufferLosesTheRestAndIsNoError)
{
    inNamespace(
        "send-batch", {},
        { "tc", "qdisc", "add", "dev", "lo", "root", "tbf", "rate", "4mbit", "burst", "2kb", "limit", "4mb" },
        [] {
            LoopbackPair pair;
            ASSERT_TRUE(pair.ok());
            const int buffer = 16 * 1024;
            ASSERT_EQ(::setsockopt(pair.sender(), SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer)), 0);

            EnetSendBatch batch;
            sendDatagrams(batch, pair.sender(), 0, EnetSendBatch::kCapacity);
            EXPECT_EQ(batch.takeError(), 0);
            ASSERT_TRUE(pair.senderCanSend());
            sendDatagrams(batch, pair.sender(), 1000, 3);
            EXPECT_EQ(batch.takeError(), 0);

            const std::vector<std::string> received = pair.receiveUntil(datagram(1002, 1400));
            ASSERT_GE(received.size(), 4u);
            EXPECT_LT(received.size(), EnetSendBatch::kCapacity + 3) << "the buffer took the whole batch";
            EXPECT_EQ(std::vector<std::string>(received.end() - 3, received.end()), datagrams(1000, 3));
            EXPECT_EQ(std::vector<std::string>(received.begin(), received.end() - 3),
                      datagrams(0, received.size() - 3));
        });
}

// A path narrower than a datagram cannot take a segmented send: the datagrams go one by one, cut
// into fragments as the kernel does any datagram too large for its path, and arrive whole.
TEST(EnetSendBatchTest, APathTooNarrowForSegmentsGetsTheDatagramsOneByOne)
{
    inNamespace("narrow-path", { { "link", "set", "lo", "mtu", "1000" } }, {}, [] {
        LoopbackPair pair;
        ASSERT_TRUE(pair.ok());
        EnetSendBatch batch;
        sendDatagrams(batch, pair.sender(), 0, 5);
        EXPECT_EQ(batch.takeError(), 0);
        sendDatagrams(batch, pair.sender(), 5, 5);
        EXPECT_EQ(batch.takeError(), 0);
        EXPECT_EQ(pair.receiveUntil(datagram(9, 1400)), datagrams(0, 10));
    });
}

// The channel's sends come in segmented runs (EnetSendBatch), which the kernel hands over whole to a
// socket that asked for them: each datagram of a run has to come out as it was sent, in order, with
// its sender, whatever the runs, their shorter last datagrams and the datagrams of another sender
// in between; one larger than ENet's buffer is told of and dropped, and the next comes as it was.
TEST(EnetReceiveBatchTest, GivesOutEveryDatagramAsItWasSent)
{
    constexpr size_t kReaderBuffer = 2000;
    struct Send
    {
        size_t size;
        bool from_other = false;
    };
    struct Case
    {
        const char* name;
        std::vector<Send> sends;
    };
    auto run = [](size_t count, size_t size, bool from_other = false) {
        return std::vector<Send>(count, Send { size, from_other });
    };
    auto joined = [](std::initializer_list<std::vector<Send>> parts) {
        std::vector<Send> all;
        for (const std::vector<Send>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const Case cases[] = {
        { "one", { { 1400 } } },
        { "a run with a shorter last", joined({ run(20, 1400), { { 700 } } }) },
        { "more than the kernel puts together", run(150, 1400) },
        { "small ones", { { 10 }, { 258 }, { 10 } } },
        { "another sender in between", joined({ run(5, 1400), run(3, 1400, true), run(5, 1400) }) },
        { "one larger than ENet's buffer", joined({ run(3, 1400), { { 3000 } }, run(3, 1400) }) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoopbackSocket reader;
        LoopbackSocket sender;
        LoopbackSocket other;
        ASSERT_TRUE(reader.ok && sender.ok && other.ok);
        ASSERT_TRUE(sender.connectTo(reader) && other.connectTo(reader));
        const int buffer = 4 * 1024 * 1024;
        ::setsockopt(reader.fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));

        EnetReceiveBatch batch;
        std::vector<Arrival> arrivals;
        auto readAll = [&] {
            std::vector<char> space(kReaderBuffer);
            for (;;)
            {
                ENetBuffer into { space.data(), space.size() };
                ENetAddress from {};
                bool truncated = false;
                const ssize_t length = batch.receive(reader.fd, &from, &into, 1, &truncated);
                ASSERT_GE(length, 0);
                if (length == 0)
                    return;
                arrivals.push_back(
                    { truncated ? std::string() : std::string(space.data(), static_cast<size_t>(length)),
                      from.port, truncated });
            }
        };
        // The first read asks the socket for runs: it has to come before they are sent.
        readAll();

        EnetSendBatch gathered;
        std::vector<Arrival> expected;
        for (const Send& send : c.sends)
        {
            const int socket = send.from_other ? other.fd : sender.fd;
            std::string bytes = datagram(expected.size(), send.size);
            ENetBuffer piece { bytes.data(), bytes.size() };
            if (gathered.add(socket, &piece, 1) < 0)
            {
                gathered.flush();
                ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
            }
            const bool truncated = send.size > kReaderBuffer;
            expected.push_back({ truncated ? std::string() : bytes,
                                 ntohs((send.from_other ? other : sender).address.sin_port), truncated });
        }
        gathered.flush();

        pollfd readable { reader.fd, POLLIN, 0 };
        while (arrivals.size() < expected.size() && ::poll(&readable, 1, 10000) == 1)
            readAll();
        ASSERT_EQ(arrivals.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_TRUE(arrivals[i].bytes == expected[i].bytes) << "datagram " << i;
            EXPECT_EQ(arrivals[i].port, expected[i].port) << "datagram " << i;
            EXPECT_EQ(arrivals[i].truncated, expected[i].truncated) << "datagram " << i;
        }
        EXPECT_FALSE(batch.hasPending());
    }
}

} // namespace base
