#ifndef FUZZ_SESSION_FUZZ_SUPPORT_H
#define FUZZ_SESSION_FUZZ_SUPPORT_H

#include <QByteArray>
#include <QPointer>

#include <cstdint>
#include <functional>

#include "base/net/tcp_channel.h"

namespace fuzz {

// Puts the sockets of every IPC server that the process starts into a temporary directory of its
// own, removed when the process ends: a target's agents and trays never meet the machine's.
void useTemporaryIpcDirectory();

// A non-blocking UDP socket bound to a free port of 127.0.0.1, and that port in |port|; ends the
// run when there is none.
int loopbackUdpSocket(uint16_t* port);

// Serves events until |done| holds; false when it did not within a few seconds.
bool serveUntil(const std::function<bool()>& done);

// The host's channel of one logged-in console, for the targets of the session clients: a real NG
// channel on one end of a socket pair, authenticated with the scripted test handshake. What the
// host sends is read off the console's end and dropped, so that it never backs up.
class ConsoleLink
{
public:
    ConsoleLink();
    ~ConsoleLink();

    // The authenticated channel, for the session client, which takes it over.
    base::TcpChannel* channel() const { return channel_; }

    // |message| on |channel_id| as the channel hands it to its owner once it has opened the
    // console's frame (the frames themselves are the channel targets' inputs).
    void deliver(uint8_t channel_id, const QByteArray& message);

    // Serves the events that are ready and drops what reached the console.
    void serve();

private:
    int console_end_ = -1;
    QPointer<base::TcpChannel> channel_;
};

} // namespace fuzz

#endif // FUZZ_SESSION_FUZZ_SUPPORT_H
