#ifndef BASE_SYSTEM_INFO_NETWORK_INVENTORY_H
#define BASE_SYSTEM_INFO_NETWORK_INVENTORY_H

#include <QList>
#include <QString>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

class LocalAccounts;

// The network side of the computer: interfaces, the IPv4 route table, the TCP and UDP sockets and
// what the Samba server shares and holds open.
class NetworkInventory
{
public:
    // One entry of the system's interface address list; |ip| and |mask| are empty for entries that
    // carry no IPv4 address.
    struct InterfaceAddress
    {
        QString name;
        QString ip;
        QString mask;
    };

    // The kernel's interface address list.
    static QList<InterfaceAddress> interfaceAddresses();

    static void fillAdapters(const SystemFiles& files, const QList<InterfaceAddress>& addresses,
                             proto::system_info::NetworkAdapters* adapters);
    static void fillRoutes(const SystemFiles& files, proto::system_info::Routes* routes);
    static void fillConnections(const SystemFiles& files, proto::system_info::Connections* connections);
    static void fillShares(const SystemFiles& files, proto::system_info::NetworkShares* shares);
    static void fillOpenFiles(const SystemFiles& files, const LocalAccounts& accounts,
                              proto::system_info::OpenFiles* open_files);

    // A kernel table's IPv4 address, eight hexadecimal digits in host order: 0101A8C0 is 192.168.1.1.
    static QString hexToIpv4(const QByteArray& hex);

    static constexpr uint32_t kUnlimitedUses = 0xFFFFFFFF;

private:
    NetworkInventory() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_NETWORK_INVENTORY_H
