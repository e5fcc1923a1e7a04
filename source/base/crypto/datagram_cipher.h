#ifndef BASE_CRYPTO_DATAGRAM_CIPHER_H
#define BASE_CRYPTO_DATAGRAM_CIPHER_H

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <memory>

#include "base/crypto/aead_message.h"
#include "base/crypto/openssl_util.h"

namespace base {

class SecureByteArray;

// Single datagrams sealed with AES-256-GCM; DatagramEncryptor and DatagramDecryptor are its two
// ends. The caller numbers the datagrams and the nonce is the fixed IV XORed with that number, so
// each datagram stands alone and any order works. Whether a number was seen before is for the
// transport to decide. Nothing here changes after construction.
template <CipherMode kMode> class DatagramCipher
{
public:
    DatagramCipher(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv);
    ~DatagramCipher();

    DatagramCipher(const DatagramCipher&) = delete;
    DatagramCipher& operator=(const DatagramCipher&) = delete;

protected:
    // Null when the key is not 32 bytes, the IV not 12 bytes, or the cipher cannot be set up.
    template <typename End>
    static std::unique_ptr<End> create(const SecureByteArray& key, const QByteArray& iv)
    {
        EVP_CIPHER_CTX_ptr ctx = createAeadContext(CipherType::AES256_GCM, kMode, key, iv);
        if (!ctx)
            return nullptr;
        return std::make_unique<End>(std::move(ctx), iv);
    }

    // Seals or opens one datagram by the mode.
    bool process(quint64 sequence_number, const void* in, qint64 in_size, const void* aad, qint64 aad_size,
                 void* out);

private:
    void buildNonce(quint64 sequence_number, unsigned char* nonce) const;

    EVP_CIPHER_CTX_ptr ctx_;
    uint8_t iv_[kAeadIvSize] = {};
};

extern template class DatagramCipher<CipherMode::ENCRYPT>;
extern template class DatagramCipher<CipherMode::DECRYPT>;

} // namespace base

#endif // BASE_CRYPTO_DATAGRAM_CIPHER_H
