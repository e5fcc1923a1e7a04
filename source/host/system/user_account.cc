#include "host/system/user_account.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>

namespace host {

namespace {

constexpr int kExitFailure = 127;

} // namespace

// static
std::optional<UserAccount> UserAccount::lookUp(const std::string& name)
{
    // The account functions would look up the name only up to a NUL in it.
    if (name.empty() || name.find('\0') != std::string::npos)
        return std::nullopt;

    long buffer_size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(static_cast<size_t>(buffer_size > 0 ? buffer_size : 16384), '\0');

    passwd entry;
    passwd* result = nullptr;
    while (getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &result) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!result)
        return std::nullopt;

    UserAccount account;
    account.uid = entry.pw_uid;
    account.gid = entry.pw_gid;
    account.name = entry.pw_name;
    account.home = entry.pw_dir && entry.pw_dir[0] ? entry.pw_dir : "/";

    int count = 32;
    for (;;)
    {
        account.groups.resize(static_cast<size_t>(count));
        const int capacity = count;
        if (getgrouplist(entry.pw_name, entry.pw_gid, account.groups.data(), &count) >= 0)
            break;
        if (count <= capacity)
            count = capacity * 2;
    }
    account.groups.resize(static_cast<size_t>(count));
    return account;
}

bool UserAccount::switchTo() const
{
    return setgroups(groups.size(), groups.data()) == 0 && setgid(gid) == 0 && setuid(uid) == 0;
}

void UserAccount::execute(const char* program, char* const* argv, char* const* envp) const
{
    const pid_t parent = getppid();
    if (!switchTo())
        _exit(kExitFailure);
    // The account's process ends when whoever started it has gone, even when its user has stopped
    // it, which keeps every other signal pending. Set after the switch, which clears it, and kept
    // by the execution; a parent that went before it was set is seen here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(kExitFailure);
    if (chdir(home.c_str()) != 0 && chdir("/") != 0)
        _exit(kExitFailure);
    execve(program, argv, envp);
    _exit(kExitFailure);
}

} // namespace host
