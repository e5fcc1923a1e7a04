#include "testing/network_namespace.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace test {

namespace {

std::atomic<int> g_counter { 0 };

std::string joined(const std::vector<std::string>& command)
{
    std::string text;
    for (const std::string& part : command)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

} // namespace

NetworkNamespace::NetworkNamespace(const std::string& tag)
    : name_("telvo-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(++g_counter))
{
    if (!run({ "ip", "netns", "add", name_ }))
        return;
    const std::string path = "/run/netns/" + name_;
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ == -1)
    {
        error_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    if (!ip({ "link", "set", "lo", "up" }))
    {
        close(fd_);
        fd_ = -1;
    }
}

NetworkNamespace::~NetworkNamespace()
{
    if (fd_ != -1)
        close(fd_);
    run({ "ip", "netns", "del", name_ });
}

bool NetworkNamespace::ip(const std::vector<std::string>& args)
{
    std::vector<std::string> command = { "ip", "-n", name_ };
    command.insert(command.end(), args.begin(), args.end());
    return run(command);
}

bool NetworkNamespace::exec(const std::vector<std::string>& command)
{
    std::vector<std::string> full = { "ip", "netns", "exec", name_ };
    full.insert(full.end(), command.begin(), command.end());
    return run(full);
}

bool NetworkNamespace::enter()
{
    if (setns(fd_, CLONE_NEWNET) != 0)
    {
        error_ = std::string("setns: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// static
bool NetworkNamespace::link(NetworkNamespace& a, const std::string& a_address, NetworkNamespace& b,
                            const std::string& b_address)
{
    static std::atomic<int> pairs { 0 };
    const int number = ++pairs;
    const std::string a_end = "tva" + std::to_string(getpid() % 100000) + "x" + std::to_string(number);
    const std::string b_end = "tvb" + std::to_string(getpid() % 100000) + "x" + std::to_string(number);
    return a.ip({ "link", "add", a_end, "type", "veth", "peer", "name", b_end, "netns", b.name() }) &&
           a.ip({ "addr", "add", a_address, "dev", a_end }) && a.ip({ "link", "set", a_end, "up" }) &&
           b.ip({ "addr", "add", b_address, "dev", b_end }) && b.ip({ "link", "set", b_end, "up" });
}

bool NetworkNamespace::run(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);

    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
    {
        error_ = "pipe failed";
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(pipe_fds[1], STDOUT_FILENO);
        dup2(pipe_fds[1], STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipe_fds[1]);
    std::string output;
    char buffer[512];
    ssize_t size;
    while ((size = read(pipe_fds[0], buffer, sizeof(buffer))) > 0)
        output.append(buffer, static_cast<size_t>(size));
    close(pipe_fds[0]);

    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        error_ = "\"" + joined(command) + "\" failed: " + output;
        return false;
    }
    return true;
}

} // namespace test
