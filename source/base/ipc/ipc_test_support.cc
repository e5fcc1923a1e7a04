#include "base/ipc/ipc_test_support.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "testing/core_application.h"

namespace base {

namespace {

bool makeAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray path_8bit = path.toLocal8Bit();
    if (path_8bit.size() >= static_cast<qsizetype>(sizeof(address->sun_path)))
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path_8bit.constData(), static_cast<size_t>(path_8bit.size()));
    return true;
}

bool waitReadable(int fd, std::chrono::milliseconds timeout)
{
    pollfd descriptor = { fd, POLLIN, 0 };
    int result;
    do
    {
        result = poll(&descriptor, 1, static_cast<int>(timeout.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

} // namespace

IpcTestDirectory::IpcTestDirectory()
{
    valid_ = directory_.isValid() && chmod(directory_.path().toLocal8Bit().constData(), 0755) == 0;
    IpcChannel::setNamePrefixForTesting(namePrefix());
}

IpcTestDirectory::~IpcTestDirectory()
{
    IpcChannel::setNamePrefixForTesting(QString::fromLatin1(IpcChannel::kNamePrefix));
}

ChannelRecorder::ChannelRecorder(IpcChannel* channel, bool resume_when_connected, Delivery delivery)
{
    connect(channel, &IpcChannel::sig_connected, this, [this, channel, resume_when_connected]() {
        ++connected;
        if (resume_when_connected)
            channel->setPaused(false);
    });
    connect(channel, &IpcChannel::sig_disconnected, this, [this]() { ++disconnected; });
    connect(channel, &IpcChannel::sig_errorOccurred, this, [this]() { ++errors; });
    if (delivery == Delivery::EACH)
    {
        connect(channel, &IpcChannel::sig_messageReceived, this, &ChannelRecorder::record);
        return;
    }
    connect(channel, &IpcChannel::sig_messagesReceived, this, [this](IpcChannel::ReceivedMessages& batch) {
        for (int taken = 0; (taken_per_batch == 0 || taken < taken_per_batch) && batch.next(); ++taken)
            record(batch.channelId(), batch.buffer(), batch.isReliable());
    });
}

void ChannelRecorder::record(uint32_t channel_id, const QByteArray& buffer, bool reliable)
{
    // A deep copy: sharing the channel's buffer would move it to new storage when it is wiped or
    // refilled.
    messages.append({ channel_id, QByteArray(buffer.constData(), buffer.size()), reliable });
    if (on_message)
        on_message(buffer);
}

RecordingServer::RecordingServer(bool resume_accepted, ChannelRecorder::Delivery delivery)
{
    QObject::connect(&server, &IpcServer::sig_newConnection, &server, [this, resume_accepted, delivery]() {
        ++new_connection_signals;
        while (server.hasPendingConnections())
        {
            channels.emplace_back(server.nextPendingConnection());
            recorders.push_back(std::make_unique<ChannelRecorder>(channels.back().get(), false, delivery));
            if (resume_accepted)
                channels.back()->setPaused(false);
        }
    });
}

bool RecordingServer::start(const QString& name, IpcServer::AccessMode mode, const QString& user)
{
    return server.start(name, mode, user);
}

RawUnixSocket::~RawUnixSocket()
{
    close();
}

bool RawUnixSocket::connect(const QString& path)
{
    sockaddr_un address;
    if (!makeAddress(path, &address))
        return false;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

bool RawUnixSocket::connectWithoutWaiting(const QString& path)
{
    sockaddr_un address;
    if (!makeAddress(path, &address))
        return false;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

void RawUnixSocket::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RawUnixSocket::listen(const QString& path, int backlog)
{
    sockaddr_un address;
    if (!makeAddress(path, &address))
        return false;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
           ::listen(fd_, backlog) == 0;
}

bool RawUnixSocket::accept(RawUnixSocket* connection, std::chrono::milliseconds timeout)
{
    if (!waitReadable(fd_, timeout))
        return false;
    connection->fd_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    return connection->fd_ >= 0;
}

bool RawUnixSocket::write(const QByteArray& bytes)
{
    qsizetype offset = 0;
    while (offset < bytes.size())
    {
        const ssize_t written =
            send(fd_, bytes.constData() + offset, static_cast<size_t>(bytes.size() - offset), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        offset += written;
    }
    return true;
}

void RawUnixSocket::shutdownWrite()
{
    shutdown(fd_, SHUT_WR);
}

qsizetype RawUnixSocket::unreadBytes() const
{
    int bytes = 0;
    if (ioctl(fd_, SIOCINQ, &bytes) != 0)
        return -1;
    return bytes;
}

std::optional<QByteArray> RawUnixSocket::readUntilClosed(std::chrono::milliseconds timeout)
{
    return readUpTo(std::numeric_limits<qsizetype>::max(), timeout);
}

std::optional<QByteArray> RawUnixSocket::readExactly(qsizetype size, std::chrono::milliseconds timeout)
{
    std::optional<QByteArray> received = readUpTo(size, timeout);
    if (received && received->size() != size)
        return std::nullopt;
    return received;
}

std::optional<QByteArray> RawUnixSocket::readUpTo(qsizetype size, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QByteArray received;
    while (received.size() < size)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(fd_, left))
            return std::nullopt;

        char buffer[65536];
        const size_t wanted =
            static_cast<size_t>(std::min<qsizetype>(size - received.size(), sizeof(buffer)));
        const ssize_t count = recv(fd_, buffer, wanted, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != ECONNRESET)
            return std::nullopt;
        if (count <= 0)
            return received;
        received.append(buffer, count);
    }
    return received;
}

void IpcTest::SetUp()
{
    ASSERT_TRUE(directory_.isValid()) << "no private socket directory";
}

void IpcTest::TearDown()
{
    onIpc([this]() {
        clients_.clear();
        servers_.clear();
    });
}

bool IpcTest::waitOnIpc(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return test::waitUntil([&]() { return onIpc(condition); }, timeout);
}

RecordingServer* IpcTest::startServer(const QString& name, IpcServer::AccessMode mode, const QString& user,
                                      bool resume_accepted)
{
    return onIpc([&]() -> RecordingServer* {
        auto server = std::make_unique<RecordingServer>(resume_accepted, delivery_);
        if (!server->start(name, mode, user))
            return nullptr;
        servers_.push_back(std::move(server));
        return servers_.back().get();
    });
}

RecordingClient* IpcTest::connectClient(const QString& name, bool resume_when_connected)
{
    return onIpc([&]() {
        clients_.push_back(std::make_unique<RecordingClient>(resume_when_connected, delivery_));
        clients_.back()->channel.connectTo(name);
        return clients_.back().get();
    });
}

std::future<testing_support::ChildResult> IpcTest::startChild(const std::string& mode, const QString& channel,
                                                              const std::vector<std::string>& more)
{
    std::vector<std::string> args = { mode, directory_.namePrefix().toStdString(), channel.toStdString() };
    args.insert(args.end(), more.begin(), more.end());
    return std::async(std::launch::async, [args]() {
        return testing_support::runChild(testing_support::childProgramPath("ipc_child"), args);
    });
}

} // namespace base
