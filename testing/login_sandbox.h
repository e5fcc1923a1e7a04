#ifndef TESTING_LOGIN_SANDBOX_H
#define TESTING_LOGIN_SANDBOX_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <string>

namespace testing_support {

// A private view of the login world for the calling thread and the children it starts: a mount
// namespace with an empty tmpfs over /run (so /run/systemd/{seats,sessions,users} and /run/user are
// the test's), another over /tmp/.X11-unix, and account files with one extra user. libsystemd's
// login functions read those files as on a machine with logind. Needs root; ready() tells.
class LoginSandbox
{
public:
    LoginSandbox();
    ~LoginSandbox();

    LoginSandbox(const LoginSandbox&) = delete;
    LoginSandbox& operator=(const LoginSandbox&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The extra user, unique to this test process: its primary group has the same id, and it is a
    // member of the group uid() + 1.
    uint32_t uid() const { return uid_; }
    QString userName() const { return user_name_; }

    // /run/systemd/seats/seat0 naming |session_id| of |uid| as active; an empty id leaves no active session.
    void setActiveSession(const QString& session_id, uint32_t uid);
    // /run/systemd/sessions/<id> with the given fields (UID, USER, TYPE, CLASS, STATE, VTNR, SEAT, ...).
    void addSession(const QString& session_id, const std::map<QString, QString>& fields);
    // The extra user's active user session of |type| ("x11", "wayland") on VT |vt|, named by seat0
    // as its active one.
    void addActiveSession(const QString& session_id, const QString& type, const QString& vt);
    // /run/user/<uid> of the extra user, made on first use (0700, owned by the user).
    QString runtimeDir();
    // Moves |pid| into a cgroup whose path ends in |name| (for instance "session-7.scope"), made
    // under a test folder of the unified hierarchy and removed again by the destructor.
    bool moveToCgroup(qint64 pid, const QString& name);

private:
    bool setUp();
    bool fail(const std::string& what);
    void writeFile(const QString& path, const QString& content);

    QTemporaryDir accounts_;
    uint32_t uid_ = 0;
    QString user_name_;
    std::string error_;
    bool mounted_ = false;
    QString cgroup_root_;
    QStringList cgroups_;
};

} // namespace testing_support

#endif // TESTING_LOGIN_SANDBOX_H
