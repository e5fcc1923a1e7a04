#include "host/router/update_server_address.h"

#include <QUrl>

namespace host {

namespace {

constexpr qsizetype kKeySize = 32;

} // namespace

// static
bool UpdateServerAddress::isValidServer(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host(QUrl::FullyDecoded).isEmpty())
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
