#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "base/logging/log_capture_test_support.h"
#include "base/net/raw_udp_peer_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/service/client.h"
#include "host/service/console_test_support.h"
#include "host/service/service_with_user_test_support.h"
#include "host/sessions/file_transfer_console_test_support.h"
#include "host/udp_attempt/udp_console_test_support.h"
#include "testing/core_application.h"
#include "testing/network_namespace.h"

namespace host {

namespace {

using namespace std::chrono_literals;
using Console = testing_support::ScriptedConsole;

constexpr uint8_t kControl = proto::peer::CHANNEL_ID_CONTROL;

class UdpRecordingClient final : public Client
{
public:
    using Client::Client;

    void reportStarted() { emit sig_started(); }

    QList<std::pair<uint8_t, QByteArray>> messages;
    QList<int64_t> bandwidths;

protected:
    void onStart() override {}
    void onMessage(uint8_t channel_id, const QByteArray& buffer) override
    {
        messages.append({ channel_id, buffer });
    }
    void onBandwidthChanged(int64_t bandwidth) override { bandwidths.append(bandwidth); }
};

bool serveUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s)
{
    return test::processEventsUntil(condition, timeout);
}

// The console's control messages as the host sent them over TCP, taken out of the console's log.
QList<proto::peer::HostToClient> takeControl(Console& console)
{
    QList<proto::peer::HostToClient> control;
    for (const Console::Message& message : console.takeMessages())
    {
        if (message.channel_id == kControl)
            control.append(UdpConsoleEnd::parse(message.data));
    }
    return control;
}

void sendControl(Console& console, const proto::peer::ClientToHost& message)
{
    console.send(kControl, base::serialize(message));
}

// Answers the one direct request among |control| and connects the console's end to the host.
bool answerDirectRequest(Console& console, UdpConsoleEnd& end,
                         const QList<proto::peer::HostToClient>& control)
{
    for (const proto::peer::HostToClient& message : control)
    {
        if (!message.has_direct_udp_request())
            continue;
        end.connectTo("127.0.0.1", static_cast<unsigned short>(message.direct_udp_request().port()));
        proto::peer::ClientToHost reply;
        *reply.mutable_udp_reply() = end.answer(message);
        sendControl(console, reply);
        return true;
    }
    return false;
}

// The local ports of the UDP sockets that process |pid| holds.
QSet<quint16> udpPortsOf(qint64 pid)
{
    QSet<QString> inodes;
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
    {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.contains("socket:["))
            inodes.insert(target.section('[', 1).chopped(1));
    }
    QSet<quint16> ports;
    for (const char* table : { "/proc/net/udp", "/proc/net/udp6" })
    {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();
        while (!file.atEnd())
        {
            // "sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode"
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(' ');
            if (fields.size() > 9 && inodes.contains(fields[9]))
                ports.insert(static_cast<quint16>(fields[1].section(':', 1).toUInt(nullptr, 16)));
        }
    }
    return ports;
}

class ClientUdpTest : public testing::Test
{
protected:
    base::TestThread thread_;
};

