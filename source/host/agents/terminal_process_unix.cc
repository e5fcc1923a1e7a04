#include "host/agents/terminal_process_unix.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <pty.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging/logging.h"
#include "base/system_error.h"
#include "base/threading/asio_event_dispatcher.h"

extern char** environ;

namespace host {

namespace {

constexpr char kTerminalType[] = "xterm-256color";
constexpr char kDefaultShell[] = "/bin/bash";
constexpr char kLastResortShell[] = "/bin/sh";
constexpr int kShutdownPolls = 200;
constexpr long kShutdownPollIntervalNs = 10 * 1000 * 1000;

std::string loginShell()
{
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_shell && entry->pw_shell[0])
        return entry->pw_shell;
    if (const char* shell = getenv("SHELL"); shell && shell[0])
        return shell;
    return kDefaultShell;
}

// "-" and the program's name make the shell a login shell.
std::string loginArgumentZero(const std::string& shell)
{
    const size_t slash = shell.rfind('/');
    return "-" + (slash == std::string::npos ? shell : shell.substr(slash + 1));
}

// The shell gets the agent's environment without what belongs to this program: the channel's
// name, the log settings and the event dispatcher's switch mean nothing to the user's programs.
std::vector<std::string> shellEnvironment(const std::string& shell)
{
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry)
    {
        const std::string_view variable(*entry);
        if (variable.starts_with("TELVO_") || variable.starts_with("QT_EVENT_DISPATCHER_") ||
            variable.starts_with("SHELL=") || variable.starts_with("TERM="))
        {
            continue;
        }
        environment.emplace_back(variable);
    }
    environment.push_back("SHELL=" + shell);
    environment.push_back(std::string("TERM=") + kTerminalType);
    return environment;
}

bool isAborted(const std::error_code& error)
{
    return error == std::error_code(ECANCELED, std::system_category());
}

} // namespace

TerminalProcessUnix::TerminalProcessUnix(QObject* parent)
    : TerminalProcess(parent),
      io_state_(base::SharedPointer<IoState>::make()),
      master_(base::AsioEventDispatcher::ioContext()),
      gather_timer_(base::AsioEventDispatcher::ioContext())
{
    LOG(INFO) << "Ctor";
}

TerminalProcessUnix::~TerminalProcessUnix()
{
    LOG(INFO) << "Dtor";
    io_state_->alive = false;

    gather_timer_.cancel();
    std::error_code ignored;
    master_.close(ignored);

    if (pid_ > 0)
    {
        kill(pid_, SIGHUP);
        bool reaped = false;
        for (int poll = 0; poll < kShutdownPolls && !reaped; ++poll)
        {
            const pid_t result = waitpid(pid_, nullptr, WNOHANG);
            if (result == pid_ || (result < 0 && errno != EINTR))
            {
                reaped = true;
                break;
            }
            const timespec interval = { 0, kShutdownPollIntervalNs };
            nanosleep(&interval, nullptr);
        }
        if (!reaped)
        {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR)
            {
            }
        }
    }
}

bool TerminalProcessUnix::start(int columns, int rows)
{
    // Everything the child needs is prepared here: between fork and exec only plain calls are safe.
    const std::string shell = loginShell();
    const std::string argument_zero = loginArgumentZero(shell);
    const std::vector<std::string> environment = shellEnvironment(shell);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);

    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0)
    {
        LOG(ERROR) << "forkpty failed:" << base::SystemError::last().toString();
        return false;
    }

    if (pid == 0)
    {
        // The shell must not hold the agent's channel to the service or any other descriptor.
        close_range(3, ~0U, 0);
        const char* const shell_argv[] = { argument_zero.c_str(), nullptr };
        execve(shell.c_str(), const_cast<char* const*>(shell_argv), envp.data());
        const char* const last_resort_argv[] = { "-sh", nullptr };
        execve(kLastResortShell, const_cast<char* const*>(last_resort_argv), envp.data());
        _exit(127);
    }

    pid_ = pid;

    std::error_code error;
    master_.assign(master, error);
    if (error)
    {
        LOG(ERROR) << "Unable to assign master descriptor:" << QString::fromStdString(error.message());
        close(master);
        return false;
    }
    // The output is read in a loop until the terminal holds no more.
    master_.non_blocking(true, error);
    if (error)
    {
        LOG(ERROR) << "Unable to make the master descriptor non-blocking:"
                   << QString::fromStdString(error.message());
        master_.close(error);
        return false;
    }

    if (!output_paused_)
        doRead();
    return true;
}

