#include "fuzz/channel_fuzz_support.h"

#include <QCoreApplication>
#include <QTimer>

#include <asio/ip/tcp.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/crypto/stream_encryptor.h"
#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace {

using base::Authenticator;
using base::ScriptedAuthenticator;
using base::StreamEncryptor;
using base::TcpChannel;
using base::TcpChannelLegacy;
using base::TcpChannelNG;

constexpr size_t kRecordHeaderSize = 3;
// Rounds of events without the product taking any bytes before a write is unblocked or given up.
constexpr int kMaxIdleRounds = 50;

// The console's side of the scripted handshake, driven by a client authenticator. The host's replies
// are fixed, so they are fed in without reading them from the wire.
class Console
{
public:
    explicit Console(Framing framing) : framing_(framing), authenticator_(ScriptedAuthenticator::Role::CLIENT)
    {
        QObject::connect(&authenticator_, &Authenticator::sig_outgoingMessage,
                         [this](const QByteArray& data, bool encrypted) {
                             wire_ += frame(TcpChannelNG::AUTHENTICATION, 0, data, encrypted);
                         });
        QObject::connect(&authenticator_, &Authenticator::sig_keyChanged, [this] { switchKeys(); });
    }

    QByteArray handshake()
    {
        authenticator_.start();
        authenticator_.onIncomingMessage(ScriptedAuthenticator::kServerHello);
        authenticator_.onIncomingMessage(ScriptedAuthenticator::kChallenge);
        CHECK(authenticator_.state() == Authenticator::State::SUCCESS);
        authenticated_ = true;
        return std::exchange(wire_, QByteArray());
    }

    bool authenticated() const { return authenticated_; }

    // A record's sealed frame; see the header for the layout of |bytes|.
    QByteArray sealedFrame(const QByteArray& bytes)
    {
        if (framing_ == Framing::LEGACY)
        {
            const char channel_id = bytes.isEmpty() ? '\0' : bytes.front();
            return frame(0, 0, QByteArray(1, channel_id) + QByteArray(1, '\0') + bytes.mid(1), true);
        }
        const uint8_t type = bytes.size() > 0 ? static_cast<uint8_t>(bytes[0]) : 0;
        const uint8_t param = bytes.size() > 1 ? static_cast<uint8_t>(bytes[1]) : 0;
        return frame(type, param, bytes.mid(2), true);
    }

private:
    void switchKeys()
    {
        // The NG channel always ratchets its keys, the legacy channel never does.
        encryptor_ = StreamEncryptor::createForAes256Gcm(
            authenticator_.sessionKey(Authenticator::Direction::ENCRYPT),
            authenticator_.iv(Authenticator::Direction::ENCRYPT), framing_ == Framing::NG);
        CHECK(encryptor_);
    }

    // Legacy: the size prefix, then |payload| (with the channel id in front after the handshake),
    // sealed as a whole but for the channel id. NG: the header, then the body, sealed with the header
    // as additional data.
    QByteArray frame(uint8_t type, uint8_t param, const QByteArray& payload, bool seal)
    {
        if (framing_ == Framing::LEGACY)
        {
            const qsizetype id_size = authenticated_ ? 2 : 0;
            QByteArray body = payload.left(id_size);
            const QByteArray message = payload.mid(id_size);
            if (seal)
            {
                QByteArray sealed(StreamEncryptor::encryptedDataSize(message.size()), '\0');
                CHECK(encryptor_->encrypt(message.constData(), message.size(), sealed.data()));
                body += sealed;
            }
            else
            {
                body += message;
            }
            TcpChannelLegacy::VariableSizeWriter writer;
            const size_t prefix_size = writer.variableSize(static_cast<size_t>(body.size()));
            return QByteArray(reinterpret_cast<const char*>(writer.data()),
                              static_cast<qsizetype>(prefix_size)) +
                   body;
        }

        TcpChannelNG::FrameHeader header;
        header.type = type;
        header.param = param;
        header.length =
            static_cast<uint32_t>(seal ? StreamEncryptor::encryptedDataSize(payload.size()) : payload.size());

        QByteArray frame(static_cast<qsizetype>(TcpChannelNG::FrameHeader::kSize + header.length), '\0');
        uint8_t* out = reinterpret_cast<uint8_t*>(frame.data());
        header.write(out);
        if (seal)
        {
            CHECK(encryptor_->encrypt(payload.constData(), payload.size(), out,
                                      TcpChannelNG::FrameHeader::kSize,
                                      out + TcpChannelNG::FrameHeader::kSize));
        }
        else
        {
            memcpy(out + TcpChannelNG::FrameHeader::kSize, payload.constData(),
                   static_cast<size_t>(payload.size()));
        }
        return frame;
    }

