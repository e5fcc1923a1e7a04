#include "base/net/address.h"

#include <gtest/gtest.h>

namespace base {

namespace {

constexpr uint16_t kDefaultPort = 8061;

TEST(AddressTest, FromStringReadsTheThreeFormsAndRefusesTheRest)
{
    struct Case
    {
        const char* text;
        const char* host;
        uint16_t port;
    };
    const Case cases[] = {
        { "", "", 0 },
        { "myrouter", "myrouter", 8061 },
        { "myrouter:443", "myrouter", 443 },
        { "10.1.2.3:8062", "10.1.2.3", 8062 },
        { "[2001:db8::1]", "2001:db8::1", 8061 },
        { "[2001:db8::1]:9000", "2001:db8::1", 9000 },
        { "[myrouter]:80", "myrouter", 80 },
        { "2001:db8::1", "", 0 },
        { "::1", "", 0 },
        { ":8061", "", 0 },
        { "myrouter:", "", 0 },
        { "myrouter:0", "", 0 },
        { "myrouter:65536", "", 0 },
        { "myrouter:80x", "", 0 },
        { "myrouter:+80", "", 0 },
        { "[2001:db8::1", "", 0 },
        { "[2001:db8::1]x", "", 0 },
        { "[]", "", 0 },
        { "my router", "", 0 },
        { " myrouter", "", 0 },
        { "myrouter:\uff18\uff10", "", 0 }, // Full-width digits are digits, yet no port.
        { "\u216b", "", 0 },                // A letter number alone is no host name.
        { "\u0445\u043e\u0441\u0442:22", "\u0445\u043e\u0441\u0442", 22 },
        { "[a]b]:80", "", 0 },
        { " 10.1.2.3", "", 0 },
        { "10.1.2.3\t:80", "", 0 },
        { "[ 2001:db8::1]", "", 0 },
        { "[2001:db8::1\n]:80", "", 0 },
        // Legacy numeric forms, which the resolver would read as another address.
        { "198.51.100:8062", "", 0 },
        { "0x7f.1", "", 0 },
        { "010.0.0.1:80", "", 0 },
        { "[::ffff:10.1]:80", "", 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Address address = Address::fromString(c.text, kDefaultPort);
        EXPECT_EQ(address.host(), c.host);
        EXPECT_EQ(address.port(), c.port);
        EXPECT_EQ(address.defaultPort(), kDefaultPort);
        EXPECT_EQ(address.isValid(), c.port != 0);
    }
}

TEST(AddressTest, ToStringLeavesOutTheDefaultPortAndReadsBack)
{
    struct Case
    {
        const char* host;
        uint16_t port;
        const char* text;
    };
    const Case cases[] = {
        { "myrouter", 8061, "myrouter" },
        { "myrouter", 8062, "myrouter:8062" },
        { "2001:db8::1", 8061, "[2001:db8::1]" },
        { "2001:db8::1", 9000, "[2001:db8::1]:9000" },
        { "10.1.2.3", 8061, "10.1.2.3" },
        { "myrouter", 0, "" },
        { "a b", 8062, "" },
        { "", 8061, "" },
        { "fe80::1%2", 9000, "[fe80::1%2]:9000" },
        { "10.1.2.3 ", 8061, "" },
        { " 2001:db8::1", 8062, "" },
        { "::1%eth0]:[x", 8062, "" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.host);
        const Address address(c.host, c.port, kDefaultPort);
        EXPECT_EQ(address.toString(), c.text);
        if (address.isValid())
        {
            EXPECT_EQ(Address::fromString(address.toString(), kDefaultPort), address);
        }
    }
}

TEST(AddressTest, TextAfterANulIsNotIgnored)
{
    const QString text = QString::fromUtf8("1\0junk", 6);
    EXPECT_FALSE(Address::fromString(text, kDefaultPort).isValid());
    EXPECT_EQ(Address(text, 80, kDefaultPort).toString(), "");
}

TEST(AddressTest, EqualityComparesHostTextAndPortOnly)
{
    EXPECT_EQ(Address("myrouter", 80, 8061), Address("myrouter", 80, 1));
    EXPECT_NE(Address("MyRouter", 80, 8061), Address("myrouter", 80, 8061));
    EXPECT_NE(Address("myrouter", 81, 8061), Address("myrouter", 80, 8061));
}

} // namespace

} // namespace base
