#ifndef BASE_NET_NET_UTILS_H
#define BASE_NET_NET_UTILS_H

#include <QList>
#include <QString>

namespace base {

// Checks on the address, host-name and port texts that users type and peers send.
class NetUtils
{
public:
    static bool isValidPort(unsigned int port);
    static bool isValidPort(const QString& port);
    static bool isValidIpAddress(const QString& address);
    static bool isValidHostName(const QString& host);

    // An empty list admits every address. An IPv4 peer seen through a dual-stack socket arrives in
    // its IPv4-mapped form and is matched against IPv4 entries.
    static bool isAddressInWhiteList(const QList<QString>& white_list, const QString& address);

private:
    NetUtils() = delete;
};

} // namespace base

#endif // BASE_NET_NET_UTILS_H
