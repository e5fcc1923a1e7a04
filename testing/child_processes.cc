#include "testing/child_processes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace testing_support {

std::vector<pid_t> childProcesses(const std::string& name)
{
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
    {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Plain reads: a process that ends meanwhile fails the read (ESRCH) and is skipped.
        const int fd = open((entry.path() / "stat").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char buffer[1024];
        const ssize_t size = read(fd, buffer, sizeof(buffer));
        close(fd);
        if (size <= 0)
            continue;
        const std::string stat(buffer, static_cast<size_t>(size));
        // "pid (comm) state ppid ...": the name may hold blanks and parentheses; the last ')' ends it.
        const size_t name_begin = stat.find('(');
        const size_t name_end = stat.rfind(')');
        if (name_begin == std::string::npos || name_end == std::string::npos || name_end < name_begin)
            continue;
        std::istringstream rest(stat.substr(name_end + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == getpid() &&
            (name.empty() || stat.compare(name_begin + 1, name_end - name_begin - 1, name) == 0))
        {
            children.push_back(static_cast<pid_t>(std::atoi(pid.c_str())));
        }
    }
    return children;
}

} // namespace testing_support
