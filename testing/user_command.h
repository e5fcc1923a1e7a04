#ifndef TESTING_USER_COMMAND_H
#define TESTING_USER_COMMAND_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace testing_support {

// Runs |program| under the ids of |uid| with only PATH set; true when it exits with 0 within
// |timeout_ms|. Its standard output goes to |output|.
bool runAsUser(uint32_t uid, const QString& program, const QStringList& arguments,
               QByteArray* output = nullptr, int timeout_ms = 10000);

// Whether |name| has an owner on the bus at |bus_address|, asked as |uid| (a session bus admits its
// own user only).
bool busNameHasOwner(uint32_t uid, const QString& bus_address, const QString& name);

} // namespace testing_support

#endif // TESTING_USER_COMMAND_H
