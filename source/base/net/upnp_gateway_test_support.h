#ifndef BASE_NET_UPNP_GATEWAY_TEST_SUPPORT_H
#define BASE_NET_UPNP_GATEWAY_TEST_SUPPORT_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUdpSocket>

#include <memory>

namespace base {

// A UPnP Internet Gateway Device on one address: it answers SSDP searches on 239.255.255.250:1900,
// serves its device description over HTTP and takes the SOAP calls of a WANIPConnection service
// (GetStatusInfo, GetExternalIPAddress, AddPortMapping, DeletePortMapping). It records the actions
// it was asked for. Lives on the creating thread, which must be inside the gateway's network.
class UpnpGatewayStandIn
{
public:
    struct Action
    {
        QString name;
        QByteArray body;
    };

    explicit UpnpGatewayStandIn(const QHostAddress& address);
    ~UpnpGatewayStandIn();

    bool isValid() const { return valid_; }
    // A public address by default: miniupnpc itself refuses reserved ones, documentation ranges included.
    void setExternalAddress(const QString& address) { external_address_ = address; }
    // AddPortMapping answers with UPnP error 718 (ConflictInMappingEntry).
    void setConflict(bool conflict) { conflict_ = conflict; }

    const QList<Action>& actions() const { return actions_; }
    QStringList actionNames() const;

private:
    void onSearch();
    void onConnection();
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QHostAddress address_;
    QUdpSocket ssdp_;
    QTcpServer http_;
    bool valid_ = false;
    QString external_address_ = "93.184.216.34";
    bool conflict_ = false;
    QList<Action> actions_;
};

} // namespace base

#endif // BASE_NET_UPNP_GATEWAY_TEST_SUPPORT_H
