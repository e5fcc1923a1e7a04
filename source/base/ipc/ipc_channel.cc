#include "base/ipc/ipc_channel.h"

#include <QMetaMethod>
#include <QTimer>

#include <asio/post.hpp>
#include <asio/read.hpp>

#include <limits.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/crypto/secure_memory.h"
#include "base/ipc/close_on_exec_socket.h"
#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_frame_run.h"
#include "base/ipc/ipc_write_queue.h"
#include "base/linux/libsystemd.h"
#include "base/logging/logging.h"
#include "base/net/peer_close_watch.h"
#include "base/spare_buffers.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

constexpr int kMaxConnectAttempt = 30;
constexpr std::chrono::milliseconds kConnectRetryInterval(100);
// One read takes up to this much (about what a Unix socket holds): every small frame it holds is
// delivered without another call.
// A larger frame is only begun there; the rest of it is read straight into the message.
constexpr size_t kReadChunkSize = 256 * 1024;
constexpr size_t kLargestGatheredFrame = 16 * 1024;
// The largest payload a run of frames of one length is read for: one that gathers in the chunk.
constexpr uint32_t kLargestRunPayload = kLargestGatheredFrame - sizeof(IpcFrameHeader);
constexpr int kRunReadsInOneCall = 4;
// Received messages from this size on are read into spare buffers, and the buffers of sent
// messages of this size that nobody holds any more are kept for them.
constexpr qsizetype kSmallestSpare = 64 * 1024;
// Enough for one write batch of messages in flight (IpcWriteQueue::kMaxBatchBytes) and the one
// behind it, or for the largest reply an agent sends in regular use (a file list of 4 MiB).
constexpr qsizetype kSpareBudget = 4 * 1024 * 1024 + 64 * 1024;
constexpr size_t kMaxSpares = 64;

QString g_name_prefix = QString::fromLatin1(IpcChannel::kNamePrefix);

const QMetaMethod& eachSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&IpcChannel::sig_messageReceived);
    return signal;
}

const QMetaMethod& batchSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&IpcChannel::sig_messagesReceived);
    return signal;
}

// The virtual terminal of the login session that |process_id| belongs to.
uint32_t sessionIdOfProcess(uint32_t process_id)
{
    if (process_id == 0)
        return IpcChannel::kInvalidSessionId;

    char* session = nullptr;
    if (LibSystemd::pidGetSession(static_cast<pid_t>(process_id), &session) < 0 || !session)
        return IpcChannel::kInvalidSessionId;

    unsigned virtual_terminal = 0;
    const int result = LibSystemd::sessionGetVt(session, &virtual_terminal);
    free(session);
    if (result < 0 || virtual_terminal == 0)
        return IpcChannel::kInvalidSessionId;
    return virtual_terminal;
}

} // namespace

// Shared with every pending read and write, so the buffers they fill or send outlive the channel.
struct IpcChannel::IoState
{
    // Left uninitialized: a channel that only ever gets small messages keeps few of its pages.
    IoState()
        : spare_read_buffers({ kSmallestSpare, kSpareBudget, kMaxSpares }),
          chunk(std::make_unique_for_overwrite<char[]>(kReadChunkSize)),
          write_spares_release([this] { write_queue.releaseSpares(); })
    {
    }

    bool alive = true;
    IpcWriteQueue write_queue;
    // What is left to write of the batch under way.
    std::vector<asio::const_buffer> outgoing_buffers;
    std::vector<iovec> outgoing_pieces;
    IpcFrameHeader incoming_header;
    QByteArray read_buffer;
    // Frames of one length read straight into buffers of their own; they come before the chunk's.
    IpcFrameRun run;
    std::vector<iovec> incoming_pieces;
    // Holds the buffers of large messages between them; the read buffer holds only small ones.
    SpareBuffers spare_read_buffers;
    // Bytes read from the socket; [chunk_begin, chunk_end) are not taken as frames yet.
    std::unique_ptr<char[]> chunk;
    // A slot is being called: a resume from inside it lets the delivery under way go on.
    bool delivering = false;
    size_t chunk_begin = 0;
    size_t chunk_end = 0;
    // How much of a large message's payload has arrived.
    size_t payload_read = 0;
    // What is still to come of a message too large to take, and whether its bytes are wiped.
    size_t refused_left = 0;
    bool refused_wipe = false;
    bool after_large_frame = false;
    // The write queue's storage of written batches goes once the channel stops writing.
    IdleReleaseTimer write_spares_release;
};

