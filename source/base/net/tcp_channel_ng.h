#ifndef BASE_NET_TCP_CHANNEL_NG_H
#define BASE_NET_TCP_CHANNEL_NG_H

#include <QList>

#include <deque>
#include <optional>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <memory>

#include "base/crypto/stream_key_schedule.h"
#include "base/crypto/stream_message_cipher.h"
#include "base/logging/location.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_frame_header.h"
#include "base/peer/authenticator.h"
#include "base/scoped_qpointer.h"
#include "base/shared_pointer.h"
#include "base/spare_buffers.h"
#include "base/threading/idle_release_timer.h"
#include "base/threading/work_pool.h"

namespace base {

// The current framing: every frame is an 8-byte header (type, param, reserved, little-endian body
// length) and a body that, once the session keys exist, is sealed with the header as additional
// authenticated data.
class TcpChannelNG final : public TcpChannel
{
    Q_OBJECT

public:
    enum FrameType : uint8_t
    {
        KEEP_ALIVE = 1,
        AUTHENTICATION = 2,
        USER_DATA = 3
    };

    // param bit 0 of a keep-alive frame.
    static constexpr uint8_t kKeepAliveRequest = 0x01;
    // Keep-alive frames waiting to be written, as the legacy channel bounds its service messages: a
    // peer that sends requests and reads nothing must not grow the queue of echoes without end.
    static constexpr int kMaxQueuedKeepAlives = 4;

    // Its length is the body's, the sealed size for a sealed body.
    using FrameHeader = TcpFrameHeader;

    // A client channel; connectTo() follows.
    TcpChannelNG(Authenticator* authenticator, QObject* parent);
    // A channel on a connected socket; the owner calls doAuthentication().
    TcpChannelNG(Type type, asio::ip::tcp::socket&& socket, Authenticator* authenticator, QObject* parent);
    ~TcpChannelNG() override;

    void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) override;
    void send(quint8 channel_id, const QByteArray& buffer) override;
    bool setReadBufferSize(int size) override;
    bool setWriteBufferSize(int size) override;
    qint64 pendingBytes() const override;
    void tick(TimePoint now) override;
    void doAuthentication() override;

    // The storage the channel keeps for reuse beyond what is queued or held for delivery: within a
    // budget while messages flow, and none once they have stopped for a while.
    qint64 heldBufferBytes() const;

private:
    // Always AES-256-GCM with ratcheting keys; the user id comes with the handshake.
    static constexpr Framing kFraming { UserIdCopy::WITH_USER_ID, false, true };

    // A frame sealed on the cipher threads, or one queued behind such a frame.
    struct Outgoing;
    // A message read, from the moment its header has been read until it is delivered.
    struct Incoming;

    struct IoState
    {
        bool alive = true;
        // Bytes read and not yet taken as frames: [read_begin, read_end).
        QByteArray read_buffer;
        qsizetype read_begin = 0;
        qsizetype read_end = 0;
        QList<QByteArray> write_queue;
        // The frames at the head of the queue that the write under way sends.
        std::vector<asio::const_buffer> outgoing;
    };

    enum KeepAliveState : uint32_t
    {
        KEEP_ALIVE_OFF = 0,
        KEEP_ALIVE_INTERVAL = 1,
        KEEP_ALIVE_WAIT_REPLY = 2
    };

    void init();
    void setConnected(bool connected);
    void onConnected(const asio::ip::tcp::endpoint& endpoint);
    bool setSessionKeys(const SessionKeys& keys) override;

