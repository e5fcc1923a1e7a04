#ifndef BASE_CRYPTO_SECURE_MEMORY_H
#define BASE_CRYPTO_SECURE_MEMORY_H

#include <cstddef>
#include <string>

class QByteArray;
class QString;

namespace base {

// Overwrite memory with zeros in a way the compiler cannot drop as a dead store. Only the bytes in
// use are wiped, never the spare capacity. A Qt container whose buffer is shared or not owned is
// first given a private copy, so the other holders keep their bytes.
void memZero(void* data, size_t size);
void memZero(std::string* str);
void memZero(QByteArray* array);
void memZero(QString* str);

} // namespace base

#endif // BASE_CRYPTO_SECURE_MEMORY_H