IpcChannel::IpcChannel(QObject* parent)
    : QObject(parent),
      socket_(AsioEventDispatcher::ioContext()),
      io_state_(SharedPointer<IoState>::make()),
      log_(LogContext::forClass<IpcChannel>("IpcChannel"))
{
    LOG(INFO) << log_ << "Ctor";
}

IpcChannel::IpcChannel(const QString& name, Socket&& socket, QObject* parent)
    : QObject(parent),
      channel_name_(name),
      socket_(std::move(socket)),
      io_state_(SharedPointer<IoState>::make()),
      connected_(true),
      log_(LogContext::forClass<IpcChannel>("IpcChannel"))
{
    LOG(INFO) << log_ << "Ctor (channel" << channel_name_ << ")";
    readPeerIdentity();
}

IpcChannel::~IpcChannel()
{
    LOG(INFO) << log_ << "Dtor";
    io_state_->alive = false;
    disconnectFrom();
}

// static
QString IpcChannel::channelPath(const QString& name)
{
    return g_name_prefix + name;
}

// static
void IpcChannel::setNamePrefixForTesting(const QString& prefix)
{
    g_name_prefix = prefix;
}

void IpcChannel::connectTo(const QString& name)
{
    channel_name_ = name;
    scheduleConnectAttempt(std::chrono::milliseconds(0), 0);
}

void IpcChannel::disconnectFrom()
{
    // What is queued is handed to the socket as far as it takes it at once, so that a message sent
    // right before the channel goes still leaves.
    if (connected_)
        writeNow();
    closeSocket();
}

void IpcChannel::closeSocket()
{
    if (!connected_)
        return;
    connected_ = false;
    write_waiting_ = false;
    flush_after_delivery_ = false;
    send_buffer_.reset();
    default_send_bytes_ = 0;
    if (close_watch_)
        close_watch_->stop();
    // A later connection gets the whole batch.
    if (io_state_->write_queue.isWriting())
        io_state_->write_queue.abandonWriting();
    io_state_->outgoing_buffers.clear();

    std::error_code ignored;
    socket_.cancel(ignored);
    socket_.close(ignored);
}

void IpcChannel::send(uint32_t channel_id, const QByteArray& data, bool reliable, bool wipe)
{
    io_state_->write_queue.push(channel_id, data, reliable, wipe);
    onQueued();
}

void IpcChannel::send(uint32_t channel_id, QByteArray&& data, bool reliable, bool wipe)
{
    io_state_->write_queue.push(channel_id, std::move(data), reliable, wipe);
    onQueued();
}

inline void IpcChannel::onQueued()
{
    // Before the connection exists the message waits in the queue; connecting starts the writes.
    if (connected_)
        scheduleFlush();
}

inline void IpcChannel::scheduleFlush()
{
    // The rest is written once the caller is done: everything it sends meanwhile (every answer to
    // the messages of one read, say) goes out in the same system call. A posted call runs before
    // the loop waits again, without a round through the reactor.
    if (flush_scheduled_ || write_waiting_)
        return;
    // A slot answering a message writes once the messages of its read are delivered, without a
    // posted call that would make the loop look at the reactor once more before it waits.
    if (io_state_->delivering)
    {
        flush_after_delivery_ = true;
        return;
    }
    flush_scheduled_ = true;
    QMetaObject::invokeMethod(this, &IpcChannel::flush, Qt::QueuedConnection);
}

void IpcChannel::flush()
{
    flush_scheduled_ = false;
    writeAndReport();
}

bool IpcChannel::flushAfterDelivery(const SharedPointer<IoState>& io_state)
{
    // The report's slot may send more, which is written here too; it may also close or destroy
    // the channel.
    while (io_state->alive && connected_ && std::exchange(flush_after_delivery_, false) && !flush_scheduled_)
        writeAndReport();
    return io_state->alive && connected_;
}

void IpcChannel::writeAndReport()
{
    if (!connected_)
        return;
    const std::error_code error = writeNow();
    if (error)
    {
        onErrorOccurred(FROM_HERE, error);
        return;
    }
    if (io_state_->write_queue.isBlocked())
    {
        // What came before the oversized message is written; the channel writes nothing more.
        onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::message_size));
        return;
    }
    if (written_unreported_)
    {
        written_unreported_ = false;
        emit sig_bytesWritten();
    }
}

