#include "bench/random_file.h"

#include <QFile>

#include <algorithm>

#include "base/crypto/random.h"

namespace bench {

bool writeRandomFile(const QString& path, qint64 size)
{
    constexpr qint64 kPiece = 262144;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (qint64 written = 0; written < size;)
    {
        const qint64 piece = std::min(kPiece, size - written);
        if (file.write(base::Random::byteArray(static_cast<size_t>(piece))) != piece)
            return false;
        written += piece;
    }
    return true;
}

} // namespace bench