    const Framing framing_;
    ScriptedAuthenticator authenticator_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    QByteArray wire_;
    bool authenticated_ = false;
};

// One step of a run: bytes the console writes, or what the owner or the clock does meanwhile.
struct Step
{
    enum Kind
    {
        WRITE,
        SEND,   // The owner sends the bytes: the first is the channel id, the rest the message.
        PAUSE,  // The owner pauses the channel.
        RESUME, // The owner resumes it.
        TICK    // The clock moves on by the first byte's value in seconds and the owner ticks.
    };
    Kind kind;
    QByteArray bytes;
};

std::vector<Step> steps(Framing framing, const uint8_t* data, size_t size)
{
    Console console(framing);
    std::vector<Step> result;
    auto write = [&result](const QByteArray& bytes) {
        if (!result.empty() && result.back().kind == Step::WRITE)
            result.back().bytes += bytes;
        else
            result.push_back({ Step::WRITE, bytes });
    };
    if (size > 0 && (data[0] & 1))
        write(console.handshake());

    size_t pos = 1;
    while (pos + kRecordHeaderSize <= size)
    {
        const uint8_t op = data[pos];
        const size_t length =
            std::min<size_t>(data[pos + 1] | data[pos + 2] << 8, size - pos - kRecordHeaderSize);
        const QByteArray bytes(reinterpret_cast<const char*>(data + pos + kRecordHeaderSize),
                               static_cast<qsizetype>(length));
        pos += kRecordHeaderSize + length;

        // The owner's steps need an authenticated channel; before it they are bytes on the wire.
        const uint8_t owner_step = (op >> 1) & 7;
        if (owner_step >= 1 && owner_step <= 4 && console.authenticated())
            result.push_back({ static_cast<Step::Kind>(owner_step), bytes });
        else if ((op & 1) && console.authenticated())
            write(console.sealedFrame(bytes));
        else
            write(bytes);
    }
    return result;
}

// A connected pair of Unix stream sockets: the product's end, handed over as an asio socket, and
// the peer's end, onto which the input goes.
class PeerSocket
{
public:
    PeerSocket()
    {
        int fds[2];
        CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
        CHECK(::fcntl(fds[1], F_SETFL, O_NONBLOCK) == 0);
        product_ = fds[0];
        peer_ = fds[1];
    }

    ~PeerSocket()
    {
        ::close(peer_);
        // Completions of the operations that the product's end cancelled, and objects handed to
        // deleteLater().
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename Socket, typename Protocol> Socket take(const Protocol& protocol)
    {
        Socket socket(base::AsioEventDispatcher::ioContext());
        std::error_code error;
        socket.assign(protocol, product_, error);
        CHECK(!error);
        return socket;
    }

    // Writes |bytes| while the product reads them; false when the product stopped reading for good
    // (it has closed its end, or it stays paused and the socket is full).
    bool write(const QByteArray& bytes, const std::function<bool()>& unblock)
    {
        qsizetype written = 0;
        int idle_rounds = 0;
        while (written < bytes.size())
        {
            const ssize_t result = ::send(peer_, bytes.constData() + written,
                                          static_cast<size_t>(bytes.size() - written), MSG_NOSIGNAL);
            if (result > 0)
            {
                written += result;
                idle_rounds = 0;
            }
            else if (result < 0 && errno == EAGAIN)
            {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                if (++idle_rounds > kMaxIdleRounds && !unblock())
                    return false;
            }
            else
            {
                return false;
            }
        }
        return true;
    }

    // Closes the sending side and serves events until |done|: the product ends at the latest when
    // it reads the end of the stream.
    void finish(const bool& done)
    {
        ::shutdown(peer_, SHUT_WR);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The console reads nothing, so that the product's writes back up: the kernel's buffers for
    // them are made as small as it allows.
    void shrinkProductSendBuffer()
    {
        const int size = 1;
        CHECK(::setsockopt(product_, SOL_SOCKET, SO_SNDBUF, &size, sizeof(size)) == 0);
        CHECK(::setsockopt(peer_, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)) == 0);
    }

private:
    int product_ = -1;
    int peer_ = -1;
};

} // namespace

