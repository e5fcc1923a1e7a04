#include "base/system_info/network_inventory.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <dirent.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

#include "base/system_info/local_accounts.h"
#include "base/system_info/process_list.h"

namespace base {

namespace {

QList<QByteArray> columns(const QByteArray& line)
{
    return line.simplified().split(' ');
}

// The rows of a kernel table, split into columns, without its header line.
QList<QList<QByteArray>> tableRows(const SystemFiles& files, const QString& path)
{
    QList<QList<QByteArray>> rows;
    const QList<QByteArray> lines = files.lines(path);
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows.append(columns(lines[i]));
    return rows;
}

QString ipv4Text(const sockaddr* address)
{
    if (!address || address->sa_family != AF_INET)
        return QString();
    char buffer[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, buffer, sizeof(buffer)))
        return QString();
    return QString::fromLatin1(buffer);
}

struct DeviceFacts
{
    bool dhcp_enabled = false;
    QString dhcp_server;
    QStringList dns;
};

QHash<QString, DeviceFacts> networkManagerFacts(const SystemFiles& files)
{
    QHash<QString, DeviceFacts> facts;
    const std::optional<QByteArray> output =
        files.run("nmcli", { "-t", "-f", "GENERAL.DEVICE,IP4.DNS,DHCP4.OPTION", "device", "show" });
    if (!output)
        return facts;
    QString device;
    for (const QByteArray& raw : output->split('\n'))
    {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 1);
        if (key == QLatin1String("GENERAL.DEVICE"))
        {
            device = value;
            continue;
        }
        if (device.isEmpty())
            continue;
        DeviceFacts& entry = facts[device];
        if (key.startsWith(QLatin1String("IP4.DNS")))
        {
            if (!value.isEmpty())
                entry.dns.append(value);
        }
        else if (key.startsWith(QLatin1String("DHCP4.OPTION")))
        {
            entry.dhcp_enabled = true;
            const qsizetype equals = value.indexOf('=');
            if (equals > 0 && value.left(equals).trimmed() == QLatin1String("dhcp_server_identifier"))
                entry.dhcp_server = value.mid(equals + 1).trimmed();
        }
    }
    return facts;
}

QString interfaceKind(const SystemFiles& files, const QString& name)
{
    bool ok = false;
    const int type = files.attribute(QStringLiteral("/sys/class/net/%1/type").arg(name)).toInt(&ok);
    if (!ok)
        return QString();
    if (type == 1)
    {
        const bool wireless = files.exists(QStringLiteral("/sys/class/net/%1/wireless").arg(name)) ||
                              files.exists(QStringLiteral("/sys/class/net/%1/phy80211").arg(name));
        return wireless ? QStringLiteral("IEEE 802.11 Wireless") : QStringLiteral("Ethernet");
    }
    if (type == 772)
        return QStringLiteral("Software Lookback");
    return QStringLiteral("Other");
}

const char* tcpStateName(uint state)
{
    static const char* const kNames[] = { "ESTABLISHED", "SYN_SENT",  "SYN_RCVD", "FIN_WAIT1",
                                          "FIN_WAIT2",   "TIME_WAIT", "CLOSED",   "CLOSE_WAIT",
                                          "LAST_ACK",    "LISTENING", "CLOSING" };
    if (state >= 1 && state <= std::size(kNames))
        return kNames[state - 1];
    return "UNKNOWN";
}

// Socket inode (decimal text) to the name of the process holding it; a later process wins.
// The inodes of the sockets that the descriptors in |fd_dir| hold.
QList<QByteArray> socketInodes(const SystemFiles& files, const QString& fd_dir)
{
    // Read straight from the directory: a machine holds thousands of descriptors, and a sorted
    // listing and a path of its own for each cost more than the links themselves.
    QList<QByteArray> inodes;
    DIR* dir = opendir(QFile::encodeName(files.path(fd_dir)).constData());
    if (!dir)
        return inodes;
    static constexpr char kPrefix[] = "socket:[";
    constexpr size_t kPrefixLength = sizeof(kPrefix) - 1;
    char target[64];
    while (const dirent* entry = readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        const ssize_t length = readlinkat(dirfd(dir), entry->d_name, target, sizeof(target));
        if (length > static_cast<ssize_t>(kPrefixLength) && length < static_cast<ssize_t>(sizeof(target)) &&
            std::memcmp(target, kPrefix, kPrefixLength) == 0 && target[length - 1] == ']')
        {
            inodes.append(QByteArray(target + kPrefixLength, length - kPrefixLength - 1));
        }
    }
    closedir(dir);
    return inodes;
}

