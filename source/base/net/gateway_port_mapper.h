#ifndef BASE_NET_GATEWAY_PORT_MAPPER_H
#define BASE_NET_GATEWAY_PORT_MAPPER_H

#include <QObject>
#include <QPointer>
#include <QString>

#include "base/net/pcp_port_mapper.h"
#include "base/net/upnp_port_mapper.h"

namespace base {

// The one object through which the host asks its gateway to forward an external UDP port to a
// local one: PCP, then NAT-PMP, then UPnP, as the method mask allows (4 PCP, 8 NAT-PMP, 16 UPnP);
// reports one result. The mapper that succeeded stays a child and its destruction, with this
// object's, deletes the mapping.
class GatewayPortMapper : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned int kMethodUpnp = 16;
    static constexpr unsigned int kAllMethods = 31;

    explicit GatewayPortMapper(QObject* parent = nullptr);

    void addUdpMapping(unsigned short port, unsigned int methods);

signals:
    void sig_ready(const QString& external_address, unsigned short external_port);
    void sig_failed();

private:
    void tryUpnp();

    QPointer<PcpPortMapper> pcp_mapper_;
    QPointer<UpnpPortMapper> upnp_mapper_;
    unsigned short port_ = 0;
    unsigned int methods_ = kAllMethods;
};

} // namespace base

#endif // BASE_NET_GATEWAY_PORT_MAPPER_H
