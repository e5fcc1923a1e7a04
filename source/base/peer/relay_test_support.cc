#include "base/peer/relay_test_support.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"

namespace base::test {

RelayKeyMaterial makeRelayKey(proto::router::RelayKey_Encryption encryption, uint32_t key_id)
{
    RelayKeyMaterial material;
    material.pair = KeyPair::create(KeyPair::Type::X25519);
    material.key.set_key_id(key_id);
    material.key.set_type(proto::router::RelayKey::TYPE_X25519);
    material.key.set_encryption(encryption);
    material.key.set_public_key(material.pair.publicKey().toStdString());
    material.key.set_iv(Random::byteArray(12).toStdString());
    return material;
}

std::optional<QByteArray> openGreetingSecret(const RelayKeyMaterial& relay_key,
                                             const proto::relay::PeerToRelay& greeting)
{
    const QByteArray peer_public_key = QByteArray::fromStdString(greeting.public_key());
    const SecureByteArray shared = relay_key.pair.sessionKey(peer_public_key);
    if (shared.isEmpty())
        return std::nullopt;

    const bool aes = greeting.encryption() == proto::router::RelayKey::ENCRYPTION_AES256_GCM;
    GenericHash hash(aes ? GenericHash::SHA256 : GenericHash::BLAKE2s256);
    hash.addData(shared);
    if (aes)
    {
        hash.addData(relay_key.pair.publicKey());
        hash.addData(peer_public_key);
    }
    const SecureByteArray key(hash.result());
    const QByteArray iv = QByteArray::fromStdString(relay_key.key.iv());

    std::unique_ptr<StreamDecryptor> decryptor =
        aes ? StreamDecryptor::createForAes256Gcm(key, iv, false)
            : StreamDecryptor::createForChaCha20Poly1305(key, iv, false);
    const std::string& sealed = greeting.secret();
    if (!decryptor || sealed.size() < 16)
        return std::nullopt;

    QByteArray secret(StreamDecryptor::decryptedDataSize(sealed.size()), '\0');
    if (!decryptor->decrypt(sealed.data(), sealed.size(), secret.data()))
        return std::nullopt;
    return secret;
}

} // namespace base::test
