#include "base/ipc/ipc_server.h"

#include <QMetaEnum>

#include <asio/local/stream_protocol.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>

#include "base/crypto/random.h"
#include "base/ipc/close_on_exec_socket.h"
#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_peer_admission.h"
#include "base/ipc/ipc_socket_directory.h"
#include "base/ipc/peer_credentials.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

// The server has one listener; its number only appears in log lines.
constexpr int kListenerIndex = 0;
constexpr int kListenBacklog = 128;
constexpr int kUniqueIdRandomBytes = 16;

std::atomic<uint32_t> last_channel_id { 0 };

QString modeName(IpcServer::AccessMode mode)
{
    const char* name = QMetaEnum::fromType<IpcServer::AccessMode>().valueToKey(static_cast<int>(mode));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(mode));
}

} // namespace

// Shared between the server and the accept in progress, so that a completion arriving after the
// server is gone finds a listener without a server and does nothing.
class IpcServer::Listener : public std::enable_shared_from_this<Listener>
{
public:
    explicit Listener(IpcServer* server) : server_(server) {}

    bool listen(asio::io_context& io_context, const QString& path, AccessMode mode);
    void detach();
    bool isListening() const { return listening_; }

private:
    using Acceptor = asio::local::stream_protocol::acceptor;

    bool createAcceptor(asio::io_context& io_context, const IpcSocketDirectory& directory, mode_t file_mode);
    void accept();
    void onAcceptable(std::error_code error);
    void onNewConnection(const std::error_code& error, IpcChannel::Socket socket);

    void removeSocket();

    IpcServer* server_;
    std::unique_ptr<Acceptor> acceptor_;
    // Held open while the socket exists, so that the file removed at the end is the one made here.
    std::unique_ptr<IpcSocketDirectory> directory_;
    std::optional<IpcSocketDirectory::SocketId> socket_id_;
    bool listening_ = false;
};

bool IpcServer::Listener::listen(asio::io_context& io_context, const QString& path, AccessMode mode)
{
    if (listening_)
    {
        accept();
        return true;
    }

    mode_t file_mode = 0;
    switch (mode)
    {
        case AccessMode::INTERACTIVE_USER:
        case AccessMode::SPECIFIC_USER: file_mode = 0666; break;
        case AccessMode::SYSTEM_ONLY: file_mode = 0600; break;
        default: LOG(ERROR) << "Unknown access mode:" << static_cast<int>(mode); return false;
    }

    const QByteArray path_8bit = path.toLocal8Bit();
    if (path_8bit.size() > IpcChannel::kMaxPathLength)
    {
        LOG(ERROR) << "Channel path too long:" << path_8bit.size() << "bytes";
        return false;
    }
    auto directory = std::make_unique<IpcSocketDirectory>(path_8bit);
    if (!directory->isValid() || !directory->freeSocketName())
        return false;

    const bool created = createAcceptor(io_context, *directory, file_mode);
    // The socket goes with the server, whether it came to listen or not.
    directory_ = std::move(directory);
    socket_id_ = directory_->socketId();
    if (!created)
    {
        // A later start begins afresh instead of accepting on a half-made socket.
        acceptor_.reset();
        removeSocket();
        return false;
    }

    listening_ = true;
    accept();
    return true;
}

bool IpcServer::Listener::createAcceptor(asio::io_context& io_context, const IpcSocketDirectory& directory,
                                         mode_t file_mode)
{
    acceptor_ = std::make_unique<Acceptor>(io_context);

    std::error_code error = openCloseOnExec(acceptor_.get());
    if (error)
    {
        LOG(ERROR) << "acceptor_->open failed:" << error;
        return false;
    }
    // Connections are taken by hand when the acceptor is ready (see accept()).
    acceptor_->non_blocking(true, error);
    if (error)
    {
        LOG(ERROR) << "acceptor_->non_blocking failed:" << error;
        return false;
    }

    // Bound inside the directory that was checked, whatever its path leads to by now.
    const QByteArray bind_path = directory.socketPathThroughDescriptor();
    if (bind_path.size() > IpcChannel::kMaxPathLength)
    {
        LOG(ERROR) << "Channel name too long:" << bind_path.size() << "bytes";
        return false;
    }
    acceptor_->bind(asio::local::stream_protocol::endpoint(bind_path.toStdString()), error);
    if (error)
    {
        LOG(ERROR) << "acceptor_->bind failed:" << error;
        return false;
    }

    if (!directory.setSocketMode(file_mode))
        return false;

    acceptor_->listen(kListenBacklog, error);
    if (error)
    {
        LOG(ERROR) << "acceptor_->listen failed:" << error;
        return false;
    }
    return true;
}

void IpcServer::Listener::accept()
{
    // Waits for a connection instead of letting asio accept it, so that the socket is made
    // close-on-exec as it is accepted.
    acceptor_->async_wait(Acceptor::wait_read, [self = shared_from_this()](const std::error_code& error) {
        self->onAcceptable(error);
    });
}

