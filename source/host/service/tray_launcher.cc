#include "host/service/tray_launcher.h"

#include <QTimerEvent>

#include "base/logging/logging.h"

namespace host {

namespace {

constexpr char kLauncherProgram[] = "runuser";

} // namespace

TrayLauncher::TrayLauncher(QObject* parent) : QObject(parent) {}

TrayLauncher::~TrayLauncher()
{
    if (process_)
    {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(1000);
    }
}

// static
QStringList TrayLauncher::arguments(const Target& target)
{
    const QString runtime_dir = QString("/run/user/%1").arg(target.uid);

    QStringList arguments = { "-u",
                              target.user_name,
                              "--",
                              "env",
                              "XDG_RUNTIME_DIR=" + runtime_dir,
                              "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime_dir + "/bus",
                              "systemd-run",
                              "--user",
                              "--collect" };
    if (!target.display.isEmpty())
        arguments.append("--setenv=DISPLAY=" + target.display);
    if (!target.xauthority.isEmpty())
        arguments.append("--setenv=XAUTHORITY=" + target.xauthority);
    arguments.append(target.executable);
    arguments.append("--hidden");
    return arguments;
}

void TrayLauncher::launch(const Target& target)
{
    if (process_)
    {
        LOG(WARNING) << "Previous GUI launch still running; it is killed";
        process_->disconnect(this);
        process_->kill();
        process_->deleteLater();
    }
    if (timer_id_)
        killTimer(timer_id_);

    const QStringList launch_arguments = arguments(target);
    LOG(INFO) << "Start user session GUI:" << launch_arguments;

    process_ = new QProcess(this);
    process_->setProgram(kLauncherProgram);
    process_->setArguments(launch_arguments);
    process_->setStandardOutputFile(QProcess::nullDevice());
    connect(process_, &QProcess::finished, this, [this](int exit_code) { onFinished(exit_code); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        LOG(ERROR) << "GUI launch failed to start:" << process_->errorString();
        onFinished(-1);
    });
    process_->start();
    timer_id_ = startTimer(kLaunchTimeout);
}

bool TrayLauncher::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

void TrayLauncher::onFinished(int exit_code)
{
    if (!process_)
        return;
    LOG(INFO) << "GUI launch finished (code:" << exit_code
              << "output:" << QString::fromLocal8Bit(process_->readAllStandardError()).trimmed() << ")";
    if (timer_id_)
    {
        killTimer(timer_id_);
        timer_id_ = 0;
    }
    process_->disconnect(this);
    process_->deleteLater();
    process_ = nullptr;
}

void TrayLauncher::onTimeout()
{
    if (!process_)
        return;
    LOG(ERROR) << "GUI launch did not finish in time";
    process_->disconnect(this);
    process_->kill();
    process_->deleteLater();
    process_ = nullptr;
}

void TrayLauncher::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_id_)
        return;
    killTimer(timer_id_);
    timer_id_ = 0;
    onTimeout();
}

} // namespace host
