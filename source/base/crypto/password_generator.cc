#include "base/crypto/password_generator.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "base/crypto/random.h"

namespace base {

namespace {

constexpr std::string_view kLowerCaseChars = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperCaseChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigitChars = "0123456789";

} // namespace

void PasswordGenerator::setCharacters(unsigned int characters)
{
    if (characters)
        characters_ = characters;
}

void PasswordGenerator::setLength(qint64 length)
{
    if (length)
        length_ = length;
}

SecureString PasswordGenerator::result() const
{
    std::string alphabet;
    if (characters_ & LOWER_CASE)
        alphabet += kLowerCaseChars;
    if (characters_ & UPPER_CASE)
        alphabet += kUpperCaseChars;
    if (characters_ & DIGITS)
        alphabet += kDigitChars;

    if (alphabet.empty() || length_ <= 0)
        return SecureString();

    Random::Generator<unsigned int> generator;
    std::shuffle(alphabet.begin(), alphabet.end(), generator);

    std::uniform_int_distribution<size_t> distribution(0, alphabet.size() - 1);

    QString password;
    password.reserve(static_cast<qsizetype>(length_));
    for (qint64 i = 0; i < length_; ++i)
        password.append(QLatin1Char(alphabet[distribution(generator)]));

    return SecureString(std::move(password));
}

} // namespace base
