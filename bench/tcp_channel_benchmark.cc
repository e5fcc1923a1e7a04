// Throughput of user messages through the NG channel on loopback.
//
// Between two processes (the goal): a client channel in this process sends to a server channel in a
// child process, beside a plain loopback TCP stream between this process and another child
// (BM_PlainTcpTwoProcesses, the named baseline) that carries frames of the same sizes as a careful
// hand-written sender would: the frames of a batch laid out back to back and written in pieces of
// up to 1 MiB, to a reader that takes as large pieces as the socket gives. Each peer acknowledges
// every batch with one message, so both measure what arrives, and the writer keeps one batch in
// flight beyond the last acknowledged, so neither stream drains between iterations (a drained
// stream would measure the time to seal the first message and open the last as well). Both report
// cpu_ns_per_byte: the processor time of both processes (every thread) per byte carried. The
// ratios to report are BM_NgChannelTwoProcesses / BM_PlainTcpTwoProcesses per size, in throughput
// and in processor time; BM_NgChannelBesidePlainTcp measures both in one run, turn about, and
// reports them as "ratio" and "cpu_ratio", which hold on a machine whose load changes.
//
// The second baseline is the sealed stream (BM_SealedTcpTwoProcesses): the channel's own frames
// (header, AES-256-GCM body sealed with the header as additional data, the ratchet on, through the
// same OpenSSL calls), sealed one by one on the writer's one thread and opened one by one on the
// reader's one thread as they complete, with no pool of cipher threads; it writes and reads as the
// plain stream does. It is what a plain single-threaded sealed stream costs, the cipher included;
// BM_NgChannelBesidePlainTcp runs it in the same turns and reports "sealed_ratio" and
// "sealed_cpu_ratio" against it.
//
// On one thread: a pair of NG channels, beside the same plain stream with and without the same
// AES-256-GCM sealing and opening per message on that thread, and the cipher alone, which is the
// limit the pair can reach when both of its ends share a thread.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/median.h"
#include "bench/piped_process.h"
#include "bench/process_cpu_time.h"

namespace {

// Messages in flight per iteration, so that the pipe stays busy while the receiver works.
constexpr int kBatch = 16;

// Messages per iteration between two processes: at least kBatch and 1 MiB, so that small messages
// measure the stream rather than the round trip of the acknowledgement.
int64_t twoProcessBatch(int64_t size)
{
    return std::max<int64_t>(kBatch, 1024 * 1024 / size) / kBatch * kBatch;
}

// The ports of the two child peers, listening on 127.0.0.1, and their processes.
uint16_t g_plain_peer_port = 0;
uint16_t g_ng_peer_port = 0;
uint16_t g_sealed_peer_port = 0;
pid_t g_plain_peer = 0;
pid_t g_ng_peer = 0;
pid_t g_sealed_peer = 0;

// The processor time this process and |peer| have used so far, in seconds.
double cpuSeconds(pid_t peer)
{
    return bench::cpuNanoseconds(peer) * 1e-9;
}

// Processor time of both ends per byte carried, from |cpu_before| on.
void reportCpuPerByte(benchmark::State& state, pid_t peer, double cpu_before, int64_t bytes)
{
    if (bytes > 0)
        state.counters["cpu_ns_per_byte"] =
            (cpuSeconds(peer) - cpu_before) * 1e9 / static_cast<double>(bytes);
}

void serveEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A client channel connected to a server channel on 127.0.0.1, both authenticated and resumed.
class NgPair
{
public:
    NgPair()
    {
        using base::ScriptedAuthenticator;
        asio::ip::tcp::acceptor acceptor(base::AsioEventDispatcher::ioContext(),
                                         asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));