void runChannel(Framing framing, const uint8_t* data, size_t size)
{
    ensureApplication();
    const std::vector<Step> run = steps(framing, data, size);
    PeerSocket peer;
    if (size > 0 && (data[0] & 2))
        peer.shrinkProductSendBuffer();
    auto socket = peer.take<asio::ip::tcp::socket>(asio::ip::tcp::v4());

    auto* authenticator = new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER);
    std::unique_ptr<TcpChannel> channel;
    if (framing == Framing::NG)
        channel = std::make_unique<TcpChannelNG>(TcpChannel::Type::DIRECT, std::move(socket), authenticator,
                                                 nullptr);
    else
        channel = std::make_unique<TcpChannelLegacy>(TcpChannel::Type::RELAY, std::move(socket),
                                                     authenticator, nullptr);
    TcpChannel::TimePoint now = TcpChannel::TimePoint();
    channel->setClockForTesting([&now] { return now; });

    // What an owner does: resume the channel once it is authenticated, and take its messages.
    bool failed = false;
    QObject::connect(channel.get(), &TcpChannel::sig_authenticated, [&] { channel->setPaused(false); });
    QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred, [&] { failed = true; });
    QList<QByteArray> messages;
    QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                     [&](quint8, const QByteArray& message) { messages.append(message); });

    // A paused channel reads no more: the owner resumes it when the console has to wait for it.
    auto unblock = [&] {
        if (failed || !channel->isPaused())
            return false;
        channel->setPaused(false);
        return true;
    };

    channel->doAuthentication();
    for (const Step& step : run)
    {
        if (failed)
            break;
        switch (step.kind)
        {
            case Step::WRITE:
                if (!peer.write(step.bytes, unblock))
                    unblock();
                break;
            case Step::SEND:
                channel->send(step.bytes.isEmpty() ? 0 : static_cast<quint8>(step.bytes[0]),
                              step.bytes.mid(1));
                break;
            case Step::PAUSE: channel->setPaused(true); break;
            case Step::RESUME: channel->setPaused(false); break;
            case Step::TICK:
                now += std::chrono::seconds(step.bytes.isEmpty() ? 0 : static_cast<uint8_t>(step.bytes[0]));
                channel->tick(now);
                break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (channel->pendingBytes() < 0)
        fail("a channel counts a negative number of pending bytes");
    unblock();
    peer.finish(failed);
    channel.reset();
}

void runIpcChannel(const uint8_t* data, size_t size)
{
    ensureApplication();
    const uint8_t flags = size > 0 ? data[0] : 0;
    const QByteArray stream =
        size > 1 ? QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
                 : QByteArray();
    PeerSocket peer;
    auto channel = std::make_unique<base::IpcChannel>(
        "fuzz", peer.take<base::IpcChannel::Socket>(asio::local::stream_protocol()), nullptr);

    bool disconnected = false;
    QList<QByteArray> kept;
    QObject::connect(channel.get(), &base::IpcChannel::sig_disconnected, [&] { disconnected = true; });
    QObject::connect(channel.get(), &base::IpcChannel::sig_messageReceived,
                     [&](uint32_t, const QByteArray& buffer, bool) {
                         if (flags & 1)
                             kept.append(buffer);
                         if (flags & 2)
                         {
                             channel->setPaused(true);
                             QTimer::singleShot(0, channel.get(), [&] { channel->setPaused(false); });
                         }
                     });

    channel->setPaused(false);
    peer.write(stream, [] { return false; });
    peer.finish(disconnected);
    channel.reset();
}

ChannelInput::ChannelInput(bool authenticate, bool small_send_buffer)
    : bytes_(1, static_cast<char>((authenticate ? 1 : 0) | (small_send_buffer ? 2 : 0)))
{
}

ChannelInput& ChannelInput::raw(const QByteArray& bytes)
{
    return record(0, bytes);
}

ChannelInput& ChannelInput::sealed(const QByteArray& bytes)
{
    return record(1, bytes);
}

ChannelInput& ChannelInput::ownerSends(uint8_t channel_id, const QByteArray& message)
{
    return record(Step::SEND << 1, QByteArray(1, static_cast<char>(channel_id)) + message);
}

ChannelInput& ChannelInput::pause()
{
    return record(Step::PAUSE << 1, QByteArray());
}

ChannelInput& ChannelInput::resume()
{
    return record(Step::RESUME << 1, QByteArray());
}

ChannelInput& ChannelInput::tick(uint8_t seconds)
{
    return record(Step::TICK << 1, QByteArray(1, static_cast<char>(seconds)));
}

ChannelInput& ChannelInput::record(uint8_t op, const QByteArray& bytes)
{
    CHECK(bytes.size() <= 0xFFFF);
    bytes_ += static_cast<char>(op);
    bytes_ += static_cast<char>(bytes.size() & 0xFF);
    bytes_ += static_cast<char>(bytes.size() >> 8);
    bytes_ += bytes;
    return *this;
}

QByteArray consoleHandshake(Framing framing)
{
    ensureApplication();
    return Console(framing).handshake();
}

} // namespace fuzz
