// Throughput of messages through a pair of UDP channels on loopback (ENet, one sealed packet per
// message, reliable delivery), beside the baseline of a plain UDP socket loop on the same thread
// that moves the same bytes in datagrams of the channel's MTU payload with no sealing, ordering or
// acknowledgement. The baseline sends as the channel does: the datagrams of a message in segmented
// sends (UDP_SEGMENT) of up to a window of them, each send then read back one datagram per call.
// BM_PlainUdpSocketLoopOneByOne is the older baseline of one datagram per call, for comparison.
// The ratio of the channel to the baseline is the cost of the channel; "cipher_share" tells how
// much of the channel's time sealing and opening every message once (AES-256-GCM) takes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <netinet/in.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>

#include <asio/ip/udp.hpp>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/net/udp_channel.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/process_cpu_time.h"

namespace {

// Messages in flight per iteration, so that the path stays busy while the receiver works.
constexpr int kBatch = 16;
// What fits in one datagram of the channel's 1200-byte MTU beside ENet's and the packet's headers.
constexpr size_t kDatagramPayload = 1152;
// Datagrams per segmented send: about a window of ENet's fragments, as the channel's batches are.
constexpr size_t kSegmentsPerSend = 54;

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

// The baselines on the same thread. Segmented: the datagrams of each message go in segmented sends
// of up to kSegmentsPerSend of them, as the channel sends, and each send is read back one datagram
// per call before the next, so the loopback never drops what it holds. One by one: one datagram out
// and in at a time.
class PlainUdpLoop
{
public:
    explicit PlainUdpLoop(bool segmented)
        : segmented_(segmented),
          reader_(context_, asio::ip::udp::endpoint(loopback(), 0)),
          writer_(context_, asio::ip::udp::endpoint(loopback(), 0)),
          buffer_(kDatagramPayload)
    {
        writer_.connect(reader_.local_endpoint());
        reader_.set_option(asio::socket_base::receive_buffer_size(4 * 1024 * 1024));
    }

    void transfer(const QByteArray& message)
    {
        const size_t size = static_cast<size_t>(message.size());
        const size_t step = segmented_ ? kDatagramPayload * kSegmentsPerSend : kDatagramPayload;
        for (int i = 0; i < kBatch; ++i)
        {
            for (size_t offset = 0; offset < size; offset += step)
            {
                const size_t piece = std::min(step, size - offset);
                if (segmented_ && piece > kDatagramPayload)
                    sendSegmented(message.constData() + offset, piece);
                else
                    writer_.send(asio::buffer(message.constData() + offset, piece));
                for (size_t read = 0; read < piece; read += kDatagramPayload)
                {
                    if (!receiveOne())
                        break;
                }
            }
        }
    }

    int64_t lost() const { return lost_; }

private:
    static asio::ip::address_v4 loopback() { return asio::ip::make_address_v4("127.0.0.1"); }

    void sendSegmented(const char* data, size_t size)
    {
        iovec piece { const_cast<char*>(data), size };
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(uint16_t))] {};
        msghdr header {};
        header.msg_iov = &piece;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof(control);
        cmsghdr* segment = CMSG_FIRSTHDR(&header);
        segment->cmsg_level = SOL_UDP;
        segment->cmsg_type = UDP_SEGMENT;
        segment->cmsg_len = CMSG_LEN(sizeof(uint16_t));
        const uint16_t segment_size = kDatagramPayload;
        std::memcpy(CMSG_DATA(segment), &segment_size, sizeof(segment_size));
        if (::sendmsg(writer_.native_handle(), &header, 0) < 0)
            ++lost_;
    }

    // One datagram; false when none came within a while (the loopback dropped it).
    bool receiveOne()
    {
        pollfd readable { reader_.native_handle(), POLLIN, 0 };
        if (::poll(&readable, 1, 200) != 1)
        {
            ++lost_;
            return false;
        }
        return ::recv(reader_.native_handle(), buffer_.data(), buffer_.size(), 0) >= 0;
    }

    const bool segmented_;
    asio::io_context& context_ = base::AsioEventDispatcher::ioContext();
    asio::ip::udp::socket reader_;
    asio::ip::udp::socket writer_;
    std::vector<char> buffer_;
    int64_t lost_ = 0;
};

// The channel's cipher alone: every message sealed once and opened once, as the channel does before
// ENet cuts the packet into fragments and after it puts it together again.
class MessageCipher
{
public:
    MessageCipher()
        : key_(base::Random::byteArray(32)),
          iv_(base::Random::byteArray(12)),
          encryptor_(base::DatagramEncryptor::createForAes256Gcm(key_, iv_)),
          decryptor_(base::DatagramDecryptor::createForAes256Gcm(key_, iv_))
    {
    }

