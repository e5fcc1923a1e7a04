#include "base/net/udp_channel.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QUdpSocket>

#include <cstring>
#include <utility>

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging/log_capture_test_support.h"
#include "base/net/raw_udp_peer_test_support.h"
#include "base/threading/threading_test_support.h"

namespace base {

namespace {

using Message = std::pair<quint8, QByteArray>;

bool runUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return test::processEventsUntil(condition, timeout);
}

void runFor(std::chrono::milliseconds duration)
{
    test::processEventsUntil([] { return false; }, duration);
}

QByteArray pattern(qsizetype size, int seed)
{
    QByteArray data(size, 0);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>(seed + i * 13);
    return data;
}

// One direction's key material: what one end seals with, the other opens with.
struct Keys
{
    SecureByteArray key { Random::byteArray(32) };
    QByteArray host_iv = Random::byteArray(12);
    QByteArray console_iv = Random::byteArray(12);

    void giveHost(UdpChannel* channel) const
    {
        channel->setEncryptor(DatagramEncryptor::createForAes256Gcm(key, host_iv));
        channel->setDecryptor(DatagramDecryptor::createForAes256Gcm(key, console_iv));
    }
    void giveConsole(UdpChannel* channel) const
    {
        channel->setEncryptor(DatagramEncryptor::createForAes256Gcm(key, console_iv));
        channel->setDecryptor(DatagramDecryptor::createForAes256Gcm(key, host_iv));
    }
};

struct ChannelRecord
{
    explicit ChannelRecord(UdpChannel* channel)
    {
        QObject::connect(channel, &UdpChannel::sig_ready, channel, [this] { ++ready; });
        QObject::connect(channel, &UdpChannel::sig_errorOccurred, channel, [this] { ++errors; });
        QObject::connect(channel, &UdpChannel::sig_messageReceived, channel,
                         [this](quint8 id, const QByteArray& buffer) {
                             messages.append({ id, buffer });
                         });
    }
    int ready = 0;
    int errors = 0;
    QList<Message> messages;
};

// A channel bound on a system-chosen port, as the host side of a test.
struct BoundHost
{
    BoundHost(bool keyed, bool resumed) : record(&channel)
    {
        channel.bind(&port);
        if (keyed)
            keys.giveHost(&channel);
        if (resumed)
            channel.setPaused(false);
    }
    std::unique_ptr<DatagramEncryptor> consoleEncryptor() const
    {
        return DatagramEncryptor::createForAes256Gcm(keys.key, keys.console_iv);
    }

    Keys keys;
    UdpChannel channel;
    ChannelRecord record;
    unsigned short port = 0;
};

// A host channel bound on a system-chosen port and a console channel connecting to it, unkeyed.
struct ChannelPair
{
    ChannelPair()
    {
        host.bind(&port);
        console.connectTo("127.0.0.1", port);
    }

    Keys keys;
    UdpChannel host;
    ChannelRecord host_record { &host };
    unsigned short port = 0;
    UdpChannel console;
    ChannelRecord console_record { &console };
};

// Passes datagrams between a console, which sends to its port, and a host, noting the largest
// datagram of each direction.
class RecordingRelay
{
public:
    explicit RecordingRelay(unsigned short host_port) : host_port_(host_port)
    {
        console_side_.bind(QHostAddress::LocalHost, 0);
        host_side_.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&console_side_, &QUdpSocket::readyRead, [this] {
            while (console_side_.hasPendingDatagrams())
            {
                QByteArray datagram(static_cast<qsizetype>(console_side_.pendingDatagramSize()), 0);
                quint16 port = 0;
                console_side_.readDatagram(datagram.data(), datagram.size(), nullptr, &port);
                console_port_ = port;
                largest_from_console = std::max(largest_from_console, datagram.size());
                host_side_.writeDatagram(datagram, QHostAddress::LocalHost, host_port_);
            }
        });
        QObject::connect(&host_side_, &QUdpSocket::readyRead, [this] {
            while (host_side_.hasPendingDatagrams())
            {
                QByteArray datagram(static_cast<qsizetype>(host_side_.pendingDatagramSize()), 0);
                host_side_.readDatagram(datagram.data(), datagram.size());
                largest_from_host = std::max(largest_from_host, datagram.size());
                if (console_port_)
                    console_side_.writeDatagram(datagram, QHostAddress::LocalHost, console_port_);
            }
        });
    }

