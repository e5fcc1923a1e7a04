#ifndef HOST_AGENTS_TERMINAL_LOGIN_SESSION_H
#define HOST_AGENTS_TERMINAL_LOGIN_SESSION_H

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "host/system/user_account.h"

struct pam_handle;

namespace host {

// The login session around a terminal agent, as a remote login has one: run as root, it opens the
// PAM session of the account (the site's session modules: logind's own session and scope through
// pam_systemd, lastlog, limits ...), establishes its credentials and writes the login record to utmp
// and wtmp; then it runs the agent as the account in a child and, once that ends, writes the logout
// record and closes the session. The account was authenticated by the service already.
class TerminalLoginSession
{
public:
    // What an agent asked to end is given before it is killed.
    static constexpr std::chrono::seconds kAgentGrace { 5 };

    TerminalLoginSession(UserAccount account, std::string remote_host);
    ~TerminalLoginSession();

    TerminalLoginSession(const TerminalLoginSession&) = delete;
    TerminalLoginSession& operator=(const TerminalLoginSession&) = delete;

    // Runs |program| with |argv| and |environment| (to which the session's own variables are added)
    // inside the session and returns the exit code for this process: the agent's, 128 plus the
    // signal that ended it, or 1 when the session could not be opened or the agent not started.
    int run(const char* program, char* const* argv, std::vector<std::string> environment);

private:
    bool open();
    void close();
    void writeRecord(short type, pid_t pid);
    // Until |agent| has ended, ending it on one of the |ending| signals (blocked) or once the
    // |service| that started this process has gone; its wait status, or -1.
    int waitForAgent(pid_t agent, const sigset_t& ending, pid_t service);

    const UserAccount account_;
    const std::string remote_host_;
    pam_handle* handle_ = nullptr;
    int last_result_ = 0;
    bool session_open_ = false;
    bool credentials_set_ = false;
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_LOGIN_SESSION_H
