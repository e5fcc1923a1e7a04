#ifndef BASE_NET_NET_UTILS_H
#define BASE_NET_NET_UTILS_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace base {

// Checks on the address, host-name and port texts that users type and peers send.
class NetUtils
{
public:
    static bool isValidPort(unsigned int port);
    static bool isValidPort(const QString& port);
    // IPv4 as four decimal parts, or IPv6 with an optional "%scope"; no short, octal or
    // hexadecimal IPv4 forms, no brackets, nothing around it.
    static bool isValidIpAddress(const QString& address);
    // Not a name that the resolver would read as an IPv4 number in a form the above refuses.
    static bool isValidHostName(const QString& host);
    // A name the resolver would read as an IPv4 number ("10.1", "0x7f", "010.0.0.1",
    // "3232235777"), or whose last label is all digits.
    static bool looksNumeric(const QString& host);

    // An empty list admits every address. An IPv4 peer seen through a dual-stack socket arrives in
    // its IPv4-mapped form and is matched against IPv4 entries.
    static bool isAddressInWhiteList(const QList<QString>& white_list, const QString& address);

    // Every global-scope address (private ranges included) of every interface that is up, running
    // and not a loopback, in the order of the interfaces and their entries.
    static QStringList localIpList();
    static bool isAddressEqual(const QString& a, const QString& b);
    // The gateway of the IPv4 default route with the lowest metric, as dotted text; empty if none.
    // Read from the calling thread's network namespace.
    static QString defaultGatewayAddress();
    // The same from the text of a kernel route table (the format of /proc/net/route).
    static QString defaultGatewayAddress(const QByteArray& route_table);
    // True for every text that is not IPv4 (empty included) and for IPv4 addresses that cannot be
    // reached from the internet: 0/8, 10/8, 100.64/10, 127/8, 169.254/16, 172.16/12, 192.168/16,
    // and 224.0.0.0 upward.
    static bool isPrivateIpAddress(const QString& address);
    // An IPv4 address a peer may name for the host to send to: not in 0/8, loopback, multicast,
    // reserved (240/4) or broadcast.
    static bool isUnicastIpv4Address(const QString& address);

private:
    NetUtils() = delete;
};

} // namespace base

#endif // BASE_NET_NET_UTILS_H