    unsigned short port() const { return console_side_.localPort(); }

    qsizetype largest_from_console = 0;
    qsizetype largest_from_host = 0;

private:
    const unsigned short host_port_;
    quint16 console_port_ = 0;
    QUdpSocket console_side_;
    QUdpSocket host_side_;
};

bool serveUntil(RawUdpPeer& peer, const std::function<bool()>& condition)
{
    return runUntil([&] {
        peer.service();
        return condition();
    });
}

class UdpChannelTest : public testing::Test
{
protected:
    TestThread thread_;
};

TEST_F(UdpChannelTest, CarriesMessagesOfEverySizeBothWays)
{
    thread_.call([] {
        ChannelPair pair;
        const Keys& keys = pair.keys;
        UdpChannel& host = pair.host;
        const ChannelRecord& host_record = pair.host_record;
        UdpChannel& console = pair.console;
        const ChannelRecord& console_record = pair.console_record;
        ASSERT_NE(pair.port, 0) << "the chosen port is known when bind returns";
        EXPECT_EQ(host.mode(), UdpChannel::Mode::BIND);
        keys.giveConsole(&console);
        EXPECT_EQ(console_record.ready, 0) << "ready needs the connection as well as both ciphers";
        keys.giveHost(&host);
        EXPECT_EQ(host.roundTripTime(), 0u) << "no peer yet";
        ASSERT_TRUE(runUntil([&] { return host_record.ready == 1 && console_record.ready == 1; }));

        host.setPaused(false);
        console.setPaused(false);

        const QList<qsizetype> sizes = { 0,      1,
                                         1173,   1174,
                                         100000, UdpChannel::kMaxPacketSize - UdpChannel::kPacketOverhead };
        QList<Message> expected;
        for (quint8 channel_id : { 0, 3, 254 })
        {
            for (qsizetype size : sizes)
                expected.append({ channel_id, pattern(size, channel_id + static_cast<int>(size)) });
        }
        for (const auto& [channel_id, message] : expected)
        {
            host.send(channel_id, message, true);
            console.send(channel_id, message, true);
        }
        ASSERT_TRUE(runUntil([&] {
            return host_record.messages.size() == expected.size() &&
                   console_record.messages.size() == expected.size() && host.pendingBytes() == 0 &&
                   console.pendingBytes() == 0;
        }));
        EXPECT_TRUE(host_record.messages == expected);
        EXPECT_TRUE(console_record.messages == expected);
        EXPECT_EQ(host_record.errors + console_record.errors, 0);
        EXPECT_GT(host.pooledPackets(), 0u);
        // Packets of megabytes are not kept for the next.
        EXPECT_LE(host.pooledBytes(), UdpChannel::kMaxPooledBytes);
        EXPECT_LE(console.pooledBytes(), UdpChannel::kMaxPooledBytes);

        // Messages wait behind what ENet is sending, unsealed; bytes the caller only lent for the
        // call arrive as they were then, whatever it does with them afterwards.
        QByteArray lent(70000, 0);
        QList<QByteArray> lent_messages;
        for (char fill : { 'a', 'b', 'c' })
        {
            lent.fill(fill);
            lent_messages.append(QByteArray(lent.constData(), lent.size()));
            host.send(2, QByteArray::fromRawData(lent.constData(), lent.size()), true);
        }
        lent.fill('z');
        ASSERT_TRUE(runUntil([&] { return console_record.messages.size() == expected.size() + 3; }));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(console_record.messages[expected.size() + i].second == lent_messages[i]) << i;

        // Steady traffic comes out of the pool, which never grows past its bound.
        for (int i = 0; i < 300; ++i)
            host.send(1, pattern(64, i), (i % 2) == 0);
        ASSERT_TRUE(runUntil([&] { return host.pendingBytes() == 0; }));
        EXPECT_LE(host.pooledPackets(), UdpChannel::kMaxPooledPackets);

        // Once the traffic stops, the pool and the receive buffer go back to the allocator.
        EXPECT_TRUE(runUntil([&] { return host.heldBufferBytes() == 0 && console.heldBufferBytes() == 0; }))
            << host.heldBufferBytes() << " and " << console.heldBufferBytes() << " bytes held";
        EXPECT_EQ(host.pooledPackets(), 0u);
    });
}

