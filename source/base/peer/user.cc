#include "base/peer/user.h"

#include "base/crypto/big_num.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr qsizetype kMaxUserNameLength = 64;
constexpr qsizetype kMinPasswordLength = 8;
constexpr qsizetype kMaxPasswordLength = 64;
constexpr qsizetype kMinSafePasswordLength = 10;
constexpr qsizetype kMaxSaltSize = 128;
constexpr qsizetype kMaxVerifierSize = 1024;
constexpr size_t kNewSaltSize = 64;
const char kNewUserGroup[] = "8192";

bool isAsciiLetterOrDigit(char16_t ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

} // namespace

// static
const User User::kInvalidUser;

// static
bool User::isValidUserName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaxUserNameLength)
        return false;

    qsizetype start = 0;
    if (name.front() == '#')
    {
        if (name.size() == 1)
            return false;
        start = 1;
    }

    for (qsizetype i = start; i < name.size(); ++i)
    {
        const QChar ch = name.at(i);
        const char16_t unicode = ch.unicode();
        if (isAsciiLetterOrDigit(unicode) || unicode == '.' || unicode == '-' || unicode == '_' ||
            unicode == '@')
            continue;
        if (unicode > 0x7F && ch.isLetterOrNumber())
            continue;
        return false;
    }
    return true;
}

// static
bool User::isValidPassword(const SecureString& password)
{
    return password.size() >= kMinPasswordLength && password.size() <= kMaxPasswordLength;
}

// static
bool User::isSafePassword(const SecureString& password)
{
    if (password.size() < kMinSafePasswordLength)
        return false;

    bool has_upper = false;
    bool has_lower = false;
    bool has_digit = false;
    for (const QChar ch : password.value())
    {
        const char16_t unicode = ch.unicode();
        const bool non_ascii = unicode > 0x7F;
        has_upper |=
            (unicode >= 'A' && unicode <= 'Z') || (non_ascii && ch.category() == QChar::Letter_Uppercase);
        has_lower |=
            (unicode >= 'a' && unicode <= 'z') || (non_ascii && ch.category() == QChar::Letter_Lowercase);
        has_digit |=
            (unicode >= '0' && unicode <= '9') || (non_ascii && ch.category() == QChar::Number_DecimalDigit);
    }
    return has_upper && has_lower && has_digit;
}

// static
User User::create(const QString& name, const SecureString& password)
{
    if (name.isEmpty() || password.isEmpty())
    {
        LOG(ERROR) << "Empty user name or password";
        return User();
    }

    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(kNewUserGroup);
    CHECK(pair.has_value());

    User user;
    user.name = name;
    user.group = kNewUserGroup;
    user.salt = Random::byteArray(kNewSaltSize);

    const BigNum N = BigNum::fromStdString(pair->first);
    const BigNum g = BigNum::fromStdString(pair->second);
    const BigNum s = BigNum::fromByteArray(user.salt);
    user.verifier = SrpMath::calc_v(name, password, s, N, g).toByteArray();
    if (user.verifier.isEmpty())
    {
        LOG(ERROR) << "Empty verifier";
        return User();
    }
    return user;
}

bool User::hasLoginName(const QString& login_name) const
{
    return SrpMath::identity(name) == SrpMath::identity(login_name);
}

bool User::isValid() const
{
    if (!isValidUserName(name))
        return false;
    if (salt.isEmpty() || salt.size() > kMaxSaltSize)
        return false;
    if (verifier.isEmpty() || verifier.size() > kMaxVerifierSize)
        return false;

    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(group);
    if (!pair.has_value())
        return false;

    return SrpMath::verify_v(BigNum::fromByteArray(verifier), BigNum::fromStdString(pair->first));
}

} // namespace base
