#ifndef BASE_NET_TCP_CHANNEL_LEGACY_H
#define BASE_NET_TCP_CHANNEL_LEGACY_H

#include <QList>

#include <asio/ip/tcp.hpp>

#include <memory>
#include <optional>

#include "base/logging/location.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_frame_header.h"
#include "base/peer/authenticator.h"
#include "base/scoped_qpointer.h"
#include "base/shared_pointer.h"
#include "base/threading/idle_release_timer.h"

namespace base {

class StreamDecryptor;
class StreamEncryptor;

// The framing of older consoles, made only on relayed sockets: every frame is a size prefix of one
// to four bytes and that many bytes. Size 0 introduces an unencrypted service message (keep-alive);
// after authentication a user frame carries a 16-bit channel id in the clear before the sealed
// message, which older consoles rely on. Whoever owns a legacy channel must close it on any message
// that does not parse for the channel it arrived on: the channel id itself is not authenticated.
class TcpChannelLegacy final : public TcpChannel
{
    Q_OBJECT

public:
    // Encodes a size prefix. Sizes from 131072 on always take the 4-byte form, also where three bytes
    // would do; older peers write it so, and the reader decodes it to the same value.
    class VariableSizeWriter
    {
    public:
        // Returns the number of prefix bytes written to data().
        size_t variableSize(size_t size);
        const uint8_t* data() const { return buffer_; }

    private:
        uint8_t buffer_[4] = {};
    };

    // Decodes a size prefix one byte at a time.
    class VariableSizeReader
    {
    public:
        // Where the next byte goes.
        uint8_t* buffer() { return &buffer_[pos_]; }
        // Called after each byte: the size, or nothing while more bytes are to come.
        std::optional<uint32_t> messageSize();

    private:
        uint8_t buffer_[4] = {};
        size_t pos_ = 0;
    };

    // In front of a service message; its param holds the flags.
    using ServiceHeader = TcpFrameHeader;
    static constexpr uint8_t kServiceKeepAlive = 1;
    static constexpr uint8_t kServiceRequest = 0x01;

    struct WriteTask
    {
        enum class Type
        {
            SERVICE_DATA = 0, // A prepared service message, written unchanged.
            USER_DATA = 1     // A message to be framed.
        };

        Type type = Type::USER_DATA;
        uint8_t channel_id = 0;
        QByteArray data;
        bool encrypt = false;
    };

    static constexpr int kMaxQueuedServiceMessages = 4;

    TcpChannelLegacy(Type type, asio::ip::tcp::socket&& socket, Authenticator* authenticator,
                     QObject* parent);
    ~TcpChannelLegacy() override;

    // A legacy channel is always made on a connected socket: this does nothing.
    void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) override;
    void send(quint8 channel_id, const QByteArray& buffer) override;
    bool setReadBufferSize(int size) override;
    bool setWriteBufferSize(int size) override;
    qint64 pendingBytes() const override;
    void tick(TimePoint now) override;
    void doAuthentication() override;

private:
    // The negotiated cipher, keys that never ratchet, and no user id.
    static constexpr Framing kFraming { UserIdCopy::WITHOUT_USER_ID, true, false };

    struct IoState
    {
        bool alive = true;
        VariableSizeReader reader;
        QByteArray read_buffer;
        QByteArray write_buffer;
        // The read under way is of a message's size, which has a buffer of its own.
        bool reading_size = false;
    };

    enum class KeepAliveState
    {
        OFF,
        WAIT_INTERVAL,
        WAIT_REPLY
    };

    void init();
    void releaseBuffers();
    void setConnected(bool connected);
    void disconnectFrom();

public:
    // The storage of the read, write and decryption buffers, for a test to see them go.
    qint64 heldBufferBytes() const;

private:
    void onAuthenticatorMessage(const QByteArray& data, bool encrypted);

    void sendKeepAlive(uint8_t flags, const void* data, size_t size);
    void addWriteTask(WriteTask::Type type, uint8_t channel_id, const QByteArray& data, bool encrypt);
    void doWrite();
    bool buildUserFrame(const WriteTask& task);

    void doReadSize();
    void doReadServiceHeader();
    void doReadServiceData(size_t length);
    void doReadUserData(size_t size);
    bool isAlive() const override { return io_state_->alive; }
    void readNextFrame() override { doReadSize(); }
    void onMessageReceived() override;
    void onHandshakeSucceeded() override;
    int nativeSocket() override { return socket_.is_open() ? socket_.native_handle() : -1; }
    void onKeepAliveReply();

    void onErrorOccurred(const Location& location, ErrorCode error_code) override;

    SharedPointer<IoState> io_state_;
    asio::io_context& io_context_;
    asio::ip::tcp::socket socket_;
    std::unique_ptr<asio::ip::tcp::resolver> resolver_;

    KeepAliveState keep_alive_state_ = KeepAliveState::OFF;
    TimePoint keep_alive_deadline_;
    QByteArray keep_alive_counter_;

    QList<WriteTask> write_queue_;
    int queued_service_messages_ = 0;
    VariableSizeWriter size_writer_;
    bool channel_id_support_ = false;
    QByteArray decrypted_buffer_;
    // The buffers above grow to the largest message; they go once the channel moves nothing.
    IdleReleaseTimer buffer_release_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_LEGACY_H
