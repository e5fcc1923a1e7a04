#include "base/crypto/secure_memory.h"

#include <QByteArray>
#include <QString>

#include <openssl/crypto.h>

namespace base {

namespace {

template <typename Container> void wipeQtContainer(Container* container)
{
    if (!container || container->isEmpty())
        return;

    // Wiping a shared buffer would destroy the bytes of the other holders.
    if (!container->isDetached())
        container->detach();

    memZero(container->data(),
            static_cast<size_t>(container->size()) * sizeof(typename Container::value_type));
}

} // namespace

void memZero(void* data, size_t size)
{
    if (!data || !size)
        return;
    OPENSSL_cleanse(data, size);
}

void memZero(std::string* str)
{
    if (!str)
        return;
    memZero(str->data(), str->size());
}

void memZero(QByteArray* array)
{
    wipeQtContainer(array);
}

void memZero(QString* str)
{
    wipeQtContainer(str);
}

} // namespace base
