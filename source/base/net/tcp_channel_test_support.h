#ifndef BASE_NET_TCP_CHANNEL_TEST_SUPPORT_H
#define BASE_NET_TCP_CHANNEL_TEST_SUPPORT_H

#include <QByteArray>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/tcp_channel.h"

namespace base {

class ScriptedAuthenticator;

// Serves the calling thread's events until |done| holds, with a timeout generous for a loaded machine.
bool runUntil(const std::function<bool()>& done);

// Serves the calling thread's events for |duration|, so that late completions get their chance.
void runFor(std::chrono::milliseconds duration);

// What one channel reported to its owner.
struct ChannelLog
{
    explicit ChannelLog(TcpChannel* channel);

    QList<std::pair<quint8, QByteArray>> messages;
    QList<TcpChannel::ErrorCode> errors;
    int authenticated = 0;
    int connected = 0;
};

// Channels live on an asio thread: tests run their bodies there, with the channel's events served
// while they wait.
// A listener on 127.0.0.1 on the calling thread's io_context.
class LoopbackListener
{
public:
    LoopbackListener();
    uint16_t port() const;
    // Blocks until a connection arrives.
    asio::ip::tcp::socket accept();

private:
    asio::ip::tcp::acceptor acceptor_;
};

// The client side of the scripted handshake, written by hand on a blocking socket of its own thread,
// so that tests can put any bytes on the wire. Every call runs on the peer's thread while the calling
// thread keeps running its event loop.
class RawPeer
{
public:
    enum class Framing
    {
        NG,
        LEGACY
    };

    struct Frame
    {
        bool ok = false;    // A complete frame was read (and opened when sealed).
        uint8_t type = 0;   // NG frame type; legacy: 0 for a user frame, else the service type.
        uint8_t param = 0;  // NG param; legacy: channel id of a user frame, else the service flags.
        QByteArray payload; // Opened body (NG, legacy user frames) or the service payload.
    };

    explicit RawPeer(Framing framing);
    ~RawPeer();

    void connectTo(uint16_t port);
    // Runs the client side of the scripted handshake; the channel under test must be authenticated after.
    bool handshake(const std::string& name = "alice");

    // A complete frame with a sealed (or plain) body, ready for writeBytes(); sealing advances the
    // peer's encryptor, so frames must be written in the order they were made unless a test wants
    // otherwise. Legacy: |type| and |param| are unused and the channel id goes in front.
    QByteArray makeFrame(uint8_t type, uint8_t param, const QByteArray& payload, bool seal = true);
    QByteArray makeLegacyUserFrame(uint8_t channel_id, const QByteArray& payload);
    QByteArray makeLegacyServiceFrame(uint8_t flags, const QByteArray& payload);

    bool writeBytes(const QByteArray& bytes);
    // Starts writing |bytes| and returns at once, for a channel that may not read them all yet;
    // later calls run after the write.
    void writeBytesInBackground(const QByteArray& bytes);
    Frame readFrame();
    // True when the channel closed the connection.
    bool waitForClose();
    // Closes the connection as a peer that goes away does.
    void close();

    void setReceiveBufferSize(int size);

private:
    template <typename R> R call(std::function<R()> task);

    bool doHandshake(const std::string& name);
    Frame doReadFrame();
    bool readExactly(void* data, size_t size);
    bool openInto(const uint8_t* aad, size_t aad_size, const QByteArray& body, QByteArray* out);
    void switchKeys();

    const Framing framing_;
    asio::io_context io_context_;
    asio::ip::tcp::socket socket_;
    std::thread thread_;
    std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>> work_;

    QByteArray transcript_;
    bool channel_ids_ = false;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;
};

// Two channels of one framing back to back on loopback, each with a scripted authenticator; for the
// NG framing the client side connects with connectTo().
class ChannelPair
{
public:
    // |client_authenticator| may be prepared by the test; by default a plain scripted client.
    explicit ChannelPair(RawPeer::Framing framing, ScriptedAuthenticator* client_authenticator = nullptr);
    ~ChannelPair();

    // Connects both sides and starts their handshakes.
    void begin();
    // begin(), waits for both sides to authenticate and resumes them; false when that did not happen.
    bool start();

    TcpChannel* client() const { return client_.get(); }
    void destroyClient() { client_.reset(); }
    TcpChannel* server() const { return server_.get(); }
    ChannelLog& clientLog() { return *client_log_; }
    ChannelLog& serverLog() { return *server_log_; }

private:
    const RawPeer::Framing framing_;
    ScriptedAuthenticator* client_authenticator_;
    LoopbackListener listener_;
    // The logs outlive the channels that write to them.
    std::unique_ptr<ChannelLog> client_log_;
    std::unique_ptr<ChannelLog> server_log_;
    std::unique_ptr<TcpChannel> client_;
    std::unique_ptr<TcpChannel> server_;
};

// One server channel of either framing on a loopback socket with a RawPeer as its client, a log of
// what it reported and a synthetic clock for its keep-alive.
class ChannelUnderTest
{
public:
    // |authenticator| may be prepared by the test; by default a plain scripted server.
    explicit ChannelUnderTest(RawPeer::Framing framing, ScriptedAuthenticator* authenticator = nullptr);
    ~ChannelUnderTest();

    // Runs the handshake and resumes the channel; false when it did not authenticate.
    bool authenticate();

    // The synthetic time that the channel's clock reads and that tick() is given: start + |offset|.
    TcpChannel::TimePoint setTime(std::chrono::seconds offset);
    void tickAt(std::chrono::seconds offset);

    // Waits for the channel to fail, then checks that it failed exactly once and with |code|.
    bool failsOnceWith(TcpChannel::ErrorCode code);

    RawPeer& peer() { return peer_; }
    TcpChannel* channel() const { return channel_.get(); }
    ChannelLog& log() { return *log_; }

private:
    LoopbackListener listener_;
    RawPeer peer_;
    const TcpChannel::TimePoint start_;
    TcpChannel::TimePoint now_;
    std::unique_ptr<ChannelLog> log_;
    std::unique_ptr<TcpChannel> channel_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_TEST_SUPPORT_H