TEST_F(UdpChannelTest, TooBigMessageClosesAndEarlySendOnlyLogs)
{
    thread_.call([] {
        ScopedLogCapture log;
        BoundHost bound(true, false);
        UdpChannel& host = bound.channel;
        ChannelRecord& host_record = bound.record;
        const unsigned short port = bound.port;
        const Keys& keys = bound.keys;

        // No peer yet: logged, nothing else.
        host.send(1, QByteArray("x"), true);
        EXPECT_EQ(log.takeCount("Attempt to send a message on a closed channel"), 1);
        EXPECT_TRUE(host.isOpen());
        EXPECT_EQ(host_record.errors, 0);

        // Opening again does nothing.
        unsigned short other = 0;
        host.bind(&other);
        host.connectTo("127.0.0.1", port);
        EXPECT_EQ(other, 0);
        EXPECT_EQ(host.mode(), UdpChannel::Mode::BIND);

        UdpChannel console;
        ChannelRecord console_record(&console);
        console.connectTo("127.0.0.1", port);
        keys.giveConsole(&console);
        ASSERT_TRUE(runUntil([&] { return host_record.ready == 1 && console_record.ready == 1; }));

        console.send(2, QByteArray(UdpChannel::kMaxPacketSize - UdpChannel::kPacketOverhead + 1, 'a'), true);
        EXPECT_EQ(log.takeCount("Too big outgoing message: 5242881"), 1);
        EXPECT_EQ(console_record.errors, 1);
        EXPECT_FALSE(console.isOpen());
        console.connectTo("127.0.0.1", port);
        EXPECT_FALSE(console.isOpen()) << "a closed channel cannot be opened again";
    });
}

TEST_F(UdpChannelTest, RefusesReplayedForgedAndMalformedPackets)
{
    thread_.call([] {
        ScopedLogCapture log;
        BoundHost bound(true, true);
        ChannelRecord& record = bound.record;

        RawUdpPeer console(bound.port);
        ASSERT_TRUE(serveUntil(console, [&] { return record.ready == 1 && console.connected(); }));

        auto encryptor = bound.consoleEncryptor();
        QByteArray forged = RawUdpPeer::seal(encryptor.get(), 2, "genuine");
        forged[forged.size() - 1] = static_cast<char>(forged[forged.size() - 1] ^ 1);

        const QByteArray zero_counter = RawUdpPeer::seal(encryptor.get(), 0, "zero");
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 1, "first"));
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 1, "first again"));
        console.sendRaw(1, zero_counter);
        console.sendRaw(1, forged);
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 2, "genuine"));
        console.sendRaw(1, QByteArray(25, 0));
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 3, QByteArray()));
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 4, "reserved", 1));
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 4, "reserved"));
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 5, "last"));

        ASSERT_TRUE(serveUntil(console, [&] { return record.messages.size() == 4; }));
        runFor(std::chrono::milliseconds(100));
        const QList<Message> expected = {
            { 1, "first" }, { 1, "genuine" }, { 1, QByteArray() }, { 1, "last" }
        };
        EXPECT_TRUE(record.messages == expected);
        EXPECT_EQ(record.errors, 0) << "dropped packets never close the channel";

        const std::string lines = log.take();
        EXPECT_NE(lines.find("Dropped replayed or too-old packet with counter: 1"), std::string::npos);
        EXPECT_NE(lines.find("Dropped replayed or too-old packet with counter: 0"), std::string::npos);
        EXPECT_NE(lines.find("Dropped replayed or too-old packet with counter: 4"), std::string::npos);
        EXPECT_NE(lines.find("Failed to decrypt incoming message (counter: 2 )"), std::string::npos);
        EXPECT_NE(lines.find("Dropped incoming message with bad size: 25"), std::string::npos);
        EXPECT_EQ(lines.find("Peer failed authentication"), std::string::npos)
            << "an authenticated peer is kept";
    });
}

