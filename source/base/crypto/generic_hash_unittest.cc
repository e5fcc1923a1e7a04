#include "base/crypto/generic_hash.h"

#include <gtest/gtest.h>

#include "base/crypto/secure_byte_array.h"

namespace base {
namespace {

struct DigestVector
{
    GenericHash::Type type;
    const char* input;
    const char* digest;
};

// FIPS 180 examples for SHA, RFC 7693 appendices and the reference empty-input digests for BLAKE2.
const DigestVector kVectors[] = {
    { GenericHash::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d" },
    { GenericHash::SHA1, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
      "84983e441c3bd26ebaae4aa1f95129e5e54670f1" },
    { GenericHash::SHA224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7" },
    { GenericHash::SHA256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
    { GenericHash::SHA256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
    { GenericHash::SHA256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
      "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
    { GenericHash::SHA384, "abc",
      "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7" },
    { GenericHash::SHA512, "abc",
      "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
      "454d4423643ce80e2a9ac94fa54ca49f" },
    { GenericHash::BLAKE2b512, "abc",
      "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc95"
      "18d38aa8dbf1925ab92386edd4009923" },
    { GenericHash::BLAKE2b512, "",
      "786a02f742015903c6c6fd852552d272912f4740e15847618a86e217f71f5419d25e1031afee585313896444934eb04b"
      "903a685b1448b755d56f701afe9be2ce" },
    { GenericHash::BLAKE2s256, "abc", "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982" },
    { GenericHash::BLAKE2s256, "", "69217a3079908094e11121d042354a7c1f55b6482ca1a51e1b250dfd1ed0eef9" },
};

TEST(GenericHashTest, PublishedVectors)
{
    for (const DigestVector& v : kVectors)
    {
        EXPECT_EQ(GenericHash::hash(v.type, QByteArray(v.input)).toHex(), QByteArray(v.digest))
            << "type " << v.type << " input \"" << v.input << "\"";
    }
}

TEST(GenericHashTest, IncrementalFeedingMatchesOneShot)
{
    const QByteArray expected = GenericHash::hash(GenericHash::SHA256, QByteArray("abc"));

    GenericHash hash(GenericHash::SHA256);
    hash.addData("a", 1);
    hash.addData(std::string_view("b"));
    hash.addData(SecureByteArray(QByteArray("c")));
    hash.addData(QByteArray());
    EXPECT_EQ(hash.result(), expected);
    EXPECT_EQ(hash.result(), expected);

    // Asking for the result does not end the digest.
    hash.addData(QByteArray("dbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"));
    EXPECT_EQ(hash.result().toHex(), QByteArray(kVectors[5].digest));

    hash.reset();
    EXPECT_EQ(hash.result().toHex(), QByteArray(kVectors[4].digest));
}

TEST(GenericHashDeathTest, UnknownTypeStopsTheProcess)
{
    EXPECT_DEATH(GenericHash::hash(static_cast<GenericHash::Type>(0), QByteArray("x")),
                 "Unknown hashing algorithm");
    EXPECT_DEATH(GenericHash::hash(static_cast<GenericHash::Type>(8), QByteArray("x")),
                 "Unknown hashing algorithm");
}

} // namespace
} // namespace base
