// Plays the other end of a local channel for the IPC tests:
//   ipc_child echo-client <name prefix> <channel> [--drop-to=UID] [--grandchild] [--ping]
//   ipc_child echo-server <name prefix> <channel> <access mode> [--user=NAME] [--drop-to=UID]
// Either one echoes every message of its first connection and, once that link is gone, prints
// "received=<count>" on its standard output and exits with 0. Exit codes otherwise: 1 no
// connection, 2 bad arguments, 3 the user id could not be changed, 4 the server did not start.
// --grandchild makes a child of the program do the work, so the connecting process is not a child
// of whoever started the program. --ping makes the client speak first: it sends one message and
// ends once an answer has come back, or the link is gone.

#include <QCoreApplication>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging/logging.h"
#include "base/threading/asio_event_dispatcher.h"

namespace {

constexpr int kNoConnection = 1;
constexpr int kBadArguments = 2;
constexpr int kDropFailed = 3;
constexpr int kStartFailed = 4;

struct Options
{
    std::string mode;
    QString name_prefix;
    QString channel;
    int access_mode = -1;
    QString user;
    long drop_to = -1;
    bool grandchild = false;
    bool ping = false;
};

bool parse(int argc, char** argv, Options* options)
{
    if (argc < 4)
        return false;
    options->mode = argv[1];
    options->name_prefix = QString::fromLocal8Bit(argv[2]);
    options->channel = QString::fromLocal8Bit(argv[3]);

    int next = 4;
    if (options->mode == "echo-server")
    {
        if (argc < 5)
            return false;
        options->access_mode = std::stoi(argv[4]);
        next = 5;
    }
    else if (options->mode != "echo-client")
    {
        return false;
    }

    for (int i = next; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg.rfind("--drop-to=", 0) == 0)
            options->drop_to = std::stol(arg.substr(10));
        else if (arg.rfind("--user=", 0) == 0)
            options->user = QString::fromStdString(arg.substr(7));
        else if (arg == "--grandchild")
            options->grandchild = true;
        else if (arg == "--ping")
            options->ping = true;
        else
            return false;
    }
    return true;
}

bool dropTo(long user_id)
{
    const uid_t id = static_cast<uid_t>(user_id);
    return setgroups(0, nullptr) == 0 && setgid(id) == 0 && setuid(id) == 0;
}

// Sends every message back as it came and counts them; a pinging end sends first and stops at the
// first answer.
class Echo
{
public:
    explicit Echo(bool ping = false) : ping_(ping) {}

    void attach(base::IpcChannel* channel)
    {
        QObject::connect(channel, &base::IpcChannel::sig_messageReceived, channel,
                         [this, channel](uint32_t channel_id, const QByteArray& buffer, bool reliable) {
                             ++received_;
                             if (ping_)
                                 finish();
                             else
                                 channel->send(channel_id, buffer, reliable, false);
                         });
        QObject::connect(channel, &base::IpcChannel::sig_disconnected, channel, [this]() { finish(); });
        channel->setPaused(false);
        if (ping_)
            channel->send(1, "ping", false, false);
    }

private:
    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        std::printf("received=%d\n", received_);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const bool ping_;
    int received_ = 0;
    bool finished_ = false;
};

int runClient(const Options& options)
{
    Echo echo(options.ping);
    base::IpcChannel channel;
    QObject::connect(&channel, &base::IpcChannel::sig_connected, [&]() { echo.attach(&channel); });
    QObject::connect(&channel, &base::IpcChannel::sig_errorOccurred,
                     []() { QCoreApplication::exit(kNoConnection); });
    channel.connectTo(options.channel);
    return QCoreApplication::exec();
}

int runServer(const Options& options)
{
    Echo echo;
    std::unique_ptr<base::IpcChannel> channel;
    base::IpcServer server;
    QObject::connect(&server, &base::IpcServer::sig_newConnection, [&]() {
        while (server.hasPendingConnections())
        {
            std::unique_ptr<base::IpcChannel> next(server.nextPendingConnection());
            if (channel)
                continue; // Only the first connection is served.
            channel = std::move(next);
            echo.attach(channel.get());
        }
    });

    if (!server.start(options.channel, static_cast<base::IpcServer::AccessMode>(options.access_mode),
                      options.user))
    {
        return kStartFailed;
    }
    return QCoreApplication::exec();
}

// Forks; the parent waits for the child and hands back its exit code, the child gets nothing and
// goes on with the program.
std::optional<int> runInChild()
{
    const pid_t pid = fork();
    if (pid < 0)
        return kBadArguments;
    if (pid == 0)
        return std::nullopt;

    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return kBadArguments;
    return WEXITSTATUS(status);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, &options))
        return kBadArguments;

    if (options.grandchild)
    {
        if (const std::optional<int> code = runInChild())
            return *code;
    }
    if (options.drop_to >= 0 && !dropTo(options.drop_to))
        return kDropFailed;

    base::LoggingSettings settings;
    settings.destination = base::LOG_TO_STDOUT; // Every line goes to the standard error stream.
    base::initLogging(settings);

    base::IpcChannel::setNamePrefixForTesting(options.name_prefix);
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication application(argc, argv);

    const int code = options.mode == "echo-client" ? runClient(options) : runServer(options);
    base::shutdownLogging();
    return code;
}
