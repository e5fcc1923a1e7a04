#ifndef BASE_CRYPTO_CRYPTO_TEST_SUPPORT_H
#define BASE_CRYPTO_CRYPTO_TEST_SUPPORT_H

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/crypto/openssl_util.h"

namespace base::crypto_test {

// Runs |action| and returns what it wrote to the standard error stream, where ERROR lines go.
template <typename Action> std::string errorLogOf(Action&& action)
{
    testing::internal::CaptureStderr();
    std::forward<Action>(action)();
    return testing::internal::GetCapturedStderr();
}

// One AEAD message sealed from scratch with a fresh OpenSSL context: the 16-byte tag, then the
// ciphertext. Independent of the classes under test, so it can tell which key and nonce they used.
QByteArray referenceSeal(CipherType type, const QByteArray& key, const QByteArray& nonce,
                         const QByteArray& plaintext, const QByteArray& aad = QByteArray());

} // namespace base::crypto_test

#endif // BASE_CRYPTO_CRYPTO_TEST_SUPPORT_H
