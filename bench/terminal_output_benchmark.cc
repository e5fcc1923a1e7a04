// A terminal session through the running service (console -> service -> terminal agent on a pty,
// its output one zstd stream), beside `ssh -tt` to a private sshd on localhost as the baseline, in
// the same run on the same file:
//   - BM_TerminalCat: "cat" of a 53 MB text file (base64 lines) until the console has decoded the
//     marker printed behind it. Counters: messages_per_MB (the console's terminal messages per MB
//     of decoded output), host_cpu_s_per_MB (user and system time of the service and its
//     telvo_host children, the agent among them, per MB) and MB_per_s.
//   - BM_SshTtyCat: the same "cat" typed into an interactive `ssh -tt` session to root's shell,
//     held open like the terminal session and over a connection made before (a control master),
//     so that neither side pays for a login or a session's start inside the measurement; ssh's
//     output is read from a pipe until the marker. Its input is a terminal of 80x24 with the
//     kernel's default modes, as the agent's pty has them: ssh hands the remote pty its terminal's
//     modes, and without a terminal the pty would be raw, where the kernel skips the output
//     processing (a CR before every LF) that costs the writer of every real terminal about half
//     its time. Counter: sshd_cpu_s_per_MB, the CPU time of the private sshd's processes.
//   - BM_TerminalEcho: one typed character until its echo is back at the console, the latency of
//     an interactive session; counters echo_min_ms, echo_median_ms and echo_max_ms.
//   - BM_PtyFloorCat: the same cat on a pty read by a bare loop, what neither side can beat.
// The ratio to report is BM_SshTtyCat / BM_TerminalCat in wall time (above 1: the service is
// faster). Needs root: the service runs in the tests' sandboxes with a test account.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "base/codec/zstd_stream_decoder_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/initialize_or_list.h"
#include "bench/private_sshd.h"
#include "bench/stop_signals.h"
#include "host/service/service_with_user_test_support.h"
#include "proto/peer.pb.h"
#include "proto/terminal.pb.h"
#include "testing/console/serve_until.h"

namespace {

using namespace std::chrono_literals;

constexpr char kAccountPassword[] = "t3rminal 0utput";
constexpr qint64 kFileSize = 53 * 1000 * 1000;
constexpr qsizetype kLineLength = 76;
constexpr auto kTimeout = 120s;
constexpr int kEchoes = 50;
// Beside busy loops a shell may take this long to run an echo; a question asked again is harmless.
constexpr auto kShellAnswerTimeout = 5s;
// What a session keeps of the end of its output, to look for a marker in.
constexpr qsizetype kTailSize = 256;

host::ServiceWithUser* g_host = nullptr;
bench::PrivateSshd* g_sshd = nullptr;
QString g_file;
QString g_control_path;

// User and system seconds of |root| and of every process below it whose kernel name is |name|.
double treeCpuSeconds(qint64 root, const QByteArray& name)
{
    struct Entry
    {
        qint64 parent = 0;
        QByteArray name;
        double seconds = 0;
    };
    static const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::map<qint64, Entry> entries;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs))
    {
        bool numeric = false;
        const qint64 id = pid.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // After the name: state, ppid, ..., utime (14th field of the line) and stime.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        entries[id] = { fields[1].toLongLong(), line.mid(open + 1, close - open - 1),
                        (fields[11].toDouble() + fields[12].toDouble()) / ticks };
    }
    double total = 0;
    for (const auto& [id, entry] : entries)
    {
        if (id != root && entry.name != name)
            continue;
        for (qint64 ancestor = id; ancestor > 1;
             ancestor = entries.count(ancestor) ? entries[ancestor].parent : 0)
        {
            if (ancestor == root)
            {
                total += entry.seconds;
                break;
            }
        }
    }
    return total;
}

// The console of one terminal session: the shell's output decoded as it comes, and its messages
// counted.
class TerminalSession
{
public:
    bool open()
    {
        if (!g_host->logIn(&console_, proto::peer::SESSION_TYPE_TERMINAL))
            return false;
        proto::terminal::ClientToHost message;
        message.mutable_credentials()->set_user_name(g_host->userName().toStdString());
        message.mutable_credentials()->set_password(kAccountPassword);
        console_.send(0, base::serialize(message));
        return type("echo ready-$((6*7))\n") && waitFor("ready-42");
    }

    bool type(const QByteArray& text)
    {
        proto::terminal::ClientToHost message;
        message.mutable_data()->set_data(text.toStdString());
        console_.send(0, base::serialize(message));
        return !console_.isClosed();
    }

