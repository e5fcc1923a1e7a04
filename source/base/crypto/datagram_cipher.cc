#include "base/crypto/datagram_cipher.h"

#include <algorithm>

namespace base {

template <CipherMode kMode>
DatagramCipher<kMode>::DatagramCipher(EVP_CIPHER_CTX_ptr ctx, const QByteArray& iv) : ctx_(std::move(ctx))
{
    std::copy_n(iv.constData(), std::min<qsizetype>(iv.size(), kAeadIvSize), reinterpret_cast<char*>(iv_));
}

template <CipherMode kMode> DatagramCipher<kMode>::~DatagramCipher() = default;

template <CipherMode kMode>
bool DatagramCipher<kMode>::process(quint64 sequence_number, const void* in, qint64 in_size, const void* aad,
                                    qint64 aad_size, void* out)
{
    uint8_t nonce[kAeadIvSize];
    buildNonce(sequence_number, nonce);

    return kMode == CipherMode::ENCRYPT
               ? sealAeadMessage(ctx_.get(), nonce, in, in_size, aad, aad_size, out)
               : openAeadMessage(ctx_.get(), nonce, in, in_size, aad, aad_size, out, ForgeryLog::SILENT);
}

template <CipherMode kMode>
void DatagramCipher<kMode>::buildNonce(quint64 sequence_number, unsigned char* nonce) const
{
    buildSequenceNonce(iv_, sequence_number, nonce);
}

template class DatagramCipher<CipherMode::ENCRYPT>;
template class DatagramCipher<CipherMode::DECRYPT>;

} // namespace base