TEST_F(ClientUdpTest, DesktopConsoleMovesToUdpOnceBothPathsAreMeasured)
{
    thread_.call([] {
        base::ScopedLogCapture log;
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        ASSERT_TRUE(login.channel);
        UdpRecordingClient client(login.channel, nullptr);
        int channel_changes = 0;
        QObject::connect(&client, &Client::sig_channelChanged, [&] { ++channel_changes; });
        client.setFeature(Client::FEATURE_UDP, true);
        client.setFeature(Client::FEATURE_BANDWIDTH_PROBING, true);
        client.setUdpStartDelay(0ms);
        client.start(QString(), 0);
        client.reportStarted();

        // The console's first message starts a TCP train; a direct connection makes one attempt.
        login.console->send(3, "first over TCP");
        QList<proto::peer::HostToClient> control;
        ASSERT_TRUE(serveUntil([&] {
            control.append(takeControl(*login.console));
            return control.size() >= 5;
        }));
        int probes = 0;
        uint32_t train_id = 0;
        for (const proto::peer::HostToClient& message : control)
        {
            if (!message.has_bandwidth_probe())
                continue;
            ++probes;
            train_id = message.bandwidth_probe().train_id();
            EXPECT_EQ(message.bandwidth_probe().count(), 4u);
            EXPECT_EQ(message.bandwidth_probe().payload().size(), 4096u);
        }
        EXPECT_EQ(probes, 4);
        EXPECT_EQ(log.takeCount("Starting parallel UDP attempts"), 0);

        // An acknowledgement of a train that never left changes nothing; the real one gives TCP's
        // estimate: 16384 bytes in 2 ms.
        proto::peer::ClientToHost ack;
        ack.mutable_bandwidth_probe_ack()->set_train_id(train_id + 7);
        ack.mutable_bandwidth_probe_ack()->set_bytes(16384);
        ack.mutable_bandwidth_probe_ack()->set_delta_us(2000);
        sendControl(*login.console, ack);
        ack.mutable_bandwidth_probe_ack()->set_train_id(train_id);
        sendControl(*login.console, ack);
        ASSERT_TRUE(serveUntil([&] { return !client.bandwidths.isEmpty(); }));
        EXPECT_EQ(client.bandwidths, QList<int64_t>({ 8192000 }));

        UdpConsoleEnd end;
        ASSERT_TRUE(answerDirectRequest(*login.console, end, control));
        ASSERT_TRUE(serveUntil([&] { return client.udpState() == Client::UdpState::READY; }));
        EXPECT_EQ(channel_changes, 1);

        // The host told the console over TCP.
        bool switched = false;
        ASSERT_TRUE(serveUntil([&] {
            for (const proto::peer::HostToClient& message : takeControl(*login.console))
                switched = switched || message.has_udp_switch();
            return switched;
        }));

        // The console's UDP traffic waits for its own switch, behind what came over TCP.
        login.console->send(3, "second over TCP");
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == 2; }));
        end.channel()->send(3, "third over UDP", true);
        end.channel()->send(4, "fourth over UDP", true);
        serveUntil([] { return false; }, 300ms);
        EXPECT_EQ(client.messages.size(), 2);
        proto::peer::ClientToHost console_switch;
        console_switch.mutable_udp_switch()->set_dummy(1);
        sendControl(*login.console, console_switch);
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == 4; }));
        const QList<std::pair<uint8_t, QByteArray>> expected = { { 3, "first over TCP" },
                                                                 { 3, "second over TCP" },
                                                                 { 3, "third over UDP" },
                                                                 { 4, "fourth over UDP" } };
        EXPECT_EQ(client.messages, expected);

        // From now on the host's session traffic goes over UDP.
        client.send(5, "to the console", false);
        ASSERT_TRUE(serveUntil([&] { return !end.messages().isEmpty(); }));
        EXPECT_EQ(end.messages().front(), std::make_pair(quint8 { 5 }, QByteArray("to the console")));
        EXPECT_GT(client.bandwidth(), 0);
        EXPECT_FALSE(client.isFinished());
    });
}

// A peer from another address that reaches the direct attempt's port first, with no key, does not
// take the place of the console that connected over TCP from 127.0.0.1. Without a TCP estimate the
// file transfer's path then waits, and a console that never switches keeps TCP.
TEST_F(ClientUdpTest, FileTransferPathIsTheConsolesOnlyAndStaysOnTcpUntilItSwitches)
{
    thread_.call([] {
        base::ScopedLogCapture log;
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(login.channel);
        UdpRecordingClient client(login.channel, nullptr);
        client.setFeature(Client::FEATURE_UDP, true);
        client.setUdpStartDelay(0ms);
        client.start(QString(), 0);
        client.reportStarted();

        QList<proto::peer::HostToClient> control;
        ASSERT_TRUE(serveUntil([&] {
            control.append(takeControl(*login.console));
            return !control.isEmpty();
        }));
        ASSERT_TRUE(control.front().has_direct_udp_request());
        base::RawUdpPeer stranger(static_cast<unsigned short>(control.front().direct_udp_request().port()),
                                  "127.0.0.2");
        std::string lines;
        ASSERT_TRUE(serveUntil([&] {
            stranger.service();
            lines += log.take();
            return lines.find("Refused datagrams from unexpected address") != std::string::npos ||
                   lines.find("Peer connected") != std::string::npos;
        }));
        EXPECT_NE(lines.find("Refused datagrams from unexpected address: \"127.0.0.2\""), std::string::npos)
            << lines;
        EXPECT_FALSE(stranger.heardAnything());

        auto end = std::make_unique<UdpConsoleEnd>();
        ASSERT_TRUE(answerDirectRequest(*login.console, *end, control));

        // Without a TCP estimate (no probing for file transfer) the path waits in PROBED.
        ASSERT_TRUE(serveUntil([&] {
            stranger.service();
            return client.udpState() == Client::UdpState::PROBED;
        }));
        client.send(2, "still over TCP", true);
        ASSERT_TRUE(login.console->waitMessages(1, 30s));

        // A console that floods UDP without ever switching loses the path, not the messages.
        const int flood = static_cast<int>(Client::kMaxHeldMessages) + 1;
        for (int i = 0; i < flood; ++i)
            end->channel()->send(3, QByteArray::number(i), true);
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == flood; }));
        EXPECT_EQ(client.udpState(), Client::UdpState::DISCONNECTED);
        EXPECT_EQ(log.takeCount("Too many UDP messages before the console's switch, staying on TCP"), 1);
        for (int i = 0; i < flood; ++i)
            ASSERT_EQ(client.messages[i].second, QByteArray::number(i));

        login.console->send(1, "over TCP again");
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == flood + 1; }));
        EXPECT_FALSE(client.isFinished());
    });
}

