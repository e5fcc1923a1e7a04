#include "host/sessions/chat_client.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>

#include "base/back_pressure.h"
#include "base/strings/serialization.h"
#include "base/system_info/sys_info.h"
#include "base/threading/threading_test_support.h"
#include "host/service/service_with_user_test_support.h"
#include "proto/chat.h"
#include "proto/peer.pb.h"
#include "testing/core_application.h"
#include "testing/resident_memory.h"
#include "testing/sanitizer_build.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr int kChats = 200;
// Enough that most of the 26 MB is more than the kernel's buffers take.
constexpr qsizetype kChatSize = 131072;
// Only the resident-size check uses it, and sanitizer builds have none.
[[maybe_unused]] constexpr qint64 kMiB = 1024 * 1024;

QByteArray numberedChat(int index)
{
    proto::chat::Chat chat;
    std::string text = std::to_string(index) + ' ';
    text.resize(static_cast<size_t>(kChatSize), char('a' + index % 26));
    chat.mutable_chat_message()->set_text(text);
    return base::serialize(chat);
}

// The numbers of the chat messages |console| has received, in order.
QList<int> receivedNumbers(const testing_support::ScriptedConsole& console)
{
    QList<int> numbers;
    for (const testing_support::ScriptedConsole::Message& message : console.messages())
    {
        proto::chat::Chat chat;
        if (chat.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())) &&
            chat.has_chat_message())
            numbers.append(std::stoi(chat.chat_message().text()));
    }
    return numbers;
}

// The service relays what one chat console says to the others. One that reads nothing holds the
// others with what they send, so the service keeps about a bound's worth for it, not all 26 MB.
// Once it reads it gets every message in order; once it goes, the others are read again.
void holdTheTalkerWhileAConsoleStalls(bool stalled_goes)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ServiceChild& service = host.service();

        testing_support::ScriptedConsole stalled;
        testing_support::ScriptedConsole talker;
        ASSERT_TRUE(host.logIn(&stalled, proto::peer::SESSION_TYPE_CHAT)) << service.log().toStdString();
        ASSERT_TRUE(host.logIn(&talker, proto::peer::SESSION_TYPE_CHAT)) << service.log().toStdString();
        ASSERT_TRUE(service.waitForLogCount("Text chat session started", 2));
        stalled.setPaused(true);

        [[maybe_unused]] const qint64 service_before = testing_support::residentBytes(service.processId());
        for (int i = 0; i < kChats; ++i)
            talker.send(0, numberedChat(i));
        qint64 most = 0;
        test::processEventsUntil(
            [&] {
                most = std::max(most, testing_support::residentBytes(service.processId()));
                return false;
            },
            5s);

        // Much of it still waits with the talking console (without the hold nothing does): the rest
        // fills the kernel's buffers of both loopback connections and what the held channel read ahead.
        EXPECT_GT(talker.pendingBytes(), kChats * kChatSize / 4);
#if !defined(TELVO_SANITIZER_BUILD)
        // What the service may keep: the stalled console's queue up to its bound, and what the held
        // talker's channel had read ahead before it was held (1 MiB, or one larger message); without the hold
        // it is all 26 MB. A sanitizer's allocator keeps what was freed in quarantine: there
        // resident sizes tell nothing.
        EXPECT_LT((most - service_before) / kMiB, 12) << service_before / kMiB;
#endif

        if (stalled_goes)
        {
            stalled.close();
            EXPECT_TRUE(test::processEventsUntil([&] { return talker.pendingBytes() == 0; }, 60s))
                << talker.pendingBytes();
            return;
        }
        stalled.setPaused(false);
        EXPECT_TRUE(test::processEventsUntil([&] { return receivedNumbers(stalled).size() == kChats; }, 60s))
            << receivedNumbers(stalled).size();
        QList<int> expected(kChats);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(receivedNumbers(stalled), expected);
        EXPECT_EQ(talker.pendingBytes(), 0);
    });
}