std::error_code IpcChannel::writeNow()
{
    // Batch after batch, one system call each, as long as the socket takes them whole; the rest
    // waits for room. Nothing is emitted here: disconnectFrom() calls it.
    IpcWriteQueue& queue = io_state_->write_queue;
    std::vector<asio::const_buffer>& buffers = io_state_->outgoing_buffers;
    std::vector<iovec>& pieces = io_state_->outgoing_pieces;
    while (connected_ && !write_waiting_)
    {
        if (!queue.isWriting())
        {
            if (queue.isEmpty() || queue.isBlocked())
                break;
            queue.startWriting(&buffers);
        }

        pieces.clear();
        size_t offered = 0;
        for (const asio::const_buffer& buffer : buffers)
        {
            if (pieces.size() == IOV_MAX)
                break;
            pieces.push_back({ const_cast<void*>(buffer.data()), buffer.size() });
            offered += buffer.size();
        }
        msghdr message {};
        message.msg_iov = pieces.data();
        message.msg_iovlen = pieces.size();
        const ssize_t written = ::sendmsg(socket_.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return std::error_code(errno, std::system_category());
            waitToWrite();
            break;
        }
        if (consumeWritten(static_cast<size_t>(written)))
        {
            finishBatch();
            continue;
        }
        // A batch of more pieces than one call takes goes on at once; one the socket took less of
        // waits for room.
        if (static_cast<size_t>(written) < offered)
        {
            waitToWrite();
            break;
        }
    }
    return std::error_code();
}

bool IpcChannel::consumeWritten(size_t transferred)
{
    std::vector<asio::const_buffer>& buffers = io_state_->outgoing_buffers;
    auto next = buffers.begin();
    while (next != buffers.end() && transferred >= next->size())
    {
        transferred -= next->size();
        ++next;
    }
    buffers.erase(buffers.begin(), next);
    if (buffers.empty())
        return true;
    buffers.front() += transferred;
    return false;
}

void IpcChannel::finishBatch()
{
    // A payload nobody else holds any more (a received message sent on, say) is kept to receive into.
    for (QByteArray& sent : io_state_->write_queue.finishWriting(kSmallestSpare))
        io_state_->spare_read_buffers.keep(std::move(sent));
    io_state_->write_spares_release.touch();
    written_unreported_ = true;
}

void IpcChannel::waitToWrite()
{
    // The rest is written here once there is room, after the send buffer has followed the reader:
    // a write made by the reactor as soon as room came would still fill the size that a reader
    // who had stopped let it grow to. Every step goes through the check of the shared state: the
    // channel may be gone by then.
    write_waiting_ = true;
    wait_started_ = std::chrono::steady_clock::now();
    socket_.async_wait(Socket::wait_write, [this, io_state = io_state_](const std::error_code& error) {
        if (!io_state->alive || error == asio::error::operation_aborted)
            return; // Closing the socket has reset the write.
        write_waiting_ = false;
        if (error)
        {
            onErrorOccurred(FROM_HERE, error);
            return;
        }
        followReader(std::chrono::steady_clock::now() - wait_started_);
        writeAndReport();
    });
}

int64_t IpcChannel::pendingBytes() const
{
    return io_state_->write_queue.bytes();
}

int64_t IpcChannel::heldBufferBytes() const
{
    const IoState& state = *io_state_;
    return state.spare_read_buffers.bytes() + state.read_buffer.capacity() + state.run.heldBytes() +
           static_cast<int64_t>(state.write_queue.storageBytes());
}

void IpcChannel::setMaxMessageSize(uint32_t bytes)
{
    max_message_size_ = std::min(bytes, IpcFrameHeader::kMaxMessageSize);
}

void IpcChannel::setSendBufferSize(int bytes)
{
    send_buffer_.setBase(bytes);
    applySendBufferSize(bytes);
}

