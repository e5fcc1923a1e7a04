#include "base/crypto/password_kdf.h"

#include <argon2.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <memory>
#include <vector>

#include "base/crypto/secure_byte_array.h"
#include "base/logging/logging.h"

namespace base {

namespace {

// OpenSSL wants a pointer even for an empty octet string.
unsigned char kNoBytes = 0;

unsigned char* paramBytes(const QByteArray& bytes)
{
    return bytes.isEmpty()
               ? &kNoBytes
               : const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(bytes.constData()));
}

uint8_t* argon2Bytes(const QByteArray& bytes)
{
    return bytes.isEmpty() ? nullptr
                           : const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(bytes.constData()));
}

struct KdfDeleter
{
    void operator()(EVP_KDF* kdf) const { EVP_KDF_free(kdf); }
    void operator()(EVP_KDF_CTX* ctx) const { EVP_KDF_CTX_free(ctx); }
};

void argon2idWithOpenSsl(EVP_KDF* kdf, const SecureByteArray& password, const QByteArray& salt,
                         Argon2idParameters parameters, QByteArray* output)
{
    std::unique_ptr<EVP_KDF_CTX, KdfDeleter> kdf_ctx(EVP_KDF_CTX_new(kdf));
    CHECK(kdf_ctx) << "EVP_KDF_CTX_new failed";

    // The Argon2 parameter names of OpenSSL 3.2; the headers of older versions do not define them.
    std::vector<OSSL_PARAM> params;
    params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, paramBytes(password.value()),
                                                       static_cast<size_t>(password.size())));
    params.push_back(OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, paramBytes(salt),
                                                       static_cast<size_t>(salt.size())));
    if (!parameters.secret.isEmpty())
    {
        params.push_back(OSSL_PARAM_construct_octet_string("secret", paramBytes(parameters.secret),
                                                           static_cast<size_t>(parameters.secret.size())));
    }
    if (!parameters.associated_data.isEmpty())
    {
        params.push_back(
            OSSL_PARAM_construct_octet_string("ad", paramBytes(parameters.associated_data),
                                              static_cast<size_t>(parameters.associated_data.size())));
    }
    params.push_back(OSSL_PARAM_construct_uint32("threads", &parameters.threads));
    params.push_back(OSSL_PARAM_construct_uint32("lanes", &parameters.lanes));
    params.push_back(OSSL_PARAM_construct_uint32("memcost", &parameters.memory_cost));
    params.push_back(OSSL_PARAM_construct_uint32(OSSL_KDF_PARAM_ITER, &parameters.iterations));
    params.push_back(OSSL_PARAM_construct_end());

    const int ret = EVP_KDF_derive(kdf_ctx.get(), reinterpret_cast<unsigned char*>(output->data()),
                                   static_cast<size_t>(output->size()), params.data());
    CHECK(ret == 1) << "EVP_KDF_derive(ARGON2ID) failed";
}

void argon2idWithLibargon2(const SecureByteArray& password, const QByteArray& salt,
                           const Argon2idParameters& parameters, QByteArray* output)
{
    argon2_context context {};
    context.out = reinterpret_cast<uint8_t*>(output->data());
    context.outlen = static_cast<uint32_t>(output->size());
    context.pwd = argon2Bytes(password.value());
    context.pwdlen = static_cast<uint32_t>(password.size());
    context.salt = argon2Bytes(salt);
    context.saltlen = static_cast<uint32_t>(salt.size());
    context.secret = argon2Bytes(parameters.secret);
    context.secretlen = static_cast<uint32_t>(parameters.secret.size());
    context.ad = argon2Bytes(parameters.associated_data);
    context.adlen = static_cast<uint32_t>(parameters.associated_data.size());
    context.t_cost = parameters.iterations;
    context.m_cost = parameters.memory_cost;
    context.lanes = parameters.lanes;
    context.threads = parameters.threads;
    context.version = ARGON2_VERSION_13;
    context.flags = ARGON2_DEFAULT_FLAGS;

    const int ret = argon2_ctx(&context, Argon2_id);
    CHECK(ret == ARGON2_OK) << "argon2_ctx failed:" << argon2_error_message(ret);
}

} // namespace

QByteArray scryptDerive(const SecureByteArray& password, const QByteArray& salt,
                        const ScryptParameters& parameters)
{
    QByteArray output(static_cast<qsizetype>(parameters.output_size), Qt::Uninitialized);

    const int ret = EVP_PBE_scrypt(password.constData(), static_cast<size_t>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.constData()),
                                   static_cast<size_t>(salt.size()), parameters.n, parameters.r, parameters.p,
                                   parameters.max_memory, reinterpret_cast<unsigned char*>(output.data()),
                                   parameters.output_size);
    CHECK(ret == 1) << "EVP_PBE_scrypt failed";
    return output;
}

QByteArray argon2idDerive(const SecureByteArray& password, const QByteArray& salt,
                          const Argon2idParameters& parameters)
{
    if (salt.size() < kArgon2MinSaltSize)
    {
        LOG(ERROR) << "Salt too short for Argon2id:" << salt.size();
        return QByteArray();
    }

    QByteArray output(static_cast<qsizetype>(parameters.output_size), Qt::Uninitialized);

    // OpenSSL before 3.2 has no Argon2; the error its failed fetch queues is dropped, and only that.
    ERR_set_mark();
    std::unique_ptr<EVP_KDF, KdfDeleter> kdf(EVP_KDF_fetch(nullptr, "ARGON2ID", nullptr));
    ERR_pop_to_mark();

    if (kdf)
        argon2idWithOpenSsl(kdf.get(), password, salt, parameters, &output);
    else
        argon2idWithLibargon2(password, salt, parameters, &output);

    return output;
}

} // namespace base