    void addWriteTask(uint8_t type, uint8_t param, const QByteArray& data, bool encrypt);
    // Seals |data| into |frame| behind its header on a cipher thread; the frame is queued then.
    void sealOnPool(QByteArray frame, const QByteArray& data, StreamKeySchedule::Position position);
    void helpSealing();
    // Whether the machine has a processor idle for each cipher thread of a direction: only then do
    // frames read behind others go to open jobs.
    static bool cipherThreadsWouldRun();
    // Whether a frame of |length| that a read brings behind others goes to an open job, which both
    // the take of frames and the job's flush ask.
    static bool readBehindGoesToJob(qsizetype length, bool threads_would_run);
    // Runs a job of |pool| that no cipher thread has begun here; false when there is none to take.
    static bool takeBack(WorkPool* pool, bool threads_have_processors);
    // A buffer of |pool| large enough (a new one when it has none), |size| bytes long.
    static QByteArray takePooledBuffer(SpareBuffers* pool, qsizetype size);
    QByteArray takeFrameBuffer(qsizetype size);
    // Queues a message that the channel's thread seals once the writes reach it, small ones
    // together with the small ones queued next to them.
    void sealForWriting(const FrameHeader& header, const QByteArray& data,
                        StreamKeySchedule::Position position);
    // Seals the messages of |outgoing| into its frame on this thread; false on a cipher failure.
    bool sealHere(Outgoing* outgoing);
    // Seals the messages of |outgoing| into its frame, taken already, with |cipher|.
    static bool sealPieces(Outgoing* outgoing, StreamMessageCipher* cipher);
    // Seals the groups of |job| on a cipher thread; they are queued then.
    void sealGroupsOnPool(std::vector<std::shared_ptr<Outgoing>> job);
    // Queues a frame for writing behind every frame before it, sealed or still being sealed.
    void queueFrame(QByteArray frame);
    // Takes what is due to the write queue, and writes when no write is under way.
    void writeDue();
    // Seals the frames due here as far as the writes ahead of them go, and moves the frames sealed at
    // the head of the sealing queue to the write queue; false when the channel ended.
    bool takeSealed();
    void doWrite();

    bool isAlive() const override { return io_state_->alive; }
    void readNextFrame() override { pump(); }
    void onMessageReceived() override {}
    void onPausedChanged() override;
    int nativeSocket() override { return socket_.is_open() ? socket_.native_handle() : -1; }

    // Delivers what has been opened, in order, while the channel is not paused, takes the frames
    // read so far, and reads on while the read-ahead allows.
    void pump();
    // Takes back open jobs that no cipher thread has begun, while the channel cannot read.
    void helpOpening();
    // False when the channel ended meanwhile.
    bool deliverOpened();
    // Takes the whole frames at the head of the read buffer and hands them to be opened; false when
    // the channel ended.
    bool takeFrames();
    bool takeFramesFromBuffer();
    // Bytes read and not yet delivered.
    qint64 heldBytes() const;
    // What the read buffer lacks of the frame at its head, when that frame is opened in place.
    qint64 missingOfHeadFrame() const;
    // Reads what the socket has now, as far as the channel may hold; true when it read any. With
    // nothing there it waits for the socket, and the wait pumps again.
    bool readNow();
    // Reads the rest of a large frame's body into its own buffer, and no more than a little after it.
    void readBody(std::shared_ptr<Incoming> incoming, qsizetype have);
    // Opens a large frame whose body is complete, on the pool when there is one.
    void openAhead(std::shared_ptr<Incoming> incoming);
    // Adds a frame taken to the job of frames that are opened together.
    void addToOpenGroup(std::shared_ptr<Incoming> incoming);
    // Opens the frames gathered so far, here or on the pool; |last| when no more are taken now.
    void flushOpenGroup(bool last);
    // A small frame before the session keys, or an authentication frame; false when the channel
    // ended.
    bool onHandshakeFrame(const FrameHeader& header, const uint8_t* body, qsizetype size);
    // Ends the channel with |error_code| once every message before it has been delivered.
    void failInOrder(ErrorCode error_code);
    bool openHere(const FrameHeader& header, const uint8_t* body, qsizetype size, QByteArray* message);
    // Gives the read buffer room behind its unread bytes for any frame that is opened in place.
    void makeReadRoom();
    // Where the next read lands in the read buffer.
    char* readSpace();
    // Takes back the body of a frame that has been opened.
    void releaseBody(QByteArray body);
    QByteArray takeMessageBuffer(qsizetype size);
    void recycleMessageBuffer(QByteArray buffer);
    void releaseReadBuffer();
    // Hands an opened message of the peer's to its owner.
    void onSealedMessage(const FrameHeader& header, const QByteArray& message);
    void onKeepAlive(const FrameHeader& header, const QByteArray& message);

