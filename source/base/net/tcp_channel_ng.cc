#include "base/net/tcp_channel_ng.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "base/crypto/big_num.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/enum_name.h"
#include "base/logging/logging.h"
#include "base/net/connect_in_order.h"
#include "base/net/tcp_peer_silence.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/spare_processors.h"

namespace base {

namespace {

constexpr qsizetype kWriteQueueReserve = 128;
constexpr size_t kFramePoolSize = 32;
// Written frames kept for the next: the frames of two 1 MiB messages in flight and many small ones.
// A larger frame (a sealed reply of megabytes) is not kept: beside the replies a console's session
// holds for it, it would take the service past what one console may make it hold.
constexpr qsizetype kFramePoolBytes = 2 * 1024 * 1024 + 256 * 1024;
constexpr qsizetype kKeepAliveCounterSize = 4;
// One gathered write takes at most this many frames (asio hands 64 buffers to one system call),
// and more than one only while they stay below this size: a stream of 1 MiB messages moved about
// 7 % faster in writes of up to 1 MiB than in writes of up to 4 MiB.
constexpr size_t kMaxGatheredFrames = 64;
constexpr size_t kMaxGatheredBytes = 1024 * 1024;
// Messages from this size on are sealed and opened on the cipher threads, while the channel's
// thread writes and reads the ones before and after them. Smaller ones due at once are sealed and
// opened on the channel's thread; the ones queued behind them go to jobs that the cipher threads
// and the channel's thread take from one queue, those read behind them only while processors are
// idle or when they are small (kSmallestFrameOpenedHereWhenLoaded). A hand-off to another thread
// and back costs a wake-up on each side, and on a loaded machine a thread woken waits for a
// processor: when the channel's thread waited for those, 64 KiB messages moved at 0.8 of a stream
// sealed on one thread a side under load.
constexpr qsizetype kSmallestPooledMessage = 512 * 1024;
// Frames sealed here for the writes are laid out back to back in buffers of about this size: one
// piece of a gathered write for many small frames. Messages up to kLargestGroupedMessage join them.
constexpr qsizetype kGroupBytes = 64 * 1024;
constexpr qsizetype kLargestGroupedMessage = 32 * 1024;
// Frames are sealed ahead of the write under way up to this much: while the socket is full the
// thread seals the next write rather than wait, and a write that completes finds the next one ready.
constexpr qsizetype kSealAheadBytes = 2 * 1024 * 1024;
// Frames due behind others are sealed and opened in jobs of about this size, which the cipher
// threads and the channel's thread take from one queue: one frame of 64 KiB, or a group of small
// ones. A job that a cipher thread has begun holds up the frames behind it when that thread loses
// its processor, so jobs stay short.
constexpr qsizetype kSealJobBytes = 64 * 1024;
// The channel's thread takes back up to this many seal jobs at a time, then writes them together:
// one job and one write at a time made 16 times the system calls of a stream that seals its writes
// whole on one thread.
constexpr int kSealJobsTakenBack = static_cast<int>(kMaxGatheredBytes / kSealJobBytes);
// The frames that one read brings behind the first are opened in such jobs whatever their size:
// on an idle machine 256 B, 1 KiB and 4 KiB messages moved 1.06, 1.31 and 1.47 times a stream
// opened on one thread that way, against 0.85, 0.92 and 1.03 with those below 16 KiB opened here.
constexpr qsizetype kOpenJobBytes = 64 * 1024;
// On a machine without an idle processor the frames that one read brings behind the first are
// opened on the channel's thread from this size on, and the smaller ones in jobs all the same: the
// cipher's set-up for a frame costs about as much as opening 1 KiB, so a job of them is several
// times the work of one 64 KiB frame and pays for the wait of a woken cipher thread. Beside busy
// loops 256 B messages moved 1.04-1.24 of a stream opened on one thread (medians of five sets of
// runs) with such jobs, against 0.91-1.12 opened here, and 512 B 1.15 against 1.03; 1 KiB and
// 2 KiB gained nothing, and 4 KiB lost (1.00 against 1.14).
constexpr qsizetype kSmallestFrameOpenedHereWhenLoaded = 1024;
// While open jobs wait for a thread, the channel reads on only while it holds less than this, and
// takes jobs back instead: on a machine without a spare processor it delivers about as soon as one
// that opens every frame itself, rather than read all it may hold first while its peer waits for
// the replies to what it sent.
constexpr qint64 kOpenAheadBytes = 512 * 1024;
// Reads take as much as the read buffer has room for, and frames below kSmallestOwnBuffer are opened
// where they were read: a buffer that open jobs still read is left to them and a fresh one taken.
// Larger frames are read into buffers of their own.
constexpr qsizetype kReadBufferSize = 1024 * 1024;
constexpr qsizetype kSmallestOwnBuffer = 256 * 1024;
// A read buffer with less room than this behind its bytes is compacted first, so that any frame
// that is opened in place fits.
constexpr qsizetype kMinReadRoom = kSmallestOwnBuffer + 1024;
constexpr size_t kReadBufferPoolSize = 2;
// After a large frame a read takes this much beyond it: enough for the next header and some
// small frames, little to copy when the next frame is large too.
constexpr qsizetype kReadAfterLargeFrame = 4 * 1024;
// Bytes read from the socket and not yet delivered, in the read buffer and in frames being opened
// ahead of their delivery: reads stop here, and a frame read into a buffer of its own is taken
// behind others only while it fits. A frame larger than this is read whole once nothing is held
// before it, and the frame at the head of the read buffer is always completed; a paused channel
// starts no read, so it holds at most this (or the one larger frame) and the rest waits in the
// socket's buffers. Two mebibyte frames fit: the next is read while the one before is opened, as
// otherwise the socket and the cipher take turns.
constexpr qint64 kMaxHeldBytes = 2 * 1024 * 1024 + 64 * 1024;
// Reads one pump takes from a socket that always has more before the thread's other events run.
constexpr int kReadsPerPump = 8;
constexpr size_t kMessagePoolSize = 8;
// Opened messages and the bodies of large frames read into buffers of their own: two of each in
// flight, as much as the channel may hold (fewer made a stream of 1 MiB messages fault its pages in
// again at every message).
constexpr qsizetype kMessagePoolBytes = 2 * kMaxHeldBytes;
// Cipher threads per direction: two keep pace with a loopback socket; a third only adds hand-offs
// and threads that wait for work (64 KiB messages moved about a fifth less with three).
constexpr int kCipherThreads = 2;

// asio's own conditions cut a transfer into 64 KiB system calls, each with its own wait for the
// socket; this one asks for everything still due, so a frame takes as few calls as the socket allows.
std::size_t wholeTransfer(const std::error_code& error, std::size_t transferred, std::size_t size)
{
    return error ? 0 : size - transferred;
}

// now + timeout without overflowing the clock.
TcpChannel::TimePoint saturatedDeadline(TcpChannel::TimePoint now, std::chrono::seconds timeout)
{
    const auto room = TcpChannel::TimePoint::max() - now;
    if (timeout >= room)
        return TcpChannel::TimePoint::max();
    return now + timeout;
}

} // namespace

TcpChannelNG::TcpChannelNG(Authenticator* authenticator, QObject* parent)
    : TcpChannel(Type::DIRECT, kFraming, authenticator, parent),
      io_state_(SharedPointer<IoState>::make()),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(io_context_),
      resolver_(std::make_unique<asio::ip::tcp::resolver>(io_context_)),
      frame_pool_({ 0, kFramePoolBytes, kFramePoolSize }),
      seal_pool_(io_context_, WorkPool::threadsBeside(kCipherThreads)),
      open_pool_(io_context_, WorkPool::threadsBeside(kCipherThreads)),
      message_pool_({ 0, kMessagePoolBytes, kMessagePoolSize }),
      read_buffer_pool_({ kReadBufferSize, kReadBufferPoolSize * kReadBufferSize, kReadBufferPoolSize }),
      read_buffer_release_([this] { releaseReadBuffer(); })
{
    init();
}

TcpChannelNG::TcpChannelNG(Type type, asio::ip::tcp::socket&& socket, Authenticator* authenticator,
                           QObject* parent)
    : TcpChannel(type, kFraming, authenticator, parent),
      io_state_(SharedPointer<IoState>::make()),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(std::move(socket)),
      frame_pool_({ 0, kFramePoolBytes, kFramePoolSize }),
      seal_pool_(io_context_, WorkPool::threadsBeside(kCipherThreads)),
      open_pool_(io_context_, WorkPool::threadsBeside(kCipherThreads)),
      message_pool_({ 0, kMessagePoolBytes, kMessagePoolSize }),
      read_buffer_pool_({ kReadBufferSize, kReadBufferPoolSize * kReadBufferSize, kReadBufferPoolSize }),
      read_buffer_release_([this] { releaseReadBuffer(); })
{
    init();
    setConnected(true);
}

TcpChannelNG::~TcpChannelNG()
{
    io_state_->alive = false;
    setConnected(false);
}

void TcpChannelNG::init()
{
    CHECK(authenticator_);

    io_state_->write_queue.reserve(kWriteQueueReserve);
    keep_alive_counter_ = QByteArray(kKeepAliveCounterSize, 0);

    seal_here_ = std::make_unique<StreamMessageCipher>(CipherType::AES256_GCM, CipherMode::ENCRYPT);
    open_here_ = std::make_unique<StreamMessageCipher>(CipherType::AES256_GCM, CipherMode::DECRYPT);
    // One more for the channel's thread, which takes its share of the jobs when it has time.
    for (int i = 0; i < seal_pool_.threads() + (seal_pool_.threads() > 0 ? 1 : 0); ++i)
        seal_ciphers_.push_back(
            std::make_unique<StreamMessageCipher>(CipherType::AES256_GCM, CipherMode::ENCRYPT));
    for (int i = 0; i < open_pool_.threads() + (open_pool_.threads() > 0 ? 1 : 0); ++i)
        open_ciphers_.push_back(
            std::make_unique<StreamMessageCipher>(CipherType::AES256_GCM, CipherMode::DECRYPT));

    connect(
        authenticator_.get(), &Authenticator::sig_outgoingMessage, this,
        [this](const QByteArray& data, bool encrypted) { addWriteTask(AUTHENTICATION, 0, data, encrypted); });
}

void TcpChannelNG::connectTo(const QString& address, quint16 port, std::chrono::seconds timeout)
{
    if (connected_ || !resolver_)
        return;

    const std::string host = address.toLocal8Bit().toStdString();
    const std::string service = std::to_string(port);

    connect_timer_ = SharedPointer<asio::steady_timer>::make(io_context_);
    connect_timer_->expires_at(saturatedDeadline(asio::steady_timer::clock_type::now(), timeout));
    connect_timer_->async_wait([this, io_state = io_state_](const std::error_code& error) {
        if (!io_state->alive || error == asio::error::operation_aborted || connected_)
            return;
        onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
    });

    // Completions of the resolve and of the connect, checked alike.
    auto failed = [this](const SharedPointer<IoState>& io_state, const std::error_code& error,
                         const char* operation) {
        if (!io_state->alive)
            return true;
        if (error && error != asio::error::operation_aborted)
            connect_timer_->cancel();
        return !completed(error, operation);
    };

    std::error_code parse_error;
    const asio::ip::address ip_address = asio::ip::make_address(host, parse_error);
    if (!parse_error)
    {
        LOG(TRACE) << log_ << "Address is an IP, skipping resolve for" << address << ":" << port;
        const asio::ip::tcp::endpoint endpoint(ip_address, port);
        socket_.async_connect(endpoint,
                              [this, failed, endpoint, io_state = io_state_](const std::error_code& error) {
                                  if (!failed(io_state, error, "connect"))
                                      onConnected(endpoint);
                              });
        return;
    }

    LOG(TRACE) << log_ << "Start resolving for" << address << ":" << port;
    resolveOrFail(*resolver_, host, service,
                  [this, failed, io_state = io_state_](
                      const std::error_code& error, const asio::ip::tcp::resolver::results_type& endpoints) {
                      if (failed(io_state, error, "resolve"))
                          return;

                      QStringList resolved;
                      for (const auto& entry : endpoints)
                          resolved.append(QString::fromStdString(entry.endpoint().address().to_string()));
                      LOG(TRACE) << log_ << "Resolved:" << resolved;

                      connectInOrder(
                          socket_, endpoints, [io_state] { return io_state->alive; },
                          [this, failed, io_state](const std::error_code& error,
                                                   const asio::ip::tcp::endpoint& endpoint) {
                              if (!failed(io_state, error, "connect"))
                                  onConnected(endpoint);
                          });
                  });
}

void TcpChannelNG::onConnected(const asio::ip::tcp::endpoint& endpoint)
{
    LOG(TRACE) << log_ << "Connected to:" << QString::fromStdString(endpoint.address().to_string()) << ":"
               << endpoint.port();
    connect_timer_->cancel();
    setConnected(true);
    emit sig_connected();
    doAuthentication();
}

void TcpChannelNG::setConnected(bool connected)
{
    connected_ = connected;

    if (connected)
    {
        std::error_code error;
        // Reads are tried at once and waited for only when the socket has nothing.
        socket_.non_blocking(true, error);
        socket_.set_option(asio::ip::tcp::no_delay(true), error);
        if (!error)
            LOG(TRACE) << log_ << "Nagle's algorithm is disabled";

        const int read_buffer_size = socketBufferSize(socket_, SocketBuffer::READ, &error);
        if (!error)
            LOG(TRACE) << log_ << "Read buffer size:" << read_buffer_size;

        const int write_buffer_size = socketBufferSize(socket_, SocketBuffer::WRITE, &error);
        if (!error)
            LOG(TRACE) << log_ << "Write buffer size:" << write_buffer_size;

        readPeerAddress(socket_);
        return;
    }

    if (resolver_)
    {
        resolver_->cancel();
        resolver_.reset();
    }
    if (connect_timer_)
        connect_timer_->cancel();
    if (socket_.is_open())
    {
        std::error_code ignored;
        socket_.close(ignored);
    }
    keep_alive_state_ = KEEP_ALIVE_OFF;
}

void TcpChannelNG::doAuthentication()
{
    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    LOG(TRACE) << log_ << "Start authentication";
    authenticator_->start();
    setPaused(false);
}

void TcpChannelNG::send(quint8 channel_id, const QByteArray& buffer)
{
    if (!io_state_->alive)
        return;

    if (!authenticated_)
    {
        LOG(ERROR) << log_ << "Sending message before authentication completed";
        return;
    }

    addWriteTask(USER_DATA, channel_id, buffer, true);
}

struct TcpChannelNG::Outgoing
{
    // One frame, or a group of small ones back to back.
    QByteArray frame;
    qsizetype frame_bytes = 0;
    // A message sealed on the cipher threads, until it has been sealed into the frame.
    QByteArray data;
    StreamKeySchedule::Position position;
    // The messages sealed on the channel's thread, once the writes reach them, and where their
    // frames start.
    struct Piece
    {
        qsizetype offset = 0;
        FrameHeader header;
        QByteArray data;
        StreamKeySchedule::Position position;
    };
    std::vector<Piece> pieces;
    // Small messages sent after it may still join it.
    bool groupable = false;
    // Its pieces are being sealed on a cipher thread.
    bool on_pool = false;
    bool sealed = false; // Written by the pool thread, read after the hand-back.
    bool done = false;
};

struct TcpChannelNG::Incoming
{
    FrameHeader header;
    // The sealed body at |body_offset|: a buffer of its own, or the read buffer it was read into.
    QByteArray body;
    qsizetype body_offset = 0;
    QByteArray message;
    StreamKeySchedule::Position position;
    bool opened = false; // Written by the pool thread, read after the hand-back.
    bool done = false;
    ErrorCode error = ErrorCode::CRYPTO_ERROR;
};

bool TcpChannelNG::setSessionKeys(const SessionKeys& keys)
{
    // The framing seals with AES-256-GCM only; the cipher threads' contexts are made for it.
    if (keys.type != CipherType::AES256_GCM)
        return false;
    seal_schedule_ = StreamKeySchedule::create(keys.encrypt_key, keys.encrypt_iv, keys.ratchet);
    open_schedule_ = StreamKeySchedule::create(keys.decrypt_key, keys.decrypt_iv, keys.ratchet);
    return seal_schedule_ && open_schedule_;
}

void TcpChannelNG::addWriteTask(uint8_t type, uint8_t param, const QByteArray& data, bool encrypt)
{
    if (!io_state_->alive)
        return;

    if (data.isEmpty())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (type != AUTHENTICATION && !authenticated_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    qint64 body_size = data.size();
    if (encrypt)
    {
        if (!seal_schedule_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
        body_size = StreamEncryptor::encryptedDataSize(data.size());
    }

    if (type == KEEP_ALIVE && queued_keep_alives_ >= kMaxQueuedKeepAlives)
    {
        LOG(ERROR) << log_ << "Too many queued keep-alive messages";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    const qint64 frame_size = body_size + static_cast<qint64>(FrameHeader::kSize);
    const qint64 limit = (type == AUTHENTICATION && !authenticated_) ? kMaxAuthMessageSize : kMaxMessageSize;
    if (frame_size > limit)
    {
        LOG(ERROR) << log_ << "Too big outgoing message:" << frame_size << "(limit:" << limit << ")";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    FrameHeader header;
    header.type = type;
    header.param = param;
    header.length = static_cast<uint32_t>(body_size);

    if (type == KEEP_ALIVE)
        ++queued_keep_alives_;
    pending_bytes_ += frame_size;

    if (!encrypt)
    {
        QByteArray frame = takeFrameBuffer(frame_size);
        uint8_t* out = reinterpret_cast<uint8_t*>(frame.data());
        header.write(out);
        memcpy(out + FrameHeader::kSize, data.constData(), static_cast<size_t>(data.size()));
        queueFrame(std::move(frame));
        return;
    }

    // The position is taken now, whichever thread seals and whenever: frames keep the order they
    // were sent in.
    StreamKeySchedule::Position position = seal_schedule_->next();
    if (seal_pool_.threads() > 0 && data.size() >= kSmallestPooledMessage)
    {
        QByteArray frame = takeFrameBuffer(frame_size);
        header.write(reinterpret_cast<uint8_t*>(frame.data()));
        sealOnPool(std::move(frame), data, std::move(position));
        return;
    }
    sealForWriting(header, data, std::move(position));
}

// static
bool TcpChannelNG::cipherThreadsWouldRun()
{
    return SpareProcessors::count() >= kCipherThreads;
}

// static
bool TcpChannelNG::readBehindGoesToJob(qsizetype length, bool threads_would_run)
{
    return threads_would_run || length < kSmallestFrameOpenedHereWhenLoaded;
}

// static
bool TcpChannelNG::takeBack(WorkPool* pool, bool threads_have_processors)
{
    // With idle processors a job under way ends soon and the cipher threads take the queue behind
    // it: taking jobs here as well held back this thread's writes and reads (64 KiB messages moved
    // 0.82-0.93 of plain TCP without that, against 0.66-0.82). On a loaded machine the thread under
    // way may have lost its processor, and this thread takes the queue back (4 KiB messages moved
    // 0.95-1.08 of the sealed stream beside busy loops when it waited for them, 1.01-1.18 when not).
    return threads_have_processors ? pool->runOneHereWhileNoneUnderWay() : pool->runOneHere();
}

// static
QByteArray TcpChannelNG::takePooledBuffer(SpareBuffers* pool, qsizetype size)
{
    QByteArray buffer = pool->take(size);
    resizeBuffer(&buffer, size);
    return buffer;
}

QByteArray TcpChannelNG::takeFrameBuffer(qsizetype size)
{
    return takePooledBuffer(&frame_pool_, size);
}

void TcpChannelNG::sealForWriting(const FrameHeader& header, const QByteArray& data,
                                  StreamKeySchedule::Position position)
{
    const qsizetype frame_size = static_cast<qsizetype>(FrameHeader::kSize + header.length);
    // Small user messages join the group before them while it waits; a keep-alive goes alone, as
    // the count of those queued is taken from the first frame of each buffer written.
    const bool groupable = header.type == USER_DATA && data.size() <= kLargestGroupedMessage;
    Outgoing* group = sealing_.empty() ? nullptr : sealing_.back().get();
    if (!groupable || !group || !group->groupable || group->done || group->on_pool ||
        group->frame_bytes >= kGroupBytes)
    {
        auto outgoing = std::make_shared<Outgoing>();
        outgoing->groupable = groupable;
        // A group of small messages takes its pieces without growing their list message by message.
        outgoing->pieces.reserve(groupable ? static_cast<size_t>(kGroupBytes / frame_size) + 1 : 1);
        sealing_.push_back(std::move(outgoing));
        group = sealing_.back().get();
    }
    group->pieces.push_back({ group->frame_bytes, header, data, std::move(position) });
    group->frame_bytes += frame_size;
    // A message that finds the channel idle goes out at once; the ones sent while a write is under
    // way are sealed by the cipher threads meanwhile, or here when it completes.
    if (sealing_.size() == 1 && io_state_->write_queue.isEmpty())
        writeDue();
    else
        helpSealing();
}

bool TcpChannelNG::sealHere(Outgoing* outgoing)
{
    outgoing->frame = takeFrameBuffer(outgoing->frame_bytes);
    outgoing->done = true;
    return sealPieces(outgoing, seal_here_.get());
}

// static
bool TcpChannelNG::sealPieces(Outgoing* outgoing, StreamMessageCipher* cipher)
{
    uint8_t* frames = reinterpret_cast<uint8_t*>(outgoing->frame.data());
    outgoing->sealed = true;
    for (Outgoing::Piece& piece : outgoing->pieces)
    {
        uint8_t* out = frames + piece.offset;
        piece.header.write(out);
        outgoing->sealed =
            outgoing->sealed && cipher->process(piece.position, piece.data.constData(), piece.data.size(),
                                                out, FrameHeader::kSize, out + FrameHeader::kSize);
    }
    outgoing->pieces.clear();
    return outgoing->sealed;
}

void TcpChannelNG::sealGroupsOnPool(std::vector<std::shared_ptr<Outgoing>> job)
{
    auto groups = std::make_shared<std::vector<std::shared_ptr<Outgoing>>>(std::move(job));
    seal_pool_.post(
        [groups, ciphers = &seal_ciphers_](int thread) {
            for (const std::shared_ptr<Outgoing>& group : *groups)
                sealPieces(group.get(), (*ciphers)[static_cast<size_t>(thread)].get());
        },
        [this, groups, io_state = io_state_] {
            if (!io_state->alive)
                return;
            for (const std::shared_ptr<Outgoing>& group : *groups)
                group->done = true;
            // Jobs taken back are written together once the last is sealed.
            if (!taking_back_seals_)
                writeDue();
        },
        true);
}

void TcpChannelNG::sealOnPool(QByteArray frame, const QByteArray& data, StreamKeySchedule::Position position)
{
    auto outgoing = std::make_shared<Outgoing>();
    outgoing->frame = std::move(frame);
    outgoing->frame_bytes = outgoing->frame.size();
    outgoing->data = data;
    outgoing->position = std::move(position);
    sealing_.push_back(outgoing);

    seal_pool_.post(
        [outgoing, ciphers = &seal_ciphers_](int thread) {
            uint8_t* out = reinterpret_cast<uint8_t*>(outgoing->frame.data());
            outgoing->sealed = (*ciphers)[static_cast<size_t>(thread)]->process(
                outgoing->position, outgoing->data.constData(), outgoing->data.size(), out,
                FrameHeader::kSize, out + FrameHeader::kSize);
            outgoing->data = QByteArray();
            outgoing->position = {};
        },
        [this, outgoing, io_state = io_state_] {
            if (!io_state->alive)
                return;
            outgoing->done = true;
            writeDue();
        },
        outgoing->frame.size() < kSmallestOwnBuffer);
    helpSealing();
}

void TcpChannelNG::helpSealing()
{
    // The messages sent meanwhile go to the jobs first. The channel's thread then takes back the
    // queued jobs no cipher thread has begun, up to one write's worth, only while it has nothing to
    // write (and, with idle processors, while no cipher thread is at one: takeBack()): then it
    // would only wait for the cipher threads, while otherwise its writes cost it as much as the
    // cipher does and a seal here holds them back. The write that empties the queue asks again.
    if (seal_help_posted_ || seal_pool_.threads() == 0)
        return;
    seal_help_posted_ = true;
    asio::post(io_context_, [this, io_state = io_state_] {
        if (!io_state->alive)
            return;
        seal_help_posted_ = false;
        writeDue();
        if (!io_state->alive || !io_state->write_queue.isEmpty())
            return;
        taking_back_seals_ = true;
        int taken = 0;
        const bool threads_have_processors = cipherThreadsWouldRun();
        while (taken < kSealJobsTakenBack && takeBack(&seal_pool_, threads_have_processors))
            ++taken;
        taking_back_seals_ = false;
        if (taken == 0)
            return;
        writeDue();
        if (io_state->alive && io_state->write_queue.isEmpty())
            helpSealing();
    });
}

void TcpChannelNG::queueFrame(QByteArray frame)
{
    if (!sealing_.empty())
    {
        auto outgoing = std::make_shared<Outgoing>();
        outgoing->frame = std::move(frame);
        outgoing->frame_bytes = outgoing->frame.size();
        outgoing->sealed = true;
        outgoing->done = true;
        sealing_.push_back(std::move(outgoing));
        return;
    }

    QList<QByteArray>& queue = io_state_->write_queue;
    const bool idle = queue.isEmpty();
    queued_bytes_ += frame.size();
    queue.append(std::move(frame));
    if (idle)
        doWrite();
}

void TcpChannelNG::writeDue()
{
    const bool writing = !io_state_->write_queue.isEmpty();
    if (takeSealed() && !writing && !io_state_->write_queue.isEmpty())
        doWrite();
}

bool TcpChannelNG::takeSealed()
{
    // The frame due next with nothing ahead of it is sealed here at once: the socket waits for it.
    // The ones behind it, as far as kSealAheadBytes ahead of the socket, go to one queue in jobs
    // that the cipher threads seal while this thread writes; whenever this thread has nothing to
    // write it takes back the oldest job no cipher thread has begun (helpSealing()). That holds on
    // a loaded machine too, where this thread also makes the messages and the take-back bounds
    // what a cipher thread without a processor holds up: beside 15 busy loops, 4 and 64 KiB
    // messages moved a median 1.12 and 1.15 times a stream sealed on one thread a side so, against
    // 1.02 and 1.01 sealed here, and beside 30 they moved as much either way.
    qsizetype ahead = queued_bytes_;
    Outgoing* here = nullptr;
    std::vector<std::shared_ptr<Outgoing>> job;
    qsizetype job_bytes = 0;
    for (const std::shared_ptr<Outgoing>& outgoing : sealing_)
    {
        if (ahead >= kSealAheadBytes)
            break;
        if (!outgoing->done && !outgoing->on_pool && !outgoing->pieces.empty())
        {
            if (ahead == 0 || seal_pool_.threads() == 0)
            {
                if (!here)
                    here = outgoing.get();
                else if (!sealHere(outgoing.get()))
                {
                    onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
                    return false;
                }
            }
            else
            {
                outgoing->frame = takeFrameBuffer(outgoing->frame_bytes);
                outgoing->on_pool = true;
                job.push_back(outgoing);
                job_bytes += outgoing->frame_bytes;
                if (job_bytes >= kSealJobBytes)
                {
                    sealGroupsOnPool(std::move(job));
                    job.clear();
                    job_bytes = 0;
                }
            }
        }
        ahead += outgoing->frame_bytes;
    }
    if (!job.empty())
        sealGroupsOnPool(std::move(job));
    // After the jobs are posted, so that the cipher threads begin them meanwhile.
    if (here && !sealHere(here))
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return false;
    }

    QList<QByteArray>& queue = io_state_->write_queue;
    while (!sealing_.empty() && sealing_.front()->done)
    {
        const std::shared_ptr<Outgoing> next = std::move(sealing_.front());
        sealing_.pop_front();
        if (!next->sealed)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return false;
        }
        queued_bytes_ += next->frame.size();
        queue.append(std::move(next->frame));
    }
    return true;
}

void TcpChannelNG::doWrite()
{
    // The frames queued so far go out in one gathered write: one system call for many small frames.
    QList<QByteArray>& queue = io_state_->write_queue;
    std::vector<asio::const_buffer>& buffers = io_state_->outgoing;
    buffers.clear();
    size_t total = 0;
    for (const QByteArray& frame : queue)
    {
        const size_t size = static_cast<size_t>(frame.size());
        if (buffers.size() == kMaxGatheredFrames || (total > 0 && total + size > kMaxGatheredBytes))
            break;
        buffers.push_back(asio::buffer(frame.constData(), size));
        total += size;
    }

    asio::async_write(
        socket_, buffers,
        [total](const std::error_code& error, size_t transferred) {
            return wholeTransfer(error, transferred, total);
        },
        [this, io_state = io_state_, count = buffers.size()](const std::error_code& error,
                                                             size_t bytes_transferred) {
            if (!io_state->alive || !completed(error, "write"))
                return;

            addTxBytes(bytes_transferred);

            QList<QByteArray>& queue = io_state->write_queue;
            for (size_t i = 0; i < count; ++i)
            {
                QByteArray written = queue.takeFirst();
                pending_bytes_ -= written.size();
                queued_bytes_ -= written.size();
                if (static_cast<uint8_t>(written.front()) == KEEP_ALIVE)
                    --queued_keep_alives_;
                // A channel with a backlog has frames enough queued: a written one is kept only
                // while the queue is within the pool's budget, so a peer that stops reading leaves
                // no full pool of frames beside the queue it holds.
                if (pending_bytes_ <= kFramePoolBytes)
                    frame_pool_.keep(std::move(written));
            }

            // What was sealed ahead goes out first; the next write is sealed while this one is
            // under way.
            if (!queue.isEmpty())
                doWrite();
            writeDue();
            if (!io_state->alive)
                return;
            if (queue.isEmpty() && !sealing_.empty())
                helpSealing();
            emit sig_bytesWritten();
        });
}

qint64 TcpChannelNG::pendingBytes() const
{
    return pending_bytes_;
}

void TcpChannelNG::onPausedChanged()
{
    // A held peer is still asked, at the end of the interval under way and again at every interval
    // after it: one that has gone answers each request with a reset, which the watch on the peer's
    // close sees, while a FIN it sent waits behind what it still had to send, and one that has
    // fallen silent leaves the requests unacknowledged. What it sent before the hold does not count
    // as a sign of life, and its replies wait unread until the resume, which gives them a fresh
    // timeout.
    if (paused_)
    {
        received_ = false;
        return;
    }
    if (!authenticated_)
        return;
    if (keep_alive_state_ == KEEP_ALIVE_WAIT_REPLY)
        keep_alive_deadline_ = now() + kKeepAliveTimeout;
    else
        startKeepAliveInterval();
}

void TcpChannelNG::pump()
{
    if (!io_state_->alive || !connected_)
        return;
    // A slot that pauses and resumes the channel comes back here: the outer call goes on.
    if (pumping_)
    {
        pump_again_ = true;
        return;
    }

    const SharedPointer<IoState> io_state = io_state_;
    pumping_ = true;
    int reads = 0;
    do
    {
        do
        {
            pump_again_ = false;
            // The channel may be gone when either returns false: nothing of it is touched then.
            if (!deliverOpened() || !takeFrames())
                return;
        } while (pump_again_);
    } while (++reads <= kReadsPerPump && readNow());
    if (!io_state->alive)
        return;
    pumping_ = false;

    if (reads > kReadsPerPump)
    {
        // The socket has more at once: the rest of the thread's events go first.
        asio::post(io_context_, [this, io_state] {
            if (io_state->alive)
                pump();
        });
    }
    helpOpening();
}

void TcpChannelNG::helpOpening()
{
    // The channel's thread has nothing to read, or may not read further: it opens the oldest job no
    // cipher thread has begun, one per turn of its loop, so that the socket's events come between.
    // Each job it runs pumps again, which reads first.
    if (open_help_posted_ || !open_pool_.hasJobForOwner())
        return;
    open_help_posted_ = true;
    asio::post(io_context_, [this, io_state = io_state_] {
        if (!io_state->alive)
            return;
        open_help_posted_ = false;
        if (takeBack(&open_pool_, cipherThreadsWouldRun()) && io_state->alive)
            helpOpening();
    });
}

bool TcpChannelNG::deliverOpened()
{
    const SharedPointer<IoState> io_state = io_state_;
    while (!paused_ && !incoming_.empty() && incoming_.front()->done)
    {
        const std::shared_ptr<Incoming> next = std::move(incoming_.front());
        incoming_.pop_front();
        incoming_bytes_ -= next->header.length;

        if (!next->opened)
        {
            onErrorOccurred(FROM_HERE, next->error);
            return false;
        }
        onSealedMessage(next->header, next->message);
        if (!io_state->alive)
            return false;
        recycleMessageBuffer(std::move(next->message));
    }
    return true;
}

qint64 TcpChannelNG::heldBytes() const
{
    const IoState& io = *io_state_;
    return io.read_end - io.read_begin + incoming_bytes_;
}

qint64 TcpChannelNG::missingOfHeadFrame() const
{
    const IoState& io = *io_state_;
    const qsizetype available = io.read_end - io.read_begin;
    if (available < static_cast<qsizetype>(FrameHeader::kSize))
        return static_cast<qint64>(FrameHeader::kSize) - available;
    const FrameHeader header =
        FrameHeader::read(reinterpret_cast<const uint8_t*>(io.read_buffer.constData()) + io.read_begin);
    // A larger body is read into a buffer of its own once the frame is taken.
    if (header.length >= kSmallestOwnBuffer)
        return 0;
    return std::max<qint64>(0, static_cast<qint64>(FrameHeader::kSize) + header.length - available);
}

bool TcpChannelNG::takeFrames()
{
    if (!takeFramesFromBuffer())
        return false;
    flushOpenGroup(true);
    return true;
}

bool TcpChannelNG::takeFramesFromBuffer()
{
    const SharedPointer<IoState> io_state = io_state_;
    IoState& io = *io_state;
    waiting_for_room_ = false;
    bool opened_here = false;
    const bool pool = open_pool_.threads() > 0;
    const bool threads_would_run = cipherThreadsWouldRun();

    while (!paused_ && !reading_body_ && !stop_reading_)
    {
        const qsizetype available = io.read_end - io.read_begin;
        if (available < static_cast<qsizetype>(FrameHeader::kSize))
            return true;

        const uint8_t* head = reinterpret_cast<const uint8_t*>(io.read_buffer.constData()) + io.read_begin;
        const FrameHeader header = FrameHeader::read(head);
        const uint32_t limit = authenticated_ ? kMaxMessageSize : kMaxAuthMessageSize;
        if (header.length > limit)
        {
            LOG(ERROR) << log_ << "Too big incoming message:" << header.length << "(limit:" << limit << ")";
            failInOrder(ErrorCode::INVALID_PROTOCOL);
            return io_state->alive;
        }

        const qsizetype length = static_cast<qsizetype>(header.length);
        if (length == 0)
        {
            io.read_begin += FrameHeader::kSize;
            continue;
        }

        // Before authentication frames are opened one by one, as each may change the keys; after it,
        // small frames read together are opened together, on the cipher threads when there are many.
        if (length < kSmallestPooledMessage &&
            (header.type == AUTHENTICATION || !authenticated_ || !open_schedule_))
        {
            after_large_frame_ = false;
            if (available < static_cast<qsizetype>(FrameHeader::kSize) + length)
                return true;
            io.read_begin += static_cast<qsizetype>(FrameHeader::kSize) + length;
            if (!onHandshakeFrame(header, head + FrameHeader::kSize, length))
                return false;
            continue;
        }

        // Frames this large come only once authenticated, and are user data or keep-alives.
        if (header.type == AUTHENTICATION || !open_schedule_)
        {
            failInOrder(header.type == AUTHENTICATION ? ErrorCode::INVALID_PROTOCOL
                                                      : ErrorCode::CRYPTO_ERROR);
            return io_state->alive;
        }
        if (length < kSmallestOwnBuffer && available < static_cast<qsizetype>(FrameHeader::kSize) + length)
            return true;
        // The rest of a body read into its own buffer is held on top of what is held already.
        const qsizetype unread =
            std::max<qsizetype>(0, static_cast<qsizetype>(FrameHeader::kSize) + length - available);
        if (!incoming_.empty() && heldBytes() + unread > kMaxHeldBytes)
        {
            waiting_for_room_ = true;
            return true;
        }

        // With cipher threads, the frames this take finds behind the first go to open jobs.
        const bool to_job = opened_here && pool && readBehindGoesToJob(length, threads_would_run);
        if (length < kSmallestOwnBuffer && incoming_.empty() && !to_job)
        {
            // Nothing before it waits to be delivered: it is opened where it was read and handed
            // over at once, every such message in the same buffer unless its owner kept the last.
            opened_here = true;
            after_large_frame_ = false;
            io.read_begin += static_cast<qsizetype>(FrameHeader::kSize) + length;
            if (!message_buffer_.isDetached())
                message_buffer_ = takeMessageBuffer(StreamDecryptor::decryptedDataSize(length));
            if (!openHere(header, head + FrameHeader::kSize, length, &message_buffer_))
            {
                onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
                return false;
            }
            onSealedMessage(header, message_buffer_);
            if (!io_state->alive)
                return false;
            continue;
        }

        auto incoming = std::make_shared<Incoming>();
        incoming->header = header;
        incoming->position = open_schedule_->next();
        incoming_bytes_ += length;
        incoming_.push_back(incoming);

        io.read_begin += FrameHeader::kSize;
        if (length < kSmallestOwnBuffer)
        {
            // Opened where it was read; the read buffer is shared with the job until it is done.
            // The reads after it need not stop short for a large body.
            after_large_frame_ = false;
            incoming->body = io.read_buffer;
            incoming->body_offset = io.read_begin;
            io.read_begin += length;
            addToOpenGroup(std::move(incoming));
            continue;
        }

        incoming->body = takeMessageBuffer(length);
        const qsizetype have = std::min(length, io.read_end - io.read_begin);
        std::memcpy(incoming->body.data(), io.read_buffer.constData() + io.read_begin,
                    static_cast<size_t>(have));
        io.read_begin += have;
        if (have < length)
        {
            readBody(std::move(incoming), have);
            return true;
        }
        openAhead(std::move(incoming));
    }
    return true;
}

bool TcpChannelNG::onHandshakeFrame(const FrameHeader& header, const uint8_t* body, qsizetype size)
{
    const SharedPointer<IoState> io_state = io_state_;

    if (header.type == AUTHENTICATION)
    {
        if (!authenticator_ || authenticated_)
        {
            failInOrder(ErrorCode::INVALID_PROTOCOL);
            return io_state->alive;
        }
        if (!open_schedule_)
        {
            authenticator_->onIncomingMessage(QByteArray(reinterpret_cast<const char*>(body), size));
            return io_state->alive;
        }
        if (!openHere(header, body, size, &message_buffer_))
        {
            onErrorOccurred(FROM_HERE, ErrorCode::ACCESS_DENIED);
            return false;
        }
        authenticator_->onIncomingMessage(message_buffer_);
        return io_state->alive;
    }

    // Only authentication frames come before the keys.
    failInOrder(ErrorCode::INVALID_PROTOCOL);
    return io_state->alive;
}

void TcpChannelNG::failInOrder(ErrorCode error_code)
{
    if (incoming_.empty())
    {
        onErrorOccurred(FROM_HERE, error_code);
        return;
    }
    auto failed = std::make_shared<Incoming>();
    failed->done = true;
    failed->error = error_code;
    incoming_.push_back(std::move(failed));
    stop_reading_ = true;
}

bool TcpChannelNG::openHere(const FrameHeader& header, const uint8_t* body, qsizetype size,
                            QByteArray* message)
{
    if (!open_schedule_ || size < kAeadTagSize)
        return false;
    resizeBuffer(message, StreamDecryptor::decryptedDataSize(size));
    uint8_t aad[FrameHeader::kSize];
    header.write(aad);
    return open_here_->process(open_schedule_->next(), body, size, aad, FrameHeader::kSize, message->data());
}

void TcpChannelNG::readBody(std::shared_ptr<Incoming> incoming, qsizetype have)
{
    // The read buffer went into the body; the bytes after the body land behind it.
    makeReadRoom();
    reading_body_ = true;

    const size_t rest = static_cast<size_t>(incoming->body.size() - have);
    const std::array<asio::mutable_buffer, 2> buffers = {
        asio::buffer(incoming->body.data() + have, rest),
        asio::buffer(readSpace(), static_cast<size_t>(kReadAfterLargeFrame))
    };
    asio::async_read(
        socket_, buffers,
        [rest](const std::error_code& error, size_t transferred) -> size_t {
            return error || transferred >= rest ? 0 : rest + kReadAfterLargeFrame - transferred;
        },
        [this, io_state = io_state_, incoming = std::move(incoming), rest](const std::error_code& error,
                                                                           size_t transferred) mutable {
            if (!io_state->alive || !completed(error, "read"))
                return;
            addRxBytes(transferred);
            io_state->read_end += static_cast<qsizetype>(transferred - rest);
            reading_body_ = false;
            after_large_frame_ = true;
            openAhead(std::move(incoming));
            pump();
        });
}

void TcpChannelNG::openAhead(std::shared_ptr<Incoming> incoming)
{
    flushOpenGroup(false);
    addToOpenGroup(std::move(incoming));
    flushOpenGroup(true);
}

void TcpChannelNG::addToOpenGroup(std::shared_ptr<Incoming> incoming)
{
    open_group_bytes_ += static_cast<qsizetype>(incoming->header.length);
    open_group_.push_back(std::move(incoming));
    // A full job goes now while more frames follow it in the read buffer. With nothing behind it,
    // the caller's last flush decides, and may open it here: a request's one large reply would
    // otherwise pay the hand-off to a cipher thread and back at every message.
    const IoState& io = *io_state_;
    if (open_group_bytes_ >= kOpenJobBytes && io.read_end > io.read_begin)
        flushOpenGroup(false);
}

void TcpChannelNG::flushOpenGroup(bool last)
{
    if (open_group_.empty())
        return;
    auto group = std::make_shared<std::vector<std::shared_ptr<Incoming>>>(std::move(open_group_));
    open_group_.clear();
    open_group_bytes_ = 0;

    for (const std::shared_ptr<Incoming>& incoming : *group)
        incoming->message = takeMessageBuffer(
            StreamDecryptor::decryptedDataSize(static_cast<qsizetype>(incoming->header.length)));

    // The bodies are only read here and on the pool thread, and released on this thread after.
    auto open = [group](StreamMessageCipher* cipher) {
        for (const std::shared_ptr<Incoming>& incoming : *group)
        {
            uint8_t aad[FrameHeader::kSize];
            incoming->header.write(aad);
            incoming->opened =
                cipher->process(incoming->position, incoming->body.constData() + incoming->body_offset,
                                static_cast<qsizetype>(incoming->header.length), aad, FrameHeader::kSize,
                                incoming->message.data());
            incoming->position = {};
        }
    };
    auto opened = [this, group] {
        for (const std::shared_ptr<Incoming>& incoming : *group)
        {
            incoming->done = true;
            releaseBody(std::move(incoming->body));
            // Nothing after a frame that failed to open is taken.
            if (!incoming->opened)
                stop_reading_ = true;
        }
    };

    // A large frame goes to the cipher threads, and so does a job of frames in the read buffer while
    // processors are idle or when its frames are small, which the channel's thread takes back when
    // no cipher thread has begun it by the time it may not read on (helpOpening()). Jobs that only
    // the cipher threads took lost to frames opened here whenever the machine had no spare
    // processor (64 KiB messages moved at 0.92-1.09 of the sealed stream beside busy loops, against
    // 1.05-1.22 opened here).
    // A job too is opened here when it is the last one taken with nothing before it and nothing
    // more is to be read meanwhile: nothing is there yet, or it fills what the channel may hold.
    // The thread would only wait for it.
    const IoState& io = *io_state_;
    const qsizetype front_length = static_cast<qsizetype>(group->front()->header.length);
    const bool in_read_buffer = front_length < kSmallestOwnBuffer;
    const bool pooled = front_length >= kSmallestPooledMessage ||
                        (in_read_buffer && readBehindGoesToJob(front_length, cipherThreadsWouldRun()));
    std::error_code error;
    if (open_pool_.threads() == 0 || !pooled ||
        (last && incoming_.size() == group->size() && io.read_begin == io.read_end &&
         (heldBytes() >= kMaxHeldBytes || (socket_.available(error) == 0 && !error))))
    {
        open(open_here_.get());
        opened();
        // Delivered by the pump that took them.
        pump_again_ = true;
        return;
    }

    open_pool_.post(
        [open, ciphers = &open_ciphers_](int thread) { open((*ciphers)[static_cast<size_t>(thread)].get()); },
        [this, opened, io_state = io_state_] {
            if (!io_state->alive)
                return;
            opened();
            pump();
        },
        in_read_buffer);
}

void TcpChannelNG::releaseBody(QByteArray body)
{
    const IoState& io = *io_state_;
    // The read buffer itself, or one that other jobs still read, stays where it is.
    if (body.constData() == io.read_buffer.constData() || !body.isDetached())
        return;
    if (body.size() != kReadBufferSize)
        recycleMessageBuffer(std::move(body));
    else
        read_buffer_pool_.keep(std::move(body));
}

void TcpChannelNG::makeReadRoom()
{
    IoState& io = *io_state_;
    if (io.read_buffer.size() == kReadBufferSize && io.read_buffer.size() - io.read_end >= kMinReadRoom)
        return;

    const qsizetype left = io.read_end - io.read_begin;
    if (io.read_buffer.isDetached() && io.read_buffer.size() == kReadBufferSize)
    {
        std::memmove(io.read_buffer.data(), io.read_buffer.constData() + io.read_begin,
                     static_cast<size_t>(left));
    }
    else
    {
        QByteArray fresh = read_buffer_pool_.take(kReadBufferSize);
        resizeBuffer(&fresh, kReadBufferSize);
        std::memcpy(fresh.data(), io.read_buffer.constData() + io.read_begin, static_cast<size_t>(left));
        io.read_buffer = std::move(fresh);
    }
    io.read_begin = 0;
    io.read_end = left;
}

char* TcpChannelNG::readSpace()
{
    // Open jobs that share the read buffer read only frames before read_begin: the bytes from
    // read_end on are no frame's yet and are written in place, without detaching the buffer.
    IoState& io = *io_state_;
    return const_cast<char*>(io.read_buffer.constData()) + io.read_end;
}

bool TcpChannelNG::readNow()
{
    IoState& io = *io_state_;
    if (read_in_flight_ || reading_body_ || stop_reading_ || waiting_for_room_ || paused_ || !io.alive ||
        !connected_)
        return false;

    // What is left is at most the start of one frame that is opened in place.
    makeReadRoom();
    read_buffer_release_.touch();

    qsizetype room = io.read_buffer.size() - io.read_end;
    if (after_large_frame_)
        room = std::min(room, kReadAfterLargeFrame);
    // Past the limit only the frame at the head is completed, and only with nothing held before
    // it: one completed behind frames still being opened is taken and makes room for the next.
    room = std::min<qsizetype>(
        room, std::max(kMaxHeldBytes - heldBytes(), incoming_.empty() ? missingOfHeadFrame() : qint64 { 0 }));
    if (room <= 0)
        return false;
    // Jobs that no cipher thread has begun are taken back before the channel reads further; reads
    // stay as large as they were, as each costs a system call.
    if (open_pool_.hasJobForOwner() && heldBytes() >= kOpenAheadBytes)
        return false;

    // Bytes are taken from the socket only here, while the channel is not paused: a channel paused
    // while it waits for the socket finds it readable and leaves the bytes where they are.
    std::error_code error;
    const size_t count = socket_.read_some(asio::buffer(readSpace(), static_cast<size_t>(room)), error);
    if (error == asio::error::would_block || error == asio::error::try_again)
    {
        read_in_flight_ = true;
        socket_.async_wait(asio::socket_base::wait_read,
                           [this, io_state = io_state_](const std::error_code& wait_error) {
                               if (!io_state->alive || !completed(wait_error, "read"))
                                   return;
                               read_in_flight_ = false;
                               pump();
                           });
        return false;
    }
    // The channel may be gone when the read failed.
    if (!completed(error, "read"))
        return false;
    addRxBytes(count);
    io.read_end += static_cast<qsizetype>(count);
    return true;
}

QByteArray TcpChannelNG::takeMessageBuffer(qsizetype size)
{
    return takePooledBuffer(&message_pool_, size);
}

void TcpChannelNG::recycleMessageBuffer(QByteArray buffer)
{
    // A message the slot kept stays the slot's.
    message_pool_.keep(std::move(buffer));
}

void TcpChannelNG::releaseReadBuffer()
{
    // Bytes not yet taken as frames stay, and so does the buffer that the read of a large body
    // fills behind it; open jobs that share the buffer keep their own reference.
    IoState& io = *io_state_;
    if (reading_body_ || io.read_begin != io.read_end)
    {
        read_buffer_release_.touch(); // Asks again in a period.
        return;
    }
    io.read_buffer = QByteArray();
    io.read_begin = io.read_end = 0;
    message_buffer_ = QByteArray();
}

qint64 TcpChannelNG::heldBufferBytes() const
{
    return frame_pool_.bytes() + message_pool_.bytes() + read_buffer_pool_.bytes() +
           io_state_->read_buffer.capacity() + message_buffer_.capacity();
}

void TcpChannelNG::onSealedMessage(const FrameHeader& header, const QByteArray& message)
{
    received_ = true;

    switch (header.type)
    {
        case USER_DATA: emit sig_messageReceived(header.param, message); break;
        case KEEP_ALIVE: onKeepAlive(header, message); break;
        default: break; // Unknown frame types are skipped; they still count as traffic.
    }
}

void TcpChannelNG::onKeepAlive(const FrameHeader& header, const QByteArray& message)
{
    if (header.param & kKeepAliveRequest)
    {
        addWriteTask(KEEP_ALIVE, 0, message, true);
        return;
    }

    if (message != keep_alive_counter_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    // The requests of one hold carry the same counter; the next takes a new one.
    if (unanswered_requests_ > 0)
        --unanswered_requests_;
    if (unanswered_requests_ == 0)
        largeNumberIncrement(&keep_alive_counter_);
    startKeepAliveInterval();
}

void TcpChannelNG::startKeepAliveInterval()
{
    received_ = false;
    keep_alive_state_ = KEEP_ALIVE_INTERVAL;
    keep_alive_deadline_ = now() + kKeepAliveInterval;
}

void TcpChannelNG::tick(TimePoint now)
{
    if (keep_alive_state_ == KEEP_ALIVE_OFF || now < keep_alive_deadline_)
        return;

    // Neither a hold nor output that waits for the peer's window keeps a peer that has stopped
    // answering: it is asked nothing more, or its reply cannot be read.
    if (isTcpPeerSilent(nativeSocket(), kKeepAliveTimeout))
    {
        LOG(INFO) << log_ << "The peer acknowledges nothing any more";
        onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
        return;
    }

    if (keep_alive_state_ == KEEP_ALIVE_WAIT_REPLY)
    {
        if (!paused_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
            return;
        }
        // The reply waits behind what the hold keeps unread. A request of ours still unwritten
        // already reaches the peer's kernel when its window opens; another would only queue.
        keep_alive_deadline_ = now + kKeepAliveInterval;
        if (queued_keep_alives_ == 0)
            sendKeepAliveRequest();
        return;
    }

    if (received_ || !io_state_->write_queue.isEmpty() || !sealing_.empty())
    {
        startKeepAliveInterval();
        return;
    }

    keep_alive_state_ = KEEP_ALIVE_WAIT_REPLY;
    keep_alive_deadline_ = now + kKeepAliveTimeout;
    sendKeepAliveRequest();
}

void TcpChannelNG::sendKeepAliveRequest()
{
    ++unanswered_requests_;
    addWriteTask(KEEP_ALIVE, kKeepAliveRequest, keep_alive_counter_, true);
}

bool TcpChannelNG::setReadBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::READ, size, BufferCheck::NONE);
}

bool TcpChannelNG::setWriteBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::WRITE, size, BufferCheck::NONE);
}

void TcpChannelNG::onErrorOccurred(const Location& location, ErrorCode error_code)
{
    LOG(TRACE) << log_ << "Connection finished:" << enumName(error_code) << "from" << location;

    if (!io_state_->alive)
        return;

    abandonHandshake();

    setConnected(false);
    io_state_->alive = false;
    emit sig_errorOccurred(error_code);
}

} // namespace base