TEST_F(UdpChannelTest, UnauthenticatedPeerLosesItsSlotAndStrangersHearNothing)
{
    thread_.call([] {
        ScopedLogCapture log;
        BoundHost bound(true, true);
        UdpChannel& host = bound.channel;
        ChannelRecord& record = bound.record;
        const unsigned short port = bound.port;

        // Someone who reached the port first but holds no key.
        {
            RawUdpPeer intruder(port);
            ASSERT_TRUE(serveUntil(intruder, [&] { return host.isConnected(); }));
            intruder.sendRaw(1, QByteArray(64, 'x'));
            ASSERT_TRUE(runUntil([&] { return !host.isConnected(); }));
            EXPECT_EQ(log.takeCount("Peer failed authentication, resetting it"), 1);
        }

        // With the console's address announced, strangers whose connect requests reach the port
        // before the console's hear nothing at all, whether they leave the handshake half done or
        // would carry it through, and the console's own request gets the single slot.
        host.setAllowedPeerAddress("127.0.0.1");
        RawUdpPeer half_open(port, "127.0.0.2");
        half_open.flush();
        RawUdpPeer stranger(port, "127.0.0.3");
        stranger.service();
        RawUdpPeer genuine(port, "127.0.0.1");
        ASSERT_TRUE(runUntil([&] {
            stranger.service();
            genuine.service();
            return genuine.connected() && host.isConnected();
        }));
        auto encryptor = bound.consoleEncryptor();
        genuine.sendRaw(3, RawUdpPeer::seal(encryptor.get(), 1, "hello"));
        ASSERT_TRUE(runUntil([&] {
            stranger.service();
            genuine.service();
            return record.messages.size() == 1;
        }));
        EXPECT_EQ(record.messages.front(), Message(3, "hello"));
        EXPECT_FALSE(half_open.heardAnything());
        EXPECT_FALSE(stranger.heardAnything());
        EXPECT_FALSE(stranger.connected());
        // One line for the first stranger's datagram; the rest are only counted.
        EXPECT_EQ(log.takeCount("Refused datagrams from unexpected address: \"127.0.0.2\""), 1);
        EXPECT_EQ(log.takeCount("Refused datagrams from unexpected address"), 0);
        EXPECT_EQ(record.errors, 0);
    });
}

// The accepted peer may send forged packets as fast as it likes: they are dropped and counted, with
// one line for the first and one, when the channel closes, for the rest.
TEST_F(UdpChannelTest, ForgedPacketsAreCountedNotLoggedEach)
{
    thread_.call([] {
        ScopedLogCapture log;
        constexpr uint64_t kForged = 500;
        std::string open_lines;
        {
            BoundHost bound(true, true);
            ChannelRecord& record = bound.record;
            RawUdpPeer console(bound.port);
            ASSERT_TRUE(serveUntil(console, [&] { return record.ready == 1 && console.connected(); }));

            auto encryptor = bound.consoleEncryptor();
            console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 1, "genuine"));
            for (uint64_t counter = 2; counter < 2 + kForged; ++counter)
            {
                QByteArray forged = RawUdpPeer::seal(encryptor.get(), counter, "forged");
                constexpr qsizetype kFirstCiphertextByte = UdpChannel::kPacketOverhead;
                forged[kFirstCiphertextByte] = static_cast<char>(forged[kFirstCiphertextByte] ^ 1);
                console.sendRaw(1, forged);
            }
            console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 2 + kForged, "after them"));
            ASSERT_TRUE(serveUntil(console, [&] { return record.messages.size() == 2; }));
            EXPECT_EQ(record.messages.back(), Message(1, "after them"));
            EXPECT_EQ(record.errors, 0);
            open_lines = log.take();
        }
        const std::string closing_lines = log.take();

        EXPECT_NE(open_lines.find(
                      "Failed to decrypt incoming message (counter: 2 ) - 1 failed since the last report"),
                  std::string::npos)
            << open_lines;
        EXPECT_EQ(open_lines.find("Failed to decrypt", open_lines.find("Failed to decrypt") + 1),
                  std::string::npos)
            << open_lines;
        EXPECT_EQ(open_lines.find("EVP_"), std::string::npos) << open_lines;
        EXPECT_NE(
            closing_lines.find("Failed to decrypt 499 more incoming messages before the channel closed"),
            std::string::npos)
            << closing_lines;
    });
}

