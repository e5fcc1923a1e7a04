#ifndef HOST_SERVICE_DESKTOP_AGENT_LAUNCHER_H
#define HOST_SERVICE_DESKTOP_AGENT_LAUNCHER_H

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace host {

// Starts the desktop agent as a transient system unit through systemd-run, in the background: the
// service's thread never waits for it. The outcome, or the time-out, comes as sig_finished.
class DesktopAgentLauncher : public QObject
{
    Q_OBJECT

public:
    static constexpr char kProgram[] = "systemd-run";
    static constexpr std::chrono::milliseconds kLaunchTimeout { 15000 };

    explicit DesktopAgentLauncher(QObject* parent = nullptr);
    ~DesktopAgentLauncher() override;

    // --collect [--setenv=TELVO_LOG_LEVEL=<level>] <executable> --agent desktop
    static QStringList arguments(const QString& executable, const QString& log_level);

    // A launch still running from before is dropped: only the newest one reports.
    void launch(const QStringList& arguments);
    bool isRunning() const { return process_ != nullptr; }

signals:
    // |success|: systemd-run ended in time with exit code 0.
    void sig_finished(bool success);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void onProcessFinished(int exit_code, QProcess::ExitStatus exit_status);
    void drop();
    void report(bool success);

    QPointer<QProcess> process_;
    int timer_id_ = 0;
};

} // namespace host

#endif // HOST_SERVICE_DESKTOP_AGENT_LAUNCHER_H
