#ifndef HOST_SERVICE_LOGIN_OUTCOME_WATCH_H
#define HOST_SERVICE_LOGIN_OUTCOME_WATCH_H

#include <functional>

class QObject;

namespace base {
class Authenticator;
} // namespace base

namespace host {

// Calls |on_outcome| at most once for the handshake of |authenticator|: with true when it succeeded,
// with false when it named a user and then ended any other way (a wrong password, a refused session
// type, a time-out, a connection lost mid-way, which ends the handshake without a result of its own).
// A handshake that never got as far as naming a user is no login attempt and reports nothing.
// Nothing is reported once |context| is gone.
void watchLoginOutcome(base::Authenticator* authenticator, QObject* context,
                       std::function<void(bool succeeded)> on_outcome);

} // namespace host

#endif // HOST_SERVICE_LOGIN_OUTCOME_WATCH_H
