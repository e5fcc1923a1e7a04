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
#include <vector>

#include "base/system_info/local_accounts.h"
#include "base/system_info/parallel_slices.h"
#include "base/system_info/process_list.h"
#include "base/system_info/socket_list.h"

namespace base {

namespace {

constexpr size_t kOwnerScanThreads = 4;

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

// The inodes of the sockets that the descriptors in |fd_dir| hold.
QList<uint64_t> socketInodes(const SystemFiles& files, const QString& fd_dir)
{
    // Read straight from the directory: a machine holds thousands of descriptors, and a sorted
    // listing and a path of its own for each cost more than the links themselves.
    QList<uint64_t> inodes;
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
            bool ok = false;
            const uint64_t inode =
                QByteArray::fromRawData(target + kPrefixLength, length - kPrefixLength - 1).toULongLong(&ok);
            if (ok)
                inodes.append(inode);
        }
    }
    closedir(dir);
    return inodes;
}

struct ProcessSockets
{
    uint pid = 0;
    QList<uint64_t> inodes;
};

// Socket inode to the name of the process holding it; a later process wins.
QHash<uint64_t, QString> socketOwners(const SystemFiles& files)
{
    QStringList pids;
    for (uint pid : ProcessList::processIds(files))
        pids.append(QString::number(pid));
    // Listing order of /proc, compared as text.
    pids.sort(Qt::CaseInsensitive);

    // The kernel resolves each descriptor link on its own, thousands of them: the processes are
    // read in slices on several threads and taken in their order after.
    std::vector<ProcessSockets> found(static_cast<size_t>(pids.size()));
    const auto scan = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
        {
            const QString& pid = pids[static_cast<qsizetype>(i)];
            found[i].pid = pid.toUInt();
            found[i].inodes = socketInodes(files, QStringLiteral("/proc/%1/fd").arg(pid));
        }
    };
    runInParallelSlices(found.size(), kOwnerScanThreads, scan);

    QHash<uint64_t, QString> owners;
    for (const ProcessSockets& process : found)
    {
        if (process.inodes.isEmpty())
            continue;
        const QString name = ProcessList::processName(files, process.pid);
        for (uint64_t inode : process.inodes)
            owners.insert(inode, name);
    }
    return owners;
}

std::string dottedQuad(uint32_t address)
{
    char buffer[INET_ADDRSTRLEN] = {};
    const in_addr value = { address };
    return inet_ntop(AF_INET, &value, buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
}

void addSockets(const QList<SocketList::Entry>& sockets, SocketList::Protocol protocol,
                const QHash<uint64_t, QString>& owners, proto::system_info::Connections* connections)
{
    const bool tcp = protocol == SocketList::Protocol::TCP;
    for (const SocketList::Entry& socket : sockets)
    {
        proto::system_info::Connections_Connection* connection = connections->add_connection();
        connection->set_protocol(tcp ? "TCP" : "UDP");
        connection->set_process_name(owners.value(socket.inode).toStdString());
        connection->set_local_address(dottedQuad(socket.local_address));
        connection->set_local_port(socket.local_port);
        if (!tcp)
            continue;
        connection->set_remote_address(dottedQuad(socket.remote_address));
        connection->set_remote_port(socket.remote_port);
        connection->set_state(tcpStateName(socket.state));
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
    const QHash<uint64_t, QString> owners = socketOwners(files);
    for (SocketList::Protocol protocol : { SocketList::Protocol::TCP, SocketList::Protocol::UDP })
        addSockets(SocketList::read(files, protocol), protocol, owners, connections);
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
