#include <gtest/gtest.h>

#include <memory>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/service/client.h"
#include "host/service/console_test_support.h"
#include "proto/peer.pb.h"

namespace host {

namespace {

using namespace std::chrono_literals;

constexpr uint8_t kControl = proto::peer::CHANNEL_ID_CONTROL;
// A control envelope with a field of a later release only (field 9, varint 1); the channel itself
// refuses empty messages.
const QByteArray kUnknownControlMember("\x48\x01", 2);

// A session that records what the base hands it; it reports its start only when told to.
class RecordingClient final : public Client
{
public:
    using Client::Client;

    void reportStarted() { emit sig_started(); }

    int starts = 0;
    QList<std::pair<uint8_t, QByteArray>> messages;

protected:
    void onStart() override { ++starts; }
    void onMessage(uint8_t channel_id, const QByteArray& buffer) override
    {
        messages.append({ channel_id, buffer });
    }
};

bool serveUntil(const std::function<bool()>& condition)
{
    return test::processEventsUntil(condition, 30s);
}

class ClientTest : public testing::Test
{
protected:
    base::TestThread thread_;
};

TEST_F(ClientTest, HoldsSessionMessagesUntilStartedAndKeepsControlToItself)
{
    thread_.call([] {
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login =
            logins.login(proto::peer::SESSION_TYPE_TERMINAL, QVersionNumber(3, 1, 2));
        ASSERT_TRUE(login.channel);
        const uint32_t channel_id = login.channel->instanceId();

        RecordingClient client(login.channel, nullptr);
        EXPECT_EQ(login.channel->parent(), &client);
        EXPECT_EQ(client.clientId(), channel_id);
        EXPECT_EQ(client.sessionType(), proto::peer::SESSION_TYPE_TERMINAL);
        EXPECT_EQ(client.userName(), "alice");
        EXPECT_EQ(client.displayName(), "Bob's laptop");
        EXPECT_FALSE(client.computerName().isEmpty());
        EXPECT_EQ(client.address(), "127.0.0.1");
        EXPECT_EQ(client.version(), QVersionNumber(3, 1, 2));

        client.start(QString(), 0);
        EXPECT_EQ(client.starts, 1);

        login.console->send(3, "first");
        login.console->send(kControl, kUnknownControlMember);
        login.console->send(0, "second");
        base::runFor(300ms);
        EXPECT_TRUE(client.messages.isEmpty());

        base::ScopedLogCapture log;
        client.reportStarted();
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == 2; }));
        EXPECT_EQ(client.messages[0], std::make_pair(uint8_t(3), QByteArray("first")));
        EXPECT_EQ(client.messages[1], std::make_pair(uint8_t(0), QByteArray("second")));
        EXPECT_EQ(log.takeCount("Unhandled control message"), 1);

        client.send(5, "to the console", false);
        ASSERT_TRUE(login.console->waitMessages(1, 30s));
        EXPECT_EQ(login.console->messages().first().channel_id, 5);
        EXPECT_EQ(login.console->messages().first().data, "to the console");
    });
}

// Several owners hold a console at once (its agent, the service's own answers, the tray): it is
// read again only when the last of them lets go, and then nothing it sent meanwhile is lost.
TEST_F(ClientTest, AConsoleHeldForTwoReasonsIsReadOnlyWhenBothLetGo)
{
    thread_.call([] {
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_DESKTOP, QVersionNumber(3, 1, 2));
        ASSERT_TRUE(login.channel);
        RecordingClient client(login.channel, nullptr);
        client.start(QString(), 0);
        client.reportStarted();

        client.holdConsole(Client::ConsoleHold::AGENT, true);
        client.holdConsole(Client::ConsoleHold::TRAY, true);
        login.console->send(3, "while held");
        client.holdConsole(Client::ConsoleHold::AGENT, false);
        base::runFor(300ms);
        EXPECT_TRUE(client.messages.isEmpty()) << "read while the tray still held it";

        client.holdConsole(Client::ConsoleHold::TRAY, false);
        ASSERT_TRUE(serveUntil([&] { return client.messages.size() == 1; }));
        EXPECT_EQ(client.messages[0], std::make_pair(uint8_t(3), QByteArray("while held")));
    });
}

TEST_F(ClientTest, ControlMessagesThatAreRefused)
{
    thread_.call([] {
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_DESKTOP);
        ASSERT_TRUE(login.channel);
        RecordingClient client(login.channel, nullptr);
        client.start(QString(), 0);
        client.reportStarted();

        auto reply = [](uint32_t port, bool with_switch) {
            proto::peer::ClientToHost message;
            message.mutable_udp_reply()->set_request_id(4);
            message.mutable_udp_reply()->set_port(port);
            if (with_switch)
                message.mutable_udp_switch()->set_dummy(1);
            return base::serialize(message);
        };

        struct Case
        {
            QByteArray message;
            const char* line;
        };
        const Case cases[] = {
            { QByteArray("\xff\xff\xff", 3), "Unable to parse control message" },
            { kUnknownControlMember, "Unhandled control message" },
            { reply(65536, false), "UDP reply with invalid port refused" },
            { reply(0xffffffff, false), "UDP reply with invalid port refused" },
            // The reply comes first whatever else the envelope carries.
            { reply(65535, true), "UDP reply for unknown attempt 4 , ignoring" },
        };
        base::ScopedLogCapture log;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.line);
            login.console->send(kControl, c.message);
            ASSERT_TRUE(serveUntil([&] { return log.takeCount(c.line) == 1; }));
        }
        EXPECT_EQ(log.takeCount("UDP switch"), 0);
        EXPECT_TRUE(client.messages.isEmpty());
        EXPECT_FALSE(client.isFinished());
    });
}

TEST_F(ClientTest, FinishesOnceOnErrorOrRequest)
{
    thread_.call([] {
        base::TestTicker ticker;
        ConsoleLogins logins;

        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_CHAT);
        ASSERT_TRUE(login.channel);
        RecordingClient client(login.channel, nullptr);
        int finished = 0;
        QObject::connect(&client, &Client::sig_finished, [&] { ++finished; });
        client.start(QString(), 0);
        client.reportStarted();

        base::ScopedLogCapture log;
        login.console->close();
        ASSERT_TRUE(serveUntil([&] { return finished == 1; }));
        EXPECT_EQ(log.takeCount("The console closed the connection"), 1);
        client.finish();
        base::runFor(100ms);
        EXPECT_EQ(finished, 1);

        ConsoleLogins::Login second = logins.login(proto::peer::SESSION_TYPE_CHAT);
        ASSERT_TRUE(second.channel);
        RecordingClient other(second.channel, nullptr);
        int other_finished = 0;
        QObject::connect(&other, &Client::sig_finished, [&] { ++other_finished; });
        other.finish();
        other.finish();
        EXPECT_EQ(other_finished, 1);
    });
}

} // namespace

} // namespace host
