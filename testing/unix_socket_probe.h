#ifndef TESTING_UNIX_SOCKET_PROBE_H
#define TESTING_UNIX_SOCKET_PROBE_H

#include <QString>

namespace testing_support {

// Whether a server listens on the Unix socket at |path|: one connection is made and closed again.
bool acceptsConnections(const QString& path);

} // namespace testing_support

#endif // TESTING_UNIX_SOCKET_PROBE_H
