#include "testing/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace testing_support {

ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                     const ChildOptions& options)
{
    ChildResult result;

    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        return result;

    std::vector<std::string> argv_storage;
    argv_storage.push_back(program);
    argv_storage.insert(argv_storage.end(), args.begin(), args.end());

    const pid_t pid = fork();
    if (pid == 0)
    {
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        for (const std::string& name : options.unset)
            unsetenv(name.c_str());
        for (const auto& [name, value] : options.set)
            setenv(name.c_str(), value.c_str(), 1);

        std::vector<char*> argv;
        for (std::string& arg : argv_storage)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }

    close(out_pipe[1]);
    close(err_pipe[1]);

    pollfd fds[2] = { { out_pipe[0], POLLIN, 0 }, { err_pipe[0], POLLIN, 0 } };
    std::string* sinks[2] = { &result.standard_output, &result.standard_error };
    int open_count = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);

    while (open_count > 0)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i)
        {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof(buffer));
            if (count > 0)
            {
                sinks[i]->append(buffer, static_cast<size_t>(count));
            }
            else
            {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    for (pollfd& fd : fds)
    {
        if (fd.fd >= 0)
            close(fd.fd);
    }

    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
    {
        result.exited = true;
        result.exit_code = WEXITSTATUS(status);
    }
    else if (WIFSIGNALED(status))
    {
        result.term_signal = WTERMSIG(status);
    }
    return result;
}

std::string childProgramPath(const std::string& name)
{
    return std::string(TELVO_TEST_CHILDREN_DIR) + "/" + name;
}

std::string hostExecutablePath()
{
    return std::string(TELVO_HOST_EXECUTABLE);
}

std::string testingSourcePath(const std::string& relative_path)
{
    return std::string(TELVO_TEST_SOURCE_DIR) + "/" + relative_path;
}

std::string stubLibsystemdDir()
{
    return std::string(TELVO_TEST_CHILDREN_DIR) + "/stub_libsystemd";
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace testing_support
