#include "base/net/net_utils.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(NetUtilsTest, Ports)
{
    EXPECT_FALSE(NetUtils::isValidPort(0u));
    EXPECT_TRUE(NetUtils::isValidPort(1u));
    EXPECT_TRUE(NetUtils::isValidPort(65535u));
    EXPECT_FALSE(NetUtils::isValidPort(65536u));

    EXPECT_TRUE(NetUtils::isValidPort(QString("8050")));
    EXPECT_TRUE(NetUtils::isValidPort(QString("65535")));
    for (const char* text : { "0", "65536", "80a", "", "-1", "0x50" })
        EXPECT_FALSE(NetUtils::isValidPort(QString(text))) << text;
}

// Only the forms that every reader takes for the same address are addresses: the legacy short,
// octal and hexadecimal forms that inet_aton and QHostAddress read are not, nor are they host names,
// for the resolver would read them as the address they seem to stand for; nor is any name whose
// last label is all digits.
TEST(NetUtilsTest, IpAddressesAndNumericNames)
{
    struct Case
    {
        QString text;
        bool address;
        bool host_name;
    };
    const Case cases[] = {
        { "192.168.1.1", true, true },
        { "0.0.0.0", true, true },
        { "255.255.255.255", true, true },
        { "198.51.100", false, false },
        { "10.1", false, false },
        { "3232235777", false, false },
        { "0x7f.1", false, false },
        { "0x7f.0.0.1", false, false },
        { "010.0.0.1", false, false },
        { "1.2.3.256", false, false },
        { "1.2.3.4.5", false, false },
        { "198.51.100.", false, false },
        { "0x7f", false, false },
        { "host.0x7f", false, true },
        { "1e100.net", false, true },
        { "1.2.3.4%eth0", false, false },
        { "::1", true, false },
        { "::ffff:198.51.100.7", true, false },
        { "::ffff:198.51.100", false, false },
        { "2001:db8::1", true, false },
        { "fe80::1%1", true, false },
        { "fe80::1%eth0.5", true, false },
        { "fe80::1%", false, false },
        { "fe80::1%eth0/x", false, false },
        { "[::1]", false, false },
        { "::1%]:[x", false, false },
        { "1:2:3:4:5:6:7:8:9", false, false },
        { "myrouter", false, true },
        { "0x7f.example", false, true },
        { "", false, false },
        // What QHostAddress alone would take: blanks around, text after a NUL.
        { " 10.1.2.3", false, false },
        { "10.1.2.3 ", false, false },
        { "::1\n", false, false },
        { QString::fromUtf8("1\0junk", 6), false, false },
        { QString::fromUtf8("1.2.3.4\0", 8), false, false },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NetUtils::isValidIpAddress(c.text), c.address) << c.text.toStdString();
        EXPECT_EQ(NetUtils::isValidHostName(c.text), c.host_name) << c.text.toStdString();
    }
    // A peer's endpoint in a short form is no address the host sends to.
    EXPECT_FALSE(NetUtils::isUnicastIpv4Address("198.51.100"));
    EXPECT_TRUE(NetUtils::isPrivateIpAddress("203.0.113"));
    // A single entry is an exact address; "192.168.1" still names its /24 as a subnet.
    EXPECT_FALSE(NetUtils::isAddressInWhiteList({ "10.1" }, "10.0.0.1"));
}

TEST(NetUtilsTest, HostNames)
{
    struct Case
    {
        QString host;
        bool valid;
    };
    const Case cases[] = {
        { "", false },
        { QString(64, 'a'), true },
        { QString(65, 'a'), false },
        { "-", false },
        { ".", false },
        { "_._", false },
        { "my_host.local", true },
        { "host-1", true },
        { "1.2.3.4", true },
        { QString::fromUtf8("хост"), true },
        { QString::fromUtf8("١٢"), true }, // Arabic-Indic digits count as digits.
        { "my host", false },
        { "host:80", false },
        { "[host]", false },
        { "user@host", false },
        { "host/x", false },
        { QString::fromUtf8("host\u00a0"), false },     // No-break space is no letter or number.
        { QString::fromUtf8("\U0001D400host"), false }, // Surrogate pairs are refused.
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetUtils::isValidHostName(c.host), c.valid) << c.host.toStdString();
}

