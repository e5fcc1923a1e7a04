#include "base/net/upnp_gateway_test_support.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpSocket>

namespace base {

namespace {

constexpr quint16 kSsdpPort = 1900;
constexpr char kSsdpGroup[] = "239.255.255.250";
constexpr char kService[] = "urn:schemas-upnp-org:service:WANIPConnection:1";

const char kDescription[] =
    "<?xml version=\"1.0\"?>\r\n"
    "<root "
    "xmlns=\"urn:schemas-upnp-org:device-1-0\"><specVersion><major>1</major><minor>0</minor></specVersion>"
    "<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
    "<friendlyName>Test gateway</friendlyName><UDN>uuid:00000000-0000-0000-0000-000000000001</UDN>"
    "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>"
    "<UDN>uuid:00000000-0000-0000-0000-000000000002</UDN>"
    "<serviceList><service><serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>"
    "<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId><SCPDURL>/cmn.xml</SCPDURL>"
    "<controlURL>/ctl/CmnIfCfg</controlURL><eventSubURL>/evt/CmnIfCfg</eventSubURL></service></serviceList>"
    "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>"
    "<UDN>uuid:00000000-0000-0000-0000-000000000003</UDN>"
    "<serviceList><service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>"
    "<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId><SCPDURL>/ipc.xml</SCPDURL>"
    "<controlURL>/ctl/IPConn</controlURL><eventSubURL>/evt/IPConn</eventSubURL></service></serviceList>"
    "</device></deviceList></device></deviceList></device></root>\r\n";

QByteArray envelope(const QByteArray& body)
{
    return "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>" +
           body + "</s:Body></s:Envelope>\r\n";
}

QByteArray actionResponse(const QString& action, const QByteArray& arguments)
{
    return envelope("<u:" + action.toLatin1() + "Response xmlns:u=\"" + kService + "\">" + arguments +
                    "</u:" + action.toLatin1() + "Response>");
}

QByteArray httpResponse(int status, const QByteArray& body)
{
    const QByteArray reason = status == 200 ? "OK" : (status == 404 ? "Not Found" : "Internal Server Error");
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason +
           "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nConnection: close\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

UpnpGatewayStandIn::UpnpGatewayStandIn(const QHostAddress& address) : address_(address)
{
    if (!http_.listen(address, 0))
        return;
    if (!ssdp_.bind(QHostAddress::AnyIPv4, kSsdpPort,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
    {
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
        {
            if (entry.ip() == address && ssdp_.joinMulticastGroup(QHostAddress(kSsdpGroup), interface))
                valid_ = true;
        }
    }
    QObject::connect(&ssdp_, &QUdpSocket::readyRead, &ssdp_, [this] { onSearch(); });
    QObject::connect(&http_, &QTcpServer::newConnection, &http_, [this] { onConnection(); });
}

UpnpGatewayStandIn::~UpnpGatewayStandIn() = default;

QStringList UpnpGatewayStandIn::actionNames() const
{
    QStringList names;
    for (const Action& action : actions_)
        names.append(action.name);
    return names;
}

void UpnpGatewayStandIn::onSearch()
{
    while (ssdp_.hasPendingDatagrams())
    {
        QByteArray datagram(static_cast<int>(ssdp_.pendingDatagramSize()), 0);
        QHostAddress from;
        quint16 from_port = 0;
        ssdp_.readDatagram(datagram.data(), datagram.size(), &from, &from_port);
        if (!datagram.startsWith("M-SEARCH"))
            continue;
        const QRegularExpression st("^ST:\\s*(\\S+)", QRegularExpression::MultilineOption |
                                                          QRegularExpression::CaseInsensitiveOption);
        const QByteArray search_target = st.match(QString::fromLatin1(datagram)).captured(1).toLatin1();
        const QByteArray location = "http://" + address_.toString().toLatin1() + ":" +
                                    QByteArray::number(http_.serverPort()) + "/rootDesc.xml";
        const QByteArray reply = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: " + search_target +
                                 "\r\nUSN: uuid:00000000-0000-0000-0000-000000000001::" + search_target +
                                 "\r\nEXT:\r\nSERVER: Test/1.0 UPnP/1.1 Test/1.0\r\nLOCATION: " + location +
                                 "\r\n\r\n";
        ssdp_.writeDatagram(reply, from, from_port);
    }
}

void UpnpGatewayStandIn::onConnection()
{
    while (QTcpSocket* socket = http_.nextPendingConnection())
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QRegularExpression length("^Content-Length:\\s*(\\d+)",
                                            QRegularExpression::MultilineOption |
                                                QRegularExpression::CaseInsensitiveOption);
            const qsizetype body_size =
                length.match(QString::fromLatin1(buffer->left(end))).captured(1).toLongLong();
            if (buffer->size() < end + 4 + body_size)
                return;
            answer(socket, *buffer);
            buffer->clear();
        });
    }
}

void UpnpGatewayStandIn::answer(QTcpSocket* socket, const QByteArray& request)
{
    QByteArray response;
    if (request.startsWith("GET /rootDesc.xml"))
    {
        response = httpResponse(200, kDescription);
    }
    else if (request.startsWith("POST /ctl/"))
    {
        const QRegularExpression soap_action("SOAPAction:\\s*\"?[^#\"]*#(\\w+)\"?",
                                             QRegularExpression::CaseInsensitiveOption);
        const QString action = soap_action.match(QString::fromLatin1(request)).captured(1);
        actions_.append({ action, request.mid(request.indexOf("\r\n\r\n") + 4) });

        if (action == "GetStatusInfo")
        {
            response = httpResponse(
                200, actionResponse(action, "<NewConnectionStatus>Connected</NewConnectionStatus>"
                                            "<NewLastConnectionError>ERROR_NONE"
                                            "</NewLastConnectionError><NewUptime>100</NewUptime>"));
        }
        else if (action == "GetExternalIPAddress")
        {
            response = httpResponse(200, actionResponse(action, "<NewExternalIPAddress>" +
                                                                    external_address_.toLatin1() +
                                                                    "</NewExternalIPAddress>"));
        }
        else if (action == "AddPortMapping" && conflict_)
        {
            response = httpResponse(
                500,
                envelope(
                    "<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
                    "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>718</errorCode>"
                    "<errorDescription>ConflictInMappingEntry</errorDescription></UPnPError></detail>"
                    "</s:Fault>"));
        }
        else
        {
            response = httpResponse(200, actionResponse(action, QByteArray()));
        }
    }
    else
    {
        response = httpResponse(404, QByteArray());
    }
    socket->write(response);
    socket->disconnectFromHost();
}

} // namespace base
