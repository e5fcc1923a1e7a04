#include "host/service/agent_process_launcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging/logging.h"
#include "base/process/child_end.h"
#include "base/process/process_util.h"
#include "base/threading/thread_start.h"
#include "host/agents/agent_main.h"
#include "host/agents/terminal_login_session.h"
#include "host/service/agent_scope.h"
#include "host/system/peer_executable.h"
#include "host/system/user_account.h"

extern char** environ;

namespace host {

namespace {

// What an agent asked to end is given before it is killed.
constexpr std::chrono::seconds kAgentGrace { 5 };
// How long the service's thread waits for an agent killed at once.
constexpr std::chrono::milliseconds kKillWait { 100 };

constexpr char kChannelIdVariable[] = "TELVO_IPC_CHANNEL_ID";
constexpr char kDefaultPath[] = "PATH=/usr/local/bin:/usr/bin:/bin";
constexpr int kExitFailure = 127;

QString g_executable_for_testing;

QString agentExecutable()
{
    return g_executable_for_testing.isEmpty() ? QCoreApplication::applicationFilePath()
                                              : g_executable_for_testing;
}

// The agent gets only what it needs of the service's environment: the service's may hold settings
// of root's that the account must not see.
std::vector<std::string> agentEnvironment(const UserAccount& account, const std::string& channel_id)
{
    std::vector<std::string> environment = {
        kDefaultPath,
        "HOME=" + account.home,
        "USER=" + account.name,
        "LOGNAME=" + account.name,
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

// Only async-signal-safe calls from here on: the parent has other threads. A child that switches
// later itself (|account| null) stays root until the agent's own start.
[[noreturn]] void runChild(const UserAccount* account, const char* program, char* const* argv,
                           char* const* envp)
{
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number : { SIGPIPE, SIGHUP, SIGINT, SIGTERM, SIGCHLD })
        sigaction(signal_number, &default_action, nullptr);

    if (setsid() < 0)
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

    if (account)
        account->execute(program, argv, envp);
    if (chdir("/") != 0)
        _exit(kExitFailure);
    execve(program, argv, envp);
    _exit(kExitFailure);
}

bool tryReap(pid_t pid, int* status = nullptr)
{
    if (pid <= 0)
        return true;
    pid_t result;
    do
        result = waitpid(pid, status, WNOHANG);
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
    // The session is over, and so is its agent, whatever it waits for and whatever state its user
    // has put it in. The child leads a process group of its own (setsid), which it keeps while
    // nobody has collected it: the signals reach the agent and, for a terminal, its login session,
    // which ends the agent in turn and closes the PAM session once it has gone; the shell on the
    // agent's pty is hung up with it. What has not ended after the grace is killed; a login session
    // is given the time to kill its agent and close its session first.
    const std::chrono::milliseconds grace =
        login_session_ ? 2 * TerminalLoginSession::kAgentGrace : kAgentGrace;
    // The service thread must not wait for the agent's end.
    const pid_t pid = agent_pid_;
    if (std::optional<std::thread> ender = base::tryStartThread(
            "the end of an agent", [pid, grace]() { base::endChildProcess(pid, -pid, grace); }))
    {
        ender->detach();
        return;
    }
    // No thread to wait out the grace: the agent goes without one. A child that does not die at once
    // (stuck in the kernel) stays a zombie until the service ends.
    LOG(WARNING) << log_ << "Agent process" << pid << "is killed without its grace";
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    base::waitForChildProcess(pid, kKillWait, &status);
}

// static
void AgentProcessLauncher::setExecutableForTesting(const QString& path)
{
    g_executable_for_testing = path;
}

bool AgentProcessLauncher::startIpcServer(const QString& user_name)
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

    // Only the agent started here passes isOwnAgent(); the server admits the account's processes, or
    // without one the console user's and the service's children.
    const bool specific_user = !user_name.isEmpty();
    if (!ipc_server_->start(channel_id_,
                            specific_user ? base::IpcServer::AccessMode::SPECIFIC_USER
                                          : base::IpcServer::AccessMode::INTERACTIVE_USER,
                            user_name))
    {
        LOG(ERROR) << log_ << "Failed to start IPC server:" << channel_id_;
        closeIpcServer();
        return false;
    }

    LOG(INFO) << log_ << "IPC server is started";
    return true;
}

bool AgentProcessLauncher::launchAgentAsUser(const QString& user_name, const QString& remote_host)
{
    const std::optional<UserAccount> account = UserAccount::lookUp(user_name.toUtf8().toStdString());
    if (!account)
    {
        LOG(ERROR) << log_ << "Unknown user:" << user_name;
        return false;
    }

    // Everything the child needs is built here: after the fork only system calls remain.
    std::vector<std::string> arguments = AgentScope::commandPrefix(agent_type_, account->name, log_);
    const std::string program = QFile::encodeName(agentExecutable()).toStdString();
    arguments.insert(arguments.end(), { program, "--agent", agent_type_ });

    std::vector<std::string> environment = agentEnvironment(*account, channel_id_.toStdString());
    // A terminal's login session is opened as root, and systemd-run needs root too: the agent then
    // starts as root and switches to the account itself, before anything else.
    login_session_ = strcmp(agent_type_, "terminal") == 0;
    const bool switches_itself = login_session_ || arguments.front() != program;
    if (switches_itself)
    {
        environment.push_back(std::string(kAgentUserVariable) + '=' + account->name);
        if (!remote_host.isEmpty())
            environment.push_back(std::string(kAgentRemoteHostVariable) + '=' + remote_host.toStdString());
    }

    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
    {
        PLOG(ERROR) << log_ << "fork failed";
        return false;
    }
    if (pid == 0)
        runChild(switches_itself ? nullptr : &*account, argv.front(), argv.data(), envp.data());

    agent_pid_ = pid;
    agent_uid_ = account->uid;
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

bool AgentProcessLauncher::reapExited()
{
    int status = 0;
    if (agent_pid_ <= 0 || !tryReap(agent_pid_, &status))
        return false;
    // An agent that could not start (systemd-run, the login session, the switch to the user) says
    // so only through its status.
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        LOG(WARNING) << log_ << "Agent process ended with status" << WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        LOG(WARNING) << log_ << "Agent process ended by signal" << WTERMSIG(status);
    agent_pid_ = -1;
    return true;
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
    // A terminal's agent is the child of its login session, which is the service's child; the pid of
    // that unreaped child cannot be anybody else's.
    const base::ProcessUtil::ProcessId parent = base::ProcessUtil::parentProcessId(pid);
    const bool under_login_session =
        login_session_ && agent_pid_ > 0 && parent == static_cast<base::ProcessUtil::ProcessId>(agent_pid_);
    if (parent != base::ProcessUtil::currentProcessId() && !under_login_session)
    {
        LOG(ERROR) << log_ << "IPC client is not our child (pid:" << pid << ")";
        return false;
    }
    // Another child of the service (an agent of another session) runs the same executable; only the
    // one started here, as this session's user, is this session's agent.
    const bool own_pid = under_login_session || (agent_pid_ > 0 && static_cast<pid_t>(pid) == agent_pid_);
    if (!own_pid || channel->peerUserId() != agent_uid_)
    {
        LOG(ERROR) << log_ << "IPC client is not the agent of this session (pid:" << pid
                   << "uid:" << channel->peerUserId() << ")";
        return false;
    }
    return true;
}

} // namespace host
