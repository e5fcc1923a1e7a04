#ifndef BASE_CRYPTO_SECURE_STRING_H
#define BASE_CRYPTO_SECURE_STRING_H

#include <QMetaType>

#include "base/crypto/secure_container.h"

namespace base {

// A password or another secret text; zeroed when cleared, overwritten by a move or destroyed.
class SecureString : public SecureContainer<QString>
{
public:
    using SecureContainer::SecureContainer;
};

} // namespace base

Q_DECLARE_METATYPE(base::SecureString)

#endif // BASE_CRYPTO_SECURE_STRING_H
