#ifndef HOST_SERVICE_WORKERS_SCRIPT_RUN_H
#define HOST_SERVICE_WORKERS_SCRIPT_RUN_H

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>

#include "host/service/workers/console_action_log.h"
#include "host/service/workers/seat_user.h"

namespace host {

// One maintenance script: it runs without a terminal through pkexec, started as the user at the
// computer inside that user's session, so the system's policy decides and its agent asks the user
// for a password where the policy wants one; never as root without that. Its output comes back
// here; when it ends, the output goes to a file of the session user's and is shown read-only in a
// terminal that runs as that user. The session never gets a root terminal. A script whose output
// passes 4 MiB is ended there, and the viewer says so.
class ScriptRun final : public QObject
{
    Q_OBJECT

public:
    struct Viewer
    {
        uint32_t uid = 0;
        QString user_name;
        QString home;
        QString runtime_dir;
        QString terminal;
        QStringList terminal_options;
        QString title;
        // DISPLAY, XAUTHORITY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR of the session, where known.
        QMap<QString, QString> display;
    };

    // |console| asked for the run; its outcome goes to the security log.
    ScriptRun(const QString& text, const Viewer& viewer, const SeatUser& user,
              const ConsoleIdentity& console);
    ~ScriptRun() final;

    // False when the unit could not be started.
    bool start();
    bool isFinished() const { return finished_; }

    // The arguments of the viewer for |file|, from runuser on.
    static QStringList viewerArguments(const Viewer& viewer, const QString& file);
    // How long a script may run before it is ended.
    static constexpr int kTimeoutMs = 10 * 60 * 1000;

signals:
    void sig_finished();

private:
    void onOutput();
    void onFinished();
    // Writes |output| to a new file in the user's runtime directory, owned by the user.
    QString writeOutput(const QByteArray& output) const;

    const QString text_;
    const Viewer viewer_;
    const SeatUser user_;
    const ConsoleIdentity console_;
    QProcess process_;
    QTimer deadline_;
    QByteArray output_;
    bool output_cut_ = false;
    bool finished_ = false;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SCRIPT_RUN_H
