// Throughput of messages through a pair of UDP channels on loopback (ENet, one sealed packet per
// message, reliable delivery), beside the baseline of a plain UDP socket loop on the same thread
// that moves the same bytes in datagrams of the channel's MTU payload, each written and read once
// with no sealing, ordering or acknowledgement. The ratio of the two is the cost of the channel.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <sys/socket.h>
#include <time.h>

#include <asio/ip/udp.hpp>

#include <chrono>
#include <functional>
#include <memory>

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/net/udp_channel.h"
#include "base/threading/asio_event_dispatcher.h"

namespace {

// Messages in flight per iteration, so that the path stays busy while the receiver works.
constexpr int kBatch = 16;
// What fits in one datagram of the channel's 1200-byte MTU beside ENet's and the packet's headers.
constexpr size_t kDatagramPayload = 1152;

void serveEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

class UdpPair
{
public:
    UdpPair()
    {
        const base::SecureByteArray key(base::Random::byteArray(32));
        const QByteArray host_iv = base::Random::byteArray(12);
        const QByteArray console_iv = base::Random::byteArray(12);

        unsigned short port = 0;
        receiver_.bind(&port);
        sender_.connectTo("127.0.0.1", port);
        receiver_.setEncryptor(base::DatagramEncryptor::createForAes256Gcm(key, host_iv));
        receiver_.setDecryptor(base::DatagramDecryptor::createForAes256Gcm(key, console_iv));
        sender_.setEncryptor(base::DatagramEncryptor::createForAes256Gcm(key, console_iv));
        sender_.setDecryptor(base::DatagramDecryptor::createForAes256Gcm(key, host_iv));

        int ready = 0;
        for (base::UdpChannel* channel : { &sender_, &receiver_ })
        {
            QObject::connect(channel, &base::UdpChannel::sig_ready, channel, [&] { ++ready; });
            QObject::connect(channel, &base::UdpChannel::sig_errorOccurred, channel,
                             [this] { failed_ = true; });
            channel->setPaused(false);
        }
        QObject::connect(&receiver_, &base::UdpChannel::sig_messageReceived, &receiver_,
                         [this](unsigned char, const QByteArray& message) { received_ += message.size(); });
        serveEventsUntil([&] { return ready == 2 || failed_; });
        // The bound end takes large packets only from a peer that has proved the key, as the
        // console does with its small probe acknowledgement.
        sender_.send(1, "proof", true);
        serveEventsUntil([&] { return received_ > 0 || failed_; });
    }

    bool failed() const { return failed_; }

    void transfer(const QByteArray& message)
    {
        const int64_t expected = received_ + static_cast<int64_t>(message.size()) * kBatch;
        for (int i = 0; i < kBatch; ++i)
            sender_.send(1, message, true);
        serveEventsUntil([&] { return (received_ >= expected && sender_.pendingBytes() == 0) || failed_; });
    }

private:
    base::UdpChannel sender_;
    base::UdpChannel receiver_;
    int64_t received_ = 0;
    bool failed_ = false;
};

void BM_UdpChannelPair(benchmark::State& state)
{
    const QByteArray message = base::Random::byteArray(static_cast<size_t>(state.range(0)));
    UdpPair pair;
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

// The baseline: one datagram out and in at a time, so the loopback never drops what it holds.
class PlainUdpLoop
{
public:
    PlainUdpLoop()
        : reader_(context_, asio::ip::udp::endpoint(loopback(), 0)),
          writer_(context_, asio::ip::udp::endpoint(loopback(), 0)),
          buffer_(kDatagramPayload)
    {
        writer_.connect(reader_.local_endpoint());
    }

    void transfer(const QByteArray& message)
    {
        const size_t size = static_cast<size_t>(message.size());
        for (int i = 0; i < kBatch; ++i)
        {
            for (size_t offset = 0; offset < size; offset += kDatagramPayload)
            {
                const size_t piece = std::min(kDatagramPayload, size - offset);
                writer_.send(asio::buffer(message.constData() + offset, piece));
                reader_.receive(asio::buffer(buffer_));
            }
        }
    }

private:
    static asio::ip::address_v4 loopback() { return asio::ip::make_address_v4("127.0.0.1"); }

    asio::io_context& context_ = base::AsioEventDispatcher::ioContext();
    asio::ip::udp::socket reader_;
    asio::ip::udp::socket writer_;
    std::vector<char> buffer_;
};

void BM_PlainUdpSocketLoop(benchmark::State& state)
{
    const QByteArray message = base::Random::byteArray(static_cast<size_t>(state.range(0)));
    PlainUdpLoop loop;
    for (auto _ : state)
        loop.transfer(message);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * message.size() * kBatch);
}

// CPU time of the calling thread, which a preempted turn does not accrue.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The two side by side in every iteration, taking turns at going first, so that both see the same
// load on a shared machine however it changes during the run: "ratio" is the channel's throughput
// over the socket loop's in wall-clock time, "cpu_ratio" in the thread's CPU time, which holds
// beside busy loops that preempt one turn or the other.
void BM_UdpChannelBesideSocketLoop(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray message = base::Random::byteArray(static_cast<size_t>(state.range(0)));
    UdpPair pair;
    PlainUdpLoop loop;
    Clock::duration channel_time {};
    Clock::duration loop_time {};
    double channel_cpu = 0;
    double loop_cpu = 0;
    bool channel_first = true;
    for (auto _ : state)
    {
        for (int turn = 0; turn < 2; ++turn)
        {
            const Clock::time_point start = Clock::now();
            const double start_cpu = threadSeconds();
            if (channel_first == (turn == 0))
            {
                pair.transfer(message);
                channel_time += Clock::now() - start;
                channel_cpu += threadSeconds() - start_cpu;
            }
            else
            {
                loop.transfer(message);
                loop_time += Clock::now() - start;
                loop_cpu += threadSeconds() - start_cpu;
            }
        }
        channel_first = !channel_first;
        if (pair.failed())
        {
            state.SkipWithError("the channel failed");
            return;
        }
    }
    state.counters["ratio"] = std::chrono::duration<double>(loop_time).count() /
                              std::chrono::duration<double>(channel_time).count();
    state.counters["cpu_ratio"] = loop_cpu / channel_cpu;
}

// Each size's channel run sits next to its baseline's, so that both see the same load on a shared
// machine.
BENCHMARK(BM_UdpChannelPair)->Arg(16 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoop)->Arg(16 * 1024)->UseRealTime();
BENCHMARK(BM_UdpChannelPair)->Arg(256 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoop)->Arg(256 * 1024)->UseRealTime();
BENCHMARK(BM_UdpChannelBesideSocketLoop)->Arg(16 * 1024)->Arg(256 * 1024)->UseRealTime();

} // namespace
