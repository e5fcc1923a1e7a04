// One 64 MiB file downloaded through a file-transfer session, once with the session on its TCP
// channel and once after it moved to its UDP channel, across a veth pair between two network
// namespaces (the host's end in one, the console's in the other). Each request waits for its reply
// (packets of at most 256 KiB), as a console does. This kernel has no netem, so the link adds no
// delay: the figure is the cost of the UDP path itself, not its gain on a long link.
// Ratio to report: BM_DownloadOverUdp / BM_DownloadOverTcp. Needs root (network namespaces).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <unistd.h>

#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/initialize_or_list.h"
#include "bench/random_file.h"
#include "host/service/service_with_user_test_support.h"
#include "host/udp_attempt/udp_console_test_support.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "testing/console/scripted_console.h"
#include "testing/network_namespace.h"

namespace {

namespace ft = proto::file_transfer;
using namespace std::chrono_literals;

constexpr qint64 kFileSize = 64 * 1024 * 1024;
constexpr uint32_t kLastPacket = 2;
constexpr uint8_t kControl = proto::peer::CHANNEL_ID_CONTROL;
constexpr char kHostAddress[] = "10.77.0.1";
constexpr char kConsoleAddress[] = "10.77.0.2";

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s)
{
    QDeadlineTimer deadline(timeout);
    while (!condition())
    {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The console's side of one session, living on the console's thread.
class ConsoleSession
{
public:
    bool logIn(uint16_t port)
    {
        testing_support::ScriptedConsole::Login login;
        login.user_name = "alice";
        login.password = base::SecureString(host::ServiceWithUser::kPassword);
        login.session_type = proto::peer::SESSION_TYPE_FILE_TRANSFER;
        login.display_name = "benchmark console";
        console_.connectTo(kHostAddress, port, login);
        return console_.waitAuthenticated(30s);
    }

    // Answers the host's direct UDP request and follows the switch, so that the session's traffic
    // goes over UDP from here on.
    bool moveToUdp()
    {
        proto::peer::HostToClient request;
        if (!waitFor([&] {
                for (const auto& message : console_.takeMessages())
                {
                    if (message.channel_id == kControl)
                    {
                        proto::peer::HostToClient parsed = host::UdpConsoleEnd::parse(message.data);
                        if (parsed.has_direct_udp_request())
                            request = parsed;
                    }
                }
                return request.has_direct_udp_request();
            }))
        {
            return false;
        }
        // A file-transfer session has no probe trains: its TCP estimate comes from a report.
        proto::peer::ClientToHost rate;
        rate.mutable_receive_rate()->set_bytes(100 * 1024 * 1024);
        rate.mutable_receive_rate()->set_interval_ms(1000);
        console_.send(kControl, base::serialize(rate));

        udp_ = std::make_unique<host::UdpConsoleEnd>();
        udp_->connectTo(kHostAddress, static_cast<unsigned short>(request.direct_udp_request().port()));
        proto::peer::ClientToHost reply;
        *reply.mutable_udp_reply() = udp_->answer(request);
        console_.send(kControl, base::serialize(reply));

        bool switched = false;
        if (!waitFor([&] {
                for (const auto& message : console_.takeMessages())
                {
                    if (message.channel_id == kControl)
                        switched = switched || host::UdpConsoleEnd::parse(message.data).has_udp_switch();
                }
                return switched;
            }))
        {
            return false;
        }
        proto::peer::ClientToHost console_switch;
        console_switch.mutable_udp_switch()->set_dummy(1);
        console_.send(kControl, base::serialize(console_switch));
        return true;
    }

    // The whole file, written to |target| packet by packet.
    bool download(const QString& source, const QString& target)
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        ft::Request request;
        request.mutable_download_request()->set_path(source.toStdString());
        std::optional<ft::Reply> reply = exchange(std::move(request));
        if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
        {
            fprintf(stderr, "download request: %s\n",
                    reply ? ft::ErrorCode_Name(reply->error_code()).c_str() : "no reply");
            return false;
        }
        for (;;)
        {
            ft::Request packet_request;
            packet_request.mutable_packet_request()->set_flags(0);
            reply = exchange(std::move(packet_request));
            if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
                return false;
            const std::string& data = reply->packet().data();
            if (file.write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()))
                return false;
            if (reply->packet().flags() & kLastPacket)
                return true;
        }
    }

private:
    std::optional<ft::Reply> exchange(ft::Request request)
    {
        request.set_request_id(next_id_++);
        const QByteArray buffer = base::serialize(request);
        QByteArray data;
        if (udp_)
        {
            udp_->channel()->send(0, buffer, true);
            if (!waitFor([&] {
                    for (const auto& [channel_id, message] : udp_->takeMessages())
                    {
                        if (channel_id == 0)
                            data = message;
                    }
                    return !data.isNull();
                }))
            {
                return std::nullopt;
            }
        }
        else
        {
            console_.send(0, buffer);
            if (!waitFor([&] {
                    for (const auto& message : console_.takeMessages())
                    {
                        if (message.channel_id == 0)
                            data = message.data;
                    }
                    return !data.isNull();
                }))
            {
                return std::nullopt;
            }
        }
        ft::Reply reply;
        if (!reply.ParseFromArray(data.constData(), static_cast<int>(data.size())))
            return std::nullopt;
        return reply;
    }

    testing_support::ScriptedConsole console_;
    std::unique_ptr<host::UdpConsoleEnd> udp_;
    int64_t next_id_ = 1;
};

