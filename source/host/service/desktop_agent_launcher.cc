#include "host/service/desktop_agent_launcher.h"

#include <QTimerEvent>

#include "base/logging/logging.h"

namespace host {

DesktopAgentLauncher::DesktopAgentLauncher(QObject* parent) : QObject(parent) {}

DesktopAgentLauncher::~DesktopAgentLauncher()
{
    drop();
}

// static
QStringList DesktopAgentLauncher::arguments(const QString& executable, const QString& log_level)
{
    // No core-size setting: the agent is not dumpable, since its memory holds screen images and
    // keystrokes.
    QStringList arguments = { "--collect" };
    if (!log_level.isEmpty())
        arguments.append("--setenv=TELVO_LOG_LEVEL=" + log_level);
    arguments.append(executable);
    arguments.append("--agent");
    arguments.append("desktop");
    return arguments;
}

void DesktopAgentLauncher::launch(const QStringList& arguments)
{
    drop();

    LOG(INFO) << "Start desktop session agent:" << arguments;
    process_ = new QProcess(this);
    process_->setProgram(kProgram);
    process_->setArguments(arguments);
    process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_, &QProcess::finished, this, &DesktopAgentLauncher::onProcessFinished);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !process_)
            return;
        LOG(ERROR) << "Desktop agent launch failed to start:" << process_->errorString();
        report(false);
    });
    process_->start();
    timer_id_ = startTimer(kLaunchTimeout);
}

void DesktopAgentLauncher::onProcessFinished(int exit_code, QProcess::ExitStatus exit_status)
{
    if (!process_)
        return;
    const int code = exit_status == QProcess::NormalExit ? exit_code : -1;
    LOG(INFO) << "Desktop agent launch finished (code:" << code
              << "output:" << QString::fromLocal8Bit(process_->readAllStandardError()).trimmed() << ")";
    report(code == 0);
}

void DesktopAgentLauncher::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_id_ || !process_)
        return;
    LOG(ERROR) << "Desktop agent launch did not finish in time";
    report(false);
}

void DesktopAgentLauncher::report(bool success)
{
    drop();
    emit sig_finished(success);
}

void DesktopAgentLauncher::drop()
{
    if (timer_id_)
    {
        killTimer(timer_id_);
        timer_id_ = 0;
    }
    if (!process_)
        return;

    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning)
    {
        process->deleteLater();
        return;
    }
    // Killed, then collected in the background: QProcess reaps it once it has gone.
    process->kill();
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

} // namespace host
