#include "host/service/agent_process_launcher.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"
#include "host/system/peer_executable.h"

extern char** environ;

namespace host {

namespace {

constexpr char kChannelIdVariable[] = "TELVO_IPC_CHANNEL_ID";
constexpr char kDefaultPath[] = "PATH=/usr/local/bin:/usr/bin:/bin";
constexpr int kExitFailure = 127;

QString g_executable_for_testing;

QString agentExecutable()
{
    return g_executable_for_testing.isEmpty() ? QCoreApplication::applicationFilePath()
                                              : g_executable_for_testing;
}

struct Account
{
    uid_t uid = 0;
    gid_t gid = 0;
    std::string home;
    std::vector<gid_t> groups;
};

bool lookUpUser(const QByteArray& name, Account* account)
{
    long buffer_size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(static_cast<size_t>(buffer_size > 0 ? buffer_size : 16384), '\0');

    passwd entry;
    passwd* result = nullptr;
    while (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &result) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!result)
        return false;

    account->uid = entry.pw_uid;
    account->gid = entry.pw_gid;
    account->home = entry.pw_dir && entry.pw_dir[0] ? entry.pw_dir : "/";

    int count = 32;
    for (;;)
    {
        account->groups.resize(static_cast<size_t>(count));
        const int capacity = count;
        if (getgrouplist(entry.pw_name, entry.pw_gid, account->groups.data(), &count) >= 0)
            break;
        if (count <= capacity)
            count = capacity * 2;
    }
    account->groups.resize(static_cast<size_t>(count));
    return true;
}

// The agent gets only what it needs of the service's environment: the service's may hold settings
// of root's that the account must not see.
std::vector<std::string> agentEnvironment(const Account& account, const std::string& user_name,
                                          const std::string& channel_id)
{
    std::vector<std::string> environment = {
        kDefaultPath,
        "HOME=" + account.home,
        "USER=" + user_name,
        "LOGNAME=" + user_name,
        std::string(kChannelIdVariable) + '=' + channel_id,
    };
    const std::string runtime_dir = "/run/user/" + std::to_string(account.uid);
    struct stat runtime_info;
    if (::stat(runtime_dir.c_str(), &runtime_info) == 0 && runtime_info.st_uid == account.uid)
        environment.push_back("XDG_RUNTIME_DIR=" + runtime_dir);
    for (char** entry = environ; entry && *entry; ++entry)
    {
        if (strncmp(*entry, "TELVO_LOG_", 10) == 0 || strncmp(*entry, "LANG=", 5) == 0 ||
            strncmp(*entry, "LC_ALL=", 7) == 0)
        {
            environment.emplace_back(*entry);
        }
    }
    return environment;
}

// Only async-signal-safe calls from here on: the parent has other threads.
[[noreturn]] void runChild(const Account& account, const char* program, char* const* argv, char* const* envp)
{
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number : { SIGPIPE, SIGHUP, SIGINT, SIGTERM, SIGCHLD })
        sigaction(signal_number, &default_action, nullptr);

    if (setsid() < 0 || setgroups(account.groups.size(), account.groups.data()) != 0 ||
        setgid(account.gid) != 0 || setuid(account.uid) != 0)
    {
        _exit(kExitFailure);
    }
    if (chdir(account.home.c_str()) != 0 && chdir("/") != 0)
        _exit(kExitFailure);
    // The service's standard streams are its log: the user's process must not write into it, nor
    // read what the service is given.
    const int null_device = open("/dev/null", O_RDWR);
    if (null_device < 0)
        _exit(kExitFailure);
    for (int stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
    {
        if (dup2(null_device, stream) < 0)
            _exit(kExitFailure);
    }
    // Sockets, the database and the service's other files stay with the service.
    if (close_range(STDERR_FILENO + 1, ~0U, 0) != 0)
        _exit(kExitFailure);
    umask(AgentProcessLauncher::kAgentUmask);

    execve(program, argv, envp);
    _exit(kExitFailure);
}

bool tryReap(pid_t pid)
{
    if (pid <= 0)
        return true;
    pid_t result;
    do
        result = waitpid(pid, nullptr, WNOHANG);
    while (result < 0 && errno == EINTR);
    // ECHILD: somebody else collected it already.
    return result == pid || (result < 0 && errno == ECHILD);
}

} // namespace

AgentProcessLauncher::AgentProcessLauncher(const char* agent_type, const base::LogContext& log,
                                           QObject* parent)
    : QObject(parent), agent_type_(agent_type), log_(log)
{
}

