#ifndef BASE_CRYPTO_SIGNING_KEY_TEST_SUPPORT_H
#define BASE_CRYPTO_SIGNING_KEY_TEST_SUPPORT_H

#include <QByteArray>

#include "base/crypto/openssl_util.h"

namespace base::crypto_test {

// A freshly generated Ed25519 key pair standing in for a release-signing key, so that tests sign
// their own documents and hand the public half to the code under test.
class SigningKey
{
public:
    SigningKey();

    // The 32 raw bytes of the public key.
    QByteArray publicKey() const;

    // The 64-byte pure Ed25519 signature of |data|.
    QByteArray sign(const QByteArray& data) const;

    // The text of a signature file for |data|: tag, colon, Base64 and a line feed.
    QByteArray signatureFile(const QByteArray& data) const;

private:
    EVP_PKEY_ptr key_;
};

} // namespace base::crypto_test

#endif // BASE_CRYPTO_SIGNING_KEY_TEST_SUPPORT_H
