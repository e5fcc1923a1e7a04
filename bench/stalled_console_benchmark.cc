// The running service's memory while a console reads nothing, for the sessions whose traffic the
// host makes: a terminal printing "head -c 3000000000 /dev/urandom", a file download of 4000
// packet requests sent at once, 4000 system-information requests sent at once, and desktop video of
// an Xvfb screen that an X client keeps filling with noise (the desktop agent started by the service
// through a systemd-run stand-in; its RSS growth is reported too, as agent_rss_growth_MiB). Each runs for
// TELVO_STALL_SECONDS (default 60) against a fresh login, twice: with a console that reads nothing, and as
// the baseline with one that reads all as it comes. Reported per case: the service's peak RSS growth over its
// RSS before the traffic (rss_growth_MiB), its growth at the end of the stall (rss_settled_MiB), what the
// console got (received_MiB), and the ratio to report is stalled growth / reading growth.
// The cases that ask for the largest answers each session kind gives, and read none of them, have
// the goal of at most 8 MiB per console (rss_per_console_MiB, and with TELVO_STALL_HEAP set
// heap_held_per_console_MiB: what the service's allocator has handed out at the end of the stall,
// read through gdb, which RSS blurs with what the allocator keeps after a free): 16 system-information lists
// (Processes and Connections, of 1400 processes under 4000-byte paths that a local account runs),
// 20 task-manager process lists of the same processes on a desktop session, 10 listings of a
// directory of 20 000 long names, 40 chat lines of 1 MiB from another console, and four
// system-information consoles at once. Needs root: the service runs in the tests' sandboxes with a
// test account. With TELVO_STALL_SERVE_SECONDS set, the service first serves that long for a console
// driven by hand (console "alice", its password that of the tests' service; the terminal account's
// password is kAccountPassword), the screen noise. The large directory is TELVO_STALL_LARGE_DIR in the
// account's home, the long-path processes run all the time unless TELVO_STALL_SHORT_LISTS is set.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/initialize_or_list.h"
#include "bench/stop_signals.h"
#include "host/service/service_with_user_test_support.h"
#include "proto/chat.pb.h"
#include "proto/desktop_control.pb.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "proto/system_info.pb.h"
#include "proto/system_info_constants.h"
#include "proto/task_manager.pb.h"
#include "proto/terminal.pb.h"
#include "testing/core_application.h"
#include "testing/resident_memory.h"
#include "testing/user_process.h"
#include "testing/x11_test_support.h"

