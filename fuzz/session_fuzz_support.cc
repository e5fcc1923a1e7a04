#include "fuzz/session_fuzz_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <asio/ip/tcp.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "fuzz/channel_fuzz_support.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace {

// Rounds of events before a handshake that has not finished counts as broken.
constexpr int kMaxHandshakeRounds = 1000;

} // namespace

void useTemporaryIpcDirectory()
{
    // Removed with the process, sockets and all.
    static QTemporaryDir directory;
    static const bool set = [] {
        if (!directory.isValid())
            fail("no temporary directory for the IPC sockets");
        base::IpcChannel::setNamePrefixForTesting(directory.path() + "/");
        return true;
    }();
    (void)set;
}

int loopbackUdpSocket(uint16_t* port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        fail("no UDP socket on the loopback");
    *port = ntohs(address.sin_port);
    return fd;
}

bool serveUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

ConsoleLink::ConsoleLink()
{
    ensureApplication();
    int fds[2];
    CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) == 0);
    console_end_ = fds[1];

    asio::ip::tcp::socket socket(base::AsioEventDispatcher::ioContext());
    std::error_code error;
    socket.assign(asio::ip::tcp::v4(), fds[0], error);
    CHECK(!error);

    bool authenticated = false;
    channel_ = new base::TcpChannelNG(
        base::TcpChannel::Type::DIRECT, std::move(socket),
        new base::ScriptedAuthenticator(base::ScriptedAuthenticator::Role::SERVER), nullptr);
    QObject::connect(channel_, &base::TcpChannel::sig_authenticated,
                     [&authenticated] { authenticated = true; });
    channel_->doAuthentication();

    const QByteArray handshake = consoleHandshake(Framing::NG);
    if (::send(console_end_, handshake.constData(), static_cast<size_t>(handshake.size()), MSG_NOSIGNAL) !=
        handshake.size())
        fail("the console's handshake cannot be written");
    int round = 0;
    while (!authenticated)
    {
        if (++round > kMaxHandshakeRounds)
            fail("the scripted handshake does not finish");
        serve();
    }
    QObject::disconnect(channel_, &base::TcpChannel::sig_authenticated, nullptr, nullptr);
}

ConsoleLink::~ConsoleLink()
{
    // The session client owns the channel; one that no client took is this link's.
    if (channel_ && !channel_->parent())
        delete channel_;
    ::close(console_end_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ConsoleLink::deliver(uint8_t channel_id, const QByteArray& message)
{
    if (channel_)
        emit channel_->sig_messageReceived(channel_id, message);
}

void ConsoleLink::serve()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    char buffer[65536];
    while (::recv(console_end_, buffer, sizeof(buffer), 0) > 0)
    {
    }
}

} // namespace fuzz
