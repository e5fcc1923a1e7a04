#ifndef BASE_CRYPTO_SECURE_BYTE_ARRAY_H
#define BASE_CRYPTO_SECURE_BYTE_ARRAY_H

#include <QMetaType>

#include "base/crypto/secure_container.h"

namespace base {

// Bytes of a key or another secret; zeroed when cleared, overwritten by a move or destroyed.
class SecureByteArray : public SecureContainer<QByteArray>
{
public:
    using SecureContainer::SecureContainer;
};

} // namespace base

Q_DECLARE_METATYPE(base::SecureByteArray)

#endif // BASE_CRYPTO_SECURE_BYTE_ARRAY_H
