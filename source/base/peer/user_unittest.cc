#include "base/peer/user.h"

#include <gtest/gtest.h>

#include "base/crypto/big_num.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"

namespace base {

namespace {

SecureString secure(const char* text)
{
    return SecureString(QString::fromUtf8(text));
}

TEST(UserTest, UserNames)
{
    struct Case
    {
        QString name;
        bool valid;
    };
    const Case cases[] = {
        { "a", true },
        { QString(64, 'a'), true },
        { QString(65, 'a'), false },
        { "", false },
        { "#", false },
        { "#12345", true },
        { "a#b", false },
        { "john.doe-1_x@example", true },
        { "john doe", false },
        { "john/doe", false },
        { "o'brien", false },
        { QString::fromUtf8("Пётр"), true },
        { QString::fromUtf8("Straße٣"), true },
        { QString::fromUtf8("smile☺"), false },
        // The account functions would end the name at the NUL; a line break would forge a log line.
        { QString("alice") + QChar(0) + "x", false },
        { "alice\n", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(User::isValidUserName(c.name), c.valid) << c.name.toStdString();
}

TEST(UserTest, Passwords)
{
    struct Case
    {
        QString password;
        bool valid;
        bool safe;
    };
    const Case cases[] = {
        { QString(7, 'a'), false, false }, { QString(8, 'a'), true, false },
        { QString(64, 'a'), true, false }, { QString(65, 'a'), false, false },
        { "Abcdefghi1", true, true },      { "abcdefghi1", true, false },
        { "Abcdefgh1", true, false },      { "ABCDEFGHI1", true, false },
        { "Abcdefghij", true, false },     { QString::fromUtf8("Äbcdefghi١"), true, true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.password.toStdString());
        EXPECT_EQ(User::isValidPassword(SecureString(c.password)), c.valid);
        EXPECT_EQ(User::isSafePassword(SecureString(c.password)), c.safe);
    }
}

TEST(UserTest, CreatedUsersAreValidAndNeverAlike)
{
    const User first = User::create("alice", secure("secret-password"));
    const User second = User::create("alice", secure("secret-password"));
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.group, "8192");
    EXPECT_EQ(first.salt.size(), 64);
    EXPECT_EQ(first.sessions, 0u);
    EXPECT_EQ(first.flags, 0u);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.verifier, second.verifier);

    // The verifier is the one the server side computes from name and password.
    const SrpMath::NgPair pair = *SrpMath::pairByGroup("8192");
    const BigNum v = SrpMath::calc_v("ALICE", secure("secret-password"), BigNum::fromByteArray(first.salt),
                                     BigNum::fromStdString(pair.first), BigNum::fromStdString(pair.second));
    EXPECT_EQ(v.toByteArray(), first.verifier);

    testing::internal::CaptureStderr();
    const User empty = User::create("alice", SecureString());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Empty user name or password"), std::string::npos);
    EXPECT_FALSE(empty.isValid());
    EXPECT_TRUE(empty.name.isEmpty());
}

TEST(UserTest, RecordsOutsideTheLimitsAreInvalid)
{
    User user;
    user.name = "bob";
    user.group = "4096";
    user.salt = QByteArray(16, 's');
    user.verifier = QByteArray("\x02", 1);
    ASSERT_TRUE(user.isValid());

    const std::string n = std::string(SrpMath::kNgPair_4096.first);
    const QByteArray n_minus_one =
        QByteArray(n.data(), static_cast<qsizetype>(n.size() - 1)) + static_cast<char>(n.back() - 1);

    struct Case
    {
        const char* what;
        void (*change)(User&, const QByteArray&);
    };
    const Case cases[] = {
        { "group 1024", [](User& u, const QByteArray&) { u.group = "1024"; } },
        { "empty salt", [](User& u, const QByteArray&) { u.salt.clear(); } },
        { "129-byte salt", [](User& u, const QByteArray&) { u.salt = QByteArray(129, 's'); } },
        { "empty verifier", [](User& u, const QByteArray&) { u.verifier.clear(); } },
        { "verifier of 1025 bytes",
          [](User& u, const QByteArray&) { u.verifier = QByteArray(1025, '\x01'); } },
        { "verifier N - 1", [](User& u, const QByteArray& v) { u.verifier = v; } },
        { "verifier 1", [](User& u, const QByteArray&) { u.verifier = QByteArray("\x01", 1); } },
        { "bad name", [](User& u, const QByteArray&) { u.name = "bob smith"; } },
    };
    for (const Case& c : cases)
    {
        User changed = user;
        c.change(changed, n_minus_one);
        EXPECT_FALSE(changed.isValid()) << c.what;
    }

    // Flags and sessions do not make a record valid or invalid.
    User disabled = user;
    disabled.flags = 0;
    disabled.sessions = 0xFFFFFFFF;
    EXPECT_TRUE(disabled.isValid());
    EXPECT_FALSE(User::kInvalidUser.isValid());
    EXPECT_EQ(User::kInvalidUser.id, 0);
}

} // namespace

} // namespace base
