#ifndef BASE_IPC_IPC_CHANNEL_H
#define BASE_IPC_IPC_CHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <asio/local/stream_protocol.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>

#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_send_buffer.h"
#include "base/ipc/peer_credentials.h"
#include "base/logging/location.h"
#include "base/logging/log_context.h"
#include "base/logging/repeated_event_log.h"
#include "base/shared_pointer.h"

namespace base {

class PeerCloseWatch;

// A message link between two processes of the host over a Unix stream socket. A client channel
// connects to a server by name; the server hands out accepted channels. Both ends then write their
// queue in order and deliver received messages one at a time, only while not paused. Every
// operation, completion and signal happens on the creating thread, which must run the asio event
// dispatcher.
class IpcChannel final : public QObject
{
    Q_OBJECT
    struct IoState;

public:
    // The messages one read of the socket brought, handed to sig_messagesReceived: its slot takes
    // them one at a time with next(), in order, as sig_messageReceived would deliver them. next()
    // gives none once the channel is paused, closed or destroyed; what the slot leaves comes with
    // a later call. Valid during the call only.
    class ReceivedMessages
    {
    public:
        // Makes the next message current; false when none is to be delivered now.
        bool next();
        uint32_t channelId() const { return header_.channel_id; }
        // The channel's own read buffer: valid until next() or the end of the call.
        const QByteArray& buffer() const;
        bool isReliable() const { return header_.isReliable(); }

    private:
        friend class IpcChannel;
        enum class Stop
        {
            NONE,
            WAIT,  // The rest of a frame comes with the next read.
            LARGE, // A large message has begun; the rest is read straight into it.
            FAILED // A bad header closed the channel.
        };

        // |io_state| outlives the object, whatever a slot does to the channel.
        ReceivedMessages(IpcChannel* channel, IoState* io_state, bool held)
            : channel_(channel), io_state_(io_state), held_(held)
        {
        }
        // Takes the next frame ahead of the slot; false when there is none to deliver now.
        bool prepare();
        bool canGoOn() const;
        void finishCurrent();

        IpcChannel* channel_;
        IoState* io_state_;
        IpcFrameHeader header_;
        // A whole message waits in the read buffer and comes first.
        bool held_;
        bool current_ = false;
        // sig_messageReceived has a slot.
        bool each_ = false;
        int taken_ = 0;
        Stop stop_ = Stop::NONE;

        Q_DISABLE_COPY_MOVE(ReceivedMessages)
    };

    using Socket = asio::local::stream_protocol::socket;

    static constexpr uint32_t kInvalidSessionId = 0xFFFFFFFF;
    static constexpr uint32_t kUnknownUserId = 0xFFFFFFFF;
    // A directory of root's that no other user can write to, so nobody can take or block a name.
    static constexpr char kNamePrefix[] = "/run/telvo/";
    // The size of a Unix socket address path less its terminator.
    static constexpr qsizetype kMaxPathLength = 107;

    // A client channel: not connected, paused.
    explicit IpcChannel(QObject* parent = nullptr);
    // An accepted channel: connected, paused.
    IpcChannel(const QString& name, Socket&& socket, QObject* parent);
    ~IpcChannel() override;

    // Connects |slot| of |receiver| to every message as connecting it to sig_messageReceived does,
    // through sig_messagesReceived: one call of Qt's per read and not per message.
    template <typename Receiver>
    static QMetaObject::Connection connectMessages(IpcChannel* channel, Receiver* receiver,
                                                   void (Receiver::*slot)(uint32_t, const QByteArray&, bool))
    {
        return connect(channel, &IpcChannel::sig_messagesReceived, receiver,
                       [receiver, slot](ReceivedMessages& messages) {
                           // A slot may destroy its object; the channel goes on without it.
                           const QPointer<Receiver> alive(receiver);
                           while (alive && messages.next())
                               (receiver->*slot)(messages.channelId(), messages.buffer(),
                                                 messages.isReliable());
                       });
    }

    static QString channelPath(const QString& name);
    // Tests put their sockets in a directory of their own; call while no channel or server exists.
    static void setNamePrefixForTesting(const QString& prefix);

    // Connects in the background, retrying for about 3 s; the outcome is sig_connected or sig_errorOccurred.
    // No attempt waits: a server too busy to take the connection counts as a failed attempt.
    void connectTo(const QString& name);
    // Closes the link; emits nothing. What the socket takes at once of the queue is still written.
    void disconnectFrom();

    // Queues |data|: a small payload is copied, a large one shared; |wipe| zeroes the queued bytes
    // once written and the receiver's buffer once handled. Writing begins once the caller is done.
    void send(uint32_t channel_id, const QByteArray& data, bool reliable, bool wipe);
    void send(uint32_t channel_id, QByteArray&& data, bool reliable, bool wipe);

    // A channel delivers nothing until its owner resumes it after it is connected. A paused
    // channel also stops reading its socket, so a peer that keeps writing is held back by the kernel;
    // once resumed and paused again it still ends with sig_disconnected when the peer closes, and
    // what the peer sent before is not delivered: nobody waits for the answers.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    // The payload bytes queued and not yet written; sig_bytesWritten tells when it shrinks.
    int64_t pendingBytes() const;
    // The storage the channel keeps for its reads and writes beyond what is queued: within a budget
    // while messages flow, and little once they have stopped for a while.
    int64_t heldBufferBytes() const;
    // The largest message this end takes, at most IpcFrameHeader::kMaxMessageSize (the default). A
    // larger one is not read into memory: its bytes are passed over as they arrive, with a log line,
    // and the link goes on with the next message. For a peer that runs with fewer rights than this
    // end and whose messages are relayed to a channel that carries less.
    void setMaxMessageSize(uint32_t bytes);

