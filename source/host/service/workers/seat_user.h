#ifndef HOST_SERVICE_WORKERS_SEAT_USER_H
#define HOST_SERVICE_WORKERS_SEAT_USER_H

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <chrono>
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
    // in a transient unit of the user's own service manager, which ends it after |time_limit|. polkit
    // counts a process there as one of the user's active local session (with its authentication
    // agent), where a process of the service's would count as nobody's; the session's own scope
    // takes no process from outside. The unit's standard input, output and error are the process's.
    // Without the user's manager the command runs directly, outside the session (logged).
    void prepare(QProcess* process, const QString& program, const QStringList& arguments,
                 std::chrono::seconds time_limit) const;
    // Starts the prepared |process| in a process group of its own. False when no process was made.
    static bool start(QProcess* process);
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SEAT_USER_H
