// Round-trip latency and echo throughput of IpcChannel for messages from 100 B to 16 MiB, beside
// the same framing over a plain Unix socket stream (BM_RawSocket*, the named baseline). One peer
// process sends every message back on both, from one thread (RawEcho says why). The channel's ends
// take the messages of each read in one call (sig_messagesReceived), as the service's desktop and
// terminal clients do. The plain ends batch their writes as a careful hand-written client would:
// they read in large pieces, and write every whole frame they hold in one call, so the baseline is
// the socket's own limit, not the cost of two system calls per frame. BM_IpcChannelBesideRawSocket
// runs the two side by side and reports the ratio per size; the separate BM_IpcChannelThroughput
// and BM_RawSocketThroughput compare only in an interleaved run. Both also report cpu_ns_per_byte:
// the processor time of this process and of its peer (every thread) per byte sent, which is what
// decides the ratio when the machine has no idle core to give.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/local/stream_protocol.hpp>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_server.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/median.h"
#include "bench/process_cpu_time.h"

namespace {

constexpr char kChannelName[] = "benchmark";
constexpr char kRawSocketName[] = "raw";

std::string g_directory;
class ChannelClient;
class RawClient;
// Made once the application object exists, and gone before it goes.
ChannelClient* g_channel_client = nullptr;
RawClient* g_raw_client = nullptr;
pid_t g_channel_peer = 0;
pid_t g_raw_peer = 0;

// Messages in flight per throughput iteration: enough to keep both directions busy.
int64_t batchFor(int64_t size)
{
    if (size >= 16 * 1024 * 1024)
        return 4;
    return size >= 1024 * 1024 ? 16 : 256;
}

std::string rawSocketPath()
{
    return g_directory + "/" + kRawSocketName;
}

sockaddr_un rawAddress()
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, rawSocketPath().c_str(), sizeof(address.sun_path) - 1);
    return address;
}

// What a plain end reads in one call at least, and writes at most in one call.
constexpr size_t kRawPiece = 1024 * 1024;

// Writes all of |data| to a non-blocking socket, waiting for room where it is full.
bool writeAllWaiting(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t count = send(fd, data, size, MSG_NOSIGNAL);
        if (count < 0 && errno == EAGAIN)
        {
            pollfd descriptor = { fd, POLLOUT, 0 };
            if (poll(&descriptor, 1, -1) < 0)
                return false;
            continue;
        }
        if (count <= 0)
            return false;
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

// The plain echo, one connection after the other: whenever its socket is readable it reads in large
// pieces, writing back every whole frame it holds in one call after each, until the socket has
// nothing. It runs on the thread of the channel's echo, served by the same event loop, as a
// hand-written peer that serves two sockets from one thread would: each side's echoes then run
// where the other's do, wherever the scheduler puts that thread. Two peer processes landed on
// processors of their own, one nearer this process than the other, and that moved 4 KiB messages
// from 0.73 to 0.94 of the baseline from run to run on an idle machine; served from one thread,
// 0.84-0.91 in four runs, with the plain echo moving as much as before (2.5-3.4 GB/s against
// 2.3-3.2).
class RawEcho
{
public:
    explicit RawEcho(asio::io_context& io)
        : acceptor_(io, asio::local::stream_protocol::endpoint(rawSocketPath())), socket_(io)
    {
        acceptNext();
    }

private:
    void acceptNext()
    {
        acceptor_.async_accept(socket_, [this](const std::error_code& error) {
            if (error)
                _exit(1);
            socket_.non_blocking(true);
            end_ = 0;
            needed_ = sizeof(base::IpcFrameHeader);
            awaitBytes();
        });
    }

    void awaitBytes()
    {
        socket_.async_wait(asio::socket_base::wait_read, [this](const std::error_code& error) {
            if (error || !echoWhatIsThere())
            {
                socket_.close();
                acceptNext();
                return;
            }
            awaitBytes();
        });
    }

    // Reads and echoes until the socket has nothing, as a peer that blocks in its reads goes from
    // one read to the next without a wait between them.
    bool echoWhatIsThere()
    {
        while (true)
        {
            const Echo echo = echoOnce();
            if (echo != Echo::DONE)
                return echo == Echo::NOTHING_TO_READ;
        }
    }

    enum class Echo
    {
        DONE,
        NOTHING_TO_READ,
        CLOSED
    };

    Echo echoOnce()
    {
        const int fd = socket_.native_handle();
        if (buffer_.size() < std::max(needed_, end_ + kRawPiece))
            buffer_.resize(std::max(needed_, end_ + kRawPiece));
        const ssize_t count = read(fd, buffer_.data() + end_, buffer_.size() - end_);
        if (count < 0 && errno == EAGAIN)
            return Echo::NOTHING_TO_READ;
        if (count <= 0)
            return Echo::CLOSED;
        end_ += static_cast<size_t>(count);

        // The whole frames go back at once; a partial one waits for the next read.
        size_t whole = 0;
        while (true)
        {
            if (end_ - whole < sizeof(base::IpcFrameHeader))
            {
                needed_ = whole + sizeof(base::IpcFrameHeader);
                break;
            }
            base::IpcFrameHeader header;
            std::memcpy(&header, buffer_.data() + whole, sizeof(header));
            const size_t frame_end = whole + sizeof(header) + header.length;
            if (frame_end > end_)
            {
                needed_ = frame_end;
                break;
            }
            whole = frame_end;
        }
        if (whole > 0 && !writeAllWaiting(fd, buffer_.data(), whole))
            return Echo::CLOSED;
        std::memmove(buffer_.data(), buffer_.data() + whole, end_ - whole);
        end_ -= whole;
        needed_ -= whole;
        return Echo::DONE;
    }

    asio::local::stream_protocol::acceptor acceptor_;
    asio::local::stream_protocol::socket socket_;
    std::vector<char> buffer_;
    size_t end_ = 0;
    size_t needed_ = 0; // The end of the first frame not whole yet.
};

// The peer: a server whose channels send every message back, and the plain echo beside it.
[[noreturn]] void runEchoPeer(int argc, char** argv)
{
    // Its channels report the benchmark's end going away; that is no news.
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDERR_FILENO);

    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);
    RawEcho raw_echo(base::AsioEventDispatcher::ioContext());

    base::IpcServer server;
    QObject::connect(&server, &base::IpcServer::sig_newConnection, [&]() {
        while (server.hasPendingConnections())
        {
            base::IpcChannel* channel = server.nextPendingConnection();
            QObject::connect(channel, &base::IpcChannel::sig_messagesReceived, channel,
                             [channel](base::IpcChannel::ReceivedMessages& messages) {
                                 while (messages.next())
                                     channel->send(messages.channelId(), messages.buffer(),
                                                   messages.isReliable(), false);
                             });
            QObject::connect(channel, &base::IpcChannel::sig_disconnected, channel, &QObject::deleteLater);
            channel->setPaused(false);
        }
    });
    if (!server.start(kChannelName, base::IpcServer::AccessMode::SYSTEM_ONLY))
        _exit(1);
    _exit(QCoreApplication::exec());
}