TEST(NetUtilsTest, WhiteList)
{
    EXPECT_TRUE(NetUtils::isAddressInWhiteList({}, "not an address"));

    const QList<QString> subnet = { "10.0.0.0/8" };
    EXPECT_TRUE(NetUtils::isAddressInWhiteList(subnet, "10.20.30.40"));
    EXPECT_TRUE(NetUtils::isAddressInWhiteList(subnet, "::ffff:10.20.30.40"));
    EXPECT_FALSE(NetUtils::isAddressInWhiteList(subnet, "11.0.0.1"));

    const QList<QString> single = { "192.168.1.5" };
    EXPECT_TRUE(NetUtils::isAddressInWhiteList(single, "192.168.1.5"));
    EXPECT_FALSE(NetUtils::isAddressInWhiteList(single, "myhost"));

    EXPECT_TRUE(NetUtils::isAddressInWhiteList({ "10.0.0.0/255.0.0.0" }, "10.1.1.1"));
    EXPECT_TRUE(NetUtils::isAddressInWhiteList({ "192.168.1" }, "192.168.1.77"));

    const QList<QString> ipv6 = { "fd00::/8" };
    EXPECT_TRUE(NetUtils::isAddressInWhiteList(ipv6, "fd12::1"));
    EXPECT_FALSE(NetUtils::isAddressInWhiteList(ipv6, "10.0.0.1"));

    EXPECT_FALSE(NetUtils::isAddressInWhiteList({ "garbage" }, "10.0.0.1"));
    EXPECT_FALSE(NetUtils::isAddressInWhiteList({ "garbage" }, "garbage"));
    // Entries are not converted: a mapped entry does not admit the plain address.
    EXPECT_FALSE(NetUtils::isAddressInWhiteList({ "::ffff:10.0.0.1" }, "10.0.0.1"));
}

TEST(NetUtilsTest, PrivateAndUnicastAddresses)
{
    struct Case
    {
        const char* address;
        bool is_private;
        bool is_unicast;
    };
    const Case cases[] = {
        { "", true, false },
        { "::1", true, false },
        { "::ffff:8.8.8.8", true, false },
        { "0.0.0.0", true, false },
        { "0.1.2.3", true, false },
        { "10.0.0.1", true, true },
        { "100.63.255.255", false, true },
        { "100.64.0.1", true, true },
        { "100.127.255.255", true, true },
        { "100.128.0.0", false, true },
        { "127.0.0.1", true, false },
        { "169.254.1.1", true, true },
        { "172.15.0.1", false, true },
        { "172.16.0.1", true, true },
        { "172.31.255.255", true, true },
        { "172.32.0.1", false, true },
        { "192.168.1.2", true, true },
        { "203.0.113.7", false, true },
        { "223.255.255.255", false, true },
        { "224.0.0.1", true, false },
        { "239.1.1.1", true, false },
        { "240.0.0.1", true, false },
        { "255.255.255.254", true, false },
        { "255.255.255.255", true, false },
        { " 8.8.8.8", true, false },
    };
    for (const Case& test_case : cases)
    {
        EXPECT_EQ(NetUtils::isPrivateIpAddress(test_case.address), test_case.is_private) << test_case.address;
        EXPECT_EQ(NetUtils::isUnicastIpv4Address(test_case.address), test_case.is_unicast)
            << test_case.address;
    }
    EXPECT_TRUE(NetUtils::isAddressEqual("10.0.0.1", "10.0.0.1"));
    EXPECT_TRUE(NetUtils::isAddressEqual("::1", "0:0:0:0:0:0:0:1"));
    EXPECT_FALSE(NetUtils::isAddressEqual("10.0.0.1", "10.0.0.2"));
}

TEST(NetUtilsTest, DefaultGatewayHasTheLowestMetric)
{
    const QByteArray table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth1\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "eth0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0000000A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
        "tun0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n";
    EXPECT_EQ(NetUtils::defaultGatewayAddress(table), "10.0.0.1");
    EXPECT_EQ(NetUtils::defaultGatewayAddress(QByteArray("Iface\tDestination\n")), QString());
    EXPECT_EQ(NetUtils::defaultGatewayAddress(QByteArray()), QString());
}

} // namespace
} // namespace base
