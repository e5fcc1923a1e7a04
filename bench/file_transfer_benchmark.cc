// Throughput of one 256 MiB file downloaded and uploaded through the running service's file transfer
// on loopback (console -> service -> file agent as the logged-on user -> disk, in packets of at most
// 256 KiB, one request at a time), beside two baselines in the same run on the same files:
//   - a plain copy through a loopback TCP socket (read, send, receive, write in 256 KiB pieces);
//   - scp to a private sshd on localhost (its own host key and key, a free port, all in a temporary
//     directory), in both directions.
// Ratios to report: BM_FileTransferBesideScp's download_ratio and upload_ratio (the host against scp,
// in alternating rounds), and BM_FileTransferDownload / BM_TcpSocketCopy, likewise for uploads. Needs root:
// the service runs in the tests' sandboxes with a test account. Each benchmark sets up what it needs (the
// service, the files, sshd) when it first runs, so listing the benchmarks or running some of them sets up
// nothing else. The console is the scripted console of the repo's telvo_console, in this process, logged in
// over loopback TCP to the service's own process, which starts the file agent as the user; it waits for each
// reply blocked in its event loop. TELVO_FILE_TRANSFER_SERVE_SECONDS=N keeps the service up N seconds first
// and prints its port, for a console driven by hand.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/crypto/random.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/median.h"
#include "bench/private_sshd.h"
#include "bench/random_file.h"
#include "bench/stop_signals.h"
#include "host/service/service_with_user_test_support.h"
#include "host/sessions/file_transfer_console_test_support.h"
#include "proto/peer.pb.h"
#include "testing/console/serve_until.h"
#include "testing/service_sandbox.h"

namespace {

namespace ft = proto::file_transfer;

constexpr qint64 kFileSize = 256 * 1024 * 1024;
constexpr qint64 kPiece = 262144;
constexpr uint32_t kFirstPacket = 1;
constexpr uint32_t kLastPacket = 2;

struct Setup
{
    host::FileTransferConsole* files = nullptr;
    // On the host's side, in the user's home.
    QString host_source;
    QString host_target;
    // On the console's side.
    QString console_source;
    QString console_target;
    // scp's, beside the console's files.
    QString scp_target;
    QString ssh_directory;
    const bench::PrivateSshd* sshd = nullptr;
};

Setup g_setup;

bool sameSize(const QString& path)
{
    return QFileInfo(path).size() == kFileSize;
}

// Console side of a download: every packet is written to the console's file while the request for
// the next one is on its way, as a console does that keeps its disk off the round trip.
bool downloadThroughService()
{
    QFile target(g_setup.console_target);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::optional<ft::Reply> reply = g_setup.files->request(
        [](ft::Request* r) { r->mutable_download_request()->set_path(g_setup.host_source.toStdString()); });
    if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
        return false;
    ft::Request next;
    next.mutable_packet_request()->set_flags(0);
    g_setup.files->send(next);
    for (;;)
    {
        reply = g_setup.files->reply();
        if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
            return false;
        const bool last = reply->packet().flags() & kLastPacket;
        if (!last)
            g_setup.files->send(next);
        const std::string& data = reply->packet().data();
        if (target.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()))
            return false;
        if (last)
            return true;
    }
}

// Console side of an upload: the console's file read piece by piece into packets, the next piece
// while the reply to the last packet is on its way.
bool uploadThroughService()
{
    QFile source(g_setup.console_source);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    std::optional<ft::Reply> reply = g_setup.files->request([](ft::Request* r) {
        r->mutable_upload_request()->set_path(g_setup.host_target.toStdString());
        r->mutable_upload_request()->set_overwrite(true);
    });
    if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
        return false;
    const auto readPiece = [&source](std::string* piece) {
        piece->resize(static_cast<size_t>(kPiece));
        const qint64 size = source.read(piece->data(), kPiece);
        piece->resize(static_cast<size_t>(std::max<qint64>(size, 0)));
        return size > 0;
    };
    std::string piece;
    if (!readPiece(&piece))
        return false;
    for (qint64 offset = 0; offset < kFileSize;)
    {
        const qint64 size = static_cast<qint64>(piece.size());
        ft::Request packet;
        packet.mutable_packet()->set_flags((offset == 0 ? kFirstPacket : 0) |
                                           (offset + size == kFileSize ? kLastPacket : 0));
        if (offset == 0)
            packet.mutable_packet()->set_file_size(static_cast<uint64_t>(kFileSize));
        packet.mutable_packet()->set_data(std::move(piece));
        g_setup.files->send(std::move(packet));
        offset += size;
        piece = std::string();
        if (offset < kFileSize && !readPiece(&piece))
            return false;
        reply = g_setup.files->reply();
        if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
            return false;
    }
    return true;
}

