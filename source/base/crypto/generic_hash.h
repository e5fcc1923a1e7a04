#ifndef BASE_CRYPTO_GENERIC_HASH_H
#define BASE_CRYPTO_GENERIC_HASH_H

#include <QByteArray>

#include <cstddef>
#include <string_view>

#include "base/crypto/openssl_util.h"

namespace base {

class SecureByteArray;

// A message digest fed incrementally. OpenSSL failures are failed checks: a digest that cannot
// be computed is never returned as if it were one.
class GenericHash
{
public:
    enum Type : int
    {
        SHA1 = 1,
        BLAKE2b512 = 2,
        BLAKE2s256 = 3,
        SHA224 = 4,
        SHA256 = 5,
        SHA384 = 6,
        SHA512 = 7
    };

    explicit GenericHash(Type type);
    ~GenericHash();

    GenericHash(const GenericHash&) = delete;
    GenericHash& operator=(const GenericHash&) = delete;

    static QByteArray hash(Type type, const void* data, size_t size);
    static QByteArray hash(Type type, const QByteArray& data);

    void addData(const void* data, size_t size);
    void addData(std::string_view data);
    void addData(const QByteArray& data);
    void addData(const SecureByteArray& data);

    void reset();

    // The digest of all bytes fed so far; the object can be fed further afterwards.
    QByteArray result() const;

    Type type() const { return type_; }

private:
    const Type type_;
    const EVP_MD* md_ = nullptr;
    EVP_MD_CTX_ptr ctxt_;
};

} // namespace base

#endif // BASE_CRYPTO_GENERIC_HASH_H
