#include "host/service/one_time_password.h"

#include "base/crypto/password_generator.h"

namespace host {

void OneTimePassword::renew(uint32_t characters, int length, std::chrono::milliseconds lifetime,
                            TimePoint now)
{
    base::PasswordGenerator generator;
    generator.setCharacters(characters);
    generator.setLength(length);
    password_ = generator.result();

    expire_time_ = lifetime.count() > 0 ? now + lifetime : TimePoint::max();
}

void OneTimePassword::clear()
{
    password_.clear();
    expire_time_ = TimePoint::max();
    sessions_ = 0;
}

} // namespace host
