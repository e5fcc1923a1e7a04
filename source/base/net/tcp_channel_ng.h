#ifndef BASE_NET_TCP_CHANNEL_NG_H
#define BASE_NET_TCP_CHANNEL_NG_H

#include <QList>

#include <deque>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <memory>

#include "base/logging/location.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_frame_header.h"
#include "base/peer/authenticator.h"
#include "base/scoped_qpointer.h"
#include "base/shared_pointer.h"
#include "base/threading/ordered_work_thread.h"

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

private:
    // Always AES-256-GCM with ratcheting keys; the user id comes with the handshake.
    static constexpr Framing kFraming { UserIdCopy::WITH_USER_ID, false, true };

    struct IoState
    {
        bool alive = true;
        uint8_t read_header[FrameHeader::kSize] = {};
        QByteArray read_buffer;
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

    void addWriteTask(uint8_t type, uint8_t param, const QByteArray& data, bool encrypt);
    // Seals |data| into |frame| behind its header on the cipher thread and queues the frame then.
    void sealOffThread(QByteArray frame, const QByteArray& data);
    void queueFrame(QByteArray frame);
    void doWrite();
    void doReadHeader();
    void doReadData(uint32_t length);
    bool isAlive() const override { return io_state_->alive; }
    void readNextFrame() override { doReadHeader(); }
    void onMessageReceived() override;
    void onPausedChanged() override;
    // Opens the sealed body just read into the message buffer.
    bool openBody();
    // True when the body just read is opened on the cipher thread: a large one, or any behind one.
    bool opensOffThread(const FrameHeader& header) const;
    void openOffThread(const FrameHeader& header);
    // Delivers the opened messages in order while the channel is not paused, and reads on.
    void deliverOpened();
    // Hands an opened message of the peer's to its owner.
    void onSealedMessage(const FrameHeader& header, const QByteArray& message);
    void onKeepAlive(const FrameHeader& header, const QByteArray& message);

    void startKeepAliveInterval();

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
    bool received_ = false;

    // The frames of the write queue, kept as a sum so that owners may ask at every message.
    qint64 pending_bytes_ = 0;
    QList<QByteArray> buffer_pool_;
    QByteArray message_buffer_;

    // Large messages are sealed and opened on these while the channel's thread writes and reads:
    // the cipher costs about as much as the socket, so one thread for both moves half of what
    // the socket can.
    OrderedWorkThread seal_thread_;
    OrderedWorkThread open_thread_;

    struct Opened
    {
        FrameHeader header;
        QByteArray message;
        bool opened = false;
    };
    // Messages back from the open thread, oldest first, not yet delivered.
    std::deque<Opened> opened_;
    bool delivering_opened_ = false;
    QList<QByteArray> open_pool_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_NG_H
