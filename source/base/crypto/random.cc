#include "base/crypto/random.h"

#include <climits>

#include <openssl/rand.h>

#include "base/logging/logging.h"

namespace base {

namespace {

void generateBuffer(void* buffer, size_t size)
{
    const bool result = Random::fillBuffer(buffer, size);
    CHECK(result);
}

uint32_t generateNumber()
{
    uint32_t number = 0;
    const bool result = Random::fillBuffer(&number, sizeof(number));
    CHECK(result);
    return number;
}

} // namespace

// static
bool Random::fillBuffer(void* buffer, size_t size)
{
    if (!buffer || !size || size > INT_MAX)
        return false;
    return RAND_bytes(static_cast<unsigned char*>(buffer), static_cast<int>(size)) > 0;
}

// static
QByteArray Random::byteArray(size_t size)
{
    if (!size)
        return QByteArray();

    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    generateBuffer(buffer.data(), size);
    return buffer;
}

// static
uint32_t Random::number32()
{
    return generateNumber();
}

} // namespace base
