#include "host/agents/terminal_login_session.h"

#include <arpa/inet.h>
#include <security/pam_appl.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmpx.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/logging/logging.h"
#include "base/process/child_end.h"
#include "host/sessions/terminal_client.h"

namespace host {

namespace {

constexpr int kExitFailure = 1;

// Nothing is asked once the account is authenticated; texts of the session modules (a "Last
// login" line, say) have nobody to go to.
int sessionConversation(int count, const pam_message** messages, pam_response** responses,
                        void* /* appdata */)
{
    if (count <= 0)
        return PAM_CONV_ERR;
    for (int i = 0; i < count; ++i)
    {
        if (messages[i]->msg_style == PAM_PROMPT_ECHO_OFF || messages[i]->msg_style == PAM_PROMPT_ECHO_ON)
            return PAM_CONV_ERR;
    }
    pam_response* replies =
        static_cast<pam_response*>(calloc(static_cast<size_t>(count), sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;
    *responses = replies;
    return PAM_SUCCESS;
}

template <size_t kSize> void copyField(char (&field)[kSize], const std::string& value)
{
    strncpy(field, value.c_str(), kSize);
}

} // namespace

TerminalLoginSession::TerminalLoginSession(UserAccount account, std::string remote_host)
    : account_(std::move(account)), remote_host_(std::move(remote_host))
{
}

TerminalLoginSession::~TerminalLoginSession()
{
    close();
}

int TerminalLoginSession::run(const char* program, char* const* argv, std::vector<std::string> environment)
{
    if (!open())
    {
        close();
        return kExitFailure;
    }

    // What the modules set for the session (XDG_SESSION_ID, XDG_RUNTIME_DIR ...) goes to the agent
    // and its shell.
    if (char** session_environment = pam_getenvlist(handle_))
    {
        for (char** variable = session_environment; *variable; ++variable)
        {
            environment.emplace_back(*variable);
            free(*variable);
        }
        free(session_environment);
    }
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The signals that end the session wait for the loop below from before the fork on, so that
    // none can end the login session before its agent; the agent starts with them as they were.
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal_number : { SIGTERM, SIGHUP, SIGINT, SIGCHLD })
        sigaddset(&ending, signal_number);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &ending, &previous);
    // Should a thread of a session module take one, it does not end this process either.
    struct sigaction caught = {};
    caught.sa_handler = [](int) {};
    for (int signal_number : { SIGTERM, SIGHUP, SIGINT })
        sigaction(signal_number, &caught, nullptr);
    const pid_t service = getppid();

    const pid_t pid = fork();
    if (pid < 0)
    {
        PLOG(ERROR) << "fork failed";
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        close();
        return kExitFailure;
    }
    if (pid == 0)
    {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        account_.execute(program, argv, envp.data());
    }

    writeRecord(USER_PROCESS, pid);
    LOG(INFO) << "Login session of" << account_.name.c_str() << "runs its agent (pid:" << pid << ")";

    const int status = waitForAgent(pid, ending, service);
    writeRecord(DEAD_PROCESS, pid);
    close();
    LOG(INFO) << "Login session of" << account_.name.c_str() << "ended";

