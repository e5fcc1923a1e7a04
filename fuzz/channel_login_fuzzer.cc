// A console's login through the real authenticators inside real NG channels: the host's server
// authenticator against its user list, the console's client authenticator with a name, password
// and session type from the input. The bytes between the two pass through this target, which
// flips the bytes the input names in either direction. After a login each side sends one message.
#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>

#include <asio/ip/tcp.hpp>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#include "base/logging/logging.h"
#include "base/net/tcp_channel_ng.h"
#include "base/threading/asio_event_dispatcher.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/handshake_fuzz_support.h"
#include "proto/peer.pb.h"

namespace {

using base::TcpChannel;
using base::TcpChannelNG;

// Rounds of events in which no byte moved before the target gives up on the two sides.
constexpr int kMaxIdleRounds = 200;

// One direction between the two sockets, with the bytes to flip by their position in the stream.
class Direction
{
public:
    Direction(int from, int to) : from_(from), to_(to) {}

    std::map<size_t, uint8_t> flips;

    // Moves what can be moved; true when a byte moved.
    bool pump()
    {
        bool moved = false;
        char buffer[4096];
        while (pending_.isEmpty() && open_)
        {
            const ssize_t count = ::recv(from_, buffer, sizeof(buffer), 0);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            {
                open_ = false;
                ::shutdown(to_, SHUT_WR);
                break;
            }
            if (count < 0)
                break;
            for (ssize_t i = 0; i < count; ++i)
            {
                const auto flip = flips.find(position_ + static_cast<size_t>(i));
                if (flip != flips.end())
                    buffer[i] = static_cast<char>(buffer[i] ^ flip->second);
            }
            position_ += static_cast<size_t>(count);
            pending_.append(buffer, count);
            moved = true;
        }
        while (!pending_.isEmpty())
        {
            const ssize_t count =
                ::send(to_, pending_.constData(), static_cast<size_t>(pending_.size()), MSG_NOSIGNAL);
            if (count <= 0)
                break;
            pending_.remove(0, count);
            moved = true;
        }
        return moved;
    }

private:
    const int from_;
    const int to_;
    QByteArray pending_;
    size_t position_ = 0;
    bool open_ = true;
};

struct SocketPair
{
    SocketPair()
    {
        int fds[2];
        CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) == 0);
        channel_end = fds[0];
        target_end = fds[1];
    }
    ~SocketPair() { ::close(target_end); }

    asio::ip::tcp::socket take()
    {
        asio::ip::tcp::socket socket(base::AsioEventDispatcher::ioContext());
        std::error_code error;
        socket.assign(asio::ip::tcp::v4(), channel_end, error);
        CHECK(!error);
        return socket;
    }

    int channel_end = -1;
    int target_end = -1;
};

// What one side saw.
struct Side
{
    bool authenticated = false;
    bool failed = false;
    int messages = 0;

    bool done() const { return failed || messages > 0; }
};

void watch(TcpChannel* channel, Side* side, const QByteArray& message)
{
    QObject::connect(channel, &TcpChannel::sig_authenticated, [channel, side, message] {
        side->authenticated = true;
        channel->setPaused(false);
        channel->send(proto::peer::CHANNEL_ID_0, message);
    });
    QObject::connect(channel, &TcpChannel::sig_errorOccurred, [side] { side->failed = true; });
    QObject::connect(channel, &TcpChannel::sig_messageReceived, [side] { ++side->messages; });
}

QString userName(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3))
    {
        case 0: return fuzz::knownUserName();
        case 1: return fuzz::knownUserName().toUpper();
        case 2: return "bob"; // Disabled.
        default: return QString::fromStdString(input.ConsumeRandomLengthString(64));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    FuzzedDataProvider input(data, size);
    const bool anonymous = input.ConsumeBool();
    const QString name = userName(input);
    const bool right_password = input.ConsumeBool();
    const base::SecureString password =
        right_password
            ? fuzz::knownPassword()
            : base::SecureString("not " + QString::fromStdString(input.ConsumeRandomLengthString(32)));
    const uint32_t session_type = input.ConsumeBool()
                                      ? static_cast<uint32_t>(proto::peer::SESSION_TYPE_DESKTOP)
                                      : input.ConsumeIntegral<uint32_t>();

    SocketPair host_pair;
    SocketPair console_pair;
    Direction to_host(console_pair.target_end, host_pair.target_end);
    Direction to_console(host_pair.target_end, console_pair.target_end);
    for (int i = input.ConsumeIntegralInRange(0, 6); i > 0; --i)
    {
        Direction& direction = input.ConsumeBool() ? to_host : to_console;
        direction.flips[input.ConsumeIntegralInRange<size_t>(0, 2048)] =
            input.ConsumeIntegralInRange<uint8_t>(1, 255);
    }
    const std::string console_message = input.ConsumeRandomLengthString(256);
    const std::string host_message = input.ConsumeRemainingBytesAsString();

    Side host_side;
    Side console_side;
    {
        TcpChannelNG host(TcpChannel::Type::DIRECT, host_pair.take(),
                          fuzz::makeHostAuthenticator(anonymous).release(), nullptr);
        TcpChannelNG console(
            TcpChannel::Type::DIRECT, console_pair.take(),
            fuzz::makeConsoleAuthenticator(anonymous, name, password, session_type).release(), nullptr);
        watch(&host, &host_side, QByteArray::fromStdString(host_message));
        watch(&console, &console_side, QByteArray::fromStdString(console_message));
        host.doAuthentication();
        console.doAuthentication();

        int idle_rounds = 0;
        while (!(host_side.done() && console_side.done()) && idle_rounds < kMaxIdleRounds)
        {
            // Both directions move on every round.
            const bool moved_to_host = to_host.pump();
            const bool moved_to_console = to_console.pump();
            const bool moved = moved_to_host || moved_to_console;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            idle_rounds = moved ? 0 : idle_rounds + 1;
        }
        if (host_side.authenticated && !anonymous && !right_password)
            fuzz::fail("a console logged in with a password that is not the user's");
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