// The baseline of the bare transport: one blocking loopback TCP stream, a thread that writes what
// arrives to the target file, the file read and sent in the same 256 KiB pieces.
bool copyThroughTcpSocket(const QString& from, const QString& to)
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        return false;
    }

    bool received = false;
    std::thread receiver([&] {
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int target =
            open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::vector<char> buffer(static_cast<size_t>(kPiece));
        qint64 total = 0;
        ssize_t size;
        while (connection >= 0 && target >= 0 && (size = read(connection, buffer.data(), buffer.size())) > 0)
        {
            if (write(target, buffer.data(), static_cast<size_t>(size)) != size)
                break;
            total += size;
        }
        received = total == kFileSize;
        if (target >= 0)
            close(target);
        if (connection >= 0)
            close(connection);
    });

    const int sender = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int source = open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    bool sent = sender >= 0 && source >= 0 &&
                connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    std::vector<char> buffer(static_cast<size_t>(kPiece));
    ssize_t size;
    while (sent && (size = read(source, buffer.data(), buffer.size())) > 0)
    {
        for (ssize_t done = 0; sent && done < size;)
        {
            const ssize_t written = write(sender, buffer.data() + done, static_cast<size_t>(size - done));
            sent = written > 0;
            done += written;
        }
    }
    if (source >= 0)
        close(source);
    if (sender >= 0)
        close(sender);
    receiver.join();
    close(listener);
    return sent && received;
}

QStringList sshOptions()
{
    return g_setup.sshd->clientOptions() << "-P" << QString::number(g_setup.sshd->port());
}

bool runScp(const QString& from, const QString& to)
{
    QProcess scp;
    scp.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    scp.start("scp", sshOptions() << from << to);
    return scp.waitForFinished(600000) && scp.exitStatus() == QProcess::NormalExit && scp.exitCode() == 0;
}

// What the benchmarks run against, made when a benchmark first needs it and kept for the others.
class Environment
{
public:
    // The console's source file and a directory for what arrives.
    bool haveConsoleFiles(std::string* error)
    {
        if (console_dir_)
            return console_dir_->isValid();
        console_dir_ = std::make_unique<QTemporaryDir>();
        g_setup.console_source = console_dir_->filePath("source.bin");
        g_setup.console_target = console_dir_->filePath("received.bin");
        g_setup.scp_target = console_dir_->filePath("scp_uploaded.bin");
        if (!console_dir_->isValid() || !bench::writeRandomFile(g_setup.console_source, kFileSize))
        {
            *error = "cannot write the console's file";
            console_dir_->remove();
            return false;
        }
        return true;
    }

