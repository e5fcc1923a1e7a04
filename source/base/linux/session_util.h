#ifndef BASE_LINUX_SESSION_UTIL_H
#define BASE_LINUX_SESSION_UTIL_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <functional>

namespace base {

// Questions about the logged-in user's desktop: the active logind session of seat0, user names,
// and what the user's processes tell of their display, session bus and Wayland socket. Nothing is
// cached: every call asks logind or scans /proc afresh.
class SessionUtil
{
    Q_GADGET

public:
    enum class SessionType
    {
        UNKNOWN = 0,
        X11 = 1,
        WAYLAND = 2,
        TTY = 3
    };
    Q_ENUM(SessionType)

    // 0 stands for every other class.
    enum class SessionClass
    {
        USER = 1,
        GREETER = 2
    };
    Q_ENUM(SessionClass)

    static bool activeSession(QString* session_id, uint32_t* uid);
    static SessionType sessionType(const QString& session_id);
    static SessionClass sessionClass(const QString& session_id);
    static bool isSessionClosing(const QString& session_id);

    static QString userNameByUid(uint32_t uid);
    // A process of the user has a display.
    static bool isGraphicalEnvReady(const QString& user_name);

    // Preferably the address of a process that has a display. In a privileged process only an
    // address "unix:path=" inside the user's /run/user/<uid>/ is taken.
    static QString sessionBusAddress(uint32_t uid);
    // The first socket /run/user/<uid>/wayland-* that accepts a connection.
    static QString waylandSocket(uint32_t uid);
    // The display and X authority file of the user's X server or of the session's processes. In a
    // privileged process an authority file is taken only when it is a regular file of the user.
    static bool readX11Env(uint32_t uid, const QString& session_id, QString* display, QString* xauthority);
    // The content of the X authority file at |path|, read when it is needed and with the user's own
    // rights (never through a symbolic link, a regular file of the user only); empty otherwise.
    static QByteArray readXAuthority(uint32_t uid, const QString& path);

    // Sends SIGKILL to every process of |uid| whose kernel name is |name| (cut to 15 bytes) and whose
    // command line holds |argument| as one element (any command line for an empty one). Returns the
    // number signalled.
    static int killProcesses(uint32_t uid, const QByteArray& name, const QByteArray& argument);

    // Calls |visit| with every process of |uid| in the order of /proc's listing, until it returns
    // false.
    static void visitProcessesOfUser(uint32_t uid, const std::function<bool(pid_t)>& visit);

private:
    SessionUtil() = delete;
};

} // namespace base

#endif // BASE_LINUX_SESSION_UTIL_H
