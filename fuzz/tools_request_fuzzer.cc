// A logged-in console's tools requests (the tool list, starting a tool, running a maintenance
// script), one per record, asked of a running tools worker from another worker's thread as the
// desktop session asks. A record's first byte sets the seat first (bits 0-2: an X11 or a Wayland
// session of a user, a text console, a greeter, or no active session), the rest is the request.
//
// Nothing of the machine is touched. The target lives in a login world of its own (a private mount
// namespace with its own /run, account files with one extra user and that user's graphical session)
// and finds only stand-ins on PATH: runuser, pkexec and the terminal end at once without running
// anything they are given, so no tool and no script runs; the tool list's programs are /bin/true.
// A launch is checked and started for real up to the stand-in (setpriv included, which drops to the
// extra user). The launch throttle's clock moves by 200 ms a record and by a minute between inputs.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "base/crypto/random.h"
#include "base/logging/security_log_message.h"
#include "base/strings/serialization.h"
#include "fuzz/fuzz_support.h"
#include "host/service/workers/tools_worker.h"
#include "host/service/workers/worker_query_test_support.h"
#include "proto/desktop_tools.pb.h"
#include "testing/login_sandbox.h"

namespace {

using namespace std::chrono_literals;

// The console's desktop session and the login session of the seat.
constexpr int kSessionId = 7;

struct Sandbox
{
    testing_support::LoginSandbox login;
    QTemporaryDir dir;
    std::atomic<int64_t> now { std::chrono::nanoseconds(1h).count() };
    int wayland = -1;
    int seat = -1;
    host::ToolsWorker* worker = nullptr;
    host::WorkerQueryCaller* caller = nullptr;
};

void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        fuzz::fail("a file of the sandbox cannot be written");
    file.close();
    file.setPermissions(permissions);
}

void writeProgram(const QString& path, const QByteArray& body)
{
    writeFile(path, "#!/bin/sh\n" + body,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                  QFile::ReadOther | QFile::ExeOther);
}

// A listening socket where the session's compositor would have one; connections are only counted
// by the worker's probe, and taken off the queue after every input.
int listenWayland(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, SOMAXCONN) != 0)
        fuzz::fail("no Wayland socket in the sandbox");
    return fd;
}

// Bits 0-2 of a record's first byte.
void setSeat(Sandbox& sandbox, int seat)
{
    if (seat > 4)
        seat = 0;
    if (seat == sandbox.seat)
        return;
    sandbox.seat = seat;
    if (seat == 4)
    {
        sandbox.login.setActiveSession(QString(), 0);
        return;
    }
    const char* const types[] = { "x11", "wayland", "tty", "x11" };
    sandbox.login.addSession(QString::number(kSessionId), { { "UID", QString::number(sandbox.login.uid()) },
                                                            { "USER", sandbox.login.userName() },
                                                            { "STATE", "active" },
                                                            { "SEAT", "seat0" },
                                                            { "TYPE", types[seat] },
                                                            { "CLASS", seat == 3 ? "greeter" : "user" } });
    sandbox.login.setActiveSession(QString::number(kSessionId), sandbox.login.uid());
}

