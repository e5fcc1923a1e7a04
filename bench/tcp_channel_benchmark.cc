// Throughput of user messages through a pair of NG channels on loopback, beside sealing and opening
// the same messages with AES-256-GCM alone in the same process, which is the limit the channels can
// reach on one thread (both ends of the pair run on it).

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <asio/ip/tcp.hpp>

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
BENCHMARK(BM_Aes256GcmSealAndOpen)->Arg(64 * 1024)->Arg(1024 * 1024);

} // namespace

int main(int argc, char** argv)
{
    // The channels take their sockets from the asio-based dispatcher of the thread that makes them.
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