void IpcChannel::followReader(IpcSendBuffer::Duration waited)
{
    switch (send_buffer_.onWaitEnded(waited))
    {
        case IpcSendBuffer::Change::NONE: return;
        case IpcSendBuffer::Change::GROW:
            if (send_buffer_.baseBytes() == 0 && default_send_bytes_ == 0)
            {
                asio::socket_base::send_buffer_size current;
                std::error_code error;
                socket_.get_option(current, error);
                if (error || current.value() <= 0)
                {
                    send_buffer_.reset();
                    return;
                }
                default_send_bytes_ = current.value() / 2;
            }
            applySendBufferSize(IpcSendBuffer::kGrownBytes);
            return;
        case IpcSendBuffer::Change::SHRINK:
            applySendBufferSize(send_buffer_.baseBytes() > 0 ? send_buffer_.baseBytes()
                                                             : default_send_bytes_);
            return;
    }
}

void IpcChannel::applySendBufferSize(int bytes)
{
    std::error_code error;
    socket_.set_option(asio::socket_base::send_buffer_size(bytes), error);
    if (error)
        LOG(WARNING) << log_ << "Unable to set the send buffer size:" << error;
}

void IpcChannel::setPaused(bool paused)
{
    if (!connected_ || paused == paused_)
        return;

    paused_ = paused;
    if (paused_)
    {
        // A read under way completes and its message is held.
        watchPeerClose();
        return;
    }
    if (close_watch_)
        close_watch_->stop();

    switch (read_state_)
    {
        case ReadState::IDLE:
            // Resumed by a slot: the delivery it is called from goes on by itself.
            if (!io_state_->delivering)
                takeFrames();
            break;
        case ReadState::HELD:
            read_state_ = ReadState::IDLE;
            deliverAndReadNext();
            break;
        case ReadState::READING:
        case ReadState::READING_DATA: break;
    }
}

void IpcChannel::watchPeerClose()
{
    // A paused channel reads nothing, so it would never see the peer's end in the stream: an agent
    // held back by a console that has gone would wait for ever.
    if (!close_watch_)
        close_watch_ = std::make_unique<PeerCloseWatch>(AsioEventDispatcher::ioContext());
    close_watch_->start(socket_.native_handle(), [this]() { onPeerClosedWhilePaused(); });
}

void IpcChannel::onPeerClosedWhilePaused()
{
    if (!connected_ || !paused_)
        return;
    onErrorOccurred(FROM_HERE, asio::error::eof);
}

void IpcChannel::scheduleConnectAttempt(std::chrono::milliseconds delay, int attempt)
{
    if (attempt > kMaxConnectAttempt)
    {
        LOG(ERROR) << log_ << "Connection timeout (channel" << channel_name_ << ")";
        emit sig_errorOccurred();
        return;
    }

    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, attempt]() {
        if (!connectAttempt())
        {
            scheduleConnectAttempt(kConnectRetryInterval, attempt + 1);
            return;
        }
        connected_ = true;
        if (!io_state_->write_queue.isEmpty())
            scheduleFlush();
        emit sig_connected();
    });
}

bool IpcChannel::connectAttempt()
{
    if (channel_name_.isEmpty())
    {
        LOG(ERROR) << log_ << "Empty channel name";
        return false;
    }

    const QByteArray path = channelPath(channel_name_).toLocal8Bit();
    if (path.size() > kMaxPathLength)
    {
        LOG(ERROR) << log_ << "Channel path too long:" << path.size() << "bytes";
        return false;
    }

    if (!socket_.is_open())
    {
        const std::error_code error = openCloseOnExec(&socket_);
        if (error)
        {
            LOG(ERROR) << log_ << "Unable to open socket:" << error;
            return false;
        }
    }

    const std::error_code error = connectWithoutWaiting(path);
    if (error)
    {
        LOG(ERROR) << log_ << "Unable to connect:" << error;
        return false;
    }

    if (!isTrustedServer(readPeerIdentity()))
    {
        // Nothing is sent to a listener that is neither root nor our own user, wherever its socket is.
        std::error_code ignored;
        socket_.close(ignored);
        return false;
    }
    return true;
}

