#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/chat.h"
#include "proto/proto_test_support.h"

namespace proto::chat {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

INSTANTIATE_TEST_SUITE_P(
    Chat, WireFormatTest,
    testing::Values(
        // The service's notice for a joining console: the name and the code, no time.
        wire<Status>(
            "JoinedStatus",
            [](Status& m) {
                m.set_source("Op");
                m.set_code(Status::CODE_STARTED);
            },
            "12 02 4f 70  20 01"),
        wire<Chat>(
            "NoUsers", [](Chat& m) { m.mutable_chat_status()->set_code(Status::CODE_NO_USERS); },
            "0a 02 20 06"),
        wire<Chat>(
            "Message",
            [](Chat& m) {
                Message* message = m.mutable_chat_message();
                message->set_timestamp(1700000000);
                message->set_source("pc");
                message->set_target("t");
                message->set_text("hi");
            },
            "12 11  08 80 e2 cf aa 06  12 02 70 63  1a 01 74  22 02 68 69"),
        // A code the schema does not list travels unchanged.
        wire<Chat>(
            "UnknownCode", [](Chat& m) { m.mutable_chat_status()->set_code(static_cast<Status_Code>(9)); },
            "0a 02 20 09")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Chat, MalformedInputTest,
                         testing::Values(malformed<Chat>("InvalidUtf8InText", "12 04  22 02 c3 28"),
                                         malformed<Chat>("InvalidUtf8InSource", "0a 03  12 01 ff"),
                                         malformed<Chat>("StatusCutShort", "0a 04  20 01")),
                         caseName<test::MalformedCase>);

TEST(ChatPrinterTest, PrintsRepresentativeMessages)
{
    Status status;
    status.set_source("Op");
    status.set_code(Status::CODE_TYPING);

    Status unknown;
    unknown.set_code(static_cast<Status_Code>(9));

    Message message;
    message.set_timestamp(-1);
    message.set_source("pc");
    message.set_text("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c"); // six Cyrillic letters

    Chat both;
    both.mutable_chat_status();
    both.mutable_chat_message();

    test::expectPrints({
        { "Status", debugString(status),
          "Status( timestamp: 0 source: \"Op\" target: \"\" code: CODE_TYPING )" },
        { "UnknownCode", debugString(unknown),
          "Status( timestamp: 0 source: \"\" target: \"\" code: proto::chat::Status_Code(UNKNOWN) )" },
        { "MessageShowsOnlyTheTextSize", debugString(message),
          "Message( timestamp: -1 source: \"pc\" target: \"\" text: <12 bytes> )" },
        { "EmptyEnvelope", debugString(Chat()), "Chat( )" },
        { "BothParts", debugString(both),
          "Chat( chat_status: Status( timestamp: 0 source: \"\" target: \"\" code: CODE_UNKNOWN ) "
          "chat_message: Message( timestamp: 0 source: \"\" target: \"\" text: <0 bytes> ) )" },
    });
}

TEST(ChatMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes({ "proto::chat::Status_Code", "proto::chat::Status::Code",
                                  "proto::chat::Status", "proto::chat::Message", "proto::chat::Chat" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::chat::Status::Code"), QMetaType::fromType<Status_Code>());
}

} // namespace
} // namespace proto::chat