AgentProcessLauncher::~AgentProcessLauncher()
{
    closeIpcServer();
    if (tryReap(agent_pid_))
        return;
    // The agent ends shortly after its channel closes; the service thread must not wait for that.
    std::thread([pid = agent_pid_]() {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}

// static
void AgentProcessLauncher::setExecutableForTesting(const QString& path)
{
    g_executable_for_testing = path;
}

bool AgentProcessLauncher::startIpcServer()
{
    if (ipc_server_)
    {
        LOG(ERROR) << log_ << "IPC server is already started";
        return false;
    }

    channel_id_ = base::IpcServer::createUniqueId();
    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &AgentProcessLauncher::sig_newConnection);
    connect(ipc_server_, &base::IpcServer::sig_errorOccurred, this, &AgentProcessLauncher::sig_errorOccurred);

    // Any user's process may connect; only the agent started here passes isOwnAgent().
    if (!ipc_server_->start(channel_id_, base::IpcServer::AccessMode::INTERACTIVE_USER))
    {
        LOG(ERROR) << log_ << "Failed to start IPC server:" << channel_id_;
        closeIpcServer();
        return false;
    }

    LOG(INFO) << log_ << "IPC server is started";
    return true;
}

bool AgentProcessLauncher::launchAgentAsUser(const QString& user_name)
{
    const QByteArray name = user_name.toUtf8();
    Account account;
    // The account functions would look up the name only up to a NUL in it.
    if (name.isEmpty() || name.contains('\0') || !lookUpUser(name, &account))
    {
        LOG(ERROR) << log_ << "Unknown user:" << user_name;
        return false;
    }

    // Everything the child needs is built here: after the fork only system calls remain.
    const std::vector<std::string> environment =
        agentEnvironment(account, name.toStdString(), channel_id_.toStdString());
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    std::string program = QFile::encodeName(agentExecutable()).toStdString();
    std::string agent_option = "--agent";
    std::string agent_value = agent_type_;
    char* const argv[] = { program.data(), agent_option.data(), agent_value.data(), nullptr };

    const pid_t pid = fork();
    if (pid < 0)
    {
        PLOG(ERROR) << log_ << "fork failed";
        return false;
    }
    if (pid == 0)
        runChild(account, program.c_str(), argv, envp.data());

    agent_pid_ = pid;
    agent_uid_ = account.uid;
    return true;
}

base::IpcChannel* AgentProcessLauncher::takeAgentChannel(QObject* owner)
{
    if (!ipc_server_)
        return nullptr;

    // Every queued connection is looked at: a stranger is dropped, and the session keeps waiting
    // for its own agent.
    while (base::IpcChannel* channel = ipc_server_->nextPendingConnection())
    {
        if (isOwnAgent(channel))
        {
            channel->setParent(owner);
            // Nobody else can connect from now on; whoever queued behind the agent is a stranger.
            closeIpcServer();
            return channel;
        }
        // Closed at once: the stranger learns of it now, not when the object goes.
        dropChannel(channel);
    }
    return nullptr;
}

void AgentProcessLauncher::closeIpcServer()
{
    if (!ipc_server_)
        return;
    // No connection is taken from now on, and whoever is queued learns of it at once.
    ipc_server_->stop();
    while (base::IpcChannel* channel = ipc_server_->nextPendingConnection())
        dropChannel(channel);
    ipc_server_->disconnect(this);
    ipc_server_->deleteLater();
    ipc_server_ = nullptr;
}

void AgentProcessLauncher::dropChannel(base::IpcChannel* channel)
{
    channel->setParent(this);
    channel->disconnectFrom();
    channel->deleteLater();
}

void AgentProcessLauncher::reapExited()
{
    if (agent_pid_ > 0 && tryReap(agent_pid_))
        agent_pid_ = -1;
}

bool AgentProcessLauncher::isOwnAgent(const base::IpcChannel* channel) const
{
    const base::ProcessUtil::ProcessId pid = channel->peerProcessId();
    const PeerExecutable peer = PeerExecutable::of(pid, agentExecutable());
    if (!peer.isOwn())
    {
        LOG(ERROR) << log_ << "IPC client has unexpected executable (pid:" << pid << "path:" << peer.peer_path
                   << "expected:" << peer.own_path << ")";
        return false;
    }
    if (base::ProcessUtil::parentProcessId(pid) != base::ProcessUtil::currentProcessId())
    {
        LOG(ERROR) << log_ << "IPC client is not our child (pid:" << pid << ")";
        return false;
    }
    // Another child of the service (an agent of another session) runs the same executable; only the
    // one started here, as this session's user, is this session's agent.
    if (agent_pid_ <= 0 || static_cast<pid_t>(pid) != agent_pid_ || channel->peerUserId() != agent_uid_)
    {
        LOG(ERROR) << log_ << "IPC client is not the agent of this session (pid:" << pid
                   << "uid:" << channel->peerUserId() << ")";
        return false;
    }
    return true;
}

} // namespace host