// Without a user at the computer a console that joins hears so from the host, which speaks under
// the computer's name, and the service's log says what it told the console.
TEST(ChatServiceTest, TheHostsNoticesCarryTheComputersName)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ServiceChild& service = host.service();

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_CHAT)) << service.log().toStdString();
        std::optional<proto::chat::Status> notice;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                for (const testing_support::ScriptedConsole::Message& message : console.messages())
                {
                    proto::chat::Chat chat;
                    if (chat.ParseFromArray(message.data.constData(),
                                            static_cast<int>(message.data.size())) &&
                        chat.has_chat_status())
                        notice = chat.chat_status();
                }
                return notice.has_value();
            },
            60s));
        EXPECT_EQ(notice->code(), proto::chat::Status::CODE_USER_DISCONNECTED);
        EXPECT_FALSE(notice->source().empty());
        EXPECT_EQ(notice->source(), base::SysInfo::computerName().toStdString());
        EXPECT_TRUE(service.waitForLog("Send text chat status: CODE_USER_DISCONNECTED"))
            << service.log().toStdString();
    });
}

// One line from console A that just fits A's channel with no sender in it: with the sender's name
// that the service sets it would not fit the others', which once ended both their sessions. They
// get the start of it, and every session stays up for the next line.
TEST(ChatServiceTest, ALineThatFitsOnlyWithoutItsSenderReachesTheOthersCut)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([&] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.startService()) << host.error();
        ServiceChild& service = host.service();

        testing_support::ScriptedConsole sender;
        testing_support::ScriptedConsole first;
        testing_support::ScriptedConsole second;
        for (testing_support::ScriptedConsole* console : { &sender, &first, &second })
            ASSERT_TRUE(host.logIn(console, proto::peer::SESSION_TYPE_CHAT)) << service.log().toStdString();
        ASSERT_TRUE(service.waitForLogCount("Text chat session started", 3));

        // The frame's header and seal take 24 bytes of the channel's limit.
        const size_t room = base::TcpChannel::kMaxMessageSize - 24;
        proto::chat::Chat line;
        std::string text(room, 'x');
        line.mutable_chat_message()->set_text(text);
        text.resize(text.size() - (line.ByteSizeLong() - room));
        line.mutable_chat_message()->set_text(text);
        ASSERT_EQ(line.ByteSizeLong(), room);
        sender.send(0, base::serialize(line));
        proto::chat::Chat next;
        next.mutable_chat_message()->set_text("next");
        sender.send(0, base::serialize(next));

        const auto texts = [](const testing_support::ScriptedConsole& console) {
            QList<std::string> lines;
            for (const testing_support::ScriptedConsole::Message& message : console.messages())
            {
                proto::chat::Chat chat;
                if (chat.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())) &&
                    chat.has_chat_message())
                    lines.append(chat.chat_message().text());
            }
            return lines;
        };
        for (testing_support::ScriptedConsole* console : { &first, &second })
        {
            ASSERT_TRUE(test::processEventsUntil(
                [&] { return texts(*console).size() >= 2 || console->isClosed(); }, 60s))
                << service.log().toStdString();
            ASSERT_FALSE(console->isClosed()) << service.log().toStdString();
            const QList<std::string> lines = texts(*console);
            ASSERT_EQ(lines.size(), 2);
            EXPECT_LT(lines[0].size(), text.size());
            EXPECT_GT(lines[0].size(), text.size() - 4096);
            EXPECT_EQ(lines[1], "next");
        }
        EXPECT_FALSE(sender.isClosed());
        EXPECT_EQ(service.logCount("Too big outgoing message"), 0);
        EXPECT_EQ(service.logCount("Chat message of"), 1) << service.log().toStdString();
    });
}

TEST(ChatServiceTest, AConsoleThatDoesNotReadHoldsTheOtherChatConsoles)
{
    holdTheTalkerWhileAConsoleStalls(false);
}

TEST(ChatServiceTest, AStalledConsoleThatGoesLetsTheOthersTalkAgain)
{
    holdTheTalkerWhileAConsoleStalls(true);
}

} // namespace
} // namespace host
