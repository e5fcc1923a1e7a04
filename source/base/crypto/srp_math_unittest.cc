#include "base/crypto/srp_math.h"

#include <openssl/bn.h>

#include <gtest/gtest.h>

#include "base/crypto/crypto_test_support.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

namespace base {

namespace {

BigNum fromHex(const char* hex)
{
    return BigNum::fromByteArray(QByteArray::fromHex(hex));
}

BigNum fromView(std::string_view bytes)
{
    return BigNum::fromStdString(bytes);
}

BigNum fromWord(BN_ULONG word)
{
    BigNum number = BigNum::create();
    EXPECT_TRUE(BN_set_word(number.get(), word));
    return number;
}

bool equal(const BigNum& a, const BigNum& b)
{
    return a.isValid() && b.isValid() && BN_cmp(a.get(), b.get()) == 0;
}

// N + delta (delta may be negative) or N * factor.
BigNum shifted(const BigNum& N, long delta)
{
    BigNum result = BigNum::create();
    BN_copy(result.get(), N.get());
    if (delta >= 0)
        BN_add_word(result.get(), static_cast<BN_ULONG>(delta));
    else
        BN_sub_word(result.get(), static_cast<BN_ULONG>(-delta));
    return result;
}

BigNum times(const BigNum& N, BN_ULONG factor)
{
    BigNum result = BigNum::create();
    BN_copy(result.get(), N.get());
    BN_mul_word(result.get(), factor);
    return result;
}

QByteArray padded(const BigNum& number, int length)
{
    QByteArray bytes(length, '\0');
    BN_bn2binpad(number.get(), reinterpret_cast<uint8_t*>(bytes.data()), length);
    return bytes;
}

TEST(SrpMathTest, GroupsAreThePrimesOfRfc5054)
{
    struct Case
    {
        const char* group;
        BIGNUM* (*reference)(BIGNUM*);
        size_t prime_bytes;
        uint8_t generator;
    };
    const Case cases[] = {
        { "4096", BN_get_rfc3526_prime_4096, 512, 5 },
        { "6144", BN_get_rfc3526_prime_6144, 768, 5 },
        { "8192", BN_get_rfc3526_prime_8192, 1024, 19 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(c.group);
        ASSERT_TRUE(pair.has_value());
        EXPECT_EQ(pair->first.size(), c.prime_bytes);
        EXPECT_EQ(pair->second, std::string(1, static_cast<char>(c.generator)));

        BigNum reference;
        reference.reset(c.reference(nullptr));
        EXPECT_TRUE(equal(fromView(pair->first), reference));
    }

    for (const char* unknown : { "2048", "1024", "4096 ", "", "81920" })
        EXPECT_FALSE(SrpMath::pairByGroup(unknown).has_value()) << unknown;
}

// The test vector of RFC 5054, Appendix B. Its digest is SHA-1, so x, k and u are taken from the
// vector; what does not depend on the digest must give the vector's numbers.
TEST(SrpMathTest, Rfc5054TestVector)
{
    const BigNum N =
        fromHex("EEAF0AB9ADB38DD69C33F80AFA8FC5E86072618775FF3C0B9EA2314C9C256576D674DF7496EA81D3"
                "383B4813D692C6E0E0D5D8E250B98BE48E495C1D6089DAD15DC7D7B46154D6B6CE8EF4AD69B15D49"
                "82559B297BCF1885C529F566660E57EC68EDBC3C05726CC02FD4CBF4976EAA9AFD5138FE8376435B"
                "9FC61D2FC0EB06E3");
    const BigNum g = fromHex("02");
    const BigNum x = fromHex("94B7555AABE9127CC58CCF4993DB6CF84D16C124");
    const BigNum v =
        fromHex("7E273DE8696FFC4F4E337D05B4B375BEB0DDE1569E8FA00A9886D8129BADA1F1822223CA1A605B53"
                "0E379BA4729FDC59F105B4787E5186F5C671085A1447B52A48CF1970B4FB6F8400BBF4CEBFBB1681"
                "52E08AB5EA53D15C1AFF87B2B9DA6E04E058AD51CC72BFC9033B564E26480D78E955A5E29E7AB245"
                "DB2BE315E2099AFB");
    const BigNum a = fromHex("60975527035CF2AD1989806F0407210BC81EDC04E2762A56AFD529DDDA2D4393");
    const BigNum b = fromHex("E487CB59D31AC550471E81F00F6928E01DDA08E974A004F49E61F5D105284D20");
    const BigNum A =
        fromHex("61D5E490F6F1B79547B0704C436F523DD0E560F0C64115BB72557EC44352E8903211C04692272D8B"
                "2D1A5358A2CF1B6E0BFCF99F921530EC8E39356179EAE45E42BA92AEACED825171E1E8B9AF6D9C03"
                "E1327F44BE087EF06530E69F66615261EEF54073CA11CF5858F0EDFDFE15EFEAB349EF5D76988A36"
                "72FAC47B0769447B");
    const BigNum u = fromHex("CE38B9593487DA98554ED47D70A7AE5F462EF019");
    const BigNum S =
        fromHex("B0DC82BABCF30674AE450C0287745E7990A3381F63B387AAF271A10D233861E359B48220F7C4693C"
                "9AE12B0A6F67809F0876E2D013800D6C41BB59B6D5979B5C00A172B4A2A5903A0BDCAF8A709585EB"
                "2AFAFA8F3499B200210DCC1F10EB33943CD67FC88A2F39A4BE5BEC4EC0A3212DC346D7E474B29EDE"
                "8A469FFECA686E5A");

    EXPECT_TRUE(equal(SrpMath::calc_A(a, N, g), A));
    EXPECT_TRUE(SrpMath::verify_v(v, N));
    EXPECT_TRUE(SrpMath::verify_A_mod_N(A, N));
    EXPECT_TRUE(equal(SrpMath::calcServerKey(A, v, u, b, N), S));

    // The client removes the same k that the server put into B, so the secret is the vector's.
    const BigNum B = SrpMath::calc_B(b, N, g, v);
    ASSERT_TRUE(SrpMath::verify_B_mod_N(B, N));
    EXPECT_TRUE(equal(SrpMath::calcClientKey(N, B, g, x, a, u), S));
}

TEST(SrpMathTest, DigestsUseBlake2bOverPaddedValues)
{
    const SrpMath::NgPair pair = SrpMath::kNgPair_4096;
    const BigNum N = fromView(pair.first);
    const BigNum g = fromView(pair.second);
    const int length = 512;

    // k = H(N | PAD(g)), seen through B = k * v + g^b with b = 1 and v = 2.
    const QByteArray k_bytes =
        GenericHash::hash(GenericHash::BLAKE2b512, QByteArray(pair.first.data(), length) + padded(g, length));
    const BigNum k = BigNum::fromByteArray(k_bytes);
    BigNum expected_B = BigNum::create();
    BigNum::Context ctx = BigNum::Context::create();
    ASSERT_TRUE(BN_mul_word(BN_copy(expected_B.get(), k.get()), 2));
    ASSERT_TRUE(BN_add(expected_B.get(), expected_B.get(), g.get()));
    ASSERT_TRUE(BN_nnmod(expected_B.get(), expected_B.get(), N.get(), ctx.get()));
    EXPECT_TRUE(equal(SrpMath::calc_B(fromWord(1), N, g, fromWord(2)), expected_B));

    // u = H(PAD(A) | PAD(B)).
    const BigNum A = fromWord(0x1234);
    const BigNum B = shifted(N, -7);
    const BigNum expected_u = BigNum::fromByteArray(
        GenericHash::hash(GenericHash::BLAKE2b512, padded(A, length) + padded(B, length)));
    EXPECT_TRUE(equal(SrpMath::calc_u(A, B, N), expected_u));

    // x = H(s | H(lower-case I | ":" | p)), the salt in its minimal form.
    const QByteArray inner = GenericHash::hash(GenericHash::BLAKE2b512, QByteArray("alice:password123"));
    const BigNum expected_x =
        BigNum::fromByteArray(GenericHash::hash(GenericHash::BLAKE2b512, QByteArray("\x01", 1) + inner));
    const SecureString password(QString("password123"));
    EXPECT_TRUE(equal(SrpMath::calc_x(fromHex("0001"), "Alice", password), expected_x));
    EXPECT_TRUE(equal(SrpMath::calc_x(fromHex("01"), "alice", SecureByteArray(QByteArray("password123"))),
                      expected_x));
}

TEST(SrpMathTest, RangeAndArgumentChecks)
{
    const BigNum N = fromView(SrpMath::kNgPair_4096.first);

    // Values not below N give no u, without a log line; zero is a value like any other.
    const std::string silent = crypto_test::errorLogOf([&] {
        EXPECT_FALSE(SrpMath::calc_u(shifted(N, 0), fromWord(5), N).isValid());
        EXPECT_FALSE(SrpMath::calc_u(fromWord(5), shifted(N, 1), N).isValid());
    });
    EXPECT_TRUE(silent.empty()) << silent;
    EXPECT_TRUE(SrpMath::calc_u(BigNum::create(), fromWord(5), N).isValid());

    const std::string log = crypto_test::errorLogOf(
        [&] { EXPECT_FALSE(SrpMath::calc_x(fromWord(1), "alice", SecureString()).isValid()); });
    EXPECT_NE(log.find("Invalid arguments (s="), std::string::npos) << log;
    EXPECT_EQ(log.find("Invalid arguments"), log.rfind("Invalid arguments")) << log;
    crypto_test::errorLogOf([&] {
        EXPECT_FALSE(SrpMath::calc_x(fromWord(1), QString(), SecureString(QString("p"))).isValid());
        EXPECT_FALSE(SrpMath::calc_x(BigNum(), "alice", SecureString(QString("p"))).isValid());
        EXPECT_FALSE(SrpMath::calc_A(BigNum(), N, fromWord(5)).isValid());
        EXPECT_FALSE(SrpMath::verify_v(BigNum(), N));
    });

    struct Case
    {
        BigNum v;
        bool valid;
    };
    Case verifiers[] = {
        { fromWord(2), true },  { shifted(N, -2), true },  { BigNum::create(), false },
        { fromWord(1), false }, { shifted(N, -1), false }, { shifted(N, 0), false },
    };
    for (size_t i = 0; i < std::size(verifiers); ++i)
        EXPECT_EQ(SrpMath::verify_v(verifiers[i].v, N), verifiers[i].valid) << "case " << i;

    EXPECT_FALSE(SrpMath::verify_B_mod_N(shifted(N, 0), N));
    EXPECT_FALSE(SrpMath::verify_B_mod_N(times(N, 2), N));
    EXPECT_FALSE(SrpMath::verify_B_mod_N(BigNum::create(), N));
    EXPECT_TRUE(SrpMath::verify_B_mod_N(shifted(N, 1), N));
    EXPECT_FALSE(SrpMath::verify_A_mod_N(times(N, 3), N));
}

TEST(SrpMathTest, ClientAndServerAgreeInTheLargestGroup)
{
    const SrpMath::NgPair pair = *SrpMath::pairByGroup("8192");
    const BigNum N = fromView(pair.first);
    const BigNum g = fromView(pair.second);
    const QString I = QString::fromUtf8("Jürgen");
    const SecureString p(QString::fromUtf8("pässwörd-1"));
    const BigNum s = BigNum::fromByteArray(Random::byteArray(64));

    const BigNum v = SrpMath::calc_v(I, p, s, N, g);
    ASSERT_TRUE(SrpMath::verify_v(v, N));

    const BigNum a = BigNum::fromByteArray(Random::byteArray(128));
    const BigNum b = BigNum::fromByteArray(Random::byteArray(128));
    const BigNum A = SrpMath::calc_A(a, N, g);
    const BigNum B = SrpMath::calc_B(b, N, g, v);
    ASSERT_TRUE(SrpMath::verify_A_mod_N(A, N));
    ASSERT_TRUE(SrpMath::verify_B_mod_N(B, N));
    const BigNum u = SrpMath::calc_u(A, B, N);

    const BigNum server_key = SrpMath::calcServerKey(A, v, u, b, N);
    const BigNum client_key = SrpMath::calcClientKey(N, B, g, SrpMath::calc_x(s, I.toUpper(), p), a, u);
    EXPECT_TRUE(equal(server_key, client_key));

    const BigNum wrong_key =
        SrpMath::calcClientKey(N, B, g, SrpMath::calc_x(s, I, SecureString(QString("other"))), a, u);
    EXPECT_FALSE(equal(server_key, wrong_key));
}

} // namespace

} // namespace base
