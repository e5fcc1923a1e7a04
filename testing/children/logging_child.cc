// Runs one logging scenario chosen by the first argument, so tests can look at what a real
// process leaves in its log file and on its standard error stream.
//   logging_child <mode> [--log-dir=DIR] [--drop-to=UID]

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "base/logging/logging.h"

namespace {

// Recurses until the stack runs out; the argument keeps the compiler from seeing the end.
int recurseDeeply(int depth, int limit)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == limit)
        return frame[0];
    return recurseDeeply(depth + 1, limit) + frame[0];
}

int runMode(const std::string& mode)
{
    if (mode == "lines")
    {
        LOG(TRACE) << "trace line";
        LOG(INFO) << "info line" << QString("a\nb") << 42;
        LOG(WARNING) << "warning line";
        LOG(ERROR) << "error line";
        return 0;
    }
    if (mode == "plog")
    {
        if (open("/nonexistent-telvo-test-file", O_RDONLY) < 0)
            PLOG(ERROR) << "open failed";
        return 0;
    }
    if (mode == "qt_warning")
    {
        QMessageLogger().warning("qt says %s", "hi");
        return 0;
    }
    if (mode == "check")
    {
        const int value = 1;
        CHECK(value == 2);
        return 0;
    }
    if (mode == "check_eq")
    {
        const int value = 1;
        CHECK_EQ(value, 2);
        return 0;
    }
    if (mode == "segv")
    {
        volatile int* pointer = nullptr;
        return *pointer;
    }
    if (mode == "abort")
    {
        abort();
    }
    if (mode == "overflow")
    {
        return recurseDeeply(0, std::atoi("-1"));
    }
    if (mode == "uncaught_in_thread")
    {
        // As in the service, whose own handler takes SIGABRT from the crash handler.
        signal(SIGABRT, [](int) {});
        std::thread([] { throw std::system_error(EAGAIN, std::generic_category(), "no thread"); }).join();
        return 0;
    }
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;

    base::LoggingSettings settings;
    for (int i = 2; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg.rfind("--log-dir=", 0) == 0)
        {
            settings.log_dir = QString::fromStdString(arg.substr(10));
        }
        else if (arg.rfind("--drop-to=", 0) == 0)
        {
            const uid_t uid = static_cast<uid_t>(std::stoul(arg.substr(10)));
            if (setgid(uid) != 0 || setuid(uid) != 0)
                return 3;
        }
    }

    const bool started = base::initLogging(settings);
    const int code = runMode(argv[1]);
    if (started)
        base::shutdownLogging();
    return code;
}
