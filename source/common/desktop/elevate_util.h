#ifndef COMMON_DESKTOP_ELEVATE_UTIL_H
#define COMMON_DESKTOP_ELEVATE_UTIL_H

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace common {

// Starts a copy of the program's own executable with administrator rights and reports the copy's
// exit code: its own code on a normal exit, -1 when it failed to start, -2 when the user dismissed
// the authentication, -3 when the copy crashed.
class ElevateUtil : public QObject
{
    Q_OBJECT

public:
    static QPointer<ElevateUtil> create(QObject* parent);

    // False, and nothing started, when the process is privileged already. |callback| is called once
    // with the copy's result.
    virtual bool runElevated(const QStringList& arguments, quint64 window_id,
                             std::function<void(int)> callback) = 0;

    // The privileged copy's result (0 done, 1 not done); it reaches the starter as the exit code.
    static void reportExitCode(int exit_code);

    // Tests only: |program| is started in the place of pkexec, with pkexec's arguments, also by a
    // privileged process; empty restores pkexec.
    static void setLauncherForTesting(const QString& program);

protected:
    explicit ElevateUtil(QObject* parent) : QObject(parent) {}
};

} // namespace common

#endif // COMMON_DESKTOP_ELEVATE_UTIL_H