    bool transfer(const QByteArray& message)
    {
        sealed_.resize(base::DatagramEncryptor::encryptedDataSize(message.size()));
        opened_.resize(message.size());
        const char aad[10] = {};
        bool ok = true;
        for (int i = 0; i < kBatch; ++i, ++counter_)
        {
            ok &= encryptor_->encrypt(counter_, message.constData(), message.size(), aad, sizeof(aad),
                                      sealed_.data());
            ok &= decryptor_->decrypt(counter_, sealed_.constData(), sealed_.size(), aad, sizeof(aad),
                                      opened_.data());
        }
        benchmark::DoNotOptimize(opened_.data());
        return ok;
    }

private:
    const base::SecureByteArray key_;
    const QByteArray iv_;
    std::unique_ptr<base::DatagramEncryptor> encryptor_;
    std::unique_ptr<base::DatagramDecryptor> decryptor_;
    QByteArray sealed_;
    QByteArray opened_;
    quint64 counter_ = 1;
};

void runSocketLoop(benchmark::State& state, bool segmented)
{
    const QByteArray message = base::Random::byteArray(static_cast<size_t>(state.range(0)));
    PlainUdpLoop loop(segmented);
    for (auto _ : state)
        loop.transfer(message);
    state.counters["lost"] = static_cast<double>(loop.lost());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * message.size() * kBatch);
}

void BM_PlainUdpSocketLoop(benchmark::State& state)
{
    runSocketLoop(state, true);
}

void BM_PlainUdpSocketLoopOneByOne(benchmark::State& state)
{
    runSocketLoop(state, false);
}

// CPU time of the calling thread, which a preempted turn does not accrue.
double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The channel, the segmenting socket loop and the cipher alone side by side in every iteration,
// taking turns at going first, so that all see the same load on a shared machine however it changes
// during the run: "ratio" is the channel's throughput over the socket loop's in wall-clock time,
// "cpu_ratio" in the thread's CPU time, which holds beside busy loops that preempt one turn or
// another; "cipher_share" is the cipher's CPU time over the channel's.
void BM_UdpChannelBesideSocketLoop(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray message = base::Random::byteArray(static_cast<size_t>(state.range(0)));
    UdpPair pair;
    PlainUdpLoop loop(true);
    MessageCipher cipher;
    bench::TurnTally channel_tally;
    bench::TurnTally loop_tally;
    bench::TurnTally cipher_tally;
    int first = 0;
    bool cipher_ok = true;
    for (auto _ : state)
    {
        for (int turn = 0; turn < 3; ++turn)
        {
            const Clock::time_point start = Clock::now();
            const double start_cpu = threadSeconds();
            bench::TurnTally* tally = nullptr;
            switch ((first + turn) % 3)
            {
                case 0:
                    pair.transfer(message);
                    tally = &channel_tally;
                    break;
                case 1:
                    loop.transfer(message);
                    tally = &loop_tally;
                    break;
                default:
                    cipher_ok &= cipher.transfer(message);
                    tally = &cipher_tally;
                    break;
            }
            tally->time += Clock::now() - start;
            tally->cpu += threadSeconds() - start_cpu;
        }
        first = (first + 1) % 3;
        if (pair.failed() || !cipher_ok)
        {
            state.SkipWithError("the channel failed");
            return;
        }
    }
    state.counters["ratio"] = loop_tally.seconds() / channel_tally.seconds();
    state.counters["cpu_ratio"] = loop_tally.cpu / channel_tally.cpu;
    state.counters["cipher_share"] = cipher_tally.cpu / channel_tally.cpu;
    state.counters["lost"] = static_cast<double>(loop.lost());
}

// Each size's channel run sits next to its baseline's, so that both see the same load on a shared
// machine.
BENCHMARK(BM_UdpChannelPair)->Arg(16 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoop)->Arg(16 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoopOneByOne)->Arg(16 * 1024)->UseRealTime();
BENCHMARK(BM_UdpChannelPair)->Arg(256 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoop)->Arg(256 * 1024)->UseRealTime();
BENCHMARK(BM_PlainUdpSocketLoopOneByOne)->Arg(256 * 1024)->UseRealTime();
BENCHMARK(BM_UdpChannelBesideSocketLoop)->Arg(16 * 1024)->Arg(256 * 1024)->UseRealTime();

} // namespace
