#ifndef HOST_SYSTEM_USER_ACCOUNT_H
#define HOST_SYSTEM_USER_ACCOUNT_H

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace host {

// An account of the password database with its group list, read whole before a fork: a child of a
// process with threads, or one that must not touch the name services any more, switches to it
// with system calls alone.
struct UserAccount
{
    uid_t uid = 0;
    gid_t gid = 0;
    std::string name;
    // "/" when the entry has none.
    std::string home;
    std::vector<gid_t> groups;

    static std::optional<UserAccount> lookUp(const std::string& name);

    // The account's groups and ids, for good: false when any step failed (the process may then be
    // half switched and must end). Async-signal-safe.
    bool switchTo() const;
    // Switches, changes to the home directory (else "/") and executes |program|, which the kernel
    // kills once the thread that started this process has ended; returns only to end the process
    // with status 127. Async-signal-safe.
    [[noreturn]] void execute(const char* program, char* const* argv, char* const* envp) const;
};

} // namespace host

#endif // HOST_SYSTEM_USER_ACCOUNT_H
