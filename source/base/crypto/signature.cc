#include "base/crypto/signature.h"

#include "base/crypto/openssl_util.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr qsizetype kPublicKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

} // namespace

// static
QByteArray Signature::untagged(QByteArrayView text)
{
    const QByteArray trimmed = text.toByteArray().trimmed();

    const qsizetype colon = trimmed.indexOf(':');
    if (colon < 0)
    {
        LOG(ERROR) << "Signature without a version";
        return QByteArray();
    }

    const QByteArray tag = trimmed.left(colon);
    if (tag != kFormat)
    {
        LOG(ERROR) << "Signature of version" << QString::fromUtf8(tag) << "and we check version" << kFormat;
        return QByteArray();
    }

    // Lenient decoding skips line breaks that a mail or an editor may have put into the text.
    return QByteArray::fromBase64(trimmed.mid(colon + 1));
}

// static
bool Signature::verify(QByteArrayView public_key, QByteArrayView data, QByteArrayView signature)
{
    if (public_key.size() != kPublicKeySize)
    {
        LOG(ERROR) << "Invalid public key size:" << public_key.size();
        return false;
    }
    if (signature.size() != kSignatureSize)
    {
        LOG(ERROR) << "Invalid signature size:" << signature.size();
        return false;
    }

    EVP_PKEY_ptr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char*>(public_key.data()),
                                                 static_cast<size_t>(public_key.size())));
    if (!key)
    {
        LOG(ERROR) << "EVP_PKEY_new_raw_public_key failed";
        return false;
    }

    EVP_MD_CTX_ptr ctx(EVP_MD_CTX_new());
    if (!ctx)
    {
        LOG(ERROR) << "EVP_MD_CTX_new failed";
        return false;
    }

    // Pure Ed25519 hashes the message itself: no digest is named, and it is verified in one call.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    {
        LOG(ERROR) << "EVP_DigestVerifyInit failed";
        return false;
    }

    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.data()),
                            static_cast<size_t>(data.size())) == 1;
}

} // namespace base