TEST(ClientUdpBlockedTest, DesktopConsoleStaysOnTcpWhenUdpIsBlocked)
{
    // A network where every UDP datagram is dropped, and TCP works.
    test::NetworkNamespace network("udp-blocked");
    ASSERT_TRUE(network.isValid()) << network.errorText();
    ASSERT_TRUE(
        network.exec({ "nft", "add table inet block; add chain inet block out { type filter hook output "
                              "priority 0; }; add rule inet block out meta l4proto udp drop" }))
        << network.errorText();
    base::TestThread thread;
    ASSERT_TRUE(thread.call([&] { return network.enter(); })) << network.errorText();

    thread.call([] {
        base::ScopedLogCapture log;
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        ASSERT_TRUE(login.channel);
        UdpRecordingClient client(login.channel, nullptr);
        client.setFeature(Client::FEATURE_UDP, true);
        client.setUdpStartDelay(0ms);
        client.start(QString(), 0);
        client.reportStarted();

        QList<proto::peer::HostToClient> control;
        ASSERT_TRUE(serveUntil([&] {
            control.append(takeControl(*login.console));
            return !control.isEmpty();
        }));
        UdpConsoleEnd end;
        ASSERT_TRUE(answerDirectRequest(*login.console, end, control));

        uint32_t request_id = 0;
        for (const proto::peer::HostToClient& message : control)
            request_id = std::max(request_id, message.direct_udp_request().request_id());
        // The host's end hears nothing and gives the attempt up at its time-out.
        const std::string failed = "UDP attempt " + std::to_string(request_id) + " failed";
        ASSERT_TRUE(serveUntil([&] { return log.takeCount(failed) > 0; }, 25s));
        EXPECT_EQ(client.udpState(), Client::UdpState::DISCONNECTED);
        login.console->send(2, "over TCP");
        client.send(2, "over TCP too", true);
        ASSERT_TRUE(serveUntil([&] { return !client.messages.isEmpty(); }));
        ASSERT_TRUE(login.console->waitMessages(1, 30s));
        EXPECT_EQ(login.console->messages().last().data, "over TCP too");
        EXPECT_FALSE(client.isFinished());
    });
}

// The real service. A console over IPv4 gets its UDP path although two strangers sent connect
// requests to the port before it, one leaving its handshake half done and one carrying it through:
// neither hears a datagram back. A console over IPv6, whose IPv4 address is unknown, is offered no
// UDP port at all, so a stranger has nothing to reach, and its session goes on over TCP.
TEST(ClientUdpServiceTest, OnlyTheConsoleHearsTheUdpPortAndAnIpv6ConsoleKeepsTcp)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ServiceChild& service = host.service();

        {
            Console console;
            ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER))
                << service.log().toStdString();
            QList<proto::peer::HostToClient> control;
            ASSERT_TRUE(serveUntil(
                [&] {
                    control.append(takeControl(console));
                    return !control.isEmpty();
                },
                60s));
            ASSERT_TRUE(control.front().has_direct_udp_request());
            const auto port = static_cast<unsigned short>(control.front().direct_udp_request().port());

            base::RawUdpPeer half_open(port, "127.0.0.2");
            half_open.flush();
            base::RawUdpPeer stranger(port, "127.0.0.3");
            stranger.service();
            UdpConsoleEnd end;
            ASSERT_TRUE(answerDirectRequest(console, end, control));
            ASSERT_TRUE(serveUntil(
                [&] {
                    stranger.service();
                    return service.logCount("Nominating UDP attempt") == 1;
                },
                60s))
                << service.log().toStdString();
            EXPECT_FALSE(end.probes().isEmpty());
            EXPECT_FALSE(half_open.heardAnything());
            EXPECT_FALSE(stranger.heardAnything());
            EXPECT_FALSE(stranger.connected());
            EXPECT_EQ(service.logCount("Refused datagrams from unexpected address: \"127.0.0.2\""), 1)
                << service.log().toStdString();
            EXPECT_EQ(service.logCount("timed out"), 0);
        }

        const QSet<quint16> ports_before = udpPortsOf(service.processId());
        Console console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER, "::1"))
            << service.log().toStdString();
        // The UDP attempts would start a few seconds into the session.
        QList<proto::peer::HostToClient> control;
        ASSERT_TRUE(serveUntil(
            [&] {
                control.append(takeControl(console));
                return !control.isEmpty() ||
                       service.logCount("No UDP for a console on IPv6 without an IPv4 address: \"::1\"") == 1;
            },
            60s))
            << service.log().toStdString();
        EXPECT_TRUE(control.isEmpty())
            << control.size()
            << " control messages, the first a UDP request: " << control.front().has_direct_udp_request();
        // The IPv4 console's channel may still be going away; nothing new was opened.
        EXPECT_TRUE(ports_before.contains(udpPortsOf(service.processId())))
            << udpPortsOf(service.processId()).size() << " UDP sockets against " << ports_before.size();
        FileTransferConsole files(&console);
        const std::optional<proto::file_transfer::Reply> reply = files.request(
            [](proto::file_transfer::Request* request) { request->mutable_drive_list_request(); });
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error_code(), proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
    });
}

} // namespace

} // namespace host