// Once the host has taken a console's packets, its socket hears the ICMP answers to what it sends
// that console. A console whose port has closed makes the host send again, as any loss does, and
// never ends the channel by itself.
TEST_F(UdpChannelTest, ARefusedDatagramToTheConsoleIsOnlyALoss)
{
    thread_.call([] {
        BoundHost bound(true, true);
        UdpChannel& host = bound.channel;
        ChannelRecord& record = bound.record;
        unsigned short console_port = 0;
        {
            UdpChannel console;
            ChannelRecord console_record(&console);
            console.connectTo("127.0.0.1", bound.port);
            bound.keys.giveConsole(&console);
            console.setPaused(false);
            ASSERT_TRUE(runUntil([&] { return record.ready == 1 && console_record.ready == 1; }));
            console.send(1, "hello", true);
            ASSERT_TRUE(runUntil([&] { return record.messages.size() == 1; }));
            console_port = console.localPort();
        }

        // Nothing listens on the console's port: the kernel refuses this message's datagrams, and
        // the host's next services hear of it.
        host.send(1, QByteArray(30000, 'x'), true);
        for (int i = 0; i < 2; ++i)
        {
            host.setPaused(true);
            host.setPaused(false);
        }
        EXPECT_EQ(record.errors, 0);
        QUdpSocket reopened;
        ASSERT_TRUE(reopened.bind(QHostAddress::LocalHost, console_port));
        ASSERT_TRUE(runUntil([&] { return reopened.hasPendingDatagrams() || record.errors > 0; }));
        EXPECT_EQ(record.errors, 0);
        EXPECT_TRUE(host.isOpen());
    });
}

// A large message goes in fragments that fit the channel's MTU of 1200 bytes, in both directions,
// so that a path through a tunnel of a smaller MTU than Ethernet's carries them whole.
TEST_F(UdpChannelTest, DatagramsFitTheChannelsMtuBothWays)
{
    thread_.call([] {
        BoundHost bound(true, true);
        RecordingRelay relay(bound.port);
        UdpChannel console;
        ChannelRecord console_record(&console);
        console.connectTo("127.0.0.1", relay.port());
        bound.keys.giveConsole(&console);
        console.setPaused(false);
        ASSERT_TRUE(runUntil([&] { return bound.record.ready == 1 && console_record.ready == 1; }));

        // A peer proves the key with a small packet before a large one is taken from it.
        console.send(1, "proof", true);
        ASSERT_TRUE(runUntil([&] { return bound.record.messages.size() == 1; }));
        bound.record.messages.clear();
        const QByteArray large = pattern(200000, 7);
        console.send(1, large, true);
        bound.channel.send(2, large, true);
        ASSERT_TRUE(runUntil([&] {
            return (bound.record.messages.size() == 1 && console_record.messages.size() == 1) ||
                   bound.record.errors + console_record.errors > 0;
        }));
        EXPECT_EQ(bound.record.messages, QList<Message>({ { 1, large } }));
        EXPECT_EQ(console_record.messages, QList<Message>({ { 2, large } }));
        EXPECT_LE(relay.largest_from_console, 1200);
        EXPECT_LE(relay.largest_from_host, 1200);
        // Fragments, not a path that sends small datagrams for some other reason.
        EXPECT_GT(relay.largest_from_console, 1000);
        EXPECT_GT(relay.largest_from_host, 1000);
    });
}

// ENet's buffer holds 4096 bytes; a longer datagram, which anybody can send, is dropped and the
// channel goes on, before its console connects as after.
TEST_F(UdpChannelTest, ADatagramTooLongForENetIsDropped)
{
    thread_.call([] {
        BoundHost bound(true, true);
        ChannelRecord& record = bound.record;
        QUdpSocket stranger;
        ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2"), 0));
        const auto sendTooLong = [&] {
            for (const qsizetype size : { 4097, 65507 })
                stranger.writeDatagram(QByteArray(size, 'z'), QHostAddress::LocalHost, bound.port);
        };
        sendTooLong();

        UdpChannel console;
        ChannelRecord console_record(&console);
        console.connectTo("127.0.0.1", bound.port);
        bound.keys.giveConsole(&console);
        console.setPaused(false);
        ASSERT_TRUE(runUntil([&] { return record.ready == 1 || record.errors > 0; }));
        sendTooLong();
        console.send(1, "after", true);
        ASSERT_TRUE(runUntil([&] { return !record.messages.isEmpty() || record.errors > 0; }));
        EXPECT_EQ(record.messages, QList<Message>({ { 1, "after" } }));
        EXPECT_EQ(record.errors + console_record.errors, 0);
    });
}

// The one packet ENet may be putting together past the bound.
constexpr int64_t kMostHeld = UdpChannel::kMaxHeldBytes + UdpChannel::kMaxPacketSize;

