#ifndef BASE_CRYPTO_SRP_MATH_H
#define BASE_CRYPTO_SRP_MATH_H

#include <QString>

#include <optional>
#include <string_view>
#include <utility>

#include "base/crypto/big_num.h"

namespace base {

class SecureByteArray;
class SecureString;

// The arithmetic of SRP-6a (RFC 5054) with BLAKE2b-512 as its digest, over the 4096-, 6144- and
// 8192-bit groups of RFC 5054. Every failure is an invalid result (or false) and one ERROR line.
class SrpMath
{
public:
    // The big-endian bytes of the prime N and of the generator g.
    using NgPair = std::pair<std::string_view, std::string_view>;

    static const NgPair kNgPair_4096;
    static const NgPair kNgPair_6144;
    static const NgPair kNgPair_8192;

    // The pair of "4096", "6144" or "8192".
    static std::optional<NgPair> pairByGroup(const QString& group);

    // The form in which a user name enters x: names of one identity are one login, so every lookup
    // of a name that is to log in compares this form.
    static QString identity(const QString& I);

    // x = H(s | H(identity(I) | ":" | p)), the salt in its minimal form.
    static BigNum calc_x(const BigNum& s, const QString& I, const SecureByteArray& p);
    static BigNum calc_x(const BigNum& s, const QString& I, const SecureString& p);

    // v = g^x mod N.
    static BigNum calc_v(const QString& I, const SecureByteArray& p, const BigNum& s, const BigNum& N,
                         const BigNum& g);
    static BigNum calc_v(const QString& I, const SecureString& p, const BigNum& s, const BigNum& N,
                         const BigNum& g);

    // A = g^a mod N.
    static BigNum calc_A(const BigNum& a, const BigNum& N, const BigNum& g);
    // B = (k * v + g^b) mod N.
    static BigNum calc_B(const BigNum& b, const BigNum& N, const BigNum& g, const BigNum& v);
    // u = H(PAD(A) | PAD(B)); invalid for A or B not below N and for u = 0.
    static BigNum calc_u(const BigNum& A, const BigNum& B, const BigNum& N);

    // S = (A * v^u)^b mod N.
    static BigNum calcServerKey(const BigNum& A, const BigNum& v, const BigNum& u, const BigNum& b,
                                const BigNum& N);
    // S = (B - k * g^x)^(a + u * x) mod N, the secret exponents in constant time.
    static BigNum calcClientKey(const BigNum& N, const BigNum& B, const BigNum& g, const BigNum& x,
                                const BigNum& a, const BigNum& u);

    // 1 < v < N - 1.
    static bool verify_v(const BigNum& v, const BigNum& N);
    // A mod N != 0 and B mod N != 0.
    static bool verify_A_mod_N(const BigNum& A, const BigNum& N);
    static bool verify_B_mod_N(const BigNum& B, const BigNum& N);

private:
    SrpMath() = delete;
};

} // namespace base

#endif // BASE_CRYPTO_SRP_MATH_H