    // The service with a logged-on user, a file-transfer session with its agent and the host's copy
    // of the source file in the user's home.
    bool haveService(std::string* error)
    {
        if (host_)
        {
            *error = "the service did not start";
            return files_ != nullptr;
        }
        if (!haveConsoleFiles(error))
            return false;
        host_ = std::make_unique<host::ServiceWithUser>();
        if (!host_->ready() || !host_->startService() || !host_->logOn())
        {
            *error = host_->error();
            return false;
        }
        console_ = std::make_unique<testing_support::ScriptedConsole>();
        if (!host_->logIn(console_.get(), proto::peer::SESSION_TYPE_FILE_TRANSFER) ||
            !host_->service().waitForLog("File client is started (has user: true"))
        {
            *error = "no file-transfer session with an agent";
            return false;
        }
        g_setup.host_source = host_->home() + "/source.bin";
        g_setup.host_target = host_->home() + "/uploaded.bin";
        const QByteArray host_source = QFile::encodeName(g_setup.host_source);
        if (!QFile::copy(g_setup.console_source, g_setup.host_source) ||
            chown(host_source.constData(), host_->uid(), host_->uid()) != 0)
        {
            *error = "cannot copy the file to the user's home";
            return false;
        }
        // The console's wait blocks until the service's reply comes, as a console's event loop does,
        // instead of looking again and again and taking a processor from the host.
        files_ = std::make_unique<host::FileTransferConsole>(console_.get());
        g_setup.files = files_.get();
        return true;
    }

    bool haveSshd(std::string* error)
    {
        if (ssh_dir_)
        {
            *error = "the private sshd did not start";
            return g_setup.sshd != nullptr;
        }
        if (!haveConsoleFiles(error))
            return false;
        // Its privilege-separation directory goes in a sandbox's /run: the service's, or one of its own.
        if (!host_)
        {
            sshd_sandbox_ = std::make_unique<testing_support::ServiceSandbox>();
            if (!sshd_sandbox_->ready())
            {
                *error = sshd_sandbox_->error();
                return false;
            }
        }
        ssh_dir_ = std::make_unique<QTemporaryDir>();
        g_setup.ssh_directory = ssh_dir_->path();
        if (!ssh_dir_->isValid() || !sshd_.start(g_setup.ssh_directory))
        {
            *error = "the private sshd did not start";
            return false;
        }
        g_setup.sshd = &sshd_;
        return true;
    }

    uint16_t port() const { return host_ ? host_->port() : 0; }

private:
    std::unique_ptr<QTemporaryDir> console_dir_;
    std::unique_ptr<host::ServiceWithUser> host_;
    std::unique_ptr<testing_support::ScriptedConsole> console_;
    std::unique_ptr<host::FileTransferConsole> files_;
    std::unique_ptr<testing_support::ServiceSandbox> sshd_sandbox_;
    // Stopped before its directory goes.
    std::unique_ptr<QTemporaryDir> ssh_dir_;
    bench::PrivateSshd sshd_;
};

Environment* g_environment = nullptr;

enum class Need
{
    CONSOLE_FILES,
    SERVICE,
    SSHD
};

// Sets up what |need| names unless it is there; false (and the benchmark skipped) when that failed.
bool needs(benchmark::State& state, Need need)
{
    std::string error;
    const bool ready = need == Need::SERVICE ? g_environment->haveService(&error)
                       : need == Need::SSHD  ? g_environment->haveSshd(&error)
                                             : g_environment->haveConsoleFiles(&error);
    if (!ready)
        state.SkipWithError(("file_transfer_benchmark: " + error).c_str());
    return ready;
}