namespace {

using namespace std::chrono_literals;

constexpr char kAccountPassword[] = "st4lled c0nsole";
constexpr int kPacketRequests = 4000;
constexpr qint64 kDownloadFileSize = qint64(kPacketRequests + 1) * 262144;
constexpr double kMiB = 1024.0 * 1024.0;

constexpr QSize kScreenSize(1280, 800);

host::ServiceWithUser* g_host = nullptr;
QString g_download_path;
QString g_large_directory;
// The consoles of a case beside the measured ones (a chat's sender), closed after it.
std::vector<std::unique_ptr<testing_support::ScriptedConsole>> g_helpers;
testing_support::XTestClient* g_x_client = nullptr;

std::chrono::seconds stallTime()
{
    const int seconds = qEnvironmentVariableIntValue("TELVO_STALL_SECONDS");
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

enum class Reading
{
    NOTHING,
    EVERYTHING
};

// Starts the traffic on a logged-in console; false when the session did not come up.
using Traffic = std::function<bool(testing_support::ScriptedConsole* console)>;

// Blocks of noise all over the screen, at most every 30 ms: the desktop's video never rests.
void paintNoise()
{
    static QRandomGenerator random(7);
    static auto next = std::chrono::steady_clock::now();
    if (!g_x_client || std::chrono::steady_clock::now() < next)
        return;
    next = std::chrono::steady_clock::now() + 30ms;
    for (int i = 0; i < 1500; ++i)
    {
        g_x_client->fillRootRect(QRect(random.bounded(kScreenSize.width() - 32),
                                       random.bounded(kScreenSize.height() - 32), 32, 32),
                                 random.generate() & 0xffffff);
    }
}

// The bytes the service's allocator has handed out and not had back (mallinfo2: in use in its
// arenas and in mapped blocks), read by a debugger that stops the service for the call; -1 unless
// TELVO_STALL_HEAP is set, or when the call did not answer. RSS also counts what the allocator keeps
// after a free, so this is what the sessions really hold. Only on request: a debugger that takes
// longer than its time to attach to the loaded service is ended in the middle of its call and leaves
// the service broken (every later session ended at once, once in four runs on a machine at load 54).
qint64 heapInUse(qint64 pid)
{
    if (!qEnvironmentVariableIsSet("TELVO_STALL_HEAP"))
        return -1;
    QProcess gdb;
    gdb.start("gdb", { "-p", QString::number(pid), "-batch", "-nx", "-ex", "set pagination off", "-ex",
                       "print mallinfo2()" });
    if (!gdb.waitForFinished(120000))
    {
        gdb.kill();
        gdb.waitForFinished();
        return -1;
    }
    const QString output = QString::fromLocal8Bit(gdb.readAllStandardOutput());
    const QRegularExpressionMatch in_arenas = QRegularExpression("uordblks = (\\d+)").match(output);
    const QRegularExpressionMatch mapped = QRegularExpression("hblkhd = (\\d+)").match(output);
    if (!in_arenas.hasMatch() || !mapped.hasMatch())
        return -1;
    return in_arenas.captured(1).toLongLong() + mapped.captured(1).toLongLong();
}

qint64 desktopAgentPid()
{
    const QList<qint64> pids = g_host->desktopAgentPids();
    return pids.size() == 1 ? pids.front() : 0;
}

// One stall: |consoles| fresh consoles, their traffic, and the service's RSS sampled for the stall
// time.
void measureConsoles(benchmark::State& state, const char* name, uint32_t session_type, const Traffic& traffic,
                     Reading reading, int consoles, std::chrono::seconds stall)
{
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<testing_support::ScriptedConsole>> logged_in;
        const qint64 pid = g_host->service().processId();
        const qint64 heap_before = heapInUse(pid);
        const qint64 before = testing_support::residentBytes(pid);
        for (int i = 0; i < consoles; ++i)
        {
            logged_in.push_back(std::make_unique<testing_support::ScriptedConsole>());
            if (!g_host->logIn(logged_in.back().get(), session_type))
            {
                state.SkipWithError("the console did not log in");
                return;
            }
        }
        const qint64 agent = session_type == proto::peer::SESSION_TYPE_DESKTOP ? desktopAgentPid() : 0;
        const qint64 agent_before = agent ? testing_support::residentBytes(agent) : 0;
        for (const auto& console : logged_in)
        {
            // Before the traffic: a console that reads nothing asks and never reads an answer.
            console->setPaused(reading == Reading::NOTHING);
            if (!traffic(console.get()))
            {
                state.SkipWithError("the session did not start");
                return;
            }
        }

        qint64 peak = before;
        qint64 agent_peak = agent_before;
        qint64 received = 0;
        test::processEventsUntil(
            [&] {
                if (agent)
                    paintNoise();
                peak = std::max(peak, testing_support::residentBytes(pid));
                if (agent)
                    agent_peak = std::max(agent_peak, testing_support::residentBytes(agent));
                for (const auto& console : logged_in)
                {
                    for (const auto& message : console->takeMessages())
                        received += message.data.size();
                }
                return false;
            },
            stall);
        const qint64 settled = testing_support::residentBytes(pid);
        // While the consoles are still there and read nothing.
        const qint64 heap_held = heapInUse(pid);
        bool closed = false;
        for (const auto& console : logged_in)
        {
            closed = closed || console->isClosed();
            console->close();
        }
        g_helpers.clear();

        state.counters["rss_before_MiB"] = static_cast<double>(before) / kMiB;
        state.counters["rss_growth_MiB"] = static_cast<double>(peak - before) / kMiB;
        state.counters["rss_settled_MiB"] = static_cast<double>(settled - before) / kMiB;
        state.counters["rss_per_console_MiB"] = static_cast<double>(peak - before) / kMiB / consoles;
        state.counters["received_MiB"] = static_cast<double>(received) / kMiB;
        if (heap_before >= 0 && heap_held >= 0)
        {
            state.counters["heap_held_per_console_MiB"] =
                static_cast<double>(heap_held - heap_before) / kMiB / consoles;
            fprintf(stderr,
                    "%s: service heap in use %.1f MiB before, %.1f MiB more at the end (%.1f MiB each)\n",
                    name, static_cast<double>(heap_before) / kMiB,
                    static_cast<double>(heap_held - heap_before) / kMiB,
                    static_cast<double>(heap_held - heap_before) / kMiB / consoles);
        }
        fprintf(
            stderr,
            "%s: service RSS %.1f MiB before, growth %.1f MiB peak, %.1f MiB at the end (%d consoles, %.1f "
            "MiB each); consoles got %.1f MiB%s\n",
            name, static_cast<double>(before) / kMiB, static_cast<double>(peak - before) / kMiB,
            static_cast<double>(settled - before) / kMiB, consoles,
            static_cast<double>(peak - before) / kMiB / consoles, static_cast<double>(received) / kMiB,
            closed ? "; A SESSION ENDED" : "");
        if (agent)
        {
            state.counters["agent_rss_before_MiB"] = static_cast<double>(agent_before) / kMiB;
            state.counters["agent_rss_growth_MiB"] = static_cast<double>(agent_peak - agent_before) / kMiB;
            fprintf(stderr, "%s: desktop agent RSS %.1f MiB before, growth %.1f MiB\n", name,
                    static_cast<double>(agent_before) / kMiB,
                    static_cast<double>(agent_peak - agent_before) / kMiB);
        }
    }
}

void measure(benchmark::State& state, const char* name, uint32_t session_type, const Traffic& traffic,
             Reading reading)
{
    measureConsoles(state, name, session_type, traffic, reading, 1, stallTime());
}

// The cases of the largest answers: a shorter stall, every answer is asked at the start.
std::chrono::seconds askingStallTime()
{
    const int seconds = qEnvironmentVariableIntValue("TELVO_STALL_ASKING_SECONDS");
    return std::chrono::seconds(seconds > 0 ? seconds : 20);
}

void measureAsking(benchmark::State& state, const char* name, uint32_t session_type, const Traffic& traffic,
                   Reading reading, int consoles)
{
    measureConsoles(state, name, session_type, traffic, reading, consoles, askingStallTime());
}

bool startTerminalOutput(testing_support::ScriptedConsole* console)
{
    proto::terminal::ClientToHost message;
    message.mutable_credentials()->set_user_name(g_host->userName().toStdString());
    message.mutable_credentials()->set_password(kAccountPassword);
    console->send(0, base::serialize(message));
    // The result, then the shell's first output.
    if (!console->waitMessages(1, 30s))
        return false;
    message.Clear();
    message.mutable_data()->set_data("exec head -c 3000000000 /dev/urandom\n");
    console->send(0, base::serialize(message));
    return true;
}

bool startDownload(testing_support::ScriptedConsole* console)
{
    proto::file_transfer::Request request;
    request.set_request_id(1);
    request.mutable_download_request()->set_path(g_download_path.toStdString());
    console->send(0, base::serialize(request));
    // The service's own messages on other channels may come first.
    QByteArray data;
    while (data.isEmpty())
    {
        if (!console->waitMessages(1, 30s))
            return false;
        for (const auto& message : console->takeMessages())
        {
            if (message.channel_id == 0 && data.isEmpty())
                data = message.data;
        }
    }
    proto::file_transfer::Reply reply;
    if (!reply.ParseFromArray(data.constData(), static_cast<int>(data.size())) ||
        reply.error_code() != proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        fprintf(stderr, "download refused: error code %d\n", static_cast<int>(reply.error_code()));
        return false;
    }
    request.Clear();
    request.mutable_packet_request()->set_flags(0);
    for (int i = 0; i < kPacketRequests; ++i)
    {
        request.set_request_id(2 + i);
        console->send(0, base::serialize(request));
    }
    return true;
}

// 4000 requests for the installed packages (some 120 KB each) at once.
bool startSystemInfo(testing_support::ScriptedConsole* console)
{
    proto::system_info::SystemInfoRequest request;
    request.set_category(proto::system_info::kSystemInfo_Applications);
    const QByteArray serialized = base::serialize(request);
    for (int i = 0; i < kPacketRequests; ++i)
        console->send(0, serialized);
    return true;
}

// The largest lists, eight times each.
bool askSystemInfoLists(testing_support::ScriptedConsole* console)
{
    for (int i = 0; i < 8; ++i)
    {
        for (const char* category :
             { proto::system_info::kSystemInfo_Processes, proto::system_info::kSystemInfo_Connections })
        {
            proto::system_info::SystemInfoRequest request;
            request.set_category(category);
            console->send(0, base::serialize(request));
        }
    }
    return true;
}

bool askProcessLists(testing_support::ScriptedConsole* console)
{
    proto::task_manager::ClientToHost request;
    request.mutable_process_list_request()->set_flags(proto::task_manager::ProcessListRequest::RESET_CACHE);
    for (int i = 0; i < 20; ++i)
        console->send(11, base::serialize(request));
    return true;
}

bool askLargeListings(testing_support::ScriptedConsole* console)
{
    proto::file_transfer::Request request;
    request.mutable_file_list_request()->set_path(g_large_directory.toStdString());
    for (int i = 0; i < 10; ++i)
    {
        request.set_request_id(i + 1);
        console->send(0, base::serialize(request));
    }
    return true;
}

// Another console, which reads, says 40 lines of 1 MiB.
bool receiveChatLines(testing_support::ScriptedConsole* /* console */)
{
    auto sender = std::make_unique<testing_support::ScriptedConsole>();
    if (!g_host->logIn(sender.get(), proto::peer::SESSION_TYPE_CHAT))
        return false;
    proto::chat::Chat chat;
    chat.mutable_chat_message()->set_text(std::string(1024 * 1024, 'w'));
    for (int i = 0; i < 40; ++i)
        sender->send(0, base::serialize(chat));
    g_helpers.push_back(std::move(sender));
    return true;
}

// VP8 and VP9 announced, cursor shapes and positions wanted; then 5 s of video read as it comes,
// so that the encoder's buffers have grown before the measurement starts.
bool startDesktopVideo(testing_support::ScriptedConsole* console)
{
    proto::control::ClientToHost message;
    for (const char* name : { "vp8", "vp9" })
    {
        proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    console->send(1, base::serialize(message));
    message.Clear();
    message.mutable_config()->set_cursor_shape(true);
    message.mutable_config()->set_cursor_position(true);
    console->send(1, base::serialize(message));

    qint64 video = 0;
    test::processEventsUntil(
        [&] {
            paintNoise();
            for (const auto& message : console->takeMessages())
            {
                if (message.channel_id == 3)
                    video += message.data.size();
            }
            return false;
        },
        5s);
    if (video < 1024 || !desktopAgentPid())
    {
        fprintf(stderr, "no desktop video: %lld bytes, agents %lld\n", video,
                static_cast<long long>(g_host->desktopAgentPids().size()));
        return false;
    }
    return true;
}

BENCHMARK_CAPTURE(measure, TerminalOutputStalled, "TerminalOutputStalled", proto::peer::SESSION_TYPE_TERMINAL,
                  startTerminalOutput, Reading::NOTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, TerminalOutputReading, "TerminalOutputReading", proto::peer::SESSION_TYPE_TERMINAL,
                  startTerminalOutput, Reading::EVERYTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, FileDownloadStalled, "FileDownloadStalled",
                  proto::peer::SESSION_TYPE_FILE_TRANSFER, startDownload, Reading::NOTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, FileDownloadReading, "FileDownloadReading",
                  proto::peer::SESSION_TYPE_FILE_TRANSFER, startDownload, Reading::EVERYTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, SystemInfoStalled, "SystemInfoStalled", proto::peer::SESSION_TYPE_SYSTEM_INFO,
                  startSystemInfo, Reading::NOTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, SystemInfoReading, "SystemInfoReading", proto::peer::SESSION_TYPE_SYSTEM_INFO,
                  startSystemInfo, Reading::EVERYTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

BENCHMARK_CAPTURE(measure, DesktopVideoStalled, "DesktopVideoStalled", proto::peer::SESSION_TYPE_DESKTOP,
                  startDesktopVideo, Reading::NOTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(measure, DesktopVideoReading, "DesktopVideoReading", proto::peer::SESSION_TYPE_DESKTOP,
                  startDesktopVideo, Reading::EVERYTHING)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

#define ASKING_CASE(name, type, traffic, consoles)                                                           \
    BENCHMARK_CAPTURE(measureAsking, name##Stalled, #name "Stalled", type, traffic, Reading::NOTHING,        \
                      consoles)                                                                              \
        ->Iterations(1)                                                                                      \
        ->Unit(benchmark::kSecond)                                                                           \
        ->UseRealTime();                                                                                     \
    BENCHMARK_CAPTURE(measureAsking, name##Reading, #name "Reading", type, traffic, Reading::EVERYTHING,     \
                      consoles)                                                                              \
        ->Iterations(1)                                                                                      \
        ->Unit(benchmark::kSecond)                                                                           \
        ->UseRealTime()

ASKING_CASE(SystemInfoLists, proto::peer::SESSION_TYPE_SYSTEM_INFO, askSystemInfoLists, 1);
ASKING_CASE(SystemInfoListsFourConsoles, proto::peer::SESSION_TYPE_SYSTEM_INFO, askSystemInfoLists, 4);
ASKING_CASE(TaskManagerProcessLists, proto::peer::SESSION_TYPE_DESKTOP, askProcessLists, 1);
ASKING_CASE(TaskManagerFourConsoles, proto::peer::SESSION_TYPE_DESKTOP, askProcessLists, 4);
ASKING_CASE(LargeListings, proto::peer::SESSION_TYPE_FILE_TRANSFER, askLargeListings, 1);
ASKING_CASE(LargeListingsFourConsoles, proto::peer::SESSION_TYPE_FILE_TRANSFER, askLargeListings, 4);
ASKING_CASE(ChatLines, proto::peer::SESSION_TYPE_CHAT, receiveChatLines, 1);

// The account gets a password for the terminal's PAM check, and a sparse file to download.
bool prepareAccount(host::ServiceWithUser& host)
{
    if (!host.setPassword(kAccountPassword))
        return false;
    QDir().mkpath("/etc/pam.d");
    QFile::remove("/etc/pam.d/telvo-terminal");
    if (!QFile::copy(TELVO_PAM_SERVICE_FILE, "/etc/pam.d/telvo-terminal"))
        return false;
    g_download_path = host.home() + "/sparse.bin";
    QFile file(g_download_path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kDownloadFileSize))
        return false;
    file.close();
    if (chown(QFile::encodeName(g_download_path).constData(), host.uid(), host.uid()) != 0)
        return false;

    // 20 000 names of 186 bytes: a listing larger than one reply takes.
    g_large_directory = host.home() + "/large";
    if (!QDir().mkpath(g_large_directory))
        return false;
    for (int i = 0; i < 20000; ++i)
    {
        QFile entry(g_large_directory + '/' + QString("%1").arg(i, 6, 10, QChar('0')) + QString(180, 'n'));
        if (!entry.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// 1400 processes of a copy of sleep under a path of 4000 bytes, as the account: the process lists of
// the system information and the task manager are then larger than one reply takes.
std::unique_ptr<testing_support::UserProcess> startLongPathProcesses(host::ServiceWithUser& host,
                                                                     const QString& root)
{
    QString directory = root;
    while (directory.size() < 3700)
        directory += '/' + QString(200, QChar('d'));
    if (!QDir().mkpath(directory))
        return nullptr;
    const QString program = directory + '/' + QString(4000 - directory.size() - 1, QChar('s'));
    if (!QFile::copy("/bin/sleep", program) ||
        !QFile::setPermissions(program,
                               QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther))
        return nullptr;
    auto copies = std::make_unique<testing_support::UserProcess>(
        host.uid(), "/usr/bin/setsid",
        QStringList { "/bin/sh", "-c",
                      "i=0; while [ $i -lt 1400 ]; do \"$0\" 3600 & i=$((i+1)); done; echo up; wait",
                      program },
        std::map<QString, QString> {});
    if (!copies->ready())
    {
        if (copies->pid() > 0)
            kill(-static_cast<pid_t>(copies->pid()), SIGKILL);
        return nullptr;
    }
    return copies;
}

} // namespace

int main(int argc, char** argv)
{
    // Listing needs none of the set-up below.
    if (bench::initializeOrList(&argc, argv))
        return 0;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    host::ServiceWithUser host;
    // In the sandbox's mount namespace, where the desktop agent looks for the X socket.
    const std::unique_ptr<testing_support::XvfbServer> xvfb = testing_support::startXvfb(
        {}, QString("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height()));
    if (!xvfb->ready())
    {
        fprintf(stderr, "stalled_console_benchmark: %s\n", xvfb->error().c_str());
        return 1;
    }
    testing_support::XTestClient x_client(xvfb->displayName());
    g_x_client = &x_client;
    host.useDesktopAgent(xvfb->displayName());
    if (!host.ready() || !host.startService() || !host.logOn() || !prepareAccount(host))
    {
        fprintf(stderr, "stalled_console_benchmark: %s\n",
                host.error().empty() ? "account preparation failed" : host.error().c_str());
        return 1;
    }
    g_host = &host;
    // Without them (TELVO_STALL_SHORT_LISTS) the lists are the machine's own.
    QTemporaryDir long_paths;
    chmod(QFile::encodeName(long_paths.path()).constData(), 0755);
    std::unique_ptr<testing_support::UserProcess> copies;
    if (!qEnvironmentVariableIsSet("TELVO_STALL_SHORT_LISTS"))
    {
        copies = startLongPathProcesses(host, long_paths.path());
        if (!copies)
        {
            fprintf(stderr, "stalled_console_benchmark: the long-path processes did not start\n");
            return 1;
        }
    }
    const auto end_copies = qScopeGuard([&] {
        if (copies)
            kill(-static_cast<pid_t>(copies->pid()), SIGKILL);
    });
    // They all run before anything is measured.
    test::processEventsUntil([] { return false; }, 5s);

    // For driving the service by hand (the repo's console, say) before the measurements.
    if (const int serve = qEnvironmentVariableIntValue("TELVO_STALL_SERVE_SECONDS"); serve > 0)
    {
        fprintf(stderr, "serving: port %u, service pid %lld, terminal account %s, download %s\n", host.port(),
                host.service().processId(), qPrintable(host.userName()), qPrintable(g_download_path));
        fprintf(stderr, "desktop: display %s, noise all the time\n", qPrintable(xvfb->displayName()));
        const bench::StopSignals stop;
        test::processEventsUntil(
            [&] {
                paintNoise();
                return stop.received();
            },
            std::chrono::seconds(serve));
        if (stop.received())
            return 128 + stop.signalNumber();
    }

    // What the first answer of each kind makes once for the whole service (the collection threads,
    // their arenas, the process table) is not any console's: one console that reads asks for all
    // of them first, unless TELVO_STALL_COLD is set.
    if (!qEnvironmentVariableIsSet("TELVO_STALL_COLD"))
    {
        const qint64 cold = testing_support::residentBytes(host.service().processId());
        const struct
        {
            uint32_t type;
            Traffic traffic;
        } warm_ups[] = { { proto::peer::SESSION_TYPE_SYSTEM_INFO, askSystemInfoLists },
                         { proto::peer::SESSION_TYPE_DESKTOP, askProcessLists },
                         { proto::peer::SESSION_TYPE_FILE_TRANSFER, askLargeListings } };
        for (const auto& warm_up : warm_ups)
        {
            testing_support::ScriptedConsole console;
            if (!host.logIn(&console, warm_up.type) || !warm_up.traffic(&console))
                return 1;
            test::processEventsUntil([&] { return false; }, askingStallTime());
        }
        fprintf(stderr, "service RSS %.1f MiB before the first answers, %.1f MiB after them\n",
                static_cast<double>(cold) / kMiB,
                static_cast<double>(testing_support::residentBytes(host.service().processId())) / kMiB);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