void TerminalProcessUnix::writeInput(const QByteArray& data)
{
    if (!master_.is_open())
        return;

    const bool idle = io_state_->write_queue.empty();
    io_state_->write_bytes += data.size();
    io_state_->write_queue.push_back(data);
    if (idle)
        doWrite();
}

void TerminalProcessUnix::resize(int columns, int rows)
{
    if (!master_.is_open())
        return;

    winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_.native_handle(), TIOCSWINSZ, &size);
}

void TerminalProcessUnix::setOutputPaused(bool paused)
{
    output_paused_ = paused;
    if (!paused && !draining_)
        doRead();
}

void TerminalProcessUnix::doRead()
{
    if (waiting_ || output_paused_ || finished_ || !master_.is_open())
        return;
    waiting_ = true;
    master_.async_wait(asio::posix::stream_descriptor::wait_read,
                       [state = io_state_, this](const std::error_code& error) {
                           if (!state->alive)
                               return;
                           waiting_ = false;
                           if (isAborted(error))
                               return;
                           if (error)
                           {
                               if (emitGathered())
                                   finish();
                               return;
                           }
                           drain(false);
                       });
}

void TerminalProcessUnix::drain(bool interval_over)
{
    // The slots of sig_output may destroy, pause or resume us.
    const base::SharedPointer<IoState> state = io_state_;
    draining_ = true;
    while (!output_paused_)
    {
        std::error_code error;
        const size_t bytes = master_.read_some(
            asio::buffer(state->output.data() + state->gathered, state->output.size() - state->gathered),
            error);
        if (error == asio::error::would_block || error == asio::error::try_again)
            break;
        if (error)
        {
            // The shell has ended (EIO once the last descriptor of its side is closed); what it
            // printed last still goes out.
            if (emitGathered())
                finish();
            return;
        }
        state->gathered += bytes;
        if (state->gathered == state->output.size())
        {
            gather_timer_.cancel();
            gather_timer_armed_ = false;
            if (!emitGathered())
                return;
        }
    }
    draining_ = false;

    // The terminal is read on while output is held, so a program that prints a lot never waits
    // for the interval: the kernel's buffer behind a pty is small.
    if (interval_over || output_paused_)
    {
        if (!emitGathered())
            return;
    }
    else if (state->gathered > 0 && !gather_timer_armed_)
    {
        armGatherTimer();
    }
    doRead();
}

void TerminalProcessUnix::armGatherTimer()
{
    gather_timer_armed_ = true;
    gather_timer_.expires_after(kGatherInterval);
    gather_timer_.async_wait([state = io_state_, this](const std::error_code& error) {
        // A timer cancelled because its output went out full leaves the flag to the next one.
        if (!state->alive || isAborted(error))
            return;
        gather_timer_armed_ = false;
        if (!draining_)
            drain(true);
    });
}

bool TerminalProcessUnix::emitGathered()
{
    const base::SharedPointer<IoState> state = io_state_;
    if (state->gathered == 0)
        return true;
    const QByteArray chunk(state->output.data(), static_cast<qsizetype>(state->gathered));
    state->gathered = 0;
    emit sig_output(chunk);
    return state->alive;
}

void TerminalProcessUnix::finish()
{
    finished_ = true;
    gather_timer_.cancel();
    emit sig_finished();
}

void TerminalProcessUnix::doWrite()
{
    const QByteArray& front = io_state_->write_queue.front();
    asio::async_write(master_, asio::buffer(front.constData(), static_cast<size_t>(front.size())),
                      [state = io_state_, this](const std::error_code& error, size_t /* bytes */) {
                          if (!state->alive)
                              return;
                          if (error)
                          {
                              if (!isAborted(error))
                              {
                                  state->write_queue.clear();
                                  state->write_bytes = 0;
                              }
                              return;
                          }
                          state->write_bytes -= state->write_queue.front().size();
                          state->write_queue.pop_front();
                          if (!state->write_queue.empty())
                              doWrite();
                          emit sig_inputWritten();
                      });
}

} // namespace host