template <typename Transfer> void measure(benchmark::State& state, const QString& result, Transfer transfer)
{
    for (auto _ : state)
    {
        if (!transfer() || !sameSize(result))
        {
            state.SkipWithError("transfer failed");
            return;
        }
        state.PauseTiming();
        QFile::remove(result);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_FileTransferDownload(benchmark::State& state)
{
    if (!needs(state, Need::SERVICE))
        return;
    measure(state, g_setup.console_target, downloadThroughService);
}

void BM_FileTransferUpload(benchmark::State& state)
{
    if (!needs(state, Need::SERVICE))
        return;
    measure(state, g_setup.host_target, uploadThroughService);
}

void BM_TcpSocketCopy(benchmark::State& state)
{
    if (!needs(state, Need::CONSOLE_FILES))
        return;
    measure(state, g_setup.console_target,
            [] { return copyThroughTcpSocket(g_setup.console_source, g_setup.console_target); });
}

// The service's transfers read and write in the user's home; scp reads and writes the same file
// sizes on the same file system, beside the console's files.
void BM_ScpDownload(benchmark::State& state)
{
    if (!needs(state, Need::SSHD))
        return;
    measure(state, g_setup.console_target,
            [] { return runScp("root@127.0.0.1:" + g_setup.console_source, g_setup.console_target); });
}

void BM_ScpUpload(benchmark::State& state)
{
    if (!needs(state, Need::SSHD))
        return;
    measure(state, g_setup.scp_target,
            [] { return runScp(g_setup.console_source, "root@127.0.0.1:" + g_setup.scp_target); });
}

// The goal's ratios, from one benchmark that takes turns: each round moves the file through the
// service and through scp, in both directions, the two side by side in time, and the order within a
// round alternates. A load that comes or goes during a run (the machine is shared) then falls on
// both alike, where the separate benchmarks above met it in one and not the other; the medians of
// the rounds leave a round that one stray burst slowed. scp runs as above: same file, same disk,
// same private sshd with its default cipher.
constexpr int kRounds = 5;

void BM_FileTransferBesideScp(benchmark::State& state)
{
    if (!needs(state, Need::SERVICE) || !needs(state, Need::SSHD))
        return;
    struct Way
    {
        const char* name;
        const QString* result;
        std::function<bool()> transfer;
        std::vector<double> seconds;
    };
    Way ways[] = {
        { "host_download", &g_setup.console_target, downloadThroughService, {} },
        { "scp_download",
          &g_setup.console_target,
          [] { return runScp("root@127.0.0.1:" + g_setup.console_source, g_setup.console_target); },
          {} },
        { "host_upload", &g_setup.host_target, uploadThroughService, {} },
        { "scp_upload",
          &g_setup.scp_target,
          [] { return runScp(g_setup.console_source, "root@127.0.0.1:" + g_setup.scp_target); },
          {} },
    };
    for (auto _ : state)
    {
        for (int round = 0; round < kRounds; ++round)
        {
            for (int pair = 0; pair < 2; ++pair)
            {
                for (int turn = 0; turn < 2; ++turn)
                {
                    // The host first in even rounds, scp first in odd ones.
                    Way& way = ways[pair * 2 + (turn + round) % 2];
                    const auto start = std::chrono::steady_clock::now();
                    const bool done = way.transfer() && sameSize(*way.result);
                    way.seconds.push_back(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    QFile::remove(*way.result);
                    if (!done)
                    {
                        state.SkipWithError((std::string(way.name) + " failed").c_str());
                        return;
                    }
                }
            }
        }
    }
    const auto megabytesPerSecond = [](const Way& way) {
        return kFileSize / 1e6 / bench::median(way.seconds);
    };
    for (const Way& way : ways)
        state.counters[std::string(way.name) + "_MBps"] = megabytesPerSecond(way);
    state.counters["download_ratio"] = megabytesPerSecond(ways[0]) / megabytesPerSecond(ways[1]);
    state.counters["upload_ratio"] = megabytesPerSecond(ways[2]) / megabytesPerSecond(ways[3]);
    state.counters["rounds"] = kRounds;
}

BENCHMARK(BM_FileTransferDownload)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileTransferUpload)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TcpSocketCopy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScpDownload)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScpUpload)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileTransferBesideScp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);
    {
        Environment environment;
        g_environment = &environment;
        // For driving the service by hand (the repo's console, say) before the measurements.
        if (const int serve = qEnvironmentVariableIntValue("TELVO_FILE_TRANSFER_SERVE_SECONDS"); serve > 0)
        {
            std::string error;
            if (!environment.haveService(&error))
            {
                fprintf(stderr, "file_transfer_benchmark: %s\n", error.c_str());
                return 1;
            }
            fprintf(stderr, "serving: port %u, console login \"alice\", password \"%s\", host file %s\n",
                    environment.port(), host::ServiceWithUser::kPassword, qPrintable(g_setup.host_source));
            const bench::StopSignals stop;
            testing_support::serveUntil([&] { return stop.received(); }, std::chrono::seconds(serve));
            if (stop.received())
                return 128 + stop.signalNumber();
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_environment = nullptr;
    }
    return 0;
}