struct Setup
{
    host::ServiceWithUser* host = nullptr;
    QString source;
    QString target;
};

Setup g_setup;

void measure(benchmark::State& state, bool over_udp)
{
    ConsoleSession session;
    if (!session.logIn(g_setup.host->port()) ||
        !g_setup.host->service().waitForLog("File client is started (has user: true") ||
        (over_udp && !session.moveToUdp()))
    {
        state.SkipWithError("the session did not start");
        return;
    }
    for (auto _ : state)
    {
        if (!session.download(g_setup.source, g_setup.target) ||
            QFileInfo(g_setup.target).size() != kFileSize)
        {
            state.SkipWithError("download failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_DownloadOverTcp(benchmark::State& state)
{
    measure(state, false);
}

void BM_DownloadOverUdp(benchmark::State& state)
{
    measure(state, true);
}

BENCHMARK(BM_DownloadOverTcp)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadOverUdp)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Listing needs none of the set-up below.
    if (bench::initializeOrList(&argc, argv))
        return 0;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    test::NetworkNamespace host_network("bench-host");
    test::NetworkNamespace console_network("bench-console");
    if (!host_network.isValid() || !console_network.isValid() ||
        !test::NetworkNamespace::link(host_network, std::string(kHostAddress) + "/24", console_network,
                                      std::string(kConsoleAddress) + "/24"))
    {
        fprintf(stderr, "udp_file_transfer_benchmark: no veth link between namespaces: %s%s\n",
                host_network.errorText().c_str(), console_network.errorText().c_str());
        return 1;
    }

    // The service forks from this thread, so it runs in the host's namespace; the console's sockets
    // are made here afterwards, in the console's.
    if (!host_network.enter())
    {
        fprintf(stderr, "udp_file_transfer_benchmark: %s\n", host_network.errorText().c_str());
        return 1;
    }
    host::ServiceWithUser host;
    if (!host.ready() || !host.startService() || !host.logOn())
    {
        fprintf(stderr, "udp_file_transfer_benchmark: %s\n", host.error().c_str());
        return 1;
    }
    QTemporaryDir console_dir;
    g_setup.host = &host;
    g_setup.source = host.home() + "/source.bin";
    g_setup.target = console_dir.filePath("received.bin");
    const QByteArray source = QFile::encodeName(g_setup.source);
    if (!console_dir.isValid() || !bench::writeRandomFile(g_setup.source, kFileSize) ||
        chown(source.constData(), host.uid(), host.uid()) != 0)
    {
        fprintf(stderr, "udp_file_transfer_benchmark: cannot write the %lld-byte file\n", kFileSize);
        return 1;
    }
    if (!console_network.enter())
    {
        fprintf(stderr, "udp_file_transfer_benchmark: %s\n", console_network.errorText().c_str());
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
