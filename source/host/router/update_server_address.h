#ifndef HOST_ROUTER_UPDATE_SERVER_ADDRESS_H
#define HOST_ROUTER_UPDATE_SERVER_ADDRESS_H

#include <QByteArray>
#include <QString>

#include <optional>

namespace host {

// The checks of a custom update server and its signing key, as the settings dialog and the
// settings import both apply them.
struct UpdateServerAddress
{
    // An http or https address with a host.
    static bool isValidServer(const QString& text);
    // The 32 bytes of a key written as 64 hexadecimal digits (either case); nothing otherwise.
    static std::optional<QByteArray> parseKey(const QString& text);
};

} // namespace host

#endif // HOST_ROUTER_UPDATE_SERVER_ADDRESS_H
