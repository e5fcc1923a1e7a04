#ifndef BASE_PEER_HANDSHAKE_H
#define BASE_PEER_HANDSHAKE_H

#include <QByteArray>

#include "base/crypto/big_num.h"
#include "base/peer/authenticator.h"

namespace base {

// What both roles of the handshake share: sizes, key labels and the cipher.
class Handshake
{
public:
    static constexpr size_t kIvSize = 12;
    static constexpr size_t kSrpExponentSize = 128;

    // The transcript key of each direction is the digest of the transcript and one of these.
    static constexpr char kClientToServerLabel[] = "sqkkz/r6/u7o";
    static constexpr char kServerToClientLabel[] = "yqmdy/p8/r3j";

    // The only cipher offered and accepted.
    static constexpr uint32_t kEncryptionMask = proto::key_exchange::ENCRYPTION_AES256_GCM;

    // A fresh send IV.
    static QByteArray newIv();
    // A fresh SRP private exponent (a or b); invalid on failure.
    static BigNum newSrpExponent();

private:
    Handshake() = delete;
};

} // namespace base

#endif // BASE_PEER_HANDSHAKE_H
