// Throughput of user messages through a pair of NG channels on loopback, beside two baselines on the
// same thread and dispatcher: a plain loopback TCP stream that writes the same frames (an 8-byte
// header and the sealed size of the message) in one call each and reads them in as large pieces as
// the socket gives, with and without the same AES-256-GCM sealing and opening per message; and the
// cipher alone, which is the limit the channels can reach on one thread (both ends of the pair run
// on it). The channel's goal is 0.85 of the sealed stream.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <functional>
#include <memory>

#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/asio_event_dispatcher.h"

namespace {

// Messages in flight per iteration, so that the pipe stays busy while the receiver works.
constexpr int kBatch = 16;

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

BENCHMARK(BM_NgChannelPair)->Arg(64 * 1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_PlainTcpStream)
    ->Args({ 64 * 1024, 1 })
    ->Args({ 1024 * 1024, 1 })
    ->Args({ 1024 * 1024, 0 })
    ->UseRealTime();
BENCHMARK(BM_Aes256GcmSealAndOpen)->Arg(64 * 1024)->Arg(1024 * 1024);

} // namespace
