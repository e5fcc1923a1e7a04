#include "base/meta_types.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include "base/crypto/secure_byte_array.h"
#include "base/net/tcp_channel.h"
#include "base/peer/authenticator.h"
#include "proto/key_exchange.h"
#include "testing/child_process.h"

namespace base {
namespace {

TEST(MetaTypesTest, StartUpRegistersTheQueuedTypesUnderTheirNames)
{
    registerMetaTypes();
    registerMetaTypes();
    EXPECT_EQ(QMetaType::fromName("base::TcpChannel::ErrorCode"),
              QMetaType::fromType<TcpChannel::ErrorCode>());
    EXPECT_EQ(QMetaType::fromName("base::Authenticator::ErrorCode"),
              QMetaType::fromType<Authenticator::ErrorCode>());
    EXPECT_EQ(QMetaType::fromName("SecureByteArray"), QMetaType::fromType<SecureByteArray>());
    EXPECT_EQ(QMetaType::fromName("proto::key_exchange::SessionChallenge"),
              QMetaType::fromType<proto::key_exchange::SessionChallenge>());
}

TEST(MetaTypesTest, StartUpRegistersEveryPackageInAProgramThatNamesNone)
{
    const std::vector<std::string> names = {
        "proto::audio::Encoding",
        "proto::chat::Status::Code",
        "proto::clipboard::Event",
        "proto::control::Config",
        "proto::desktop::Overflow::State",
        "proto::file::Request",
        "proto::input::KeyEvent",
        "proto::key_exchange::SessionChallenge",
        "proto::peer::ChannelId",
        "proto::power::Control_Action",
        "proto::router::SessionType",
        "proto::screen::Screen",
        "proto::system_info::Dmi::Misc",
        "proto::task_manager::ProcessListRequest_Flags",
        "proto::user::ChannelId",
        "proto::video::Encoding",
        "MouseCursor",
        "base::CoreApplication::PowerEvent",
    };
    const testing_support::ChildResult result =
        testing_support::runChild(testing_support::childProgramPath("meta_types_probe"), names);
    ASSERT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "") << "not registered";
}

} // namespace
} // namespace base
