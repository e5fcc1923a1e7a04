// Address::fromString over any text, as settings, imports and the settings dialog hand it in, and
// toString over any host. A parsed address is either the failed one or valid, and every valid
// address reads back from its text form unchanged.
#include <QString>

#include "base/net/address.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr uint16_t kDefaultPort = 8061;

bool hasWhiteSpace(const QString& text)
{
    for (const QChar ch : text)
    {
        if (ch.isSpace())
            return true;
    }
    return false;
}

void checkReadsBack(const base::Address& address)
{
    const QString text = address.toString();
    if (!address.isValid())
    {
        if (!text.isEmpty())
            fuzz::fail("an invalid address has a text form");
        return;
    }
    if (text.isEmpty())
        fuzz::fail("a valid address has no text form");
    if (base::Address::fromString(text, address.defaultPort()) != address)
        fuzz::fail("a valid address does not read back from its text form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const base::Address parsed = base::Address::fromString(text, kDefaultPort);
    if (parsed.isValid())
    {
        // Leading or trailing blanks stay in the host, which no host may contain.
        if (hasWhiteSpace(parsed.host()))
            fuzz::fail("a parsed host contains white space");
    }
    else if (!parsed.host().isEmpty() || parsed.port() != 0)
    {
        fuzz::fail("a failed parse left a host or a port");
    }
    checkReadsBack(parsed);

    // Any host, with a port taken from the input, as a stored address may hold.
    const uint16_t port = size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : kDefaultPort;
    checkReadsBack(base::Address(text, port, kDefaultPort));
    return 0;
}
