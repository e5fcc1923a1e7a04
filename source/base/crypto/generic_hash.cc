#include "base/crypto/generic_hash.h"

#include "base/crypto/secure_byte_array.h"
#include "base/logging/logging.h"

namespace base {

namespace {

const EVP_MD* digestOfType(GenericHash::Type type)
{
    switch (type)
    {
        case GenericHash::SHA1: return EVP_sha1();
        case GenericHash::BLAKE2b512: return EVP_blake2b512();
        case GenericHash::BLAKE2s256: return EVP_blake2s256();
        case GenericHash::SHA224: return EVP_sha224();
        case GenericHash::SHA256: return EVP_sha256();
        case GenericHash::SHA384: return EVP_sha384();
        case GenericHash::SHA512: return EVP_sha512();
    }

    LOG(FATAL) << "Unknown hashing algorithm" << static_cast<int>(type);
    return nullptr;
}

} // namespace

GenericHash::GenericHash(Type type) : type_(type), md_(digestOfType(type)), ctxt_(EVP_MD_CTX_new())
{
    CHECK(ctxt_) << "EVP_MD_CTX_new failed";
    reset();
}

GenericHash::~GenericHash() = default;

// static
QByteArray GenericHash::hash(Type type, const void* data, size_t size)
{
    GenericHash generic_hash(type);
    generic_hash.addData(data, size);
    return generic_hash.result();
}

// static
QByteArray GenericHash::hash(Type type, const QByteArray& data)
{
    return hash(type, data.constData(), static_cast<size_t>(data.size()));
}

void GenericHash::addData(const void* data, size_t size)
{
    if (!size)
        return;
    const int ret = EVP_DigestUpdate(ctxt_.get(), data, size);
    CHECK(ret == 1);
}

void GenericHash::addData(std::string_view data)
{
    addData(data.data(), data.size());
}

void GenericHash::addData(const QByteArray& data)
{
    addData(data.constData(), static_cast<size_t>(data.size()));
}

void GenericHash::addData(const SecureByteArray& data)
{
    addData(data.value());
}

void GenericHash::reset()
{
    const int ret = EVP_DigestInit_ex(ctxt_.get(), md_, nullptr);
    CHECK(ret == 1);
}

QByteArray GenericHash::result() const
{
    const int len = EVP_MD_get_size(md_);
    CHECK(len > 0);

    EVP_MD_CTX_ptr ctxt_copy(EVP_MD_CTX_new());
    CHECK(ctxt_copy) << "EVP_MD_CTX_new failed";

    int ret = EVP_MD_CTX_copy_ex(ctxt_copy.get(), ctxt_.get());
    CHECK(ret == 1);

    QByteArray digest(len, Qt::Uninitialized);
    ret = EVP_DigestFinal_ex(ctxt_copy.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    CHECK(ret == 1);
    return digest;
}

} // namespace base