    // Lets the kernel hold up to about |bytes| written and not yet read (within the system's limit
    // for the process), so that a message larger than the default leaves in one write; a writer
    // held back halfway wakes once more for each such message. Once connected. Without it the
    // channel lets the kernel hold more only while the peer keeps up (IpcSendBuffer).
    void setSendBufferSize(int bytes);

    bool isConnected() const { return connected_; }
    const QString& channelName() const { return channel_name_; }
    uint32_t peerProcessId() const { return peer_process_id_; }
    // The peer's user as the kernel recorded it at connect time; kUnknownUserId when it did not tell.
    uint32_t peerUserId() const { return peer_user_id_; }
    // The virtual terminal of the peer's login session; kInvalidSessionId when unknown.
    uint32_t peerSessionId() const { return peer_session_id_; }

signals:
    void sig_connected();
    void sig_disconnected();
    void sig_errorOccurred();
    // Some of the queue has been written; the slot may send, pause or destroy the channel.
    void sig_bytesWritten();
    // |buffer| is the channel's own read buffer: valid during the call only.
    void sig_messageReceived(uint32_t channel_id, const QByteArray& buffer, bool reliable);
    // The same messages in batches, for a slot that takes many small ones: one call per read of
    // the socket instead of one per message. Each is still also given to sig_messageReceived.
    void sig_messagesReceived(base::IpcChannel::ReceivedMessages& messages);

private:
    enum class ReadState
    {
        IDLE,
        READING,      // A read into the read buffer is under way.
        READING_DATA, // The rest of a large message is being read into it.
        HELD          // A whole large message waits for the channel to be resumed.
    };

    void scheduleConnectAttempt(std::chrono::milliseconds delay, int attempt);
    bool connectAttempt();
    std::error_code connectWithoutWaiting(const QByteArray& path);
    bool isTrustedServer(const std::optional<PeerCredentials>& server) const;
    std::optional<PeerCredentials> readPeerIdentity();

    void closeSocket();
    void watchPeerClose();
    void onPeerClosedWhilePaused();
    void onQueued();
    void scheduleFlush();
    void flush();
    // Writes what slots sent while the messages of one read were delivered; false when the channel
    // has been closed or destroyed meanwhile.
    bool flushAfterDelivery(const SharedPointer<IoState>& io_state);
    void writeAndReport();
    std::error_code writeNow();
    bool consumeWritten(size_t transferred);
    void finishBatch();
    void waitToWrite();
    // Sizes the socket's send buffer after a wait for room that took |waited|.
    void followReader(IpcSendBuffer::Duration waited);
    void applySendBufferSize(int bytes);

    void doRead();
    // The payload length of the frames the next read is laid out for, or 0 for a read into the chunk.
    uint32_t runLength() const;
    // Reads the next frames of the run. True when |take_now| and bytes came: the caller takes them.
    // Otherwise the outcome comes from the loop (a wait for bytes, or a posted call).
    bool readRun(uint32_t length, bool take_now);
    void onRead(size_t transferred);
    // Delivers what the read buffer holds, starting with a large message that waits there when
    // |held|; then reads on.
    void takeFrames(bool held = false);
    ReceivedMessages::Stop takeFrame();
    void onBadHeader(const IpcFrameHeader& header, IpcFrameHeader::Status status);
    void refuse(const IpcFrameHeader& header);
    // Passes over what the chunk holds of a refused message; true once all of it is gone.
    bool skipRefused();
    QByteArray& prepareReadBuffer(size_t length);
    void replaceReadBuffer(qsizetype size);
    void doReadData();
    void onDataRead(size_t transferred);
    void deliverAndReadNext();

    // The one place where completion errors are sorted: cancellation is the result of a disconnect.
    template <typename Continue> auto completion(const Location& location, Continue next);
    void onErrorOccurred(const Location& location, const std::error_code& error);

    uint32_t peer_session_id_ = kInvalidSessionId;
    uint32_t peer_process_id_ = 0;
    uint32_t peer_user_id_ = kUnknownUserId;
    QString channel_name_;
    Socket socket_;
    SharedPointer<IoState> io_state_;
    // Made at the first pause.
    std::unique_ptr<PeerCloseWatch> close_watch_;
    bool connected_ = false;
    bool paused_ = true;
    bool flush_scheduled_ = false;
    bool flush_after_delivery_ = false;
    // The socket is full: a wait for room is under way and writes the rest.
    bool write_waiting_ = false;
    bool written_unreported_ = false;
    ReadState read_state_ = ReadState::IDLE;
    uint32_t max_message_size_ = IpcFrameHeader::kMaxMessageSize;
    IpcSendBuffer send_buffer_;
    // Half of what the kernel reported for the socket before it grew, so that asking for it gives
    // the same size back.
    int default_send_bytes_ = 0;
    std::chrono::steady_clock::time_point wait_started_;
    RepeatedEventLog refused_log_;
    const LogContext log_;

    Q_DISABLE_COPY_MOVE(IpcChannel)
};

} // namespace base

#endif // BASE_IPC_IPC_CHANNEL_H