std::error_code IpcChannel::connectWithoutWaiting(const QByteArray& path)
{
    // asio's connect would wait without a limit for a server whose backlog is full; a non-blocking
    // Unix socket connects at once or fails with EAGAIN, which the next attempt retries.
    std::error_code error;
    socket_.non_blocking(true, error);
    if (error)
        return error;

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::connect(socket_.native_handle(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return std::error_code(errno, std::system_category());
    return std::error_code();
}

bool IpcChannel::isTrustedServer(const std::optional<PeerCredentials>& server) const
{
    if (!server)
    {
        LOG(ERROR) << log_ << "Unknown server user, refused (channel" << channel_name_ << ")";
        return false;
    }
    if (server->user_id != 0 && server->user_id != geteuid())
    {
        LOG(ERROR) << log_ << "Server of user" << server->user_id << "(process" << server->process_id
                   << ") refused (channel" << channel_name_ << ")";
        return false;
    }
    return true;
}

std::optional<PeerCredentials> IpcChannel::readPeerIdentity()
{
    const std::optional<PeerCredentials> peer = PeerCredentials::read(socket_.native_handle());
    peer_process_id_ = peer ? peer->process_id : 0;
    peer_user_id_ = peer ? peer->user_id : kUnknownUserId;
    peer_session_id_ = sessionIdOfProcess(peer_process_id_);
    return peer;
}

template <typename Continue> auto IpcChannel::completion(const Location& location, Continue next)
{
    return [this, io_state = io_state_, location, next](const std::error_code& error, size_t transferred) {
        if (!io_state->alive)
            return;
        if (error)
        {
            if (error != asio::error::operation_aborted)
                onErrorOccurred(location, error);
            return;
        }
        (this->*next)(transferred);
    };
}

void IpcChannel::doRead()
{
    IoState& state = *io_state_;
    if (const uint32_t length = runLength(); length > 0)
    {
        // Called from the loop: what the read brings is taken at once.
        if (readRun(length, /*take_now=*/true))
            takeFrames();
        return;
    }

    // What is left of a frame moves to the front, so the read appends right behind it.
    if (state.chunk_begin > 0)
    {
        const size_t left = state.chunk_end - state.chunk_begin;
        std::memmove(state.chunk.get(), state.chunk.get() + state.chunk_begin, left);
        state.chunk_begin = 0;
        state.chunk_end = left;
    }

    // Behind a large message the next one is likely large too: only its header is read here, so
    // that its payload is not read into this buffer and copied out again.
    size_t room = kReadChunkSize - state.chunk_end;
    if (state.after_large_frame && state.chunk_end < sizeof(IpcFrameHeader))
        room = sizeof(IpcFrameHeader) - state.chunk_end;

    read_state_ = ReadState::READING;
    socket_.async_read_some(asio::buffer(state.chunk.get() + state.chunk_end, room),
                            completion(FROM_HERE, &IpcChannel::onRead));
}

uint32_t IpcChannel::runLength() const
{
    const IoState& state = *io_state_;
    if (state.run.hasBegun())
        return state.run.length();
    if (state.refused_left > 0)
        return 0;
    const uint32_t length = state.run.expectedLength(std::min(max_message_size_, kLargestRunPayload));
    if (length == 0)
        return 0;
    // A frame begun in the chunk joins the run only when it is one of the run's.
    if (state.chunk_end - state.chunk_begin >= sizeof(IpcFrameHeader))
    {
        IpcFrameHeader header;
        std::memcpy(&header, state.chunk.get() + state.chunk_begin, sizeof(header));
        if (header.check() != IpcFrameHeader::Status::VALID || header.length != length)
            return 0;
    }
    return length;
}

bool IpcChannel::readRun(uint32_t length, bool take_now)
{
    IoState& state = *io_state_;
    char* begun = state.chunk.get() + state.chunk_begin;
    const size_t begun_size = state.chunk_end - state.chunk_begin;
    std::vector<iovec>& pieces = state.incoming_pieces;
    const size_t laid_out = state.run.layOut(length, kReadChunkSize, begun, begun_size, &pieces);
    // The bytes now live in the run; a message to be wiped leaves no copy behind.
    memZero(begun, begun_size);
    state.chunk_begin = state.chunk_end = 0;
    if (laid_out < kReadChunkSize)
        pieces.push_back({ state.chunk.get() + laid_out, kReadChunkSize - laid_out });

    // The read is made here and not by asio, which gathers at most 64 pieces.
    read_state_ = ReadState::READING;
    msghdr message {};
    message.msg_iov = pieces.data();
    message.msg_iovlen = pieces.size();
    ssize_t count = 0;
    do
        count = ::recvmsg(socket_.native_handle(), &message, MSG_DONTWAIT);
    while (count < 0 && errno == EINTR);

    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
    {
        // Laid out again once there is something to read: a read that waits holds no buffer.
        socket_.async_wait(Socket::wait_read, [this, io_state = io_state_](const std::error_code& error) {
            if (!io_state->alive || error == asio::error::operation_aborted)
                return;
            if (error)
                onErrorOccurred(FROM_HERE, error);
            else
                doRead();
        });
        return false;
    }

    std::error_code error;
    if (count > 0)
    {
        size_t moved = 0;
        const size_t beyond =
            state.run.settle(static_cast<size_t>(count), std::min(max_message_size_, kLargestRunPayload),
                             state.chunk.get(), &moved);
        state.chunk_begin = laid_out - moved;
        state.chunk_end = laid_out + beyond;
        if (state.chunk_begin == state.chunk_end)
            state.chunk_begin = state.chunk_end = 0;
        if (take_now)
        {
            read_state_ = ReadState::IDLE;
            return true;
        }
    }
    else
    {
        error =
            count == 0 ? std::error_code(asio::error::eof) : std::error_code(errno, std::system_category());
    }
    // Otherwise the outcome is handled from the loop, as asio's would be, so that a stream that keeps
    // coming does not deepen the stack; an error is reported from there too, never from inside a slot's call.
    asio::post(socket_.get_executor(), [this, io_state = io_state_, error]() {
        // A disconnect meanwhile ends the read as it cancels asio's.
        if (!io_state->alive || !connected_)
            return;
        if (error)
        {
            onErrorOccurred(FROM_HERE, error);
            return;
        }
        read_state_ = ReadState::IDLE;
        takeFrames();
    });
    return false;
}

void IpcChannel::onRead(size_t transferred)
{
    io_state_->chunk_end += transferred;
    read_state_ = ReadState::IDLE;
    takeFrames();
}

void IpcChannel::takeFrames(bool held)
{
    // Every whole frame the read buffer holds is delivered before the socket is read again. A slot
    // may close, pause or even destroy the channel.
    const SharedPointer<IoState> io_state = io_state_;
    IoState& state = *io_state;
    const QMetaMethod& batch_signal = batchSignal();
    const QMetaMethod& each_signal = eachSignal();
    // Reads of a run made here and taken in this call, without a round through the loop: a few, so
    // that the other handlers of the thread still get their turn while a stream keeps coming.
    int reads_here = 0;
    // Again when a slot of the write report below let the channel go on after a pause, or when a
    // read of a run brought more.
    for (;;)
    {
        ReceivedMessages messages(this, io_state.get(), held);
        state.delivering = true;
        // A slot may hand the channel to an owner that takes the other signal, for the rest of the read.
        for (;;)
        {
            if (isSignalConnected(batch_signal))
            {
                if (!messages.prepare())
                    break;
                const int taken = messages.taken_;
                emit sig_messagesReceived(messages);
                if (!io_state->alive)
                    break;
                if (messages.taken_ > taken)
                    continue;
                // A slot that takes none leaves the message to sig_messageReceived.
            }
            messages.each_ = isSignalConnected(each_signal);
            if (!messages.next())
                break;
        }
        if (!io_state->alive)
            return;
        if (messages.stop_ == ReceivedMessages::Stop::FAILED)
        {
            state.delivering = false;
            onBadHeader(state.incoming_header, state.incoming_header.check());
            return;
        }
        // Still delivering while the slots' messages are written: a slot of the write report that
        // resumes the channel leaves the rest of the read to this call, which alone reads on.
        const bool open = flushAfterDelivery(io_state);
        state.delivering = false;
        if (!open)
            return;
        // A large message: the rest goes straight into it, and what follows into the read buffer.
        if (messages.stop_ == ReceivedMessages::Stop::LARGE)
        {
            doReadData();
            return;
        }
        if (paused_)
            return;
        if (messages.stop_ == ReceivedMessages::Stop::WAIT)
        {
            const uint32_t length = runLength();
            if (length == 0)
            {
                doRead();
                return;
            }
            if (++reads_here > kRunReadsInOneCall)
            {
                readRun(length, /*take_now=*/false);
                return;
            }
            if (!readRun(length, /*take_now=*/true))
                return;
            held = false;
            continue;
        }
        // Stopped by a pause that the report let go: the rest of the read, a message taken ahead first.
        held = messages.held_;
    }
}

inline IpcChannel::ReceivedMessages::Stop IpcChannel::takeFrame()
{
    IoState& state = *io_state_;
    if (state.run.hasFrame())
    {
        state.incoming_header = state.run.take(&state.read_buffer);
        state.run.observe(state.incoming_header.length);
        return ReceivedMessages::Stop::NONE;
    }
    size_t available = 0;
    char* frame = nullptr;
    for (;;)
    {
        // The bytes of a message larger than this link takes pass unread, one read after another.
        if (state.refused_left > 0 && !skipRefused())
            return ReceivedMessages::Stop::WAIT;
        available = state.chunk_end - state.chunk_begin;
        if (available < sizeof(IpcFrameHeader))
            return ReceivedMessages::Stop::WAIT;

        frame = state.chunk.get() + state.chunk_begin;
        std::memcpy(&state.incoming_header, frame, sizeof(IpcFrameHeader));
        if (state.incoming_header.check() != IpcFrameHeader::Status::VALID)
            return ReceivedMessages::Stop::FAILED;
        if (state.incoming_header.length <= max_message_size_) [[likely]]
            break;
        refuse(state.incoming_header);
    }

    const size_t length = state.incoming_header.length;
    const size_t frame_size = sizeof(IpcFrameHeader) + length;
    state.after_large_frame = frame_size > kLargestGatheredFrame;
    if (available < frame_size && frame_size <= kLargestGatheredFrame)
        return ReceivedMessages::Stop::WAIT; // The rest comes with the next read.
    state.run.observe(state.incoming_header.length);

    const size_t present = std::min(length, available - sizeof(IpcFrameHeader));
    QByteArray& buffer = prepareReadBuffer(length);
    std::memcpy(buffer.data(), frame + sizeof(IpcFrameHeader), present);
    if (state.incoming_header.isWipe())
        memZero(frame, sizeof(IpcFrameHeader) + present);
    state.chunk_begin += sizeof(IpcFrameHeader) + present;
    if (state.chunk_begin == state.chunk_end)
        state.chunk_begin = state.chunk_end = 0;

    if (present < length)
    {
        state.payload_read = present;
        return ReceivedMessages::Stop::LARGE;
    }
    return ReceivedMessages::Stop::NONE;
}

bool IpcChannel::ReceivedMessages::prepare()
{
    // A slot is called only with a message to take.
    each_ = channel_->isSignalConnected(eachSignal());
    finishCurrent();
    if (!canGoOn())
        return false;
    if (!held_)
    {
        stop_ = channel_->takeFrame();
        held_ = stop_ == Stop::NONE;
    }
    return held_;
}

bool IpcChannel::ReceivedMessages::next()
{
    finishCurrent();
    if (!canGoOn())
        return false;
    if (!std::exchange(held_, false))
    {
        stop_ = channel_->takeFrame();
        if (stop_ != Stop::NONE)
            return false;
    }
    header_ = std::exchange(io_state_->incoming_header, IpcFrameHeader());
    current_ = true;
    ++taken_;
    if (each_)
        emit channel_->sig_messageReceived(header_.channel_id, io_state_->read_buffer, header_.isReliable());
    return io_state_->alive;
}

const QByteArray& IpcChannel::ReceivedMessages::buffer() const
{
    return io_state_->read_buffer;
}

inline bool IpcChannel::ReceivedMessages::canGoOn() const
{
    return io_state_->alive && stop_ == Stop::NONE && !channel_->paused_ && channel_->connected_;
}

inline void IpcChannel::ReceivedMessages::finishCurrent()
{
    if (!std::exchange(current_, false))
        return;
    IoState& state = *io_state_;
    if (header_.isWipe())
        memZero(&state.read_buffer);
    // A large buffer goes back to the spares, which give it up once large messages stop: kept
    // here it would stay for as long as the channel, whatever came after it.
    if (state.read_buffer.capacity() >= kSmallestSpare)
        state.spare_read_buffers.keep(std::exchange(state.read_buffer, QByteArray()));
}

void IpcChannel::onBadHeader(const IpcFrameHeader& header, IpcFrameHeader::Status status)
{
    if (status == IpcFrameHeader::Status::BAD_MAGIC)
    {
        LOG(ERROR) << log_ << "Invalid header magic:" << Qt::hex << Qt::showbase << header.magic;
        onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::invalid_argument));
        return;
    }
    onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::message_size));
}