        client_ = std::make_unique<base::TcpChannelNG>(
            new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT), nullptr);
        client_->connectTo("127.0.0.1", acceptor.local_endpoint().port(), std::chrono::seconds(10));
        server_ = std::make_unique<base::TcpChannelNG>(
            base::TcpChannel::Type::DIRECT, acceptor.accept(),
            new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER), nullptr);

        int authenticated = 0;
        for (base::TcpChannel* channel : { client_.get(), server_.get() })
        {
            QObject::connect(channel, &base::TcpChannel::sig_authenticated, channel,
                             [&] { ++authenticated; });
            QObject::connect(channel, &base::TcpChannel::sig_errorOccurred, channel,
                             [this] { failed_ = true; });
        }
        QObject::connect(server_.get(), &base::TcpChannel::sig_messageReceived, server_.get(),
                         [this](quint8, const QByteArray& message) { received_ += message.size(); });

        server_->doAuthentication();
        serveEventsUntil([&] { return authenticated == 2 || failed_; });
        client_->setPaused(false);
        server_->setPaused(false);
    }

    bool failed() const { return failed_; }

    // Sends the batch and waits until the server has delivered all of it.
    void transfer(const QByteArray& message)
    {
        const qint64 expected = received_ + static_cast<qint64>(message.size()) * kBatch;
        for (int i = 0; i < kBatch; ++i)
            client_->send(1, message);
        serveEventsUntil([&] { return received_ >= expected || failed_; });
    }

private:
    std::unique_ptr<base::TcpChannelNG> client_;
    std::unique_ptr<base::TcpChannelNG> server_;
    qint64 received_ = 0;
    bool failed_ = false;
};

