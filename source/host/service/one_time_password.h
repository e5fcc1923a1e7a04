#ifndef HOST_SERVICE_ONE_TIME_PASSWORD_H
#define HOST_SERVICE_ONE_TIME_PASSWORD_H

#include <chrono>
#include <cstdint>

#include "base/crypto/secure_string.h"

namespace host {

// The password of the one-time user with its expiry and the session types the user may open.
class OneTimePassword
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Draws a new password from the PasswordGenerator classes |characters|; it expires |lifetime|
    // after |now|, and never by time when |lifetime| is 0 or less.
    void renew(uint32_t characters, int length, std::chrono::milliseconds lifetime, TimePoint now);

    // No password, no session type and nothing to renew.
    void clear();

    bool isExpired(TimePoint now) const { return now >= expire_time_; }
    // Keeps the password but stops renewing it by time.
    void stopExpiry() { expire_time_ = TimePoint::max(); }

    const base::SecureString& password() const { return password_; }
    TimePoint expireTime() const { return expire_time_; }

    uint32_t sessions() const { return sessions_; }
    void setSessions(uint32_t sessions) { sessions_ = sessions; }

private:
    base::SecureString password_;
    TimePoint expire_time_ = TimePoint::max();
    uint32_t sessions_ = 0;
};

} // namespace host

#endif // HOST_SERVICE_ONE_TIME_PASSWORD_H
