#ifndef HOST_UDP_ATTEMPT_UDP_CONSOLE_TEST_SUPPORT_H
#define HOST_UDP_ATTEMPT_UDP_CONSOLE_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

#include "base/crypto/key_pair.h"
#include "base/net/udp_channel.h"
#include "proto/peer.pb.h"

namespace host {

// The console's side of one UDP attempt: it answers a request with its own key and IV, opens its
// channel as the attempt's kind needs, and acknowledges the probe. Lives on the creating thread.
class UdpConsoleEnd
{
public:
    UdpConsoleEnd();
    ~UdpConsoleEnd();

    // The offer of any of the three requests inside a serialized HostToClient.
    static proto::peer::HostToClient parse(const QByteArray& buffer);

    // The reply to |request|, and ciphers for the console's channel from it.
    proto::peer::UdpReply answer(const proto::peer::HostToClient& request, const QString& address = QString(),
                                 uint32_t port = 0);

    void connectTo(const QString& address, unsigned short port);
    // Binds on |address| (any when empty) and returns the port.
    unsigned short bind();

    base::UdpChannel* channel() const { return channel_.get(); }
    const QList<proto::peer::BandwidthProbe>& probes() const { return probes_; }
    const QList<std::pair<quint8, QByteArray>>& messages() const { return messages_; }
    QList<std::pair<quint8, QByteArray>> takeMessages() { return std::exchange(messages_, {}); }
    void setAcknowledgesProbes(bool acknowledge) { acknowledge_ = acknowledge; }

private:
    void onMessage(quint8 channel_id, const QByteArray& buffer);

    base::KeyPair key_pair_;
    QByteArray iv_;
    std::unique_ptr<base::UdpChannel> channel_;
    QList<proto::peer::BandwidthProbe> probes_;
    QList<std::pair<quint8, QByteArray>> messages_;
    bool acknowledge_ = true;
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_UDP_CONSOLE_TEST_SUPPORT_H
