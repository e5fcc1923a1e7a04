#include "base/peer/authenticator.h"

#include <gtest/gtest.h>

#include "testing/core_application.h"

namespace base {

namespace {

// Exposes what the roles use, and records what the base hands to them.
class TestAuthenticator final : public Authenticator
{
public:
    TestAuthenticator() : Authenticator(Protocol::NG, nullptr) {}

    using Authenticator::appendTranscript;
    using Authenticator::finish;
    using Authenticator::setPeerArch;
    using Authenticator::setPeerComputerName;
    using Authenticator::setPeerDisplayName;
    using Authenticator::setPeerOsName;
    using Authenticator::setPeerVersion;
    using Authenticator::setSessionKeyReady;

    QByteArray label;
    int started = 0;
    QList<QByteArray> received;

protected:
    bool onStarted() override
    {
        ++started;
        return true;
    }
    void onReceived(const QByteArray& data) override { received.append(data); }
    QByteArray keyLabel(Direction) const override { return label; }
};

QByteArray sha256(const QByteArray& data)
{
    return GenericHash::hash(GenericHash::SHA256, data);
}

class AuthenticatorTest : public testing::Test
{
protected:
    void SetUp() override { test::ensureCoreApplication(); }
};

TEST_F(AuthenticatorTest, SessionKeysFollowTheTranscript)
{
    TestAuthenticator authenticator;
    int key_changed = 0;
    QObject::connect(&authenticator, &Authenticator::sig_keyChanged, [&] { ++key_changed; });

    authenticator.appendTranscript("hello");
    EXPECT_TRUE(authenticator.sessionKey(Authenticator::Direction::ENCRYPT).isEmpty());

    authenticator.setSessionKeyReady();
    EXPECT_EQ(key_changed, 1);
    EXPECT_EQ(authenticator.sessionKey(Authenticator::Direction::ENCRYPT).value(), sha256("hello"));

    authenticator.label = "sqkkz/r6/u7o";
    const SecureByteArray first = authenticator.sessionKey(Authenticator::Direction::ENCRYPT);
    EXPECT_EQ(first.value(), sha256(sha256("hello") + "sqkkz/r6/u7o"));

    // Reading a key leaves the running transcript as it was.
    authenticator.appendTranscript("world");
    EXPECT_EQ(authenticator.sessionKey(Authenticator::Direction::DECRYPT).value(),
              sha256(sha256("helloworld") + "sqkkz/r6/u7o"));
}

TEST_F(AuthenticatorTest, PeerValuesAreCheckedAndBadOnesLeaveTheOldValue)
{
    TestAuthenticator authenticator;

    EXPECT_TRUE(authenticator.setPeerOsName("Debian GNU/Linux 12"));
    EXPECT_FALSE(authenticator.setPeerOsName("   "));
    EXPECT_FALSE(authenticator.setPeerOsName(std::string(65, 'a')));
    EXPECT_FALSE(authenticator.setPeerOsName("tab\tinside"));
    EXPECT_FALSE(authenticator.setPeerOsName("\xff\xfe"));
    EXPECT_EQ(authenticator.peerOsName(), "Debian GNU/Linux 12");

    EXPECT_TRUE(authenticator.setPeerComputerName(std::string(64, 'b')));
    EXPECT_TRUE(authenticator.setPeerComputerName("Rechner \xc3\xa4"));
    EXPECT_FALSE(authenticator.setPeerComputerName(""));

    EXPECT_TRUE(authenticator.setPeerDisplayName(""));
    EXPECT_FALSE(authenticator.setPeerDisplayName(std::string(65, 'c')));

    EXPECT_TRUE(authenticator.setPeerArch("x86_64"));
    EXPECT_FALSE(authenticator.setPeerArch("x86 64"));
    EXPECT_FALSE(authenticator.setPeerArch(std::string(33, 'a')));
    EXPECT_FALSE(authenticator.setPeerArch(""));
    EXPECT_EQ(authenticator.peerArch(), "x86_64");

    proto::peer::Version version;
    version.set_major(1000);
    EXPECT_FALSE(authenticator.setPeerVersion(version));
    version.set_major(0);
    version.set_revision(5);
    EXPECT_FALSE(authenticator.setPeerVersion(version));
    version.set_patch(1);
    EXPECT_TRUE(authenticator.setPeerVersion(version));
    EXPECT_EQ(authenticator.peerVersion(), QVersionNumber(0, 0, 1));
}

TEST_F(AuthenticatorTest, MessagesReachTheRoleOnlyWhileTheHandshakeRuns)
{
    TestAuthenticator authenticator;
    QList<Authenticator::ErrorCode> finished;
    QObject::connect(&authenticator, &Authenticator::sig_finished,
                     [&](Authenticator::ErrorCode code) { finished.append(code); });

    authenticator.onIncomingMessage("before start");
    authenticator.start();
    authenticator.start();
    EXPECT_EQ(authenticator.started, 1);
    EXPECT_EQ(authenticator.state(), Authenticator::State::PENDING);

    authenticator.onIncomingMessage("during");
    authenticator.finish(FROM_HERE, Authenticator::ErrorCode::ACCESS_DENIED);
    authenticator.onIncomingMessage("after finish");

    EXPECT_EQ(authenticator.received, QList<QByteArray> { "during" });
    EXPECT_EQ(authenticator.state(), Authenticator::State::FAILED);
    EXPECT_EQ(finished, QList<Authenticator::ErrorCode> { Authenticator::ErrorCode::ACCESS_DENIED });
}

} // namespace

} // namespace base
