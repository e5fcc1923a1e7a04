#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/proto_test_support.h"
#include "proto/user.h"

namespace proto::user {
namespace {

using test::debugString;

TEST(UserPrinterTest, RouterStatePrintsEveryFieldInFieldOrder)
{
    RouterState state;
    state.set_host_name("router.example.com");
    state.set_host_port(8061);
    state.set_state(RouterState::CONNECTED);
    EXPECT_EQ(debugString(state),
              "RouterState( host_name: \"router.example.com\" host_port: 8061 state: CONNECTED )");
}

TEST(UserPrinterTest, RouterStateNamesItsValuesOrUnknown)
{
    EXPECT_EQ(debugString(RouterState::FAILED), "FAILED");
    EXPECT_EQ(debugString(static_cast<RouterState_State>(7)), "proto::user::RouterState_State(UNKNOWN)");
}

TEST(UserMetaTypeTest, TypesAreRegisteredUnderBothSpellings)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::user::RouterState", "proto::user::RouterState_State",
                                          "proto::user::RouterState::State" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::user::RouterState::State"),
              QMetaType::fromType<RouterState_State>());
}

} // namespace
} // namespace proto::user
