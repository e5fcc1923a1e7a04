#ifndef FUZZ_HANDSHAKE_FUZZ_SUPPORT_H
#define FUZZ_HANDSHAKE_FUZZ_SUPPORT_H

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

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
void runServerAuthenticator(const uint8_t* data, size_t size);
void runClientAuthenticator(const uint8_t* data, size_t size);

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
