#include "base/net/net_utils.h"

#include <QHostAddress>

namespace base {

namespace {

constexpr qsizetype kMaxHostNameLength = 64;

} // namespace

// static
bool NetUtils::isValidPort(unsigned int port)
{
    return port >= 1 && port <= 65535;
}

// static
bool NetUtils::isValidPort(const QString& port)
{
    bool ok = false;
    const unsigned short value = port.toUShort(&ok, 10);
    return ok && isValidPort(static_cast<unsigned int>(value));
}

// static
bool NetUtils::isValidIpAddress(const QString& address)
{
    const QAbstractSocket::NetworkLayerProtocol protocol = QHostAddress(address).protocol();
    return protocol == QAbstractSocket::IPv4Protocol || protocol == QAbstractSocket::IPv6Protocol;
}

// static
bool NetUtils::isValidHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > kMaxHostNameLength)
        return false;

    int counted = 0;
    for (const QChar c : host)
    {
        const char16_t unit = c.unicode();
        if ((unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z'))
        {
            ++counted;
        }
        else if (unit == '-' || unit == '.' || unit == '_')
        {
            continue;
        }
        else if (unit <= 0x7F)
        {
            return false;
        }
        else if (!c.isLetterOrNumber())
        {
            return false;
        }
        else if (c.category() == QChar::Number_DecimalDigit || c.isLetter())
        {
            ++counted;
        }
    }

    return counted > 0;
}

// static
bool NetUtils::isAddressInWhiteList(const QList<QString>& white_list, const QString& address)
{
    if (white_list.isEmpty())
        return true;

    QHostAddress peer(address);
    bool is_ipv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&is_ipv4);
    if (is_ipv4)
        peer = QHostAddress(ipv4);

    const QAbstractSocket::NetworkLayerProtocol protocol = peer.protocol();
    if (protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol)
        return false;

    for (const QString& entry : white_list)
    {
        if (QHostAddress(entry) == peer)
            return true;

        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry);
        if (subnet.second >= 0 && peer.isInSubnet(subnet))
            return true;
    }

    return false;
}

} // namespace base
