#ifndef HOST_SERVICE_WORKERS_SEAT_USER_H
#define HOST_SERVICE_WORKERS_SEAT_USER_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <optional>

namespace host {

// The user at the computer: the owner of seat0's active login session, when that is a user's
// session and not a greeter's. A console's administrative actions run with this user's rights, so
// that the system's policy decides on them exactly as for the user at the desktop.
struct SeatUser
{
    QString session_id;
    uid_t uid = 0;
    gid_t gid = 0;
    QString name;
    QString home;

    // Asked afresh on every call: the user may have changed since.
    static std::optional<SeatUser> active();

    QString runtimeDirectory() const;

    // Makes |process| run |program| with |arguments| under this user's ids and supplementary groups,
    // with the environment of a login of the user.
    void prepare(QProcess* process, const QString& program, const QStringList& arguments) const;
    // Starts the prepared |process| in a process group of its own, inside the user's login session
    // (so polkit finds the session and its authentication agent): the child waits before its program
    // runs until systemd's manager has moved it into the session's scope. A move that fails is
    // logged and the command runs outside the session. False when no process was made.
    bool start(QProcess* process) const;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SEAT_USER_H
