#ifndef BASE_CRYPTO_PASSWORD_GENERATOR_H
#define BASE_CRYPTO_PASSWORD_GENERATOR_H

#include <QtGlobal>

#include "base/crypto/secure_string.h"

namespace base {

// Random passwords drawn uniformly, with replacement, from the chosen character classes.
class PasswordGenerator
{
public:
    enum Characters : unsigned int
    {
        UPPER_CASE = 1,
        LOWER_CASE = 2,
        DIGITS = 4
    };

    static constexpr unsigned int kDefaultCharacters = UPPER_CASE | LOWER_CASE | DIGITS;
    static constexpr qint64 kDefaultLength = 8;

    // 0 is ignored for both: the previous value stays.
    void setCharacters(unsigned int characters);
    void setLength(qint64 length);

    unsigned int characters() const { return characters_; }
    qint64 length() const { return length_; }

    // Empty when the flags hold none of the three classes or the length is negative.
    SecureString result() const;

private:
    unsigned int characters_ = kDefaultCharacters;
    qint64 length_ = kDefaultLength;
};

} // namespace base

#endif // BASE_CRYPTO_PASSWORD_GENERATOR_H