// The benchmark's end of a channel, connected once and kept for every run.
class ChannelClient
{
public:
    ChannelClient()
    {
        QObject::connect(&channel_, &base::IpcChannel::sig_connected,
                         [this]() { channel_.setPaused(false); });
        QObject::connect(&channel_, &base::IpcChannel::sig_messagesReceived,
                         [this](base::IpcChannel::ReceivedMessages& messages) {
                             while (messages.next())
                                 ++received_;
                         });
        QObject::connect(&channel_, &base::IpcChannel::sig_errorOccurred, [this]() { failed_ = true; });
        // The peer was forked a moment ago: connecting before its server is bound would log an
        // error for every attempt the channel makes.
        const QString path = base::IpcChannel::channelPath(kChannelName);
        for (int attempt = 0; attempt < 500 && !QFileInfo::exists(path); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        channel_.connectTo(kChannelName);
        while (!channel_.isConnected() && !failed_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    bool isConnected() const { return channel_.isConnected(); }

    // Sends |count| messages and serves the loop until all of them are back.
    bool exchange(const QByteArray& message, int64_t count)
    {
        const int64_t target = received_ + count;
        for (int64_t i = 0; i < count; ++i)
            channel_.send(1, message, false, false);
        while (received_ < target && channel_.isConnected())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return received_ >= target;
    }

private:
    base::IpcChannel channel_;
    int64_t received_ = 0;
    bool failed_ = false;
};

// The plain end: one non-blocking socket served by poll(), writing the batch in large pieces while
// it reads the echoes, as a hand-written single-threaded client would.
class RawClient
{
public:
    RawClient()
    {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = rawAddress();
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            {
                connected_ = fcntl(fd_, F_SETFL, O_NONBLOCK) == 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~RawClient() { close(fd_); }

    bool isConnected() const { return connected_; }

    bool exchange(const QByteArray& message, int64_t count)
    {
        prepareBatch(message, count);
        const int64_t total = batch_.size();
        int64_t written = 0;
        int64_t read_total = 0;
        while (read_total < total)
        {
            pollfd descriptor = { fd_, static_cast<short>(POLLIN | (written < total ? POLLOUT : 0)), 0 };
            if (poll(&descriptor, 1, -1) < 0)
                return false;
            if (written < total && (descriptor.revents & POLLOUT))
            {
                const size_t piece = std::min<size_t>(static_cast<size_t>(total - written), kRawPiece);
                const ssize_t count_written = send(fd_, batch_.constData() + written, piece, MSG_NOSIGNAL);
                if (count_written < 0 && errno != EAGAIN)
                    return false;
                written += std::max<ssize_t>(count_written, 0);
            }
            if (descriptor.revents & (POLLIN | POLLHUP | POLLERR))
            {
                const ssize_t count_read =
                    recv(fd_, read_buffer_.data(), static_cast<size_t>(read_buffer_.size()), 0);
                if (count_read == 0 || (count_read < 0 && errno != EAGAIN))
                    return false;
                read_total += std::max<ssize_t>(count_read, 0);
            }
        }
        return true;
    }

private:
    // The frames of one iteration laid out one after the other, built once per message size, as a
    // client that queues its frames in one buffer would.
    void prepareBatch(const QByteArray& message, int64_t count)
    {
        if (batch_message_size_ == message.size() && batch_count_ == count)
            return;
        const base::IpcFrameHeader header =
            base::IpcFrameHeader::make(1, static_cast<uint32_t>(message.size()), false, false);
        const QByteArray frame = QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + message;
        batch_ = frame.repeated(count);
        batch_message_size_ = message.size();
        batch_count_ = count;
        if (read_buffer_.size() < static_cast<qsizetype>(kRawPiece))
            read_buffer_.resize(kRawPiece);
    }

    int fd_ = -1;
    bool connected_ = false;
    QByteArray batch_;
    qsizetype batch_message_size_ = -1;
    int64_t batch_count_ = 0;
    QByteArray read_buffer_;
};

// Each iteration sends |per_iteration| messages and waits until all of them are back.
template <typename Client>
void runExchanges(benchmark::State& state, Client* client, pid_t peer, int64_t per_iteration)
{
    if (!client->isConnected())
    {
        state.SkipWithError("no connection to the echo peer");
        return;
    }
    const QByteArray message(state.range(0), 'm');
    const double cpu_before = bench::cpuNanoseconds(peer);
    for (auto _ : state)
    {
        if (!client->exchange(message, per_iteration))
        {
            state.SkipWithError("the echo peer went away");
            return;
        }
    }
    const int64_t bytes = state.iterations() * per_iteration * state.range(0);
    state.SetBytesProcessed(bytes);
    state.counters["cpu_ns_per_byte"] =
        (bench::cpuNanoseconds(peer) - cpu_before) / static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * per_iteration);
}

void BM_IpcChannelRoundTrip(benchmark::State& state)
{
    runExchanges(state, g_channel_client, g_channel_peer, 1);
}

void BM_RawSocketRoundTrip(benchmark::State& state)
{
    runExchanges(state, g_raw_client, g_raw_peer, 1);
}

void BM_IpcChannelThroughput(benchmark::State& state)
{
    runExchanges(state, g_channel_client, g_channel_peer, batchFor(state.range(0)));
}

void BM_RawSocketThroughput(benchmark::State& state)
{
    runExchanges(state, g_raw_client, g_raw_peer, batchFor(state.range(0)));
}

// A turn of small batches is several of them long, so that the wake-up of a peer that slept
// through the other's turn is not most of it.
int64_t batchesPerTurn(int64_t size)
{
    return std::max<int64_t>(1, 256 * 1024 / (size * batchFor(size)));
}

// One turn of |client|: batches exchanged, its wall-clock time and the CPU time of both processes
// added to |wall| and |cpu|. The peer is read outside the timed part, as reading it costs a few
// system calls of this process.
template <typename Client>
bool timedTurn(Client* client, pid_t peer, const QByteArray& message, int64_t count,
               std::chrono::steady_clock::duration* wall, double* cpu)
{
    const double peer_before = bench::peerCpuNanoseconds(peer);
    const double own_before = bench::ownCpuNanoseconds();
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool exchanged = true;
    for (int64_t batch = 0; batch < batchesPerTurn(message.size()) && exchanged; ++batch)
        exchanged = client->exchange(message, count);
    *wall += std::chrono::steady_clock::now() - start;
    const double own_after = bench::ownCpuNanoseconds();
    *cpu += own_after - own_before + bench::peerCpuNanoseconds(peer) - peer_before;
    return exchanged;
}

// The channel and the baseline side by side: every iteration has one turn on each, taking
// turns at going first, so that both see the same load on a shared machine however it changes
// during the run. "ratio" is the channel's throughput over the baseline's in wall-clock time,
// "cpu_ratio" the baseline's CPU time (both processes) over the channel's, which holds beside busy
// loops that preempt one turn or the other. A turn is shorter than a scheduler's slice: beside busy
// loops a few turns of either side are held up by a whole slice, and how many land on each side
// moves "ratio" by a fifth from run to run. "median_ratio" compares the typical turns (the median
// turn of the baseline over the channel's), which those few do not decide; so does a longer run
// (--benchmark_min_time=3), whose totals see many of them.
void BM_IpcChannelBesideRawSocket(benchmark::State& state)
{
    if (!g_channel_client->isConnected() || !g_raw_client->isConnected())
    {
        state.SkipWithError("no connection to an echo peer");
        return;
    }
    const QByteArray message(state.range(0), 'm');
    const int64_t count = batchFor(state.range(0));
    std::chrono::steady_clock::duration channel_time {};
    std::chrono::steady_clock::duration raw_time {};
    double channel_cpu = 0;
    double raw_cpu = 0;
    std::vector<double> channel_turns;
    std::vector<double> raw_turns;
    bool channel_first = true;
    for (auto _ : state)
    {
        for (int turn = 0; turn < 2; ++turn)
        {
            const bool channel_turn = channel_first == (turn == 0);
            std::chrono::steady_clock::duration& time = channel_turn ? channel_time : raw_time;
            const std::chrono::steady_clock::duration before = time;
            const bool exchanged =
                channel_turn
                    ? timedTurn(g_channel_client, g_channel_peer, message, count, &channel_time, &channel_cpu)
                    : timedTurn(g_raw_client, g_raw_peer, message, count, &raw_time, &raw_cpu);
            if (!exchanged)
            {
                state.SkipWithError("an echo peer went away");
                return;
            }
            (channel_turn ? channel_turns : raw_turns)
                .push_back(std::chrono::duration<double>(time - before).count());
        }
        channel_first = !channel_first;
    }
    const int64_t side_bytes = state.iterations() * batchesPerTurn(state.range(0)) * count * state.range(0);
    state.SetBytesProcessed(side_bytes * 2);
    const double channel_seconds = std::chrono::duration<double>(channel_time).count();
    const double raw_seconds = std::chrono::duration<double>(raw_time).count();
    state.counters["ratio"] = raw_seconds / channel_seconds;
    state.counters["cpu_ratio"] = raw_cpu / channel_cpu;
    state.counters["median_ratio"] = bench::median(raw_turns) / bench::median(channel_turns);
    // Each side on its own, to tell which of the two moves when the ratio does.
    state.counters["channel_GBps"] = static_cast<double>(side_bytes) / channel_seconds / 1e9;
    state.counters["raw_GBps"] = static_cast<double>(side_bytes) / raw_seconds / 1e9;
    state.counters["channel_cpu_ns_per_byte"] = channel_cpu / static_cast<double>(side_bytes);
    state.counters["raw_cpu_ns_per_byte"] = raw_cpu / static_cast<double>(side_bytes);
}

BENCHMARK(BM_IpcChannelRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();
BENCHMARK(BM_RawSocketRoundTrip)->Arg(1024)->Arg(1024 * 1024)->UseRealTime();
void throughputSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t size : { 100, 4 * 1024, 64 * 1024, 1024 * 1024, 16 * 1024 * 1024 })
        benchmark->Arg(size);
    benchmark->UseRealTime();
}

BENCHMARK(BM_IpcChannelThroughput)->Apply(throughputSizes);
BENCHMARK(BM_RawSocketThroughput)->Apply(throughputSizes);
BENCHMARK(BM_IpcChannelBesideRawSocket)->Apply(throughputSizes);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    char directory[] = "/tmp/ipc_channel_benchmark-XXXXXX";
    if (!mkdtemp(directory))
        return 1;
    g_directory = directory;
    base::IpcChannel::setNamePrefixForTesting(QString::fromStdString(g_directory + "/telvo_"));

    // The peer is forked before this process has any thread.
    const pid_t peer = fork();
    if (peer == 0)
        runEchoPeer(argc, argv);

    {
        QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
        QCoreApplication application(argc, argv);
        ChannelClient channel_client;
        RawClient raw_client;
        g_channel_client = &channel_client;
        g_raw_client = &raw_client;
        g_channel_peer = peer;
        g_raw_peer = peer;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    kill(peer, SIGTERM);
    waitpid(peer, nullptr, 0);
    QDir(QString::fromStdString(g_directory)).removeRecursively();
    return 0;
}