    if (status >= 0 && WIFEXITED(status))
        return WEXITSTATUS(status);
    return status >= 0 && WIFSIGNALED(status) ? 128 + WTERMSIG(status) : kExitFailure;
}

int TerminalLoginSession::waitForAgent(pid_t agent, const sigset_t& ending, pid_t service)
{
    // The session is closed and the logout written when the agent ends. The agent is ended when
    // the service ends the session (its signal reaches the agent's group, and so this process),
    // when the scope or session is stopped, and when the service has gone without a word: an
    // agent its user has stopped, or one that ignores the signal, must not keep the session.
    for (;;)
    {
        constexpr timespec kParentCheck = { 1, 0 };
        const int signal_number = sigtimedwait(&ending, nullptr, &kParentCheck);
        int status = 0;
        pid_t result;
        do
            result = waitpid(agent, &status, WNOHANG);
        while (result < 0 && errno == EINTR);
        if (result == agent)
            return status;
        if (result < 0)
            return -1;
        const bool asked = signal_number == SIGTERM || signal_number == SIGHUP || signal_number == SIGINT;
        if (asked || getppid() != service)
        {
            LOG(INFO) << "Login session of" << account_.name.c_str() << "ends its agent"
                      << (asked ? "on a signal" : "after the service has gone");
            return base::endChildProcess(agent, agent, kAgentGrace);
        }
    }
}

bool TerminalLoginSession::open()
{
    const pam_conv conversation = { sessionConversation, nullptr };
    last_result_ = pam_start(TerminalClient::kPamServiceName, account_.name.c_str(), &conversation, &handle_);
    if (last_result_ != PAM_SUCCESS)
    {
        LOG(ERROR) << "pam_start failed:" << pam_strerror(handle_, last_result_);
        handle_ = nullptr;
        return false;
    }
    if (!remote_host_.empty())
        pam_set_item(handle_, PAM_RHOST, remote_host_.c_str());

    last_result_ = pam_setcred(handle_, PAM_ESTABLISH_CRED);
    if (last_result_ != PAM_SUCCESS)
    {
        LOG(ERROR) << "pam_setcred failed:" << pam_strerror(handle_, last_result_);
        return false;
    }
    credentials_set_ = true;

    last_result_ = pam_open_session(handle_, 0);
    if (last_result_ != PAM_SUCCESS)
    {
        LOG(ERROR) << "pam_open_session failed:" << pam_strerror(handle_, last_result_);
        return false;
    }
    session_open_ = true;
    return true;
}

void TerminalLoginSession::close()
{
    if (!handle_)
        return;
    if (session_open_)
    {
        const int result = pam_close_session(handle_, 0);
        if (result != PAM_SUCCESS)
            LOG(ERROR) << "pam_close_session failed:" << pam_strerror(handle_, result);
        session_open_ = false;
    }
    if (credentials_set_)
    {
        const int result = pam_setcred(handle_, PAM_DELETE_CRED);
        if (result != PAM_SUCCESS)
            LOG(ERROR) << "pam_setcred failed:" << pam_strerror(handle_, result);
        credentials_set_ = false;
    }
    pam_end(handle_, last_result_);
    handle_ = nullptr;
}

// The record of a terminal without a tty line of its own at login: the line names the session by
// its agent, and who, last and w list it as they list a remote login.
void TerminalLoginSession::writeRecord(short type, pid_t pid)
{
    utmpx record = {};
    record.ut_type = type;
    record.ut_pid = pid;
    copyField(record.ut_line, "telvo/" + std::to_string(pid));
    // Unique among the records of running processes, as the pid is.
    static_assert(sizeof(record.ut_id) == sizeof(uint32_t));
    const uint32_t id = static_cast<uint32_t>(pid);
    memcpy(record.ut_id, &id, sizeof(id));
    if (type == USER_PROCESS)
    {
        copyField(record.ut_user, account_.name);
        copyField(record.ut_host, remote_host_);
        if (inet_pton(AF_INET, remote_host_.c_str(), record.ut_addr_v6) != 1)
            inet_pton(AF_INET6, remote_host_.c_str(), record.ut_addr_v6);
    }
    timeval now = {};
    gettimeofday(&now, nullptr);
    record.ut_tv.tv_sec = static_cast<decltype(record.ut_tv.tv_sec)>(now.tv_sec);
    record.ut_tv.tv_usec = static_cast<decltype(record.ut_tv.tv_usec)>(now.tv_usec);

    setutxent();
    if (!pututxline(&record))
        PLOG(WARNING) << "The login record could not be written to" << _PATH_UTMPX;
    endutxent();
    if (access(_PATH_WTMPX, W_OK) != 0)
        PLOG(WARNING) << "The login record could not be written to" << _PATH_WTMPX;
    else
        updwtmpx(_PATH_WTMPX, &record);
}

} // namespace host
