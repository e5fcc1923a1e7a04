#ifndef BASE_PEER_HANDSHAKE_TEST_SUPPORT_H
#define BASE_PEER_HANDSHAKE_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>

#include "base/peer/authenticator.h"
#include "base/strings/serialization.h"

namespace base {

// What one authenticator emitted, in order.
struct HandshakeLog
{
    explicit HandshakeLog(Authenticator* authenticator);

    // The message emitted |index| places from the end (0: the last), read as |Message|.
    template <typename Message> Message fromEnd(int index = 0) const
    {
        Message message;
        const QByteArray& bytes = messages.at(messages.size() - 1 - index);
        message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size()));
        return message;
    }

    bool finishedWith(Authenticator::ErrorCode code) const { return results == QList { code }; }

    QList<QByteArray> messages;
    QList<bool> encrypted;
    int key_changes = 0;
    QList<Authenticator::ErrorCode> results;
};

// A message and how the handshake ends on it.
struct MessageCase
{
    const char* name;
    QByteArray message;
    Authenticator::ErrorCode expected;
};

proto::peer::Version makeVersion(uint32_t major, uint32_t minor, uint32_t patch, uint32_t revision = 0);

// A SessionChallenge or SessionResponse whose description passes the peer checks.
template <typename Message> Message describedMessage(const proto::peer::Version& version)
{
    Message message;
    message.set_os_name("Test OS");
    message.set_computer_name("test-host");
    message.set_arch("x86_64");
    message.set_cpu_cores(4);
    *message.mutable_version() = version;
    return message;
}

// Delivers each message of one authenticator to the other through the event loop, as channels do.
void connectBackToBack(Authenticator* client, Authenticator* server);

} // namespace base

#endif // BASE_PEER_HANDSHAKE_TEST_SUPPORT_H
