#include "base/process/core_service_posix.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>

#include "base/application/core_application.h"
#include "base/logging/logging.h"

namespace base {

namespace {

// The only state the signal handler reads.
std::atomic_int g_signal_write_fd = -1;

const char* signalName(int signal)
{
    switch (signal)
    {
        case SIGHUP: return "SIGHUP";
        case SIGINT: return "SIGINT";
        case SIGQUIT: return "SIGQUIT";
        case SIGABRT: return "SIGABRT";
        case SIGTERM: return "SIGTERM";
        default: return "unknown";
    }
}

bool addFlags(int fd)
{
    const int status_flags = fcntl(fd, F_GETFL);
    const int descriptor_flags = fcntl(fd, F_GETFD);
    return status_flags >= 0 && descriptor_flags >= 0 && fcntl(fd, F_SETFL, status_flags | O_NONBLOCK) == 0 &&
           fcntl(fd, F_SETFD, descriptor_flags | FD_CLOEXEC) == 0;
}

} // namespace

CoreService::CoreService(const QString& name, QObject* parent) : QObject(parent), name_(name)
{
    LOG(INFO) << "Ctor";
}

CoreService::~CoreService()
{
    LOG(INFO) << "Dtor";
}

// static
void CoreService::signalHandler(int signal)
{
    const int fd = g_signal_write_fd.load();
    if (fd == -1)
        return;

    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pair drops the byte: the signals already queued are still read.
    while (write(fd, &byte, 1) < 0 && errno == EINTR)
    {
    }
    errno = saved_errno;
}

int CoreService::exec(CoreApplication& application)
{
    LOG(INFO) << "Begin";

    std::unique_ptr<QSocketNotifier> notifier;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signal_fds_) != 0)
    {
        // The service still runs, but the signals keep their default actions.
        PLOG(ERROR) << "socketpair failed";
        signal_fds_[0] = signal_fds_[1] = -1;
    }
    else
    {
        if (!addFlags(signal_fds_[0]) || !addFlags(signal_fds_[1]))
            PLOG(ERROR) << "fcntl failed";

        // Set before the handlers are installed, so that none sees a half-made pair.
        g_signal_write_fd = signal_fds_[0];

        notifier = std::make_unique<QSocketNotifier>(signal_fds_[1], QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, &CoreService::onSignalActivated);

        struct sigaction action = {};
        action.sa_handler = &CoreService::signalHandler;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : { SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGABRT })
        {
            if (sigaction(signal, &action, nullptr) != 0)
                LOG(ERROR) << "Unable to install signal handler for" << signalName(signal);
        }
    }

    onStart();
    const int exit_code = application.exec(CoreApplication::Loop::QT);
    onStop();

    // The handlers stay: a signal that comes from now on finds no pair and is ignored.
    g_signal_write_fd = -1;
    notifier.reset();

    for (int& fd : signal_fds_)
    {
        if (fd != -1)
        {
            close(fd);
            fd = -1;
        }
    }

    LOG(INFO) << "End";
    return exit_code;
}

void CoreService::onSignalActivated()
{
    bool quit = false;
    unsigned char buffer[32];
    while (true)
    {
        const ssize_t count = read(signal_fds_[1], buffer, sizeof(buffer));
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i)
        {
            const int signal = buffer[i];
            LOG(INFO).nospace() << "Signal received: " << QString::fromLatin1(signalName(signal)) << " ("
                                << signal << ")";
            if (signal == SIGINT || signal == SIGQUIT || signal == SIGTERM)
                quit = true;
        }
    }

    if (quit)
        QCoreApplication::quit();
}

} // namespace base
