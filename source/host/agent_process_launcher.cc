#include "host/agent_process_launcher.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "base/logging.h"

namespace host {

namespace {

constexpr char kChannelIdVariable[] = "TELVO_IPC_CHANNEL_ID";
constexpr char kDefaultPath[] = "PATH=/usr/local/bin:/usr/bin:/bin";
constexpr int kExitFailure = 127;

bool lookUpUser(const QByteArray& name, uid_t* uid, gid_t* gid, std::string* home, std::vector<gid_t>* groups)
{
    long buffer_size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(static_cast<size_t>(buffer_size > 0 ? buffer_size : 16384), '\0');

    passwd entry;
    passwd* result = nullptr;
    while (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &result) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!result)
        return false;

    *uid = entry.pw_uid;
    *gid = entry.pw_gid;
    *home = entry.pw_dir && entry.pw_dir[0] ? entry.pw_dir : "/";

    int count = 32;
    groups->resize(static_cast<size_t>(count));
    while (getgrouplist(entry.pw_name, entry.pw_gid, groups->data(), &count) < 0)
        groups->resize(static_cast<size_t>(count));
    groups->resize(static_cast<size_t>(count));
    return true;
}

// Only async-signal-safe calls from here on: the parent has other threads.
[[noreturn]] void runChild(const std::vector<gid_t>& groups, gid_t gid, uid_t uid, const char* home,
                           const char* program, char* const* argv, char* const* envp)
{
    sigset_t none;
    sigemptyset(&none);
    pthread_sigmask(SIG_SETMASK, &none, nullptr);
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number : { SIGPIPE, SIGHUP, SIGINT, SIGTERM, SIGCHLD })
        sigaction(signal_number, &default_action, nullptr);

    if (setsid() < 0 || setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
        _exit(kExitFailure);
    if (chdir(home) != 0 && chdir("/") != 0)
        _exit(kExitFailure);
    if (close_range(STDERR_FILENO + 1, ~0U, 0) != 0)
        _exit(kExitFailure);

    execve(program, argv, envp);
    _exit(kExitFailure);
}

} // namespace

// static
AgentProcessLauncher::Agent AgentProcessLauncher::launch(const QString& user_name, const char* agent_type,
                                                         const QString& channel_id)
{
    const QByteArray name = user_name.toUtf8();
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();

    uid_t uid = 0;
    gid_t gid = 0;
    std::string home;
    std::vector<gid_t> groups;
    if (name.isEmpty() || !lookUpUser(name, &uid, &gid, &home, &groups))
    {
        LOG(ERROR) << "Unknown user:" << user_name;
        return {};
    }

    // Everything the child needs is built here: after the fork only system calls remain.
    std::vector<std::string> environment = {
        "HOME=" + home,
        "USER=" + name.toStdString(),
        "LOGNAME=" + name.toStdString(),
        kDefaultPath,
        std::string(kChannelIdVariable) + '=' + channel_id.toStdString(),
    };
    const std::string runtime_dir = "/run/user/" + std::to_string(uid);
    struct stat runtime_info;
    if (::stat(runtime_dir.c_str(), &runtime_info) == 0 && runtime_info.st_uid == uid)
        environment.push_back("XDG_RUNTIME_DIR=" + runtime_dir);
    for (const char* inherited : { "LANG", "LC_ALL" })
    {
        if (const char* value = getenv(inherited))
            environment.push_back(std::string(inherited) + '=' + value);
    }

    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::string program_path = program.toStdString();
    std::string agent_option = "--agent";
    std::string agent_value = agent_type;
    char* argv[] = { program_path.data(), agent_option.data(), agent_value.data(), nullptr };

    const pid_t pid = fork();
    if (pid < 0)
    {
        PLOG(ERROR) << "fork failed";
        return {};
    }
    if (pid == 0)
        runChild(groups, gid, uid, home.c_str(), program_path.c_str(), argv, envp.data());

    return { pid, uid };
}

// static
bool AgentProcessLauncher::tryReap(pid_t pid)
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

// static
void AgentProcessLauncher::reap(pid_t pid)
{
    if (tryReap(pid))
        return;
    // The agent ends shortly after its channel closes; the service thread must not wait for that.
    std::thread([pid]() {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}

} // namespace host
