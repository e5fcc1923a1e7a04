#include "base/net/address.h"

#include <QHostAddress>

#include <utility>

namespace base {

namespace {

bool isValidPort(uint32_t port)
{
    return port >= 1 && port <= 65535;
}

bool isIpAddress(const QString& host)
{
    return !host.isEmpty() && !QHostAddress(host).isNull();
}

bool isIpv6Address(const QString& host)
{
    return !host.isEmpty() && QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}

// 1 to 64 characters: ASCII letters and digits, '-', '.', '_', or letters and numbers of any
// script; at least one letter or digit.
bool isValidHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 64)
        return false;

    bool has_letter_or_digit = false;
    for (const QChar ch : host)
    {
        const char16_t unicode = ch.unicode();
        const bool ascii_alnum = (unicode >= 'a' && unicode <= 'z') || (unicode >= 'A' && unicode <= 'Z') ||
                                 (unicode >= '0' && unicode <= '9');
        if (ascii_alnum || (unicode > 0x7F && ch.isLetterOrNumber()))
            has_letter_or_digit = true;
        else if (unicode != '-' && unicode != '.' && unicode != '_')
            return false;
    }
    return has_letter_or_digit;
}

bool isValidHost(const QString& host)
{
    return isIpAddress(host) || isValidHostName(host);
}

} // namespace

Address::Address(uint16_t default_port) : default_port_(default_port) {}

Address::Address(QString host, uint16_t port, uint16_t default_port)
    : host_(std::move(host)), port_(port), default_port_(default_port)
{
}

bool Address::isValid() const
{
    return isValidPort(port_) && isValidHost(host_);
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
        bool ok = false;
        const uint32_t value = port_text.toUInt(&ok, 10);
        if (!ok || !isValidPort(value))
            return failed;
        port = static_cast<uint16_t>(value);
    }

    if (!isValidHost(host))
        return failed;

    return Address(std::move(host), port, default_port);
}

QString Address::toString() const
{
    if (!isValidPort(port_))
        return QString();

    const bool with_port = port_ != default_port_;
    if (isIpv6Address(host_))
        return with_port ? QString("[%1]:%2").arg(host_).arg(port_) : QString("[%1]").arg(host_);

    if (!isValidHost(host_))
        return QString();

    return with_port ? QString("%1:%2").arg(host_).arg(port_) : host_;
}

} // namespace base
