#include "base/process/core_service_posix.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "base/application/core_application.h"
#include "base/logging/logging.h"
#include "base/process/signal_byte_writer.h"

namespace base {

namespace {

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
        SignalByteWriter::setDescriptor(signal_fds_[0]);

        notifier = std::make_unique<QSocketNotifier>(signal_fds_[1], QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, &CoreService::onSignalActivated);

        for (const int signal : { SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGABRT })
        {
            if (!SignalByteWriter::install(signal))
                LOG(ERROR) << "Unable to install signal handler for" << signalName(signal);
        }
    }

    onStart();
    const int exit_code = application.exec(CoreApplication::Loop::QT);
    onStop();

    // The handlers stay: a signal that comes from now on finds no pair and is ignored.
    SignalByteWriter::setDescriptor(-1);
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
