#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/local_accounts.h"
#include "base/system_info/network_inventory.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

constexpr char kRouteTable[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
    "eth0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"
    "eth0\t00000000\t0201A8C0\t0003\t0\t0\t700\t00000000\t0\t0\t0\n"
    "short\t00000000\t0101A8C0\t0003\t0\t0\t600\n";

TEST(NetworkInventoryTest, RoutesOfTheKernelTable)
{
    test::SystemTree tree;
    tree.write("/proc/net/route", kRouteTable);
    proto::system_info::Routes routes;
    NetworkInventory::fillRoutes(tree.files(), &routes);
    ASSERT_EQ(routes.route_size(), 3);
    EXPECT_EQ(routes.route(1).destonation(), "192.168.1.0");
    EXPECT_EQ(routes.route(1).mask(), "255.255.255.0");
    EXPECT_EQ(routes.route(0).gateway(), "192.168.1.1");
    EXPECT_EQ(routes.route(2).metric(), 700u);
    EXPECT_EQ(NetworkInventory::hexToIpv4("FFFFFFFF"), "255.255.255.255");
    EXPECT_TRUE(NetworkInventory::hexToIpv4("zz").isEmpty());
}

TEST(NetworkInventoryTest, SocketsWithTheirOwners)
{
    test::SystemTree tree;
    tree.write(
        "/proc/net/tcp",
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 111 1\n"
        "   1: 0100007F:1F90 0200007F:D431 01 00000000:00000000 00:00000000 00000000     0        0 222 1\n"
        "   2: 0100007F:0016 00000000:0000 0C 00000000:00000000 00:00000000 00000000     0        0 333 1\n"
        "   3: bad\n");
    tree.write(
        "/proc/net/udp",
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 00000000:0044 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 444 2\n");
    tree.write("/proc/100/stat", "");
    tree.link("/proc/100/exe", "/usr/sbin/server (deleted)");
    tree.link("/proc/100/fd/3", "socket:[111]");
    tree.link("/proc/100/fd/4", "socket:[222]");
    tree.link("/proc/100/fd/5", "/dev/null");
    tree.write("/proc/99/comm", "dhclient\n");
    tree.link("/proc/99/fd/7", "socket:[444]");
    tree.link("/proc/99/fd/8", "socket:[222]");

    proto::system_info::Connections connections;
    NetworkInventory::fillConnections(tree.files(), &connections);
    ASSERT_EQ(connections.connection_size(), 4);
    const auto& listening = connections.connection(0);
    EXPECT_EQ(listening.protocol(), "TCP");
    EXPECT_EQ(listening.process_name(), "server");
    EXPECT_EQ(listening.local_address(), "127.0.0.1");
    EXPECT_EQ(listening.local_port(), 8080u);
    EXPECT_EQ(listening.remote_address(), "0.0.0.0");
    EXPECT_EQ(listening.state(), "LISTENING");
    // "99" is listed after "100": the later process names a shared socket.
    EXPECT_EQ(connections.connection(1).process_name(), "dhclient");
    EXPECT_EQ(connections.connection(1).remote_port(), 54321u);
    EXPECT_EQ(connections.connection(1).state(), "ESTABLISHED");
    EXPECT_EQ(connections.connection(2).state(), "UNKNOWN");
    EXPECT_EQ(connections.connection(2).process_name(), "");
    const auto& udp = connections.connection(3);
    EXPECT_EQ(udp.protocol(), "UDP");
    EXPECT_EQ(udp.local_port(), 68u);
    EXPECT_EQ(udp.remote_address(), "");
    EXPECT_EQ(udp.state(), "");
}

TEST(NetworkInventoryTest, AdaptersFromTheAddressListSysfsAndNetworkManager)
{
    test::SystemTree tree;
    tree.write("/proc/net/route", kRouteTable);
    tree.write("/sys/class/net/lo/type", "772\n");
    tree.write("/sys/class/net/lo/address", "00:00:00:00:00:00\n");
    tree.write("/sys/class/net/eth0/type", "1\n");
    tree.write("/sys/class/net/eth0/speed", "1000\n");
    tree.write("/sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
    tree.write("/sys/class/net/wlan0/type", "1\n");
    tree.write("/sys/class/net/wlan0/speed", "-1\n");
    tree.makeDir("/sys/class/net/wlan0/phy80211");
    tree.write("/sys/class/net/tun0/type", "65534\n");
    tree.recordedOutput("nmcli", "IP4.DNS[1]:9.9.9.9\n"
                                 "GENERAL.DEVICE:eth0\n"
                                 "IP4.DNS[1]:192.168.1.1\n"
                                 "IP4.DNS[2]:8.8.8.8\n"
                                 "DHCP4.OPTION[1]:dhcp_lease_time = 86400\n"
                                 "DHCP4.OPTION[2]:dhcp_server_identifier = 192.168.1.1\n"
                                 "GENERAL.DEVICE:wlan0\n"
                                 "DHCP4.OPTION[1]:expiry = 1\n");
    const QList<NetworkInventory::InterfaceAddress> addresses = {
        { "lo", "127.0.0.1", "255.0.0.0" },
        { "eth0", "", "" },
        { "eth0", "192.168.1.5", "255.255.255.0" },
        { "wlan0", "", "" },
        { "tun0", "10.8.0.1", "" },
        { "", "1.2.3.4", "" },
    };
    proto::system_info::NetworkAdapters adapters;
    NetworkInventory::fillAdapters(tree.files(), addresses, &adapters);
    ASSERT_EQ(adapters.adapter_size(), 4);
    const auto& lo = adapters.adapter(0);
    EXPECT_EQ(lo.iface(), "Software Lookback");
    ASSERT_EQ(lo.address_size(), 1);
    EXPECT_EQ(lo.address(0).mask(), "255.0.0.0");
    const auto& eth0 = adapters.adapter(1);
    EXPECT_EQ(eth0.adapter_name(), "eth0");
    EXPECT_EQ(eth0.iface(), "Ethernet");
    EXPECT_EQ(eth0.speed(), 1000000000u);
    EXPECT_EQ(eth0.mac(), "00-1A-2B-3C-4D-5E");
    EXPECT_THAT(eth0.gateway(), testing::ElementsAre("192.168.1.1", "192.168.1.2"));
    EXPECT_THAT(eth0.dns(), testing::ElementsAre("192.168.1.1", "8.8.8.8"));
    EXPECT_TRUE(eth0.dhcp_enabled());
    EXPECT_THAT(eth0.dhcp(), testing::ElementsAre("192.168.1.1"));
    EXPECT_EQ(eth0.address_size(), 1);
    const auto& wlan0 = adapters.adapter(2);
    EXPECT_EQ(wlan0.iface(), "IEEE 802.11 Wireless");
    EXPECT_EQ(wlan0.speed(), 0u);
    EXPECT_TRUE(wlan0.dhcp_enabled());
    EXPECT_EQ(wlan0.dhcp_size(), 0);
    EXPECT_EQ(wlan0.address_size(), 0);
    EXPECT_EQ(adapters.adapter(3).iface(), "Other");
}

TEST(NetworkInventoryTest, SambaSharesAndOpenFiles)
{
    test::SystemTree tree;
    tree.recordedOutput("testparm", "Load smb config files from /etc/samba/smb.conf\n"
                                    "[global]\n\tpath = /nowhere\n"
                                    "[GLOBAL]\n\tcomment = no share\n"
                                    "[Music]\n\tcomment = Songs\n\tpath = /srv/music\n\tmax connections = 5\n"
                                    "[laser]\n\tPrintable = Yes\n\tpath = /var/spool\n"
                                    "[last]\n\tpath = /srv/last\n\tmax connections = 0\n");
    tree.recordedOutput("smbstatus",
                        "\nLocked files:\n"
                        "Pid          User(ID)   DenyMode   Access      R/W        Oplock           "
                        "SharePath   Name   Time\n"
                        "-------------------------------------------------------------------\n"
                        "1234         65534      DENY_NONE  0x100081    RDONLY     NONE             "
                        "/srv/my music   song one.mp3   Sat Dec 19 05:00:00 2026\n"
                        "1235         4242       DENY_NONE  0x100081    RDONLY     NONE             "
                        "/srv/x   y   Sat Dec 19 05:00:00 2026\n"
                        "1236         4242       DENY_NONE  0x100081    RDONLY\n"
                        "\n");
    const SystemFiles files = tree.files();

    proto::system_info::NetworkShares shares;
    NetworkInventory::fillShares(files, &shares);
    ASSERT_EQ(shares.share_size(), 3);
    EXPECT_EQ(shares.share(0).name(), "Music");
    EXPECT_EQ(shares.share(0).description(), "Songs");
    EXPECT_EQ(shares.share(0).local_path(), "/srv/music");
    EXPECT_EQ(shares.share(0).type(), "Disk");
    EXPECT_EQ(shares.share(0).max_uses(), 5u);
    EXPECT_EQ(shares.share(1).type(), "Printer");
    // No limit, whether left out or written as 0.
    EXPECT_EQ(shares.share(1).max_uses(), 4294967295u);
    EXPECT_EQ(shares.share(2).max_uses(), 4294967295u);

    proto::system_info::OpenFiles open_files;
    NetworkInventory::fillOpenFiles(files, LocalAccounts(files), &open_files);
    ASSERT_EQ(open_files.open_file_size(), 2);
    EXPECT_EQ(open_files.open_file(0).id(), 1234u);
    EXPECT_EQ(open_files.open_file(0).user_name(), "nobody");
    EXPECT_EQ(open_files.open_file(0).file_path(), "/srv/my music/song one.mp3");
    EXPECT_EQ(open_files.open_file(1).user_name(), "4242");
}

} // namespace
} // namespace base
