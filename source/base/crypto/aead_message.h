#ifndef BASE_CRYPTO_AEAD_MESSAGE_H
#define BASE_CRYPTO_AEAD_MESSAGE_H

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

#include "base/crypto/openssl_util.h"

namespace base {

class SecureByteArray;

// The sealing and opening that the stream and datagram ciphers share. A sealed message is the
// 16-byte tag followed by a ciphertext as long as the plaintext; the nonce never travels.

constexpr int kAeadKeySize = 32;
constexpr int kAeadIvSize = 12;
constexpr int kAeadTagSize = 16;

// A context for messages under the key, after checking the key and IV sizes; null on failure.
EVP_CIPHER_CTX_ptr createAeadContext(CipherType type, CipherMode mode, const SecureByteArray& key,
                                     const QByteArray& iv);

// The nonce of datagram |sequence_number|: the IV with its last 8 bytes XORed with the number
// written big-endian.
void buildSequenceNonce(const uint8_t* iv, quint64 sequence_number, uint8_t* nonce);

// Seals |in| under |nonce| (kAeadIvSize bytes) into |out|, which has room for in_size + 16 bytes.
bool sealAeadMessage(EVP_CIPHER_CTX* ctx, const uint8_t* nonce, const void* in, qint64 in_size,
                     const void* aad, qint64 aad_size, void* out);

// Whether a message whose tag does not match is logged. A stream ends at its first; datagrams come
// from anyone who can reach the port, so their receiver counts the forged ones itself.
enum class ForgeryLog
{
    LOGGED,
    SILENT
};

// Opens a sealed message into |out|, which has room for in_size - 16 bytes. The plaintext is
// written before the tag is checked: on false the caller discards |out|.
bool openAeadMessage(EVP_CIPHER_CTX* ctx, const uint8_t* nonce, const void* in, qint64 in_size,
                     const void* aad, qint64 aad_size, void* out,
                     ForgeryLog forgery_log = ForgeryLog::LOGGED);

} // namespace base

#endif // BASE_CRYPTO_AEAD_MESSAGE_H
