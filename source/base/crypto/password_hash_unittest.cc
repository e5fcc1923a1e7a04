#include "base/crypto/password_hash.h"

#include <gtest/gtest.h>

#include "base/crypto/crypto_test_support.h"
#include "base/crypto/password_kdf.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

namespace base {
namespace {

struct ScryptVector
{
    const char* password;
    const char* salt;
    uint64_t n;
    uint64_t r;
    uint64_t p;
    const char* output;
};

// RFC 7914, section 12 (the fourth vector needs 1 GiB and is left out).
const ScryptVector kRfc7914Vectors[] = {
    { "", "", 16, 1, 1,
      "77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442fcd0069ded0948f8326a753a0fc81f17"
      "e8d3e0fb2e0d3628cf35e20c38d18906" },
    { "password", "NaCl", 1024, 8, 16,
      "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b3731622eaf30d92e22a3886ff109279d9830da"
      "c727afb94a83ee6d8360cbdfa2cc0640" },
    { "pleaseletmein", "SodiumChloride", 16384, 8, 1,
      "7023bdcb3afd7348461c06cd81fd38ebfda8fbba904f8e3ea9b543f6545da1f2d5432955613f0fcf62d49705242a9af9"
      "e61e85dc0d651e40dfcf017b45575887" },
};

TEST(PasswordKdfTest, ScryptRfc7914Vectors)
{
    for (const ScryptVector& v : kRfc7914Vectors)
    {
        ScryptParameters parameters;
        parameters.n = v.n;
        parameters.r = v.r;
        parameters.p = v.p;
        parameters.max_memory = 64 * 1024 * 1024;
        parameters.output_size = 64;
        EXPECT_EQ(
            scryptDerive(SecureByteArray(QByteArray(v.password)), QByteArray(v.salt), parameters).toHex(),
            QByteArray(v.output))
            << "N " << v.n;
    }
}

TEST(PasswordKdfTest, Argon2idRfc9106Vector)
{
    // RFC 9106, section 5.3.
    Argon2idParameters parameters;
    parameters.threads = 1;
    parameters.lanes = 4;
    parameters.memory_cost = 32;
    parameters.iterations = 3;
    parameters.secret = QByteArray(8, '\x03');
    parameters.associated_data = QByteArray(12, '\x04');
    parameters.output_size = 32;

    EXPECT_EQ(
        argon2idDerive(SecureByteArray(QByteArray(32, '\x01')), QByteArray(16, '\x02'), parameters).toHex(),
        QByteArray("0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659"));
}

struct HashVector
{
    PasswordHash::Type type;
    QString password;
    QByteArray salt;
    const char* hash;
};

TEST(PasswordHashTest, ProductParameters)
{
    // Computed independently with N 16384, r 8, p 2 (scrypt) and t 4, m 128 MiB, p 1 (Argon2id).
    const HashVector vectors[] = {
        { PasswordHash::SCRYPT, QStringLiteral("password"), "NaCl",
          "07286212b581eb5e9f125e0f18d6a86a4f26b19c1b3cf6230da4eb1f4414a8d6" },
        { PasswordHash::SCRYPT, QStringLiteral("password"), "NaCM",
          "68c7d51668d2376821ae3d489803708053788b499b906eb28594b6c471b9b027" },
        // Hashed over the UTF-8 bytes, not the UTF-16 code units.
        { PasswordHash::SCRYPT, QStringLiteral("pässwörd"), "salt",
          "a0691080cc9a94fb3b22fede9a622bfd5642aec05f697535b8c50ee0975434ff" },
        { PasswordHash::SCRYPT, QString(), "NaCl",
          "a7d2c87921175f8b1bb360c36f6058f0e49fe326e3e2f3fb57ce6f8ea31d375c" },
        { PasswordHash::ARGON2ID, QStringLiteral("password"), "somesalt",
          "c4b2579e8875fa66ff6ea4d2ef6a4bfa905b1f5fac8a1eca162655d64e1f7663" },
    };

    for (const HashVector& v : vectors)
    {
        EXPECT_EQ(PasswordHash::hash(v.type, SecureString(v.password), v.salt).toHex(), QByteArray(v.hash))
            << "type " << v.type << " password " << v.password.toStdString();
    }
}

TEST(PasswordHashTest, UnknownTypeAndShortArgon2SaltGiveNothing)
{
    EXPECT_TRUE(
        PasswordHash::hash(static_cast<PasswordHash::Type>(2), SecureString(QStringLiteral("pw")), "salt")
            .isEmpty());

    QByteArray result;
    const std::string log = crypto_test::errorLogOf([&] {
        result = PasswordHash::hash(PasswordHash::ARGON2ID, SecureString(QStringLiteral("pw")), "1234567");
    });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_NE(log.find("Salt too short for Argon2id"), std::string::npos) << log;
}

} // namespace
} // namespace base