    // Serves the loop until |text| has been printed since the last wait ended.
    bool waitFor(const QByteArray& text, std::chrono::milliseconds timeout = kTimeout)
    {
        const bool found = testing_support::serveUntil(
            [&] {
                read();
                return tail_.contains(text);
            },
            timeout);
        tail_.clear();
        return found;
    }

    // Ends the foreground program with ^C and returns once the shell runs commands again. A line
    // typed straight after the ^C can be read by the program the ^C is about to end, which then
    // dies with it: the line is echoed and never runs. So the shell is asked until it answers, and
    // only then may the next command be typed.
    bool interrupt()
    {
        if (!type("\x03"))
            return false;
        static int round = 0;
        const auto deadline = std::chrono::steady_clock::now() + kTimeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            ++round;
            if (!type(QString("echo back-$((%1*1000+7))\n").arg(round).toUtf8()))
                return false;
            if (waitFor(QString("back-%1").arg(round * 1000 + 7).toUtf8(), kShellAnswerTimeout))
                return true;
        }
        return false;
    }

    int64_t messages() const { return messages_; }
    int64_t decodedBytes() const { return decoded_bytes_; }

private:
    void read()
    {
        for (const auto& message : console_.takeMessages())
        {
            proto::terminal::HostToClient parsed;
            if (message.channel_id != 0 ||
                !parsed.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())) ||
                !parsed.has_data())
                continue;
            ++messages_;
            const std::optional<std::string> text = decoder_.feed(parsed.data().data());
            if (!text)
                continue;
            decoded_bytes_ += static_cast<int64_t>(text->size());
            // Only the end is kept: the marker may be cut across two messages.
            const size_t kept = std::min<size_t>(text->size(), kTailSize);
            tail_ = (tail_ + QByteArray(text->data() + text->size() - kept, static_cast<qsizetype>(kept)))
                        .right(kTailSize);
        }
    }

    testing_support::ScriptedConsole console_;
    base::ZstdStreamDecoder decoder_;
    QByteArray tail_;
    int64_t messages_ = 0;
    int64_t decoded_bytes_ = 0;
};

