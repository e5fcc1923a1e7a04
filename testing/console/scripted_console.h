#ifndef TESTING_CONSOLE_SCRIPTED_CONSOLE_H
#define TESTING_CONSOLE_SCRIPTED_CONSOLE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVersionNumber>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "base/crypto/secure_string.h"
#include "base/net/tcp_channel.h"

namespace testing_support {

// A console as the host meets it: it logs in by SRP through the client authenticator, asks for one
// session type and then exchanges session messages, recording what arrives. Lives on the calling
// thread, which must run the asio-based dispatcher.
class ScriptedConsole : public QObject
{
    Q_OBJECT

public:
    struct Login
    {
        QString user_name;
        base::SecureString password;
        uint32_t session_type = 1;
        QString display_name;
        // Empty: the version of this build.
        QVersionNumber version;
    };

    struct Message
    {
        uint8_t channel_id = 0;
        QByteArray data;
    };

    ScriptedConsole();
    ~ScriptedConsole() override;

    // Connects straight to a host's TCP port and logs in.
    void connectTo(const QString& address, uint16_t port, const Login& login);
    // Takes a channel that logs in elsewhere, e.g. through a relay, and follows it from there on;
    // it stays owned by whoever made it, and close() hands it to deferred deletion.
    void adopt(base::TcpChannel* channel);

    bool isAuthenticated() const { return authenticated_; }
    // The connection has ended (or never came up); the error tells how.
    bool isClosed() const { return error_.has_value(); }
    std::optional<base::TcpChannel::ErrorCode> error() const { return error_; }
    const QList<Message>& messages() const { return messages_; }
    // The messages received since the last call.
    QList<Message> takeMessages() { return std::exchange(messages_, {}); }

    void send(uint8_t channel_id, const QByteArray& data);
    // A paused console reads nothing: what the host sends waits in the kernel's buffers and then in
    // the host.
    void setPaused(bool paused);
    // What the console has queued and not yet written.
    int64_t pendingBytes() const;
    // Every byte read from the host, keep-alive requests too.
    quint64 receivedBytes() const { return channel_ ? channel_->totalRx() : 0; }
    void close();

    // Serve the thread's events until the state is reached, at most |timeout|.
    bool waitAuthenticated(std::chrono::milliseconds timeout);
    bool waitClosed(std::chrono::milliseconds timeout);
    bool waitMessages(int count, std::chrono::milliseconds timeout);

signals:
    void sig_authenticated();
    void sig_messageReceived(quint8 channel_id, const QByteArray& data);
    void sig_closed();

private:
    void watch(base::TcpChannel* channel);

    std::unique_ptr<base::TcpChannel> owned_channel_;
    // An owned channel that close() handed to deferred deletion, in case no event loop runs again.
    QPointer<base::TcpChannel> closing_channel_;
    int channel_signal_depth_ = 0;
    QPointer<base::TcpChannel> channel_;
    bool authenticated_ = false;
    std::optional<base::TcpChannel::ErrorCode> error_;
    QList<Message> messages_;
};

} // namespace testing_support

#endif // TESTING_CONSOLE_SCRIPTED_CONSOLE_H
