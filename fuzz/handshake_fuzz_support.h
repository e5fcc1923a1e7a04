#ifndef FUZZ_HANDSHAKE_FUZZ_SUPPORT_H
#define FUZZ_HANDSHAKE_FUZZ_SUPPORT_H

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/crypto/secure_string.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/server_authenticator.h"

namespace fuzz {

// The authenticator targets feed one authenticator per input with a sequence of messages, as its
// channel hands over the opened payloads of handshake frames, until it has finished. An input is a
// flags byte and messages, each a length of 2 bytes (little-endian) and that many bytes; the last
// may be cut short.
//   Server (the host's side, against a list with an enabled and a disabled user):
//     flags bit 0: anonymous access is enabled with the host's key, besides SRP logins.
//   Client (the host's side towards the router):
//     flags bit 0: anonymous identify against the router's public key, as the router link does;
//     clear: an SRP login with a user name and password.
//   Both: flags bit 1: the rest of the input is not messages but choices (FuzzedDataProvider) that
//     take the other side's messages of a recorded handshake in order and keep, drop or change
//     each: its fields are kept, cleared, cut, lengthened, flipped or replaced, so that nested
//     fields get wrong lengths inside messages that still parse and lead the handshake on.
// Each input ends with the events it left queued served, so that memory does not grow per input.
void runServerAuthenticator(const uint8_t* data, size_t size);
void runClientAuthenticator(const uint8_t* data, size_t size);

// The host's side as the targets configure it, and a console's side with its own choices.
std::unique_ptr<base::ServerAuthenticator> makeHostAuthenticator(bool anonymous);
std::unique_ptr<base::ClientAuthenticator> makeConsoleAuthenticator(bool anonymous, const QString& user_name,
                                                                    const base::SecureString& password,
                                                                    uint32_t session_type);
// The user that the host's list has enabled, with the password that logs it in.
QString knownUserName();
const base::SecureString& knownPassword();

// An input in that form, for the seed corpus.
QByteArray handshakeInput(uint8_t flags, const QList<QByteArray>& messages);

// The messages that each side sends in one complete handshake between a client and a server
// authenticator configured as the targets configure them.
struct HandshakeMessages
{
    QList<QByteArray> client;
    QList<QByteArray> server;
};
HandshakeMessages recordHandshake(bool anonymous);

} // namespace fuzz

#endif // FUZZ_HANDSHAKE_FUZZ_SUPPORT_H
