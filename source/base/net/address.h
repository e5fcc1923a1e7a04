#ifndef BASE_NET_ADDRESS_H
#define BASE_NET_ADDRESS_H

#include <QString>

#include <cstdint>

namespace base {

// A server address as users type it and settings keep it: a host (IP address or host name) and
// a port, with the default port that the text form may leave out.
class Address
{
public:
    explicit Address(uint16_t default_port = 0);
    Address(QString host, uint16_t port, uint16_t default_port);

    const QString& host() const { return host_; }
    uint16_t port() const { return port_; }
    uint16_t defaultPort() const { return default_port_; }

    bool isValid() const;
    // Host texts and ports; the default ports are not compared.
    bool isEqual(const Address& other) const;
    bool operator==(const Address& other) const { return isEqual(other); }
    bool operator!=(const Address& other) const { return !isEqual(other); }

    // Reads "host", "host:port", "[ipv6]" or "[ipv6]:port". Any failure gives an address with an
    // empty host and the default port alone.
    static Address fromString(const QString& text, uint16_t default_port);
    // The shortest text that fromString() reads back; empty when the address is not valid.
    QString toString() const;

private:
    QString host_;
    uint16_t port_ = 0;
    uint16_t default_port_ = 0;
};

} // namespace base

#endif // BASE_NET_ADDRESS_H
