#ifndef BASE_CRYPTO_OPENSSL_UTIL_H
#define BASE_CRYPTO_OPENSSL_UTIL_H

#include <memory>

#include <openssl/bn.h>
#include <openssl/evp.h>

namespace base {

class SecureByteArray;

enum class CipherType
{
    AES256_GCM = 0,
    CHACHA20_POLY1305 = 1
};

enum class CipherMode
{
    ENCRYPT = 0,
    DECRYPT = 1
};

struct EVP_CIPHER_CTX_Deleter
{
    void operator()(EVP_CIPHER_CTX* ctx) const;
};

struct EVP_MD_CTX_Deleter
{
    void operator()(EVP_MD_CTX* ctx) const;
};

struct EVP_PKEY_Deleter
{
    void operator()(EVP_PKEY* pkey) const;
};

struct EVP_PKEY_CTX_Deleter
{
    void operator()(EVP_PKEY_CTX* ctx) const;
};

// Wipes the digits before they are freed.
struct BIGNUM_Deleter
{
    void operator()(BIGNUM* bn) const;
};

struct BIGNUM_CTX_Deleter
{
    void operator()(BN_CTX* ctx) const;
};

using EVP_CIPHER_CTX_ptr = std::unique_ptr<EVP_CIPHER_CTX, EVP_CIPHER_CTX_Deleter>;
using EVP_MD_CTX_ptr = std::unique_ptr<EVP_MD_CTX, EVP_MD_CTX_Deleter>;
using EVP_PKEY_ptr = std::unique_ptr<EVP_PKEY, EVP_PKEY_Deleter>;
using EVP_PKEY_CTX_ptr = std::unique_ptr<EVP_PKEY_CTX, EVP_PKEY_CTX_Deleter>;
using BIGNUM_ptr = std::unique_ptr<BIGNUM, BIGNUM_Deleter>;
using BIGNUM_CTX_ptr = std::unique_ptr<BN_CTX, BIGNUM_CTX_Deleter>;

// A cipher context ready for AEAD messages: keyed and with its IV length set, but with no IV yet,
// which each message supplies. Null on failure, with an ERROR line naming the failed call.
EVP_CIPHER_CTX_ptr createCipher(CipherType type, CipherMode mode, const SecureByteArray& key, int iv_size);

} // namespace base

#endif // BASE_CRYPTO_OPENSSL_UTIL_H
