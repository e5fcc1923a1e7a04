#include "base/peer/handshake.h"

#include "base/crypto/random.h"

namespace base {

// static
QByteArray Handshake::newIv()
{
    return Random::byteArray(kIvSize);
}

// static
BigNum Handshake::newSrpExponent()
{
    return BigNum::fromByteArray(Random::byteArray(kSrpExponentSize));
}

} // namespace base
