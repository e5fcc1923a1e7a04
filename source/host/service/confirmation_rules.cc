#include "host/service/confirmation_rules.h"

#include <array>
#include <optional>

#include "proto/peer.pb.h"

namespace host {

namespace {

using Decision = ConfirmationRules::Decision;
using base::ConsoleUserState;

// A condition on a boolean or numeric setting; ANY matches every value.
enum class Match
{
    ANY,
    ON, // true, or non-zero
    OFF // false, or zero
};

bool matches(Match match, bool value)
{
    return match == Match::ANY || (match == Match::ON) == value;
}

// What happens when no tray interface can be asked: the first row that matches decides.
struct NoTrayRule
{
    ConsoleUserState user_state;
    Match connect_confirmation;
    Match no_user_action;
    bool is_error;
    const char* reason;
    Decision decision;
};

constexpr std::array kNoTrayRules {
    NoTrayRule { ConsoleUserState::UNKNOWN, Match::ANY, Match::ANY, true,
                 "Reject: unable to get session info", Decision::REJECT },
    NoTrayRule { ConsoleUserState::USER_ACTIVE, Match::ANY, Match::ANY, false,
                 "Reject: user is active, but there is no connection to the GUI", Decision::REJECT },
    NoTrayRule { ConsoleUserState::NO_USER, Match::OFF, Match::ANY, false,
                 "Accept: connect confirmation is disabled", Decision::ACCEPT },
    NoTrayRule { ConsoleUserState::NO_USER, Match::ON, Match::ON, false, "Reject: no active user",
                 Decision::REJECT },
    NoTrayRule { ConsoleUserState::NO_USER, Match::ON, Match::OFF, false, "Accept: no active user",
                 Decision::ACCEPT },
};

} // namespace

// static
ConfirmationRules::Outcome ConfirmationRules::decide(const Input& input)
{
    if (input.session_type == proto::peer::SESSION_TYPE_SYSTEM_INFO)
        return { Decision::ACCEPT, "Accept: confirmation for system info session NOT required", nullptr,
                 false };

    if (input.tray_present)
    {
        if (input.connect_confirmation)
            return { Decision::ASK_USER, nullptr, nullptr, false };
        return { Decision::ACCEPT, "Accept: connect confirmation is disabled", nullptr, false };
    }

    const ConsoleUserState user_state =
        input.console_user_state ? input.console_user_state() : ConsoleUserState::UNKNOWN;
    for (const NoTrayRule& rule : kNoTrayRules)
    {
        if (rule.user_state == user_state && matches(rule.connect_confirmation, input.connect_confirmation) &&
            matches(rule.no_user_action, input.no_user_action != 0))
        {
            return { rule.decision, "No active GUI process", rule.reason, rule.is_error };
        }
    }
    // A state outside the enumeration is one that could not be read.
    return { Decision::REJECT, "No active GUI process", kNoTrayRules.front().reason, true };
}

} // namespace host
