#include "host/router/update_server_address.h"

#include <QUrl>

#include "base/net/net_utils.h"

namespace host {

namespace {

constexpr qsizetype kKeySize = 32;

} // namespace

// static
bool UpdateServerAddress::isValidServer(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString host = url.host(QUrl::FullyDecoded);
    if (!url.isValid() || host.isEmpty())
        return false;
    // QUrl writes "https://198.51.100" as 198.51.0.100, and the resolver reads a name such as
    // "0x7f.1" as an address: an IPv4 host counts only as it was typed, in its strict form.
    const bool ipv4 = base::NetUtils::isValidIpAddress(host) && !host.contains(':');
    if (ipv4 ? !text.contains("//" + host) : (!host.contains(':') && base::NetUtils::looksNumeric(host)))
        return false;
    const QString scheme = url.scheme();
    return scheme == "https" || scheme == "http";
}

// static
std::optional<QByteArray> UpdateServerAddress::parseKey(const QString& text)
{
    const QByteArray hex = text.toLatin1().toLower();
    if (hex.size() != kKeySize * 2)
        return std::nullopt;
    const QByteArray key = QByteArray::fromHex(hex);
    if (key.size() != kKeySize || key.toHex() != hex)
        return std::nullopt;
    return key;
}

} // namespace host
