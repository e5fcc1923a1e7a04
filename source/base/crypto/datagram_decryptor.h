#ifndef BASE_CRYPTO_DATAGRAM_DECRYPTOR_H
#define BASE_CRYPTO_DATAGRAM_DECRYPTOR_H

#include "base/crypto/datagram_cipher.h"

namespace base {

// Opens datagrams by their sequence numbers, in any order; a failure leaves it ready for the next.
class DatagramDecryptor : public DatagramCipher<CipherMode::DECRYPT>
{
public:
    using DatagramCipher::DatagramCipher;

    static std::unique_ptr<DatagramDecryptor> createForAes256Gcm(const SecureByteArray& key,
                                                                 const QByteArray& iv)
    {
        return create<DatagramDecryptor>(key, iv);
    }

    // No lower bound: below 16 input bytes it is negative and must not be used.
    static qint64 decryptedDataSize(qint64 in_size) { return in_size - kAeadTagSize; }

    // |out| has room for decryptedDataSize(in_size) bytes and does not overlap |in|. The plaintext
    // is written before the tag is checked: on false the caller discards |out|.
    bool decrypt(quint64 sequence_number, const void* in, qint64 in_size, const void* aad, qint64 aad_size,
                 void* out)
    {
        return process(sequence_number, in, in_size, aad, aad_size, out);
    }
};

} // namespace base

#endif // BASE_CRYPTO_DATAGRAM_DECRYPTOR_H
