#include "host/service/login_outcome_watch.h"

#include <QObject>

#include <memory>

#include "base/peer/authenticator.h"

namespace host {

void watchLoginOutcome(base::Authenticator* authenticator, QObject* context,
                       std::function<void(bool succeeded)> on_outcome)
{
    struct Watch
    {
        bool named_user = false;
        bool reported = false;
        std::function<void(bool)> on_outcome;
    };
    auto watch = std::make_shared<Watch>();
    watch->on_outcome = std::move(on_outcome);

    // The name is stored when the identify step accepts it, before the reply to it goes out.
    QObject::connect(authenticator, &base::Authenticator::sig_outgoingMessage, context,
                     [authenticator, watch]() { watch->named_user |= !authenticator->userName().empty(); });

    QObject::connect(authenticator, &base::Authenticator::sig_finished, context,
                     [authenticator, watch](base::Authenticator::ErrorCode error_code) {
                         watch->named_user |= !authenticator->userName().empty();
                         if (error_code != base::Authenticator::ErrorCode::SUCCESS)
                             return; // Counted when the authenticator goes.

                         watch->reported = true;
                         watch->on_outcome(true);
                     });

    // A channel that fails drops its authenticator without a result; only its end tells.
    QObject::connect(authenticator, &QObject::destroyed, context, [watch]() {
        if (watch->named_user && !watch->reported)
        {
            watch->reported = true;
            watch->on_outcome(false);
        }
    });
}

} // namespace host