TEST_F(UdpChannelTest, PausedChannelHoldsItsPeerAndLosesNothing)
{
    thread_.call([] {
        BoundHost bound(false, false);
        UdpChannel& host = bound.channel;
        ChannelRecord& record = bound.record;
        const unsigned short port = bound.port;
        const Keys& keys = bound.keys;

        RawUdpPeer console(port);
        ASSERT_TRUE(serveUntil(console, [&] { return host.isConnected(); }));
        auto encryptor = bound.consoleEncryptor();

        // Before a decryptor exists nothing is kept: once the host has acknowledged them all, each
        // was put together and thrown away.
        for (uint64_t counter = 1; counter <= 20; ++counter)
            console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), counter, QByteArray(60000, 'f')));
        ASSERT_TRUE(serveUntil(console, [&] { return console.allAcknowledged(); }));
        EXPECT_EQ(host.heldBytes(), 0);

        keys.giveHost(&host);
        // The hold is for a peer that has proved the key.
        host.setPaused(false);
        console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), 99, "proof"));
        ASSERT_TRUE(serveUntil(console, [&] { return record.messages.size() == 1; }));
        record.messages.clear();
        host.setPaused(true);
        // A flood while paused: the host keeps a bound of it and the rest stays with the peer.
        constexpr int kFlood = 160;
        constexpr qsizetype kSize = 131072;
        for (uint64_t counter = 100; counter < 100 + kFlood; ++counter)
            console.sendRaw(1, RawUdpPeer::seal(encryptor.get(), counter, pattern(kSize, int(counter))));
        // Held until the host has the bound and has made the peer send something again, however
        // long the peer takes to send that much; a host without a bound would take the whole flood.
        int64_t most = 0;
        ASSERT_TRUE(serveUntil(console, [&] {
            most = std::max(most, host.heldBytes());
            return console.allAcknowledged() || (most >= UdpChannel::kMaxHeldBytes && console.resent());
        }));
        EXPECT_FALSE(console.allAcknowledged()) << "the host took all " << most << " bytes";
        EXPECT_LE(most, kMostHeld);
        EXPECT_TRUE(record.messages.isEmpty());

        // A receiver that pauses from inside the signal stops the delivery.
        bool paused_inside = false;
        QObject::connect(&host, &UdpChannel::sig_messageReceived, &host, [&] {
            if (record.messages.size() == 2 && !std::exchange(paused_inside, true))
                host.setPaused(true);
        });
        host.setPaused(false);
        EXPECT_EQ(record.messages.size(), 2);
        runUntil(
            [&] {
                console.service();
                return false;
            },
            std::chrono::milliseconds(200));
        EXPECT_EQ(record.messages.size(), 2);

        // Resumed, every packet arrives once and in order.
        host.setPaused(false);
        ASSERT_TRUE(serveUntil(console, [&] {
            most = std::max(most, host.heldBytes());
            return record.messages.size() == kFlood;
        }));
        EXPECT_LE(most, kMostHeld);
        for (int i = 0; i < kFlood; ++i)
            EXPECT_EQ(record.messages[i].second, pattern(kSize, 100 + i)) << i;
        EXPECT_EQ(record.errors, 0);
    });
}

