#include "base/net/net_utils.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

#include <arpa/inet.h>

#include <algorithm>
#include <limits>

namespace base {

namespace {

constexpr qsizetype kMaxHostNameLength = 64;

// The thread's own view: threads of one process may live in different network namespaces.
constexpr char kRouteTablePath[] = "/proc/thread-self/net/route";

bool parseIpv4(const QString& text, quint32* value)
{
    if (!NetUtils::isValidIpAddress(text))
        return false;
    const QHostAddress address(text);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    *value = address.toIPv4Address();
    return true;
}

bool isScopeChar(char16_t unit)
{
    return (unit >= '0' && unit <= '9') || (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') ||
           unit == '-' || unit == '_' || unit == '.';
}

bool inRange(quint32 address, quint32 network, int prefix)
{
    const quint32 mask = prefix == 0 ? 0 : ~quint32 { 0 } << (32 - prefix);
    return (address & mask) == (network & mask);
}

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
    // QHostAddress, like inet_aton, takes "10.1" for 10.0.0.1, "0x7f.1" for 127.0.0.1 and "010.0.0.1"
    // for 8.0.0.1; it trims white space, stops reading at a NUL and takes anything after "%" for a
    // scope. The text is an address only in the form that everybody reads alike: four decimal parts
    // for IPv4, and IPv6 with at most a scope of letters, digits, "-", "_" and ".", nothing else.
    const qsizetype percent = address.indexOf('%');
    const QString host = percent < 0 ? address : address.left(percent);
    if (host.isEmpty() || host.size() > INET6_ADDRSTRLEN)
        return false;
    for (const QChar c : host)
    {
        const char16_t unit = c.unicode();
        if (!isScopeChar(unit) && unit != ':')
            return false;
    }
    const QByteArray text = host.toLatin1();
    in_addr ipv4;
    if (percent < 0 && inet_pton(AF_INET, text.constData(), &ipv4) == 1)
        return true;
    in6_addr ipv6;
    if (inet_pton(AF_INET6, text.constData(), &ipv6) != 1)
        return false;
    if (percent < 0)
        return true;
    const QStringView scope = QStringView(address).mid(percent + 1);
    return !scope.isEmpty() &&
           std::all_of(scope.begin(), scope.end(), [](QChar c) { return isScopeChar(c.unicode()); });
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

    return counted > 0 && (isValidIpAddress(host) || !looksNumeric(host));
}

// static
bool NetUtils::looksNumeric(const QString& host)
{
    // The resolver reads a name such as "10.1" or "0x7f" as an address; a last label of digits
    // alone names no domain either.
    const QString last_label = host.section('.', -1, -1, QString::SectionSkipEmpty);
    const bool numeric_label =
        !last_label.isEmpty() &&
        std::all_of(last_label.begin(), last_label.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    in_addr number;
    return numeric_label || inet_aton(host.toLatin1().constData(), &number) != 0;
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
        if (isValidIpAddress(entry) && QHostAddress(entry) == peer)
            return true;

        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry);
        if (subnet.second >= 0 && peer.isInSubnet(subnet))
            return true;
    }

    return false;
}

// static
QStringList NetUtils::localIpList()
{
    QStringList list;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces)
    {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
        {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
        {
            const QHostAddress address = entry.ip();
            if (!address.isNull() && address.isGlobal())
                list.append(address.toString());
        }
    }
    return list;
}

// static
bool NetUtils::isAddressEqual(const QString& a, const QString& b)
{
    return QHostAddress(a) == QHostAddress(b);
}

// static
QString NetUtils::defaultGatewayAddress()
{
    QFile file(QString::fromLatin1(kRouteTablePath));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return defaultGatewayAddress(file.readAll());
}

// static
QString NetUtils::defaultGatewayAddress(const QByteArray& route_table)
{
    // Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...; addresses are hexadecimal
    // in the host's byte order.
    const QList<QByteArray> lines = route_table.split('\n');
    quint32 best_gateway = 0;
    quint64 best_metric = std::numeric_limits<quint64>::max();
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        const QList<QByteArray> columns = lines[i].simplified().split(' ');
        if (columns.size() < 8)
            continue;
        bool ok_destination = false;
        bool ok_gateway = false;
        bool ok_metric = false;
        const quint32 destination = columns[1].toUInt(&ok_destination, 16);
        const quint32 gateway = columns[2].toUInt(&ok_gateway, 16);
        const quint64 metric = columns[6].toULongLong(&ok_metric, 10);
        if (!ok_destination || !ok_gateway || !ok_metric || destination != 0 || gateway == 0)
            continue;
        if (metric < best_metric)
        {
            best_metric = metric;
            best_gateway = gateway;
        }
    }
    if (best_gateway == 0)
        return QString();

    // The table holds the address as the kernel stores it: network order read as a host integer.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&best_gateway);
    return QString("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// static
bool NetUtils::isPrivateIpAddress(const QString& address)
{
    quint32 value = 0;
    if (!parseIpv4(address, &value))
        return true;
    return inRange(value, 0x00000000, 8) || inRange(value, 0x0A000000, 8) || inRange(value, 0x64400000, 10) ||
           inRange(value, 0x7F000000, 8) || inRange(value, 0xA9FE0000, 16) ||
           inRange(value, 0xAC100000, 12) || inRange(value, 0xC0A80000, 16) || value >= 0xE0000000;
}

// static
bool NetUtils::isUnicastIpv4Address(const QString& address)
{
    quint32 value = 0;
    if (!parseIpv4(address, &value))
        return false;
    // 0/8 names this network's hosts as a source only; 224/4 is multicast, 240/4 reserved and the
    // broadcast address.
    return !inRange(value, 0x00000000, 8) && !inRange(value, 0x7F000000, 8) && !inRange(value, 0xE0000000, 3);
}

} // namespace base
