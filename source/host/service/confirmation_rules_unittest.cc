#include <gtest/gtest.h>

#include <string>

#include "host/service/confirmation_rules.h"
#include "proto/peer.pb.h"

namespace host {

namespace {

using Decision = ConfirmationRules::Decision;
using base::ConsoleUserState;

constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;
constexpr uint32_t kSystemInfo = proto::peer::SESSION_TYPE_SYSTEM_INFO;

struct Case
{
    uint32_t session_type;
    bool tray_present;
    bool connect_confirmation;
    int32_t no_user_action;
    ConsoleUserState user_state;
    Decision decision;
    const char* reason; // The last line written.
};

std::string lastLine(const ConfirmationRules::Outcome& outcome)
{
    if (outcome.reason)
        return outcome.reason;
    return outcome.first_line ? outcome.first_line : "";
}

TEST(ConfirmationRulesTest, DecisionTable)
{
    const Case cases[] = {
        // A system-information session never needs the user.
        { kSystemInfo, false, true, 1, ConsoleUserState::USER_ACTIVE, Decision::ACCEPT,
          "Accept: confirmation for system info session NOT required" },
        { kSystemInfo, true, true, 0, ConsoleUserState::UNKNOWN, Decision::ACCEPT,
          "Accept: confirmation for system info session NOT required" },
        // With a tray interface the setting alone decides.
        { kDesktop, true, true, 1, ConsoleUserState::USER_ACTIVE, Decision::ASK_USER, "" },
        { kDesktop, true, false, 1, ConsoleUserState::USER_ACTIVE, Decision::ACCEPT,
          "Accept: connect confirmation is disabled" },
        // Without one, the console user state comes first.
        { kDesktop, false, false, 0, ConsoleUserState::UNKNOWN, Decision::REJECT,
          "Reject: unable to get session info" },
        { kDesktop, false, false, 0, ConsoleUserState::USER_ACTIVE, Decision::REJECT,
          "Reject: user is active, but there is no connection to the GUI" },
        { kDesktop, false, false, 1, ConsoleUserState::NO_USER, Decision::ACCEPT,
          "Accept: connect confirmation is disabled" },
        { kDesktop, false, true, 1, ConsoleUserState::NO_USER, Decision::REJECT, "Reject: no active user" },
        { kDesktop, false, true, 7, ConsoleUserState::NO_USER, Decision::REJECT, "Reject: no active user" },
        { kDesktop, false, true, 0, ConsoleUserState::NO_USER, Decision::ACCEPT, "Accept: no active user" },
        { kDesktop, false, true, 0, static_cast<ConsoleUserState>(9), Decision::REJECT,
          "Reject: unable to get session info" },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.session_type << " tray " << c.tray_present
                                        << " confirm " << c.connect_confirmation << " no_user_action "
                                        << c.no_user_action << " state " << static_cast<int>(c.user_state));
        int state_reads = 0;
        ConfirmationRules::Input input;
        input.session_type = c.session_type;
        input.tray_present = c.tray_present;
        input.connect_confirmation = c.connect_confirmation;
        input.no_user_action = c.no_user_action;
        input.console_user_state = [&]() {
            ++state_reads;
            return c.user_state;
        };

        const ConfirmationRules::Outcome outcome = ConfirmationRules::decide(input);
        EXPECT_EQ(outcome.decision, c.decision);
        EXPECT_EQ(lastLine(outcome), c.reason);
        // logind is asked only when there is no tray interface to ask instead.
        const bool asks_state = c.session_type != kSystemInfo && !c.tray_present;
        EXPECT_EQ(state_reads, asks_state ? 1 : 0);
        if (asks_state)
        {
            EXPECT_STREQ(outcome.first_line, "No active GUI process");
        }
        EXPECT_EQ(outcome.reason_is_error, asks_state && c.user_state != ConsoleUserState::NO_USER &&
                                               c.user_state != ConsoleUserState::USER_ACTIVE);
    }
}

} // namespace

} // namespace host
