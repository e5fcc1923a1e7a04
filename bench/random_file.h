#ifndef BENCH_RANDOM_FILE_H
#define BENCH_RANDOM_FILE_H

#include <QString>

namespace bench {

// Writes |size| random bytes to |path| in 256 KiB pieces; random so that nothing on the way can
// compress it.
bool writeRandomFile(const QString& path, qint64 size);

} // namespace bench

#endif // BENCH_RANDOM_FILE_H
