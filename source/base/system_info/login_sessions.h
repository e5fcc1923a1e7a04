#ifndef BASE_SYSTEM_INFO_LOGIN_SESSIONS_H
#define BASE_SYSTEM_INFO_LOGIN_SESSIONS_H

#include <QDBusConnection>
#include <QList>
#include <QString>

#include <cstdint>

namespace base {

// The login sessions of logind's manager on the system bus.
class LoginSessions
{
public:
    enum class State
    {
        UNKNOWN = 0,
        ACTIVE = 1,
        ONLINE = 2,
        CLOSING = 5
    };

    struct Session
    {
        // logind's id read as a number; 0 when it is none.
        uint32_t id = 0;
        QString user_name;
        // The terminal, or the X display of a session without one.
        QString session_name;
        // The remote host; empty for a local session.
        QString client_name;
        State state = State::UNKNOWN;
    };

    static QList<Session> list(const QDBusConnection& bus);
    // Asks logind to end the session; the D-Bus error text on failure.
    static bool terminate(const QDBusConnection& bus, uint32_t session_id, QString* error);

private:
    LoginSessions() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_LOGIN_SESSIONS_H
