#ifndef HOST_SERVICE_CONFIRMATION_RULES_H
#define HOST_SERVICE_CONFIRMATION_RULES_H

#include <cstdint>
#include <functional>

#include "base/process/service_controller.h"

namespace host {

// Whether an authenticated console may go on to its session without the user's word, must wait for
// it, or is refused. The rules are a table, so that the decision for every combination of the inputs
// can be read off in one place.
class ConfirmationRules
{
public:
    enum class Decision
    {
        ACCEPT,
        REJECT,
        ASK_USER // The tray interface shows the request and answers later.
    };

    struct Input
    {
        uint32_t session_type = 0;
        // A tray interface is attached or being launched, and its channel has not been lost.
        bool tray_present = false;
        bool connect_confirmation = true;
        int32_t no_user_action = 0;
        // Asked only when no tray can be asked.
        std::function<base::ConsoleUserState()> console_user_state;
    };

    struct Outcome
    {
        Decision decision = Decision::REJECT;
        // The lines that explain the decision, in order; empty entries are not written.
        const char* first_line = nullptr;
        const char* reason = nullptr;
        bool reason_is_error = false;
    };

    static Outcome decide(const Input& input);

private:
    ConfirmationRules() = delete;
};

} // namespace host

#endif // HOST_SERVICE_CONFIRMATION_RULES_H
