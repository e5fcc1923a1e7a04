#include "base/peer/handshake_test_support.h"

namespace base {

HandshakeLog::HandshakeLog(Authenticator* authenticator)
{
    QObject::connect(authenticator, &Authenticator::sig_outgoingMessage, authenticator,
                     [this](const QByteArray& data, bool is_encrypted) {
                         messages.append(data);
                         encrypted.append(is_encrypted);
                     });
    QObject::connect(authenticator, &Authenticator::sig_keyChanged, authenticator,
                     [this]() { ++key_changes; });
    QObject::connect(authenticator, &Authenticator::sig_finished, authenticator,
                     [this](Authenticator::ErrorCode code) { results.append(code); });
}

proto::peer::Version makeVersion(uint32_t major, uint32_t minor, uint32_t patch, uint32_t revision)
{
    proto::peer::Version version;
    version.set_major(major);
    version.set_minor(minor);
    version.set_patch(patch);
    version.set_revision(revision);
    return version;
}

void connectBackToBack(Authenticator* client, Authenticator* server)
{
    QObject::connect(client, &Authenticator::sig_outgoingMessage, server, &Authenticator::onIncomingMessage,
                     Qt::QueuedConnection);
    QObject::connect(server, &Authenticator::sig_outgoingMessage, client, &Authenticator::onIncomingMessage,
                     Qt::QueuedConnection);
}

} // namespace base
