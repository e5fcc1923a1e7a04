#ifndef TESTING_RESIDENT_MEMORY_H
#define TESTING_RESIDENT_MEMORY_H

#include <QtGlobal>

namespace testing_support {

// The resident set of process |pid| in bytes (VmRSS); 0 when it cannot be read.
qint64 residentBytes(qint64 pid);

} // namespace testing_support

#endif // TESTING_RESIDENT_MEMORY_H