    void startKeepAliveInterval();
    void sendKeepAliveRequest();

    void onErrorOccurred(const Location& location, ErrorCode error_code) override;

    SharedPointer<IoState> io_state_;
    asio::io_context& io_context_;
    asio::ip::tcp::socket socket_;
    std::unique_ptr<asio::ip::tcp::resolver> resolver_;
    SharedPointer<asio::steady_timer> connect_timer_;

    KeepAliveState keep_alive_state_ = KEEP_ALIVE_OFF;
    TimePoint keep_alive_deadline_;
    QByteArray keep_alive_counter_;
    int queued_keep_alives_ = 0;
    // Requests sent with the current counter whose replies have not come.
    int unanswered_requests_ = 0;
    bool received_ = false;

    // The frames of the sealing and write queues, kept as a sum so that owners may ask at every
    // message.
    qint64 pending_bytes_ = 0;
    // Written frames, kept to seal the next ones into.
    SpareBuffers frame_pool_;
    QByteArray message_buffer_;

    // The keys and nonces of both directions; each message takes its position when it is queued or
    // read, so that several threads can seal or open messages of one direction at once.
    std::optional<StreamKeySchedule> seal_schedule_;
    std::optional<StreamKeySchedule> open_schedule_;
    std::unique_ptr<StreamMessageCipher> seal_here_;
    std::unique_ptr<StreamMessageCipher> open_here_;
    // One cipher per pool thread, each used by its thread only; the pools below go first.
    std::vector<std::unique_ptr<StreamMessageCipher>> seal_ciphers_;
    std::vector<std::unique_ptr<StreamMessageCipher>> open_ciphers_;

    // Large messages, and messages queued behind others, are sealed and opened on these, up to two
    // threads a direction, while the channel's thread writes and reads: the cipher costs about as
    // much as the socket, and one thread a direction seals a little less than the socket moves.
    WorkPool seal_pool_;
    WorkPool open_pool_;

    // Frames not yet written: being sealed on the pool or due to be sealed here, and every frame
    // queued behind them, oldest first.
    std::deque<std::shared_ptr<Outgoing>> sealing_;
    // The bytes of the write queue's frames.
    qsizetype queued_bytes_ = 0;

    // Messages read and not yet delivered, oldest first: while one is opened on the pool, the
    // frames behind it wait here.
    std::deque<std::shared_ptr<Incoming>> incoming_;
    // The sum of their frame lengths.
    qint64 incoming_bytes_ = 0;
    // The last of those, taken and not yet handed to be opened.
    std::vector<std::shared_ptr<Incoming>> open_group_;
    qsizetype open_group_bytes_ = 0;
    bool read_in_flight_ = false;
    // A frame at the head of the read buffer waits until earlier ones are delivered.
    bool waiting_for_room_ = false;
    // A frame failed: it ends the channel once the messages before it are delivered, and nothing
    // after it is read.
    bool stop_reading_ = false;
    // A large body is being read: nothing more is taken from the read buffer until it is complete.
    bool reading_body_ = false;
    // Reads after a large frame take little beyond it, so that the next large body is read into
    // its own buffer rather than copied there.
    bool after_large_frame_ = false;
    bool pumping_ = false;
    bool pump_again_ = false;
    // The channel's thread is due to seal queued jobs of the seal pool itself.
    bool seal_help_posted_ = false;
    // The channel's thread is taking seal jobs back: their continuations leave the writes to it.
    bool taking_back_seals_ = false;
    bool open_help_posted_ = false;
    SpareBuffers message_pool_;
    SpareBuffers read_buffer_pool_;
    // The read buffer itself goes once nothing has been read for a while.
    IdleReleaseTimer read_buffer_release_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_NG_H