// A console that sends far faster than the host's owner takes its messages: the owner holds the
// channel each time it has taken a few MiB and lets it go a while later, as a relay whose agent
// writes slowly does. The host's memory stays bounded and every message arrives, in order.
TEST_F(UdpChannelTest, HeldChannelBoundsWhatItKeepsAndLosesNothing)
{
    thread_.call([] {
        ChannelPair pair;
        const Keys& keys = pair.keys;
        UdpChannel& host = pair.host;
        const ChannelRecord& host_record = pair.host_record;
        UdpChannel& console = pair.console;
        const ChannelRecord& console_record = pair.console_record;
        keys.giveConsole(&console);
        keys.giveHost(&host);
        ASSERT_TRUE(runUntil([&] { return host_record.ready == 1 && console_record.ready == 1; }));
        console.setPaused(false);
        // The hold is for a peer that has proved the key.
        host.setPaused(false);
        console.send(1, "proof", true);
        ASSERT_TRUE(runUntil([&] { return host_record.messages.size() == 1; }));
        pair.host_record.messages.clear();
        host.setPaused(true);

        constexpr int kMessages = 640;
        constexpr qsizetype kMessageSize = 65536;
        constexpr int kTakenPerHold = 64;
        // A hold cannot give back what ENet had acknowledged before it began (on a loaded machine,
        // lost datagrams leave megabytes waiting for a resend): it only takes nothing new past the
        // bound, but for the one packet that passes it.
        bool held = true;
        int64_t held_at_hold = 0;
        int64_t most = 0;
        int64_t most_past_bound = 0;
        const auto sample = [&] {
            const int64_t now = host.heldBytes();
            most = std::max(most, now);
            if (held)
                most_past_bound =
                    std::max(most_past_bound, now - std::max(held_at_hold, UdpChannel::kMaxHeldBytes));
        };
        QTimer release;
        release.setSingleShot(true);
        release.setInterval(std::chrono::milliseconds(300));
        QObject::connect(&release, &QTimer::timeout, &host, [&] {
            held = false;
            host.setPaused(false);
        });
        QObject::connect(&host, &UdpChannel::sig_messageReceived, &host, [&] {
            if (host_record.messages.size() % kTakenPerHold == 0)
            {
                host.setPaused(true);
                held = true;
                held_at_hold = host.heldBytes();
                release.start();
            }
        });

        // 40 MiB at once; the host starts out held for a second at least, and until it has its
        // bound, however long a loaded machine takes to send that much (over 20 s under the thread
        // checker at load 30).
        for (int i = 0; i < kMessages; ++i)
            console.send(1, pattern(kMessageSize, i), true);
        const auto first_hold_end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        ASSERT_TRUE(runUntil(
            [&] {
                sample();
                return std::chrono::steady_clock::now() >= first_hold_end &&
                       most >= UdpChannel::kMaxHeldBytes;
            },
            std::chrono::minutes(2)))
            << most;
        EXPECT_LE(most, kMostHeld);
        held = false;
        host.setPaused(false);
        ASSERT_TRUE(runUntil(
            [&] {
                sample();
                return host_record.messages.size() == kMessages;
            },
            std::chrono::seconds(60)))
            << host_record.messages.size()
            << " arrived, channel errors: " << host_record.errors + console_record.errors;
        EXPECT_LE(most_past_bound, UdpChannel::kMaxPacketSize) << most;
        for (int i = 0; i < kMessages; ++i)
            ASSERT_EQ(host_record.messages[i].second, pattern(kMessageSize, i)) << i;
        EXPECT_EQ(host_record.errors + console_record.errors, 0);
    });
}

TEST_F(UdpChannelTest, PunchesHolesAndRejectsBadOpenings)
{
    thread_.call([] {
        ScopedLogCapture log;
        QUdpSocket target;
        ASSERT_TRUE(target.bind(QHostAddress::LocalHost, 0));

        UdpChannel channel;
        ChannelRecord record(&channel);
        channel.setPeerAddress("127.0.0.1", target.localPort());
        EXPECT_EQ(log.takeCount("Host not created"), 1);

        unsigned short port = 0;
        channel.bind(&port);
        channel.setPeerAddress("not an address", target.localPort());
        EXPECT_EQ(log.takeCount("Invalid peer address: \"not an address\""), 1);
        channel.setPeerAddress("127.0.0.1", target.localPort());

        QList<QByteArray> datagrams;
        ASSERT_TRUE(runUntil([&] {
            while (target.hasPendingDatagrams())
            {
                QByteArray datagram(static_cast<int>(target.pendingDatagramSize()), 0);
                QHostAddress from;
                quint16 from_port = 0;
                target.readDatagram(datagram.data(), datagram.size(), &from, &from_port);
                EXPECT_EQ(from_port, port);
                datagrams.append(datagram);
            }
            return datagrams.size() == 5;
        }));
        EXPECT_EQ(datagrams.front(), QByteArray("PUNCH_HOLE_PACKET", 18));
        EXPECT_EQ(record.errors, 0);

        UdpChannel no_socket;
        ChannelRecord no_socket_record(&no_socket);
        no_socket.bind(-1LL);
        EXPECT_EQ(no_socket_record.errors, 1);
        EXPECT_EQ(no_socket.mode(), UdpChannel::Mode::UNKNOWN);

        UdpChannel bad_address;
        ChannelRecord bad_address_record(&bad_address);
        bad_address.connectTo("300.1.1.1", 5000);
        EXPECT_EQ(log.takeCount("Invalid address:"), 1);
        EXPECT_EQ(bad_address_record.errors, 1);
    });
}

} // namespace

} // namespace base
