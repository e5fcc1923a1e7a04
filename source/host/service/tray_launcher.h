#ifndef HOST_SERVICE_TRAY_LAUNCHER_H
#define HOST_SERVICE_TRAY_LAUNCHER_H

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>

namespace host {

// Starts the tray interface in the user's session through the user's own service manager. The
// launcher runs in the background: its end, or its time-out, is only logged, since whether the
// tray comes up is told by its connection and not by the launcher's exit code.
class TrayLauncher : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLaunchTimeout { 15000 };

    struct Target
    {
        QString user_name;
        uint32_t uid = 0;
        QString display;    // Empty when unknown.
        QString xauthority; // Empty when unknown.
        QString executable; // The tray's program.
    };

    explicit TrayLauncher(QObject* parent = nullptr);
    ~TrayLauncher() override;

    // runuser -u <user> -- env XDG_RUNTIME_DIR=... DBUS_SESSION_BUS_ADDRESS=... systemd-run --user
    // --collect [--setenv=DISPLAY=...] [--setenv=XAUTHORITY=...] <executable> --hidden
    static QStringList arguments(const Target& target);

    // A launcher still running from before is killed first.
    void launch(const Target& target);
    bool isRunning() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void onFinished(int exit_code);
    void onTimeout();

    QPointer<QProcess> process_;
    int timer_id_ = 0;
};

} // namespace host

#endif // HOST_SERVICE_TRAY_LAUNCHER_H