void IpcChannel::refuse(const IpcFrameHeader& header)
{
    IoState& state = *io_state_;
    if (const int64_t count = refused_log_.add(); count > 0)
    {
        LOG(ERROR) << log_ << "Message of" << header.length << "bytes on IPC channel" << channel_name_
                   << "is larger than this link takes (limit:" << max_message_size_
                   << "); dropped unread (dropped since the last such line:" << count << ")";
    }
    state.chunk_begin += sizeof(IpcFrameHeader);
    state.refused_left = header.length;
    state.refused_wipe = header.isWipe();
    state.incoming_header = IpcFrameHeader();
    // Its bytes are read a chunk at a time, not a header at a time.
    state.after_large_frame = false;
}

bool IpcChannel::skipRefused()
{
    IoState& state = *io_state_;
    const size_t passed = std::min(state.refused_left, state.chunk_end - state.chunk_begin);
    if (state.refused_wipe)
        memZero(state.chunk.get() + state.chunk_begin, passed);
    state.chunk_begin += passed;
    state.refused_left -= passed;
    if (state.chunk_begin == state.chunk_end)
        state.chunk_begin = state.chunk_end = 0;
    return state.refused_left == 0;
}

inline QByteArray& IpcChannel::prepareReadBuffer(size_t length)
{
    QByteArray& buffer = io_state_->read_buffer;
    const qsizetype size = static_cast<qsizetype>(length);
    // Messages of one size in a row, the common case, need nothing done.
    if (buffer.size() != size || !buffer.isDetached()) [[unlikely]]
        replaceReadBuffer(size);
    return buffer;
}

