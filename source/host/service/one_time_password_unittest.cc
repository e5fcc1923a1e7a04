#include <gtest/gtest.h>

#include "base/crypto/password_generator.h"
#include "host/service/one_time_password.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using TimePoint = OneTimePassword::TimePoint;

const TimePoint kNow = TimePoint() + 100h;

TEST(OneTimePasswordTest, StartsWithoutPasswordAndNeverExpires)
{
    OneTimePassword password;
    EXPECT_TRUE(password.password().isEmpty());
    EXPECT_EQ(password.sessions(), 0u);
    EXPECT_FALSE(password.isExpired(TimePoint::max() - 1ns));
}

TEST(OneTimePasswordTest, RenewedPasswordFollowsTheSettingsAndExpiresAfterItsLifetime)
{
    OneTimePassword password;
    password.renew(base::PasswordGenerator::DIGITS, 16, 300000ms, kNow);

    const QString text = password.password().value();
    ASSERT_EQ(text.size(), 16);
    for (QChar c : text)
        EXPECT_TRUE(c.isDigit()) << text.toStdString();

    EXPECT_FALSE(password.isExpired(kNow + 300s - 1ns));
    EXPECT_TRUE(password.isExpired(kNow + 300s));

    const base::SecureString previous = password.password();
    password.renew(base::PasswordGenerator::kDefaultCharacters, 8, 300000ms, kNow + 300s);
    EXPECT_EQ(password.password().size(), 8);
    EXPECT_FALSE(password.password() == previous);
    EXPECT_FALSE(password.isExpired(kNow + 599s));
}

TEST(OneTimePasswordTest, LifetimeOfZeroOrLessNeverRenewsByTime)
{
    for (std::chrono::milliseconds lifetime : { 0ms, -1ms })
    {
        OneTimePassword password;
        password.renew(base::PasswordGenerator::kDefaultCharacters, 8, lifetime, kNow);
        EXPECT_FALSE(password.password().isEmpty());
        EXPECT_EQ(password.expireTime(), TimePoint::max()) << lifetime.count();
    }
}

TEST(OneTimePasswordTest, ClearDropsPasswordSessionsAndExpiry)
{
    OneTimePassword password;
    password.setSessions(63);
    password.renew(base::PasswordGenerator::kDefaultCharacters, 8, 1000ms, kNow);

    password.clear();
    EXPECT_TRUE(password.password().isEmpty());
    EXPECT_EQ(password.sessions(), 0u);
    EXPECT_FALSE(password.isExpired(kNow + 24h));
}

TEST(OneTimePasswordTest, StoppedExpiryKeepsThePassword)
{
    OneTimePassword password;
    password.renew(base::PasswordGenerator::kDefaultCharacters, 8, 1000ms, kNow);
    const base::SecureString kept = password.password();

    password.stopExpiry();
    EXPECT_FALSE(password.isExpired(kNow + 24h));
    EXPECT_TRUE(password.password() == kept);
}

} // namespace
} // namespace host
