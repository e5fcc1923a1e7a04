#include "common/desktop/elevate_util.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>

#include <xcb/xcb.h>

#include "base/logging/logging.h"
#include "base/process/process_util.h"

namespace common {

namespace {

// The local user root as a server-interpreted X host address.
constexpr char kRootAddress[] = "localuser\0root";
constexpr uint8_t kServerInterpretedFamily = 5;
constexpr int kPkexecDismissed = 126;
// pkexec runs the copy in its own process: a signal that ends the process ended the copy.
constexpr int kCopyCrashed = -3;

QString g_launcher_for_testing;

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Admits or removes the local root user on the user's X display while the copy runs.
void setRootDisplayAccess(bool grant)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    xcb_change_hosts(connection, grant ? XCB_HOST_MODE_INSERT : XCB_HOST_MODE_DELETE,
                     kServerInterpretedFamily, sizeof(kRootAddress) - 1,
                     reinterpret_cast<const uint8_t*>(kRootAddress));
    xcb_flush(connection);
}

class LinuxElevateUtil final : public ElevateUtil
{
public:
    explicit LinuxElevateUtil(QObject* parent) : ElevateUtil(parent) {}

    // A copy still running when the starter goes keeps its connection; no new root client may come.
    ~LinuxElevateUtil() final
    {
        if (running_ > 0)
            setRootDisplayAccess(false);
    }

    bool runElevated(const QStringList& arguments, quint64 /* window_id */,
                     std::function<void(int)> callback) final
    {
        if (g_launcher_for_testing.isEmpty() && base::ProcessUtil::isPrivileged())
            return false;

        LOG(INFO) << "Start dialog as super user";
        auto* process = new QProcess(this);
        connect(process, &QProcess::finished, this,
                [this, process, callback](int exit_code, QProcess::ExitStatus exit_status) {
                    LOG(INFO) << "Process finished with exit code:" << exit_code << "(status:" << exit_status
                              << ")";
                    copyEnded();
                    process->deleteLater();
                    if (exit_code == kPkexecDismissed)
                        callback(-2);
                    else if (exit_status == QProcess::CrashExit)
                        callback(kCopyCrashed);
                    else
                        callback(exit_code);
                });
        connect(process, &QProcess::errorOccurred, this,
                [this, process, callback](QProcess::ProcessError error) {
                    if (error != QProcess::FailedToStart)
                        return;
                    LOG(ERROR) << "Unable to start process:" << process->errorString();
                    copyEnded();
                    process->deleteLater();
                    callback(-1);
                });

        ++running_;
        setRootDisplayAccess(true);
        process->start(g_launcher_for_testing.isEmpty() ? QString("pkexec") : g_launcher_for_testing,
                       QStringList { QCoreApplication::applicationFilePath() } + arguments,
                       QIODevice::ReadWrite);
        return true;
    }

private:
    // The grant is shared by the copies that run at the same time: the last one to end takes it back.
    void copyEnded()
    {
        if (--running_ == 0)
            setRootDisplayAccess(false);
    }

    int running_ = 0;
};

} // namespace

// static
QPointer<ElevateUtil> ElevateUtil::create(QObject* parent)
{
    return new LinuxElevateUtil(parent);
}

// static
void ElevateUtil::reportExitCode(int /* exit_code */) {}

// static
void ElevateUtil::setLauncherForTesting(const QString& program)
{
    g_launcher_for_testing = program;
}

} // namespace common