void IpcChannel::replaceReadBuffer(qsizetype size)
{
    QByteArray& buffer = io_state_->read_buffer;
    // A slot that kept the last message shares the buffer: a new one costs less than a copy of
    // bytes that are about to be overwritten.
    if (buffer.capacity() < size || !buffer.isDetached())
    {
        QByteArray spare = io_state_->spare_read_buffers.take(size);
        if (!spare.isNull())
        {
            buffer = std::move(spare);
        }
        else
        {
            buffer.clear();
            buffer.reserve(size);
        }
    }
    buffer.resize(size);
}

void IpcChannel::doReadData()
{
    IoState& state = *io_state_;
    read_state_ = ReadState::READING_DATA;
    const size_t length = state.incoming_header.length;
    const std::array<asio::mutable_buffer, 2> buffers = {
        asio::buffer(state.read_buffer.data() + state.payload_read, length - state.payload_read),
        asio::buffer(state.chunk.get(), sizeof(IpcFrameHeader)),
    };
    socket_.async_read_some(buffers, completion(FROM_HERE, &IpcChannel::onDataRead));
}

void IpcChannel::onDataRead(size_t transferred)
{
    IoState& state = *io_state_;
    const size_t missing = state.incoming_header.length - state.payload_read;
    if (transferred < missing)
    {
        state.payload_read += transferred;
        doReadData();
        return;
    }
    // The read buffer was empty: whatever came beyond the payload starts it afresh.
    state.chunk_begin = 0;
    state.chunk_end = transferred - missing;
    state.payload_read = 0;

    if (paused_)
    {
        read_state_ = ReadState::HELD;
        return;
    }
    read_state_ = ReadState::IDLE;
    deliverAndReadNext();
}

void IpcChannel::deliverAndReadNext()
{
    takeFrames(/*held=*/true);
}

void IpcChannel::onErrorOccurred(const Location& location, const std::error_code& error)
{
    // The peer closing its end between messages is how a channel normally ends; an end in the middle
    // of a frame is a broken peer, and stays an error.
    const bool between_messages = read_state_ != ReadState::READING_DATA &&
                                  (paused_ || !io_state_ ||
                                   (io_state_->chunk_end == io_state_->chunk_begin &&
                                    io_state_->refused_left == 0 && !io_state_->run.hasBegun()));
    if (error == asio::error::eof && between_messages)
        LOG(INFO) << log_ << "IPC channel" << channel_name_ << "was closed by the peer";
    else
        LOG(ERROR) << log_ << "Error in IPC channel" << channel_name_ << ":" << error << "(from" << location
                   << ")";
    closeSocket();
    emit sig_disconnected();
}

} // namespace base