QHash<QByteArray, QString> socketOwners(const SystemFiles& files)
{
    QHash<QByteArray, QString> owners;
    QStringList pids;
    for (uint pid : ProcessList::processIds(files))
        pids.append(QString::number(pid));
    // Listing order of /proc, compared as text.
    pids.sort(Qt::CaseInsensitive);
    for (const QString& pid : pids)
    {
        const QList<QByteArray> inodes = socketInodes(files, QStringLiteral("/proc/%1/fd").arg(pid));
        if (inodes.isEmpty())
            continue;
        const QString name = ProcessList::processName(files, pid.toUInt());
        for (const QByteArray& inode : inodes)
            owners.insert(inode, name);
    }
    return owners;
}

void parseSocketTable(const SystemFiles& files, const QString& path, const char* protocol, bool tcp,
                      const QHash<QByteArray, QString>& owners, proto::system_info::Connections* connections)
{
    for (const QList<QByteArray>& fields : tableRows(files, path))
    {
        if (fields.size() < 10)
            continue;
        const QList<QByteArray> local = fields[1].split(':');
        if (local.size() != 2)
            continue;
        proto::system_info::Connections_Connection* connection = connections->add_connection();
        connection->set_protocol(protocol);
        connection->set_process_name(owners.value(fields[9]).toStdString());
        connection->set_local_address(NetworkInventory::hexToIpv4(local[0]).toStdString());
        connection->set_local_port(local[1].toUShort(nullptr, 16));
        if (!tcp)
            continue;
        const QList<QByteArray> remote = fields[2].split(':');
        if (remote.size() == 2)
        {
            connection->set_remote_address(NetworkInventory::hexToIpv4(remote[0]).toStdString());
            connection->set_remote_port(remote[1].toUShort(nullptr, 16));
        }
        connection->set_state(tcpStateName(fields[3].toUInt(nullptr, 16)));
    }
}

} // namespace

QString NetworkInventory::hexToIpv4(const QByteArray& hex)
{
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 24) & 0xFF);
}

QList<NetworkInventory::InterfaceAddress> NetworkInventory::interfaceAddresses()
{
    QList<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    {
        if (!entry->ifa_name)
            continue;
        InterfaceAddress address;
        address.name = QString::fromLatin1(entry->ifa_name);
        address.ip = ipv4Text(entry->ifa_addr);
        if (!address.ip.isEmpty())
            address.mask = ipv4Text(entry->ifa_netmask);
        result.append(address);
    }
    freeifaddrs(list);
    return result;
}

void NetworkInventory::fillAdapters(const SystemFiles& files, const QList<InterfaceAddress>& addresses,
                                    proto::system_info::NetworkAdapters* adapters)
{
    QHash<QString, QStringList> gateways;
    for (const QList<QByteArray>& fields : tableRows(files, "/proc/net/route"))
    {
        if (fields.size() < 3 || fields[1] != "00000000" || fields[2] == "00000000")
            continue;
        const QString gateway = hexToIpv4(fields[2]);
        if (!gateway.isEmpty())
            gateways[QString::fromLatin1(fields[0])].append(gateway);
    }

    const QHash<QString, DeviceFacts> facts = networkManagerFacts(files);
    QHash<QString, proto::system_info::NetworkAdapters_Adapter*> by_name;
    for (const InterfaceAddress& address : addresses)
    {
        if (address.name.isEmpty())
            continue;
        proto::system_info::NetworkAdapters_Adapter*& adapter = by_name[address.name];
        if (!adapter)
        {
            const QString& name = address.name;
            adapter = adapters->add_adapter();
            adapter->set_adapter_name(name.toStdString());
            adapter->set_connection_name(name.toStdString());
            adapter->set_iface(interfaceKind(files, name).toStdString());
            const qint64 speed =
                files.attribute(QStringLiteral("/sys/class/net/%1/speed").arg(name)).toLongLong();
            if (speed > 0)
                adapter->set_speed(static_cast<uint64_t>(speed) * 1000000);
            QString mac = files.attribute(QStringLiteral("/sys/class/net/%1/address").arg(name)).toUpper();
            adapter->set_mac(mac.replace(':', '-').toStdString());
            const DeviceFacts device = facts.value(name);
            adapter->set_dhcp_enabled(device.dhcp_enabled);
            if (device.dhcp_enabled && !device.dhcp_server.isEmpty())
                adapter->add_dhcp(device.dhcp_server.toStdString());
            for (const QString& gateway : gateways.value(name))
                adapter->add_gateway(gateway.toStdString());
            for (const QString& dns : device.dns)
                adapter->add_dns(dns.toStdString());
        }
        if (!address.ip.isEmpty())
        {
            proto::system_info::NetworkAdapters_Adapter_Address* entry = adapter->add_address();
            entry->set_ip(address.ip.toStdString());
            entry->set_mask(address.mask.toStdString());
        }
    }
}

