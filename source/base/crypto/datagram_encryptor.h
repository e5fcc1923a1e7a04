#ifndef BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H
#define BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H

#include "base/crypto/datagram_cipher.h"

namespace base {

// Seals datagrams by their sequence numbers.
class DatagramEncryptor : public DatagramCipher<CipherMode::ENCRYPT>
{
public:
    using DatagramCipher::DatagramCipher;

    static std::unique_ptr<DatagramEncryptor> createForAes256Gcm(const SecureByteArray& key,
                                                                 const QByteArray& iv)
    {
        return create<DatagramEncryptor>(key, iv);
    }

    static qint64 encryptedDataSize(qint64 in_size) { return in_size + kAeadTagSize; }

    // |out| has room for encryptedDataSize(in_size) bytes and does not overlap |in|.
    bool encrypt(quint64 sequence_number, const void* in, qint64 in_size, const void* aad, qint64 aad_size,
                 void* out)
    {
        return process(sequence_number, in, in_size, aad, aad_size, out);
    }
};

} // namespace base

#endif // BASE_CRYPTO_DATAGRAM_ENCRYPTOR_H
