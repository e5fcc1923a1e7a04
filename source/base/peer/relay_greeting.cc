#include "base/peer/relay_greeting.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "proto/relay_peer.pb.h"
#include "proto/router.h"

namespace base {

namespace {

// The relay derives the same key from its private key and the greeting's public key.
SecureByteArray sealingKey(proto::router::RelayKey_Encryption encryption, const SecureByteArray& shared,
                           const QByteArray& relay_public_key, const QByteArray& own_public_key)
{
    if (encryption == proto::router::RelayKey::ENCRYPTION_AES256_GCM)
    {
        GenericHash hash(GenericHash::SHA256);
        hash.addData(shared);
        hash.addData(relay_public_key);
        hash.addData(own_public_key);
        return SecureByteArray(hash.result());
    }

    GenericHash hash(GenericHash::BLAKE2s256);
    hash.addData(shared);
    return SecureByteArray(hash.result());
}

} // namespace

// static
QByteArray RelayGreeting::create(const proto::router::RelayKey& key, const std::string& secret,
                                 const LogContext& log_context)
{
    if (key.type() != proto::router::RelayKey::TYPE_X25519)
    {
        LOG(ERROR) << log_context << "Unsupported key type:" << key.type();
        return QByteArray();
    }

    const proto::router::RelayKey_Encryption encryption = key.encryption();
    if (encryption != proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305 &&
        encryption != proto::router::RelayKey::ENCRYPTION_AES256_GCM)
    {
        LOG(ERROR) << log_context << "Unsupported encryption type:" << encryption;
        return QByteArray();
    }

    if (key.public_key().empty())
    {
        LOG(ERROR) << log_context << "Empty public key";
        return QByteArray();
    }

    if (key.iv().empty())
    {
        LOG(ERROR) << log_context << "Empty IV";
        return QByteArray();
    }

    if (secret.empty())
    {
        LOG(ERROR) << log_context << "Empty secret";
        return QByteArray();
    }

    // Made for this greeting alone and dropped on return.
    const KeyPair key_pair = KeyPair::create(KeyPair::Type::X25519);
    if (!key_pair.isValid())
    {
        LOG(ERROR) << log_context << "KeyPair::create failed";
        return QByteArray();
    }

    const QByteArray relay_public_key = QByteArray::fromStdString(key.public_key());
    const SecureByteArray shared = key_pair.sessionKey(relay_public_key);
    if (shared.isEmpty())
    {
        LOG(ERROR) << log_context << "Failed to create session key";
        return QByteArray();
    }

    const QByteArray own_public_key = key_pair.publicKey();
    const SecureByteArray sealing_key = sealingKey(encryption, shared, relay_public_key, own_public_key);
    const QByteArray iv = QByteArray::fromStdString(key.iv());

    std::unique_ptr<StreamEncryptor> encryptor =
        encryption == proto::router::RelayKey::ENCRYPTION_AES256_GCM
            ? StreamEncryptor::createForAes256Gcm(sealing_key, iv, true)
            : StreamEncryptor::createForChaCha20Poly1305(sealing_key, iv, true);
    if (!encryptor)
    {
        LOG(ERROR) << log_context << "Failed to create encryptor";
        return QByteArray();
    }

    std::string sealed_secret(StreamEncryptor::encryptedDataSize(secret.size()), '\0');
    if (!encryptor->encrypt(secret.data(), secret.size(), sealed_secret.data()))
    {
        LOG(ERROR) << log_context << "encrypt failed";
        return QByteArray();
    }

    proto::relay::PeerToRelay message;
    message.set_key_id(key.key_id());
    message.set_public_key(own_public_key.toStdString());
    message.set_secret(std::move(sealed_secret));
    message.set_encryption(encryption);
    return serialize(message);
}

} // namespace base