TerminalSession* g_session = nullptr;

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TerminalCat(benchmark::State& state)
{
    // Counts on across repetitions, so that no cat's marker is one an earlier cat printed.
    static int round = 0;
    double cpu = 0;
    int64_t messages = 0;
    int64_t bytes = 0;
    for (auto _ : state)
    {
        ++round;
        const qint64 service = g_host->service().processId();
        const double cpu_before = treeCpuSeconds(service, "telvo_host");
        const int64_t messages_before = g_session->messages();
        const int64_t bytes_before = g_session->decodedBytes();
        const auto start = std::chrono::steady_clock::now();
        // The marker is computed by the shell, so the echo of the command line does not match it.
        if (!g_session->type(QString("cat %1; echo end-$((%2*1000+7))\n").arg(g_file).arg(round).toUtf8()) ||
            !g_session->waitFor(QString("end-%1").arg(round * 1000 + 7).toUtf8()))
        {
            state.SkipWithError("the terminal's output did not come");
            return;
        }
        state.SetIterationTime(secondsSince(start));
        cpu += treeCpuSeconds(service, "telvo_host") - cpu_before;
        messages += g_session->messages() - messages_before;
        bytes += g_session->decodedBytes() - bytes_before;
    }
    const double megabytes = static_cast<double>(bytes) / 1e6;
    state.counters["messages_per_MB"] = static_cast<double>(messages) / megabytes;
    state.counters["host_cpu_s_per_MB"] = cpu / megabytes;
    state.counters["MB_per_s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsRate);
}
// One cat a repetition, so that the repetitions of the two cats can be interleaved.
BENCHMARK(BM_TerminalCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

QStringList sshArguments()
{
    return g_sshd->clientOptions() << "-p" << QString::number(g_sshd->port()) << "-S" << g_control_path;
}

// The terminal a user runs ssh in: its size and modes are what ssh gives the remote pty, and what
// is written to it is what the user types.
class UserTerminal
{
public:
    UserTerminal()
    {
        winsize size {};
        size.ws_row = 24;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0)
            master_ = slave_ = -1;
    }
    ~UserTerminal()
    {
        if (slave_ >= 0)
            close(slave_);
        if (master_ >= 0)
            close(master_);
    }
    UserTerminal(const UserTerminal&) = delete;
    UserTerminal& operator=(const UserTerminal&) = delete;

    bool isOpen() const { return slave_ >= 0; }
    QString path() const { return QString::fromLocal8Bit(ttyname(slave_)); }
    bool type(const QByteArray& text) const
    {
        return write(master_, text.constData(), static_cast<size_t>(text.size())) == text.size();
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

// An interactive `ssh -tt` session held open like the terminal session, its output read from a pipe
// as it comes, as a console reads its connection.
class SshSession
{
public:
    bool open()
    {
        if (!terminal_.isOpen())
            return false;
        ssh_.setStandardInputFile(terminal_.path());
        ssh_.start("ssh", sshArguments() << "-tt"
                                         << "root@127.0.0.1");
        return ssh_.waitForStarted() && type("echo ready-$((6*7))\n") && waitFor("ready-42");
    }

    bool type(const QByteArray& text) { return ssh_.state() == QProcess::Running && terminal_.type(text); }

    // Serves the loop until |text| has been printed since the last wait ended; |printed| gets all of
    // it when given.
    bool waitFor(const QByteArray& text, QByteArray* printed = nullptr)
    {
        const bool found = testing_support::serveUntil(
            [&] {
                const QByteArray output = ssh_.readAllStandardOutput();
                if (printed)
                    printed->append(output);
                tail_ = (tail_ + output.right(kTailSize)).right(kTailSize);
                return tail_.contains(text) || ssh_.state() != QProcess::Running;
            },
            kTimeout);
        const bool seen = found && tail_.contains(text);
        tail_.clear();
        return seen;
    }

    ~SshSession()
    {
        terminal_.type("exit\n");
        if (!ssh_.waitForFinished(10000))
            ssh_.kill();
        ssh_.waitForFinished(10000);
    }

private:
    UserTerminal terminal_;
    QProcess ssh_;
    QByteArray tail_;
};

SshSession* g_ssh_session = nullptr;

void BM_SshTtyCat(benchmark::State& state)
{
    static int round = 0;
    double cpu = 0;
    for (auto _ : state)
    {
        ++round;
        const double cpu_before = treeCpuSeconds(g_sshd->processId(), "sshd");
        const auto start = std::chrono::steady_clock::now();
        if (!g_ssh_session->type(
                QString("cat %1; echo end-$((%2*1000+7))\n").arg(g_file).arg(round).toUtf8()) ||
            !g_ssh_session->waitFor(QString("end-%1").arg(round * 1000 + 7).toUtf8()))
        {
            state.SkipWithError("the output through ssh did not come");
            return;
        }
        state.SetIterationTime(secondsSince(start));
        cpu += treeCpuSeconds(g_sshd->processId(), "sshd") - cpu_before;
    }
    state.counters["sshd_cpu_s_per_MB"] = cpu / (static_cast<double>(kFileSize) / 1e6 * state.iterations());
}
BENCHMARK(BM_SshTtyCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The floor of both: the same cat on a pty of the same size and modes, read by nothing but a loop
// of blocking reads, in a process started for each cat.
void BM_PtyFloorCat(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        winsize size {};
        size.ws_row = 24;
        size.ws_col = 80;
        int master = -1;
        const QByteArray path = QFile::encodeName(g_file);
        const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0)
        {
            execlp("cat", "cat", path.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0)
        {
            state.SkipWithError("forkpty failed");
            return;
        }
        std::vector<char> buffer(64 * 1024);
        int64_t bytes = 0;
        for (ssize_t read_bytes; (read_bytes = read(master, buffer.data(), buffer.size())) > 0;)
            bytes += read_bytes;
        close(master);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes < kFileSize)
        {
            state.SkipWithError("the cat on the pty failed");
            return;
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_PtyFloorCat)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_TerminalEcho(benchmark::State& state)
{
    // Typed characters go to a cat that throws them away; the terminal echoes each one at once.
    if (!g_session->type("cat >/dev/null\n") || !g_session->waitFor("/dev/null"))
    {
        state.SkipWithError("the session is closed");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state)
    {
        for (int echo = 0; echo < kEchoes; ++echo)
        {
            const char key = static_cast<char>('a' + echo % 26);
            const auto start = std::chrono::steady_clock::now();
            if (!g_session->type(QByteArray(1, key)) || !g_session->waitFor(QByteArray(1, key)))
            {
                state.SkipWithError("no echo");
                return;
            }
            latencies.push_back(secondsSince(start) * 1000);
        }
    }
    if (!g_session->type("\n") || !g_session->interrupt())
    {
        state.SkipWithError("the shell did not come back after ^C");
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["echo_min_ms"] = latencies.front();
    state.counters["echo_median_ms"] = latencies[latencies.size() / 2];
    state.counters["echo_max_ms"] = latencies.back();
}
BENCHMARK(BM_TerminalEcho)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// Text as a busy program prints it: base64 lines of random bytes.
bool writeTextFile(const QString& path, uid_t owner)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(51);
    QByteArray raw((kLineLength / 4) * 3, Qt::Uninitialized);
    for (qint64 written = 0; written < kFileSize;)
    {
        random.fillRange(reinterpret_cast<quint32*>(raw.data()), raw.size() / 4);
        const QByteArray line = raw.toBase64() + '\n';
        const qint64 size = std::min<qint64>(line.size(), kFileSize - written);
        if (file.write(line.constData(), size) != size)
            return false;
        written += size;
    }
    file.close();
    return chown(QFile::encodeName(path).constData(), owner, owner) == 0 &&
           file.setPermissions(file.permissions() | QFile::ReadOther);
}

// An ssh connection that every run of the baseline shares, so they measure the session only.
class SshControlMaster
{
public:
    bool start()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("ssh", sshArguments() << "-M"
                                             << "-N"
                                             << "root@127.0.0.1");
        for (int attempt = 0; attempt < 300; ++attempt)
        {
            if (QProcess::execute("ssh", sshArguments() << "-O"
                                                        << "check"
                                                        << "root@127.0.0.1") == 0)
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    ~SshControlMaster()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }

private:
    QProcess process_;
};

bool prepareAccount(host::ServiceWithUser& host)
{
    if (!host.setPassword(kAccountPassword))
        return false;
    QDir().mkpath("/etc/pam.d");
    QFile::remove("/etc/pam.d/telvo-terminal");
    return QFile::copy(TELVO_PAM_SERVICE_FILE, "/etc/pam.d/telvo-terminal");
}

} // namespace

int main(int argc, char** argv)
{
    // The cats of both sides take turns, so a change of the machine's load falls on both alike, one
    // cat a repetition; a flag given on the command line comes later and wins (more repetitions
    // where the machine is noisy).
    std::vector<char*> arguments(argv, argv + argc + 1);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=5";
    arguments.insert(arguments.begin() + 1, { interleaving, repetitions });
    int argument_count = argc + 2;
    // Listing needs none of the set-up below.
    if (bench::initializeOrList(&argument_count, arguments.data()))
        return 0;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argument_count, arguments.data());

    host::ServiceWithUser host;
    if (!host.ready() || !host.startService() || !host.logOn() || !prepareAccount(host))
    {
        fprintf(stderr, "terminal_output_benchmark: %s\n",
                host.error().empty() ? "account preparation failed" : host.error().c_str());
        return 1;
    }
    g_host = &host;
    g_file = host.home() + "/output.txt";
    if (!writeTextFile(g_file, host.uid()))
    {
        fprintf(stderr, "terminal_output_benchmark: cannot write %s\n", qPrintable(g_file));
        return 1;
    }

    QTemporaryDir ssh_dir;
    bench::PrivateSshd sshd;
    if (!ssh_dir.isValid() || !sshd.start(ssh_dir.path()))
    {
        fprintf(stderr, "terminal_output_benchmark: the private sshd did not start\n");
        return 1;
    }
    g_sshd = &sshd;
    g_control_path = ssh_dir.filePath("control");
    SshControlMaster master;
    if (!master.start())
    {
        fprintf(stderr, "terminal_output_benchmark: no ssh control connection\n");
        return 1;
    }

    SshSession ssh_session;
    QByteArray modes;
    if (!ssh_session.open() || !ssh_session.type("stty -a; echo modes-$((6*7))\n") ||
        !ssh_session.waitFor("modes-42", &modes))
    {
        fprintf(stderr, "terminal_output_benchmark: no ssh session\n");
        return 1;
    }
    // Without the output processing the baseline's pty would do less than the agent's.
    const QList<QByteArray> mode_names = modes.simplified().replace(';', ' ').split(' ');
    if (!mode_names.contains("opost") || !mode_names.contains("onlcr"))
    {
        fprintf(stderr, "terminal_output_benchmark: ssh's pty lacks the terminal's modes: %s\n",
                modes.constData());
        return 1;
    }
    g_ssh_session = &ssh_session;

    TerminalSession session;
    if (!session.open())
    {
        fprintf(stderr, "terminal_output_benchmark: the terminal session did not start\n");
        return 1;
    }
    g_session = &session;

    // For driving the service by hand (the repo's console, say) before the measurements.
    if (const int serve = qEnvironmentVariableIntValue("TELVO_TERMINAL_SERVE_SECONDS"); serve > 0)
    {
        fprintf(stderr, "serving: port %u, service pid %lld, terminal account %s, password \"%s\", file %s\n",
                host.port(), host.service().processId(), qPrintable(host.userName()), kAccountPassword,
                qPrintable(g_file));
        const bench::StopSignals stop;
        testing_support::serveUntil([&] { return stop.received(); }, std::chrono::seconds(serve));
        if (stop.received())
            return 128 + stop.signalNumber();
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
