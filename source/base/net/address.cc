#include "base/net/address.h"

#include <QHostAddress>

#include <utility>

#include "base/net/net_utils.h"

namespace base {

namespace {

bool isIpv6Address(const QString& host)
{
    return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}

bool isValidHost(const QString& host)
{
    return NetUtils::isValidIpAddress(host) || NetUtils::isValidHostName(host);
}

} // namespace

Address::Address(uint16_t default_port) : default_port_(default_port) {}

Address::Address(QString host, uint16_t port, uint16_t default_port)
    : host_(std::move(host)), port_(port), default_port_(default_port)
{
}

bool Address::isValid() const
{
    return NetUtils::isValidPort(port_) && isValidHost(host_);
}

bool Address::isEqual(const Address& other) const
{
    return host_ == other.host_ && port_ == other.port_;
}

// static
Address Address::fromString(const QString& text, uint16_t default_port)
{
    const Address failed(default_port);
    if (text.isEmpty() || text.front() == ':')
        return failed;

    QString host;
    QString port_text;
    bool has_port = false;

    if (text.front() == '[')
    {
        const qsizetype closing = text.indexOf(']', 1);
        if (closing < 0)
            return failed;
        host = text.mid(1, closing - 1);
        if (closing + 1 < text.size())
        {
            // Only ":" and a port may follow the closing bracket.
            if (text.at(closing + 1) != ':')
                return failed;
            has_port = true;
            port_text = text.mid(closing + 2);
        }
    }
    else
    {
        const qsizetype colon = text.indexOf(':');
        if (colon < 0)
        {
            host = text;
        }
        else
        {
            host = text.left(colon);
            has_port = true;
            port_text = text.mid(colon + 1);
        }
    }

    uint16_t port = default_port;
    if (has_port)
    {
        for (const QChar ch : port_text)
        {
            if (!ch.isDigit())
                return failed;
        }
        // Digits of other scripts pass the scan above but not the conversion.
        if (!NetUtils::isValidPort(port_text))
            return failed;
        port = port_text.toUShort(nullptr, 10);
    }

    if (!isValidHost(host))
        return failed;

    return Address(std::move(host), port, default_port);
}

QString Address::toString() const
{
    if (!NetUtils::isValidPort(port_))
        return QString();

    const bool with_port = port_ != default_port_;
    if (isIpv6Address(host_))
        return with_port ? QString("[%1]:%2").arg(host_).arg(port_) : QString("[%1]").arg(host_);

    if (!isValidHost(host_))
        return QString();

    return with_port ? QString("%1:%2").arg(host_).arg(port_) : host_;
}

} // namespace base
