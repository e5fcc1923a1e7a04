#include "base/strings/serialization.h"

#include <gtest/gtest.h>

#include "proto/desktop_screen.pb.h"
#include "proto/key_exchange.pb.h"
#include "proto/peer.pb.h"

namespace base {
namespace {

TEST(SerializationTest, AllDefaultMessageSerializesToNothing)
{
    proto::key_exchange::SessionChallenge challenge;
    challenge.set_os_name("");
    challenge.set_cpu_cores(0);
    EXPECT_TRUE(serialize(challenge).isEmpty());
}

TEST(SerializationTest, SerializesExactlyTheEncodedBytes)
{
    proto::peer::HostToClient message;
    message.mutable_udp_switch()->set_dummy(1);
    EXPECT_EQ(serialize(message), QByteArray::fromHex("2a020801"));
}

TEST(SerializationTest, VersionLeavesTheRevisionOut)
{
    proto::peer::Version version;
    version.set_major(3);
    version.set_minor(0);
    version.set_patch(36);
    version.set_revision(8370);
    EXPECT_EQ(parse(version), QVersionNumber(3, 0, 36));
    EXPECT_EQ(parse(version).segmentCount(), 3);

    EXPECT_EQ(parse(proto::peer::Version()), QVersionNumber(0, 0, 0));
    EXPECT_EQ(parse(proto::peer::Version()).segmentCount(), 3);
}

TEST(SerializationTest, SizeIsTakenAsItIs)
{
    const QSize empty = parse(proto::screen::Size());
    EXPECT_EQ(empty, QSize(0, 0));
    EXPECT_TRUE(empty.isValid());

    proto::screen::Size size;
    size.set_width(1920);
    size.set_height(-1080);
    EXPECT_EQ(parse(size), QSize(1920, -1080));
}

} // namespace
} // namespace base