void NetworkInventory::fillRoutes(const SystemFiles& files, proto::system_info::Routes* routes)
{
    for (const QList<QByteArray>& fields : tableRows(files, "/proc/net/route"))
    {
        if (fields.size() < 8)
            continue;
        proto::system_info::Routes_Route* route = routes->add_route();
        route->set_destonation(hexToIpv4(fields[1]).toStdString());
        route->set_gateway(hexToIpv4(fields[2]).toStdString());
        route->set_metric(fields[6].toUInt());
        route->set_mask(hexToIpv4(fields[7]).toStdString());
    }
}

void NetworkInventory::fillConnections(const SystemFiles& files, proto::system_info::Connections* connections)
{
    const QHash<QByteArray, QString> owners = socketOwners(files);
    parseSocketTable(files, "/proc/net/tcp", "TCP", true, owners, connections);
    parseSocketTable(files, "/proc/net/udp", "UDP", false, owners, connections);
}

void NetworkInventory::fillShares(const SystemFiles& files, proto::system_info::NetworkShares* shares)
{
    const std::optional<QByteArray> output =
        files.run("testparm", { "-s" }, SystemFiles::kProgramTimeout, true);
    if (!output)
        return;
    proto::system_info::NetworkShares_Share share;
    bool in_share = false;
    auto finish = [&] {
        if (!in_share)
            return;
        // testparm leaves out settings at their default, and the default limit is none.
        if (share.max_uses() == 0)
            share.set_max_uses(kUnlimitedUses);
        *shares->add_share() = share;
    };
    for (const QByteArray& raw : output->split('\n'))
    {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.size() >= 2 && line.startsWith('[') && line.endsWith(']'))
        {
            finish();
            share.Clear();
            const QString name = line.mid(1, line.size() - 2);
            share.set_name(name.toStdString());
            share.set_type("Disk");
            in_share = name.compare(QLatin1String("global"), Qt::CaseInsensitive) != 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!in_share || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("path"))
            share.set_local_path(value.toStdString());
        else if (key == QLatin1String("comment"))
            share.set_description(value.toStdString());
        else if (key == QLatin1String("max connections"))
            share.set_max_uses(value.toUInt());
        else if (key == QLatin1String("printable") &&
                 value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            share.set_type("Printer");
    }
    finish();
}

void NetworkInventory::fillOpenFiles(const SystemFiles& files, const LocalAccounts& accounts,
                                     proto::system_info::OpenFiles* open_files)
{
    const std::optional<QByteArray> output = files.run("smbstatus", { "-L" });
    if (!output)
        return;
    // Columns stand apart by runs of blanks; a single blank belongs to a path or a file name.
    static const QRegularExpression kColumnGap(QStringLiteral("\\s{2,}|\\t"));
    bool in_table = false;
    for (const QByteArray& raw : output->split('\n'))
    {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("---")))
        {
            in_table = true;
            continue;
        }
        if (!in_table || line.isEmpty())
            continue;
        const QStringList fields = line.split(kColumnGap);
        if (fields.size() < 8)
            continue;
        proto::system_info::OpenFiles_OpenFile* file = open_files->add_open_file();
        file->set_id(fields[0].toUInt());
        bool numeric = false;
        const uint uid = fields[1].toUInt(&numeric);
        const QString account = numeric ? accounts.userName(uid) : QString();
        file->set_user_name((account.isEmpty() ? fields[1] : account).toStdString());
        file->set_file_path((fields[6] + '/' + fields[7]).toStdString());
    }
}

} // namespace base
