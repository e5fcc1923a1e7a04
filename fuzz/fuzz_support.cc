#include "fuzz/fuzz_support.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/threading/asio_event_dispatcher.h"

namespace fuzz {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "telvo_fuzzer";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    new QCoreApplication(argc, argv);
}

void isolateFromSystemBus()
{
    static const bool isolated = [] {
        // Before the first connection: the bus library reads the address then.
        setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/telvo-fuzz-system-bus", 1);
        return !QDBusConnection::systemBus().isConnected();
    }();
    if (!isolated)
        fail("the system bus can still be reached");
}

std::vector<QByteArray> recordsOf(const uint8_t* data, size_t size)
{
    std::vector<QByteArray> records;
    size_t pos = 0;
    while (pos + 2 <= size)
    {
        const size_t length = std::min<size_t>(data[pos] | data[pos + 1] << 8, size - pos - 2);
        records.emplace_back(reinterpret_cast<const char*>(data + pos + 2), static_cast<qsizetype>(length));
        pos += 2 + length;
    }
    return records;
}

QByteArray record(const QByteArray& bytes)
{
    if (bytes.size() > 0xFFFF)
        fail("a seed record longer than its length field");
    QByteArray result;
    result += static_cast<char>(bytes.size() & 0xFF);
    result += static_cast<char>(bytes.size() >> 8);
    return result + bytes;
}

void fail(const char* what)
{
    // The sanitizers' report stream stays open when libFuzzer discards the standard error stream.
    __sanitizer_report_error_summary((std::string("FUZZ PROPERTY BROKEN: ") + what).c_str());
    std::abort();
}

} // namespace fuzz