Sandbox& sandbox()
{
    static Sandbox* made = [] {
        fuzz::ensureApplication();
        fuzz::isolateFromSystemBus();
        // Before any worker thread: those made later share the private login world. It goes at
        // the end of the run, and its temporary files with it; the worker is left to the exit.
        static Sandbox instance;
        Sandbox* sandbox = &instance;
        if (!sandbox->login.ready())
            fuzz::fail(sandbox->login.error().c_str());
        if (!sandbox->dir.isValid() || ::chmod(QFile::encodeName(sandbox->dir.path()).constData(), 0755) != 0)
            fuzz::fail("no temporary directory");
        base::setSecurityLogDirectoryForTesting(sandbox->dir.filePath("security"));

        const QString bin = sandbox->dir.filePath("bin");
        // The viewer's last argument is the script's output file: it goes, so that nothing piles up.
        writeProgram(
            bin + "/runuser",
            "for last; do :; done\ncase \"$last\" in /run/user/*) /bin/rm -f -- \"$last\";; esac\nexit 0\n");
        writeProgram(bin + "/pkexec", "echo 'the script is not run'\nexit 0\n");
        writeProgram(bin + "/xterm", "exit 0\n");
        qputenv("PATH", QFile::encodeName(bin));
        for (const char* program : { "runuser", "pkexec", "xterm" })
        {
            if (!QStandardPaths::findExecutable(program).startsWith(bin + '/'))
                fuzz::fail("a program of the machine would be started");
        }

        const QString share = sandbox->dir.filePath("share");
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        writeFile(share + "/applications/gnome-system-monitor.desktop",
                  "[Desktop Entry]\nName=Monitor\nExec=/bin/true --flag \"a b;$(reboot)\" %U\nIcon=monitor\n",
                  readable);
        writeFile(share + "/applications/baobab.desktop", "[Desktop Entry]\nName=Usage\nExec=/bin/true\n",
                  readable);
        writeFile(share + "/icons/hicolor/scalable/apps/monitor.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='4' height='4' "
                  "fill='#00ff00'/></svg>",
                  readable);

        sandbox->wayland = listenWayland(sandbox->login.runtimeDir() + "/wayland-1");
        setSeat(*sandbox, 0);

        auto worker = std::make_unique<host::ToolsWorker>(QStringList { share });
        worker->setClockForTesting([sandbox] {
            return host::ToolsWorker::TimePoint(std::chrono::nanoseconds(sandbox->now.load()));
        });
        sandbox->worker = worker.get();
        sandbox->caller = new host::WorkerQueryCaller(std::move(worker));
        // A script that ends while the run exits still writes its output with the crypto library's
        // random bytes: the worker stops before that library's exit handler, registered at its
        // first use, runs.
        base::Random::byteArray(1);
        std::atexit([] { instance.caller->stop(); });
        return sandbox;
    }();
    return *made;
}

void checkAnswer(const proto::tools::ClientToHost& request, const QByteArray& answer)
{
    if (answer.isEmpty())
        return;
    if (!request.has_tool_list_request())
        fuzz::fail("a launch request was answered");
    proto::tools::HostToClient reply;
    if (!reply.ParseFromArray(answer.constData(), static_cast<int>(answer.size())))
        fuzz::fail("a tools answer that does not parse");
    const proto::tools::ToolList& list = reply.tool_list();
    for (int i = 0; i < list.tool_size(); ++i)
    {
        if (list.tool(i).id() != i || list.tool(i).name().empty())
            fuzz::fail("a listed tool without its index or name");
    }
    for (int i = 0; i < list.script_size(); ++i)
    {
        if (list.script(i).id() != i ||
            static_cast<size_t>(list.script_size()) != host::ToolsWorker::scriptTable().size())
            fuzz::fail("a script list that is not the script table");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Sandbox& box = sandbox();
    // Each input starts with the throttles open.
    box.now += std::chrono::nanoseconds(1min).count();
    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        if (record.isEmpty())
            continue;
        setSeat(box, static_cast<uint8_t>(record[0]) & 0x07);
        const QByteArray bytes = record.mid(1);
        box.now += std::chrono::nanoseconds(200ms).count();

        const std::optional<QByteArray> answer =
            box.caller->ask([&bytes, &box](QObject* caller, auto callback) {
                box.worker->query(caller, host::ConsoleIdentity { "fuzz", "127.0.0.1" }, kSessionId, bytes,
                                  std::move(callback));
            });
        if (!answer)
            fuzz::fail("a tools request without an answer");
        proto::tools::ClientToHost request;
        if (request.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
            checkAnswer(request, *answer);
        else if (!answer->isEmpty())
            fuzz::fail("a request that does not parse was answered");
    }
    // The worker's probes of the Wayland socket wait in its queue.
    while (true)
    {
        const int connection = ::accept4(box.wayland, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            break;
        ::close(connection);
    }
    return 0;
}