void BM_NgChannelPair(benchmark::State& state)
{
    const QByteArray message = base::Random::byteArray(static_cast<int>(state.range(0)));
    NgPair pair;
    if (pair.failed())
    {
        state.SkipWithError("the channels did not authenticate");
        return;
    }

    for (auto _ : state)
    {
        pair.transfer(message);
        if (pair.failed())
        {
            state.SkipWithError("the channel failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * message.size() * kBatch);
}

// A connected pair of plain sockets: the writer queues whole frames, the reader takes what comes.
class PlainStream
{
public:
    PlainStream() : writer_(ioContext()), reader_(ioContext())
    {
        asio::ip::tcp::acceptor acceptor(ioContext(),
                                         asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
        writer_.connect(acceptor.local_endpoint());
        reader_ = acceptor.accept();
        writer_.set_option(asio::ip::tcp::no_delay(true));
        reader_.set_option(asio::ip::tcp::no_delay(true));
    }

    // Sends the batch of frames and waits until all of their bytes have been read; |work| stands for
    // what a channel does to each message on either side.
    void transfer(qint64 frame_size, const std::function<void()>& work)
    {
        frame_.resize(frame_size);
        read_buffer_.resize(std::max<qint64>(frame_size, 256 * 1024));
        expected_ = static_cast<qint64>(kBatch) * frame_size;
        received_ = 0;
        written_ = 0;
        work_ = work;
        readSome();
        writeNext();
        serveEventsUntil([&] { return received_ >= expected_ || failed_; });
    }

    bool failed() const { return failed_; }

private:
    static asio::io_context& ioContext() { return base::AsioEventDispatcher::ioContext(); }

    void writeNext()
    {
        if (written_ == kBatch)
            return;
        work_();
        const size_t size = static_cast<size_t>(frame_.size());
        asio::async_write(
            writer_, asio::buffer(frame_.constData(), size),
            [size](const std::error_code& error, size_t done) { return error ? 0 : size - done; },
            [this](const std::error_code& error, size_t) {
                if (error)
                {
                    failed_ = true;
                    return;
                }
                ++written_;
                writeNext();
            });
    }

    void readSome()
    {
        reader_.async_read_some(asio::buffer(read_buffer_.data(), static_cast<size_t>(read_buffer_.size())),
                                [this](const std::error_code& error, size_t count) {
                                    if (error)
                                    {
                                        failed_ = true;
                                        return;
                                    }
                                    // Whole frames are opened as they complete.
                                    const qint64 frame_size = frame_.size();
                                    const qint64 before = received_ / frame_size;
                                    received_ += static_cast<qint64>(count);
                                    for (qint64 i = before; i < received_ / frame_size; ++i)
                                        work_();
                                    if (received_ < expected_)
                                        readSome();
                                });
    }

    asio::ip::tcp::socket writer_;
    asio::ip::tcp::socket reader_;
    QByteArray frame_;
    QByteArray read_buffer_;
    std::function<void()> work_;
    qint64 expected_ = 0;
    qint64 received_ = 0;
    int written_ = 0;
    bool failed_ = false;
};

// Seals or opens one message of |size| bytes as the channels do, the ratchet on.
class MessageSealer
{
public:
    explicit MessageSealer(qint64 size)
        : key_(base::Random::byteArray(32)),
          iv_(base::Random::byteArray(12)),
          encryptor_(base::StreamEncryptor::createForAes256Gcm(key_, iv_, true)),
          decryptor_(base::StreamDecryptor::createForAes256Gcm(key_, iv_, true)),
          message_(base::Random::byteArray(static_cast<int>(size))),
          header_(8, 0),
          sealed_(base::StreamEncryptor::encryptedDataSize(size), 0),
          opened_(size, 0)
    {
    }

    bool seal()
    {
        return encryptor_->encrypt(message_.constData(), message_.size(), header_.constData(), header_.size(),
                                   sealed_.data());
    }
    bool open()
    {
        const bool opened = decryptor_->decrypt(sealed_.constData(), sealed_.size(), header_.constData(),
                                                header_.size(), opened_.data());
        benchmark::DoNotOptimize(opened_.data());
        return opened;
    }

    qint64 frameSize() const { return sealed_.size() + header_.size(); }

private:
    const base::SecureByteArray key_;
    const QByteArray iv_;
    std::unique_ptr<base::StreamEncryptor> encryptor_;
    std::unique_ptr<base::StreamDecryptor> decryptor_;
    const QByteArray message_;
    const QByteArray header_;
    QByteArray sealed_;
    QByteArray opened_;
};

// range(0): the message size; range(1): 1 when every message is also sealed and opened.
void BM_PlainTcpStream(benchmark::State& state)
{
    const qint64 size = state.range(0);
    const bool sealed = state.range(1) != 0;
    MessageSealer sealer(size);
    PlainStream stream;

    // The writer seals before each frame, the reader opens each whole frame: one step each.
    bool seal_next = true;
    bool crypto_ok = true;
    const std::function<void()> work = [&] {
        if (!sealed)
            return;
        crypto_ok &= seal_next ? sealer.seal() : sealer.open();
        seal_next = !seal_next;
    };

    for (auto _ : state)
    {
        stream.transfer(sealer.frameSize(), work);
        if (stream.failed() || !crypto_ok)
        {
            state.SkipWithError("the stream failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size * kBatch);
}

// What the pair does to every message on its one thread: seal with the frame header as additional
// data, then open it again, with the ratchet on as on the channels.
void BM_Aes256GcmSealAndOpen(benchmark::State& state)
{
    const qint64 size = state.range(0);
    const base::SecureByteArray key(base::Random::byteArray(32));
    const QByteArray iv = base::Random::byteArray(12);
    auto encryptor = base::StreamEncryptor::createForAes256Gcm(key, iv, true);
    auto decryptor = base::StreamDecryptor::createForAes256Gcm(key, iv, true);

    const QByteArray message = base::Random::byteArray(static_cast<int>(size));
    const QByteArray header(8, 0);
    QByteArray sealed(base::StreamEncryptor::encryptedDataSize(size), 0);
    QByteArray opened(size, 0);

    for (auto _ : state)
    {
        if (!encryptor->encrypt(message.constData(), size, header.constData(), header.size(),
                                sealed.data()) ||
            !decryptor->decrypt(sealed.constData(), sealed.size(), header.constData(), header.size(),
                                opened.data()))
        {
            state.SkipWithError("AES-256-GCM failed");
            return;
        }
        benchmark::DoNotOptimize(opened.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

// A listening socket on 127.0.0.1 with a port of the kernel's choice; -1 on failure.
int listenOnLoopback(uint16_t* port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(fd, 4) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    *port = ntohs(address.sin_port);
    return fd;
}

bool readFully(int fd, void* data, size_t size)
{
    char* bytes = static_cast<char*>(data);
    while (size > 0)
    {
        const ssize_t count = read(fd, bytes, size);
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

void setNoDelay(int fd)
{
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

// The plain peer: each connection first says how many bytes make a batch; the peer reads in as
// large pieces as the socket gives and answers one byte whenever a batch is complete.
[[noreturn]] void runPlainPeer(int listener)
{
    std::vector<char> buffer(1024 * 1024);
    while (true)
    {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0)
            _exit(1);
        setNoDelay(fd);
        uint64_t batch_bytes = 0;
        uint64_t received = 0;
        if (readFully(fd, &batch_bytes, sizeof(batch_bytes)) && batch_bytes > 0)
        {
            while (true)
            {
                const ssize_t count = read(fd, buffer.data(), buffer.size());
                if (count <= 0)
                    break;
                received += static_cast<uint64_t>(count);
                if (received >= batch_bytes)
                {
                    received -= batch_bytes;
                    const char ack = 'a';
                    if (!bench::writeAll(fd, &ack, 1))
                        break;
                }
            }
        }
        close(fd);
    }
}

// The NG peer: a server channel for each connection; the first message says how many messages make
// a batch, and the peer answers one message whenever a batch is complete.
[[noreturn]] void runNgPeer(int listener, int argc, char** argv)
{
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDERR_FILENO);

    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);
    asio::ip::tcp::acceptor acceptor(base::AsioEventDispatcher::ioContext(), asio::ip::tcp::v4(), listener);

    std::function<void()> accept_next = [&] {
        acceptor.async_accept([&](const std::error_code& error, asio::ip::tcp::socket socket) {
            if (error)
                _exit(1);
            auto* channel = new base::TcpChannelNG(
                base::TcpChannel::Type::DIRECT, std::move(socket),
                new base::ScriptedAuthenticator(base::ScriptedAuthenticator::Role::SERVER), nullptr);
            auto received = std::make_shared<int64_t>(0);
            auto batch = std::make_shared<int64_t>(0);
            QObject::connect(channel, &base::TcpChannel::sig_authenticated, channel,
                             [channel] { channel->setPaused(false); });
            QObject::connect(channel, &base::TcpChannel::sig_messageReceived, channel,
                             [channel, received, batch](quint8, const QByteArray& message) {
                                 if (*batch == 0)
                                 {
                                     if (message.size() == sizeof(int64_t))
                                         std::memcpy(batch.get(), message.constData(), sizeof(int64_t));
                                     return;
                                 }
                                 if (++*received % *batch == 0)
                                     channel->send(1, QByteArray(1, 'a'));
                             });
            QObject::connect(channel, &base::TcpChannel::sig_errorOccurred, channel, &QObject::deleteLater);
            channel->doAuthentication();
            accept_next();
        });
    };
    accept_next();
    _exit(QCoreApplication::exec());
}

// A writer's end of a connection to a peer that answers one byte per batch: it connects, tells the
// peer what it needs first, and keeps one batch in flight while the next is written, as in a stream
// that never drains.
class AckedPeerConnection
{
public:
    AckedPeerConnection(uint16_t port, const void* preamble, size_t preamble_size)
    {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ok_ = fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
              bench::writeAll(fd_, static_cast<const char*>(preamble), preamble_size);
        setNoDelay(fd_);
    }
    ~AckedPeerConnection()
    {
        drain();
        if (fd_ >= 0)
            close(fd_);
    }
    AckedPeerConnection(const AckedPeerConnection&) = delete;
    AckedPeerConnection& operator=(const AckedPeerConnection&) = delete;

    bool ok() const { return ok_; }
    void drain() { awaitAcks(sent_); }

protected:
    // Writes in pieces of up to 1 MiB, as a careful sender does.
    void write(const char* data, size_t size)
    {
        for (size_t offset = 0; offset < size && ok_; offset += kPiece)
            ok_ = bench::writeAll(fd_, data + offset, std::min(kPiece, size - offset));
    }
    // A batch is written: waits for the acknowledgement of the one before.
    void batchWritten()
    {
        ++sent_;
        awaitAcks(sent_ - 1);
    }
    void fail() { ok_ = false; }

    static constexpr size_t kPiece = 1024 * 1024;

private:
    void awaitAcks(int64_t count)
    {
        char ack = 0;
        while (ok_ && acked_ < count)
        {
            ok_ = readFully(fd_, &ack, 1);
            ++acked_;
        }
    }

    int fd_ = -1;
    bool ok_ = false;
    int64_t sent_ = 0;
    int64_t acked_ = 0;
};

constexpr size_t kFrameHeaderSize = 8;

// The bytes of the NG channel's frame for a message of |size|: its header and the sealed message.
uint64_t frameBytes(int64_t size)
{
    return kFrameHeaderSize + static_cast<uint64_t>(base::StreamEncryptor::encryptedDataSize(size));
}

// The plain writer's end of a connection to the plain peer, carrying frames as large as the NG
// channel's for messages of |size| bytes.
class PlainPeerStream : public AckedPeerConnection
{
public:
    explicit PlainPeerStream(int64_t size)
        : PlainPeerStream(twoProcessBatch(size),
                          frameBytes(size) * static_cast<uint64_t>(twoProcessBatch(size)))
    {
    }

    pid_t peer() const { return g_plain_peer; }
    int64_t batchBytes(int64_t size) const { return size * batch_; }

    void send()
    {
        write(frames_.data(), frames_.size());
        batchWritten();
    }

private:
    PlainPeerStream(int64_t batch, uint64_t batch_bytes)
        : AckedPeerConnection(g_plain_peer_port, &batch_bytes, sizeof(batch_bytes)),
          batch_(batch),
          // The batch's frames one after the other, as a sender that queues its frames in one buffer.
          frames_(static_cast<size_t>(batch_bytes), 'p')
    {
    }

    const int64_t batch_;
    const std::vector<char> frames_;
};

// What a sealed stream's writer tells its peer first: the frames of a batch, the message size and
// the stream's key (a benchmark's own, so it goes in the clear).
struct SealedPreamble
{
    // A fresh key for a stream of messages of |size| bytes.
    static SealedPreamble make(int64_t size)
    {
        SealedPreamble preamble;
        preamble.batch_frames = static_cast<uint64_t>(twoProcessBatch(size));
        preamble.message_size = static_cast<uint64_t>(size);
        const QByteArray key = base::Random::byteArray(sizeof(preamble.key));
        const QByteArray iv = base::Random::byteArray(sizeof(preamble.iv));
        std::memcpy(preamble.key, key.constData(), sizeof(preamble.key));
        std::memcpy(preamble.iv, iv.constData(), sizeof(preamble.iv));
        return preamble;
    }

    uint64_t batch_frames = 0;
    uint64_t message_size = 0;
    char key[32] {};
    char iv[12] {};
};

// The NG channel's header of a user message whose sealed body is |body_size| bytes.
void writeFrameHeader(uint8_t* out, uint32_t body_size)
{
    out[0] = base::TcpChannelNG::USER_DATA;
    out[1] = 1;
    out[2] = 0;
    out[3] = 0;
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>(body_size >> (8 * i));
}

uint32_t frameBodySize(const uint8_t* header)
{
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i)
        size |= static_cast<uint32_t>(header[4 + i]) << (8 * i);
    return size;
}

// The sealed peer: one thread reads in large pieces, opens every frame as soon as it is whole and
// answers one byte whenever a batch of frames is complete.
[[noreturn]] void runSealedPeer(int listener)
{
    std::vector<uint8_t> buffer;
    QByteArray opened;
    while (true)
    {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0)
            _exit(1);
        setNoDelay(fd);
        SealedPreamble preamble;
        if (readFully(fd, &preamble, sizeof(preamble)) && preamble.batch_frames > 0)
        {
            auto decryptor = base::StreamDecryptor::createForAes256Gcm(
                base::SecureByteArray(QByteArray(preamble.key, sizeof(preamble.key))),
                QByteArray(preamble.iv, sizeof(preamble.iv)), true);
            const size_t frame_size =
                static_cast<size_t>(frameBytes(static_cast<int64_t>(preamble.message_size)));
            buffer.resize(std::max<size_t>(1024 * 1024, 2 * frame_size));
            opened.resize(static_cast<qsizetype>(preamble.message_size));
            size_t begin = 0;
            size_t end = 0;
            uint64_t frames = 0;
            bool ok = true;
            while (ok)
            {
                if (buffer.size() - end < frame_size)
                {
                    std::memmove(buffer.data(), buffer.data() + begin, end - begin);
                    end -= begin;
                    begin = 0;
                }
                const ssize_t count = read(fd, buffer.data() + end, buffer.size() - end);
                if (count <= 0)
                    break;
                end += static_cast<size_t>(count);
                while (ok && end - begin >= kFrameHeaderSize)
                {
                    const uint8_t* header = buffer.data() + begin;
                    const size_t body = frameBodySize(header);
                    if (end - begin < kFrameHeaderSize + body)
                        break;
                    ok = decryptor->decrypt(header + kFrameHeaderSize, static_cast<qint64>(body), header,
                                            kFrameHeaderSize, opened.data());
                    begin += kFrameHeaderSize + body;
                    if (ok && ++frames % preamble.batch_frames == 0)
                    {
                        const char ack = 'a';
                        ok = bench::writeAll(fd, &ack, 1);
                    }
                }
                if (begin == end)
                    begin = end = 0;
            }
        }
        close(fd);
    }
}

// The sealed writer's end of a connection to the sealed peer: every message of |size| bytes is
// sealed into the frame the NG channel would send, on this thread, and the frames go out as the
// plain stream's do, in pieces of up to 1 MiB, each sealed in place until the next would not fit.
class SealedPeerStream : public AckedPeerConnection
{
public:
    explicit SealedPeerStream(int64_t size) : SealedPeerStream(size, SealedPreamble::make(size)) {}

    pid_t peer() const { return g_sealed_peer; }
    int64_t batchBytes(int64_t size) const { return size * batch_; }

    void send()
    {
        size_t filled = 0;
        const uint32_t body_size = static_cast<uint32_t>(frame_size_ - kFrameHeaderSize);
        for (int64_t i = 0; i < batch_ && ok(); ++i)
        {
            if (piece_.size() - filled < frame_size_)
            {
                write(piece_.data(), filled);
                filled = 0;
            }
            uint8_t* frame = reinterpret_cast<uint8_t*>(piece_.data() + filled);
            writeFrameHeader(frame, body_size);
            if (!encryptor_->encrypt(message_.constData(), message_.size(), frame, kFrameHeaderSize,
                                     frame + kFrameHeaderSize))
                fail();
            filled += frame_size_;
        }
        write(piece_.data(), filled);
        batchWritten();
    }

private:
    SealedPeerStream(int64_t size, const SealedPreamble& preamble)
        : AckedPeerConnection(g_sealed_peer_port, &preamble, sizeof(preamble)),
          batch_(static_cast<int64_t>(preamble.batch_frames)),
          message_(base::Random::byteArray(static_cast<int>(size))),
          frame_size_(static_cast<size_t>(frameBytes(size))),
          encryptor_(base::StreamEncryptor::createForAes256Gcm(
              base::SecureByteArray(QByteArray(preamble.key, sizeof(preamble.key))),
              QByteArray(preamble.iv, sizeof(preamble.iv)), true)),
          piece_(std::max(kPiece, frame_size_))
    {
    }

    const int64_t batch_;
    const QByteArray message_;
    const size_t frame_size_;
    std::unique_ptr<base::StreamEncryptor> encryptor_;
    std::vector<char> piece_;
};

// A client NG channel connected to the NG peer, sending messages of |size| bytes.
class NgPeerStream
{
public:
    explicit NgPeerStream(int64_t size)
        : batch_(twoProcessBatch(size)),
          message_(base::Random::byteArray(static_cast<int>(size))),
          channel_(new base::ScriptedAuthenticator(base::ScriptedAuthenticator::Role::CLIENT), nullptr)
    {
        bool authenticated = false;
        QObject::connect(&channel_, &base::TcpChannel::sig_authenticated, &channel_, [&] {
            authenticated = true;
            channel_.setPaused(false);
        });
        QObject::connect(&channel_, &base::TcpChannel::sig_errorOccurred, &channel_, [this] { ok_ = false; });
        QObject::connect(&channel_, &base::TcpChannel::sig_messageReceived, &channel_,
                         [this](quint8, const QByteArray&) { ++acked_; });
        channel_.connectTo("127.0.0.1", g_ng_peer_port, std::chrono::seconds(10));
        serveEventsUntil([&] { return authenticated || !ok_; });
        channel_.send(1, QByteArray(reinterpret_cast<const char*>(&batch_), sizeof(batch_)));
    }
    ~NgPeerStream() { drain(); }
    NgPeerStream(const NgPeerStream&) = delete;
    NgPeerStream& operator=(const NgPeerStream&) = delete;

    bool ok() const { return ok_; }
    pid_t peer() const { return g_ng_peer; }
    int64_t batchBytes(int64_t size) const { return size * batch_; }

    void send()
    {
        for (int64_t i = 0; i < batch_; ++i)
            channel_.send(1, message_);
        ++sent_;
        serveEventsUntil([&] { return acked_ >= sent_ - 1 || !ok_; });
    }
    void drain()
    {
        serveEventsUntil([&] { return acked_ >= sent_ || !ok_; });
    }

private:
    const int64_t batch_;
    const QByteArray message_;
    base::TcpChannelNG channel_;
    bool ok_ = true;
    int64_t sent_ = 0;
    int64_t acked_ = 0;
};

template <class Stream> void runTwoProcesses(benchmark::State& state)
{
    Stream stream(state.range(0));
    if (!stream.ok())
    {
        state.SkipWithError("no connection to the peer");
        return;
    }
    const double cpu_before = cpuSeconds(stream.peer());
    for (auto _ : state)
    {
        stream.send();
        if (!stream.ok())
        {
            state.SkipWithError("the peer went away");
            return;
        }
    }
    stream.drain();
    const int64_t bytes = static_cast<int64_t>(state.iterations()) * stream.batchBytes(state.range(0));
    reportCpuPerByte(state, stream.peer(), cpu_before, bytes);
    state.SetBytesProcessed(bytes);
}

void BM_PlainTcpTwoProcesses(benchmark::State& state)
{
    runTwoProcesses<PlainPeerStream>(state);
}

void BM_NgChannelTwoProcesses(benchmark::State& state)
{
    runTwoProcesses<NgPeerStream>(state);
}

void BM_SealedTcpTwoProcesses(benchmark::State& state)
{
    runTwoProcesses<SealedPeerStream>(state);
}

// What the turns of one contender took, in all and one by one, a turn a round.
struct Turns
{
    bench::TurnTally tally;
    std::vector<double> seconds;
};

// The median over the rounds of |baseline|'s turn time over |contender|'s turn time in the same
// round. A load that changes between rounds (a build that starts, a busy loop that comes to share
// a processor with one stream's thread for a turn) moves both turns of a round alike or one round
// alone: the total of a few rounds swings with each such round, the median of the pairs does not.
double medianRoundRatio(const Turns& baseline, const Turns& contender)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < baseline.seconds.size() && i < contender.seconds.size(); ++i)
        ratios.push_back(baseline.seconds[i] / contender.seconds[i]);
    return bench::median(std::move(ratios));
}

// The three side by side in every iteration (a round), taking turns at going first, so that all
// see the same load on a shared machine however it changes during the run. A turn sends at least
// 16 MiB with one batch in flight and then waits for the last acknowledgement, so no stream carries
// traffic into another's turn. "ratio" is the median over the rounds of the plain stream's turn
// time over the channel's, "cpu_ratio" the plain stream's processor time (both processes, all
// rounds) over the channel's, for the same bytes; "sealed_ratio" and "sealed_cpu_ratio" the same
// against the sealed stream. The "*_GBps" and "*ratio_of_totals" figures are over all rounds.
void BM_NgChannelBesidePlainTcp(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int64_t size = state.range(0);
    NgPeerStream channel(size);
    PlainPeerStream plain(size);
    SealedPeerStream sealed(size);
    if (!channel.ok() || !plain.ok() || !sealed.ok())
    {
        state.SkipWithError("no connection to a peer");
        return;
    }
    const int64_t batches = std::max<int64_t>(2, (16 << 20) / channel.batchBytes(size));

    Turns channel_turns;
    Turns plain_turns;
    Turns sealed_turns;
    auto turn = [&](auto& stream, Turns* turns) {
        const double cpu_before = cpuSeconds(stream.peer());
        const Clock::time_point start = Clock::now();
        for (int64_t i = 0; i < batches; ++i)
            stream.send();
        stream.drain();
        const Clock::duration time = Clock::now() - start;
        turns->tally.time += time;
        turns->tally.cpu += cpuSeconds(stream.peer()) - cpu_before;
        turns->seconds.push_back(std::chrono::duration<double>(time).count());
    };
    int first = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 3; ++i)
        {
            switch ((first + i) % 3)
            {
                case 0: turn(channel, &channel_turns); break;
                case 1: turn(plain, &plain_turns); break;
                default: turn(sealed, &sealed_turns); break;
            }
        }
        first = (first + 1) % 3;
        if (!channel.ok() || !plain.ok() || !sealed.ok())
        {
            state.SkipWithError("a peer went away");
            return;
        }
    }
    const bench::TurnTally& channel_tally = channel_turns.tally;
    const bench::TurnTally& plain_tally = plain_turns.tally;
    const bench::TurnTally& sealed_tally = sealed_turns.tally;
    const double bytes =
        static_cast<double>(state.iterations()) * static_cast<double>(batches * channel.batchBytes(size));
    state.counters["ratio"] = medianRoundRatio(plain_turns, channel_turns);
    state.counters["cpu_ratio"] = plain_tally.cpu / channel_tally.cpu;
    state.counters["sealed_ratio"] = medianRoundRatio(sealed_turns, channel_turns);
    state.counters["sealed_cpu_ratio"] = sealed_tally.cpu / channel_tally.cpu;
    state.counters["ratio_of_totals"] = plain_tally.seconds() / channel_tally.seconds();
    state.counters["sealed_ratio_of_totals"] = sealed_tally.seconds() / channel_tally.seconds();
    state.counters["ng_GBps"] = bytes / channel_tally.seconds() / 1e9;
    state.counters["plain_GBps"] = bytes / plain_tally.seconds() / 1e9;
    state.counters["sealed_GBps"] = bytes / sealed_tally.seconds() / 1e9;
    state.counters["ng_cpu_ns_per_byte"] = channel_tally.cpu * 1e9 / bytes;
    state.counters["plain_cpu_ns_per_byte"] = plain_tally.cpu * 1e9 / bytes;
    state.counters["sealed_cpu_ns_per_byte"] = sealed_tally.cpu * 1e9 / bytes;
}

void twoProcessSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t size : { 256, 4 * 1024, 64 * 1024, 1024 * 1024 })
        benchmark->Arg(size);
    benchmark->UseRealTime();
}

BENCHMARK(BM_NgChannelTwoProcesses)->Apply(twoProcessSizes);
BENCHMARK(BM_PlainTcpTwoProcesses)->Apply(twoProcessSizes);
BENCHMARK(BM_SealedTcpTwoProcesses)->Apply(twoProcessSizes);
// Six seconds make some sixty rounds beside busy loops, where a round at 4 KiB takes 0.1 s. With
// two (some twenty) the median of the rounds still moved by a tenth either way from run to run
// there, as the threads' places beside the busy loops moved: 4 KiB against the sealed stream
// 1.00-1.13 in five runs, against 1.07-1.14 with six seconds.
BENCHMARK(BM_NgChannelBesidePlainTcp)->Apply(twoProcessSizes)->MinTime(6);
BENCHMARK(BM_NgChannelPair)->Arg(64 * 1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_PlainTcpStream)
    ->Args({ 64 * 1024, 1 })
    ->Args({ 1024 * 1024, 1 })
    ->Args({ 1024 * 1024, 0 })
    ->UseRealTime();
BENCHMARK(BM_Aes256GcmSealAndOpen)->Arg(64 * 1024)->Arg(1024 * 1024);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A peer that goes away is reported by the failed write, not by the signal.
    signal(SIGPIPE, SIG_IGN);

    // Both peers are forked before this process has any thread.
    const int plain_listener = listenOnLoopback(&g_plain_peer_port);
    const int ng_listener = listenOnLoopback(&g_ng_peer_port);
    const int sealed_listener = listenOnLoopback(&g_sealed_peer_port);
    if (plain_listener < 0 || ng_listener < 0 || sealed_listener < 0)
        return 1;
    const pid_t plain_peer = fork();
    if (plain_peer == 0)
        runPlainPeer(plain_listener);
    const pid_t ng_peer = fork();
    if (ng_peer == 0)
        runNgPeer(ng_listener, argc, argv);
    const pid_t sealed_peer = fork();
    if (sealed_peer == 0)
        runSealedPeer(sealed_listener);
    g_plain_peer = plain_peer;
    g_ng_peer = ng_peer;
    g_sealed_peer = sealed_peer;
    close(plain_listener);
    close(ng_listener);
    close(sealed_listener);

    {
        QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
        QCoreApplication application(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    for (pid_t peer : { plain_peer, ng_peer, sealed_peer })
    {
        kill(peer, SIGTERM);
        waitpid(peer, nullptr, 0);
    }
    return 0;
}
