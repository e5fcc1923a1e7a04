#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/strings/serialization.h"

namespace fuzz {

// Makes the QCoreApplication, once, with the asio-based event dispatcher on the main thread, as
// the service has: channels, timers and authenticators need it.
void ensureApplication();

// Points the system bus at nowhere, for the targets whose handlers ask logind or systemd to act
// (power off, reboot, lock, end a session): the machine that fuzzes is never told to. Ends the run
// when the bus can still be reached.
void isolateFromSystemBus();

// Ends the run with |what| on the standard error stream: an input broke a property that every
// input must keep, and libFuzzer saves it as a crash.
[[noreturn]] void fail(const char* what);

// Parses |data| as a receiver does, with ParseFromArray over the whole buffer. A message that
// parses also has to survive a round trip: its serialization parses again and serializes to the
// same bytes.
template <typename Message> bool parse(const uint8_t* data, size_t size, Message* message)
{
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    if (!message->ParseFromArray(data, static_cast<int>(size)))
        return false;

    const QByteArray bytes = base::serialize(*message);
    Message again;
    if (!again.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
        fail("a serialized message does not parse again");
    if (base::serialize(again) != bytes)
        fail("a parsed message does not serialize to the same bytes twice");
    return true;
}

// The session targets read an input as records, each a length of 2 bytes (little-endian) and that
// many bytes; the last record may be cut short. recordsOf() splits an input, record() writes one for
// the seed corpus.
std::vector<QByteArray> recordsOf(const uint8_t* data, size_t size);
QByteArray record(const QByteArray& bytes);

// What a log line shows of |value|.
template <typename T> QString print(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

} // namespace fuzz

#endif // FUZZ_FUZZ_SUPPORT_H