void IpcServer::Listener::onAcceptable(std::error_code error)
{
    if (!server_)
        return;

    IpcChannel::Socket socket(acceptor_->get_executor());
    if (!error)
    {
        error = acceptCloseOnExec(acceptor_.get(), &socket);
        // Gone again before it was taken.
        if (error == std::errc::resource_unavailable_try_again || error == std::errc::interrupted ||
            error == std::errc::connection_aborted)
        {
            accept();
            return;
        }
    }
    onNewConnection(error, std::move(socket));
}

void IpcServer::Listener::detach()
{
    server_ = nullptr;
    listening_ = false;
    if (acceptor_)
    {
        std::error_code ignored;
        acceptor_->close(ignored);
    }
    removeSocket();
}

void IpcServer::Listener::removeSocket()
{
    if (directory_ && socket_id_)
        directory_->removeSocket(*socket_id_);
    directory_.reset();
    socket_id_.reset();
}

void IpcServer::Listener::onNewConnection(const std::error_code& error, IpcChannel::Socket socket)
{
    if (!server_)
        return;

    if (error)
    {
        LOG(ERROR) << "Error code:" << error;
        server_->onErrorOccurred(FROM_HERE);
        return;
    }

    const std::optional<PeerCredentials> peer = PeerCredentials::read(socket.native_handle());
    if (!peer || !IpcPeerAdmission::admits(server_->mode_, server_->user_, *peer))
    {
        LOG(WARNING) << "Peer refused (channel" << server_->channel_name_ << "process"
                     << (peer ? peer->process_id : 0) << "user" << (peer ? qint64(peer->user_id) : -1) << ")";
        std::error_code ignored;
        socket.close(ignored);
        if (!server_->runListener())
        {
            LOG(ERROR) << "Unable to restart listener" << kListenerIndex;
            emit server_->sig_errorOccurred();
        }
        return;
    }

    server_->onNewConnection(new IpcChannel(server_->channel_name_, std::move(socket), server_));
}

IpcServer::IpcServer(QObject* parent)
    : QObject(parent),
      io_context_(AsioEventDispatcher::ioContext()),
      listener_(std::make_shared<Listener>(this))
{
    LOG(INFO) << "Ctor";
}

IpcServer::~IpcServer()
{
    LOG(INFO) << "Dtor";
    stop();
}

// static
QString IpcServer::createUniqueId()
{
    return QString("%1.%2.%3")
        .arg(ProcessUtil::currentProcessId())
        .arg(last_channel_id.fetch_add(1))
        .arg(QString::fromLatin1(Random::byteArray(kUniqueIdRandomBytes).toHex()));
}

bool IpcServer::start(const QString& name, AccessMode mode, const QString& user)
{
    LOG(INFO) << "Starting IPC server (channel" << name << "mode" << modeName(mode) << ")";

    if (name.isEmpty())
    {
        LOG(ERROR) << "Empty channel name";
        return false;
    }
    if (mode == AccessMode::SPECIFIC_USER && user.isEmpty())
    {
        LOG(ERROR) << "SPECIFIC_USER mode requires a non-empty target user SID";
        return false;
    }

    if (listener_ && listener_->isListening())
    {
        LOG(ERROR) << "IPC server already started (channel" << channel_name_ << ")";
        return false;
    }

    channel_name_ = name;
    mode_ = mode;
    user_ = user;

    if (!runListener())
    {
        LOG(ERROR) << "runListener failed (i:" << kListenerIndex << ")";
        return false;
    }
    return true;
}

void IpcServer::stop()
{
    LOG(INFO) << "Stopping IPC server (channel" << channel_name_ << ")";
    if (listener_)
    {
        listener_->detach();
        listener_.reset();
    }
}

IpcChannel* IpcServer::nextPendingConnection()
{
    if (pending_.isEmpty())
        return nullptr;

    IpcChannel* channel = pending_.takeFirst();
    channel->setParent(nullptr);
    return channel;
}

bool IpcServer::runListener()
{
    if (!listener_)
    {
        LOG(ERROR) << "Unable to get listener (index" << kListenerIndex << ")";
        return false;
    }
    return listener_->listen(io_context_, IpcChannel::channelPath(channel_name_), mode_);
}

void IpcServer::onNewConnection(IpcChannel* channel)
{
    LOG(INFO) << "New IPC connecting (channel" << channel_name_ << ")";

    if (!runListener())
    {
        // The channel stays a child of the server and goes with it.
        LOG(ERROR) << "Unable to restart listener" << kListenerIndex;
        emit sig_errorOccurred();
        return;
    }

    pending_.append(channel);
    emit sig_newConnection();
}

void IpcServer::onErrorOccurred(const Location& location)
{
    LOG(ERROR) << "Error in IPC server (channel" << channel_name_ << "from" << location << ")";
    emit sig_errorOccurred();
}

} // namespace base
