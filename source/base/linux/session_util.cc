#include "base/linux/session_util.h"

#include <QDir>
#include <QList>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "base/linux/libsystemd.h"
#include "base/linux/process_files.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"
#include "base/system_error.h"

namespace base {

namespace {

// The length of a process name the kernel keeps.
constexpr qsizetype kMaxProcessNameLength = 15;

// An X authority file holds a few cookies; anything far larger is no authority file.
constexpr qint64 kMaxXAuthoritySize = 64 * 1024;
constexpr long kDefaultAccountBufferSize = 16384;

struct Account
{
    uid_t uid = 0;
    gid_t gid = 0;
    QByteArray name;
};

// The reentrant look-ups: SessionUtil is called from any thread.
template <typename Key, typename Lookup> std::optional<Account> lookUpAccount(Key key, Lookup lookup)
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(suggested > 0 ? suggested : kDefaultAccountBufferSize));
    passwd entry {};
    passwd* found = nullptr;
    int error = 0;
    while ((error = lookup(key, &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found)
        return std::nullopt;
    return Account { entry.pw_uid, entry.pw_gid, QByteArray(entry.pw_name) };
}

std::optional<Account> accountByUid(uid_t uid)
{
    return lookUpAccount(uid, getpwuid_r);
}

std::optional<Account> accountByName(const QByteArray& name)
{
    return lookUpAccount(name.constData(), getpwnam_r);
}

bool isProcessOfUser(pid_t pid, uid_t uid)
{
    struct stat info;
    return stat(("/proc/" + QByteArray::number(pid)).constData(), &info) == 0 && info.st_uid == uid;
}

// Calls |visit| with every process of |uid| in the order of the listing, until it returns false.
void forEachProcessOfUser(uid_t uid, const std::function<bool(pid_t)>& visit)
{
    DIR* dir = opendir("/proc");
    if (!dir)
        return;

    while (const dirent* entry = readdir(dir))
    {
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
            continue;
        bool is_number = false;
        const pid_t pid = QByteArray(entry->d_name).toInt(&is_number, 10);
        if (!is_number || pid <= 0 || !isProcessOfUser(pid, uid))
            continue;
        if (!visit(pid))
            break;
    }
    closedir(dir);
}

// An address taken from a user's process must not make a privileged process run a program
// ("unixexec:", "autolaunch:") or connect elsewhere than the user's own runtime directory.
bool isUsableBusAddress(const QByteArray& address, uid_t uid)
{
    static const QRegularExpression kPattern(
        "^unix:path=(/run/user/([0-9]+)/[A-Za-z0-9_.@+-][A-Za-z0-9_.@+/-]*)(,guid=[0-9a-fA-F]{32})?$");
    const QRegularExpressionMatch match = kPattern.match(QString::fromLatin1(address));
    if (!match.hasMatch())
        return false;
    const QString path = match.captured(1);
    return match.captured(2) == QString::number(uid) && QDir::cleanPath(path) == path;
}

// The authority file names what a privileged process is going to read.
bool isUsableAuthorityFile(const QString& path, uid_t uid)
{
    if (!ProcessUtil::isPrivileged())
        return true;
    struct stat info;
    return lstat(path.toLocal8Bit().constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == uid;
}

// The first X socket in /tmp/.X11-unix owned by |uid|, as a display name.
QString displayOfXSocket(uid_t uid)
{
    const QFileInfoList entries =
        QDir("/tmp/.X11-unix").entryInfoList({ "X[0-9]*" }, QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        struct stat info;
        if (lstat(QFile::encodeName(entry.filePath()).constData(), &info) == 0 && info.st_uid == uid)
            return ':' + entry.fileName().mid(1);
    }
    return QString();
}

bool findXServerEnv(uid_t uid, QString* display, QString* xauthority)
{
    bool found = false;
    forEachProcessOfUser(uid, [&](pid_t pid) {
        const QByteArray comm = ProcessFiles::read(pid, "/comm").trimmed();
        if (comm != "Xwayland" && comm != "Xorg")
            return true;

        const ProcessFiles::XServerArguments arguments =
            ProcessFiles::xServerArguments(ProcessFiles::splitAtNul(ProcessFiles::read(pid, "/cmdline")));
        QString server_display = QString::fromLocal8Bit(arguments.display);
        const QString server_authority = QString::fromLocal8Bit(arguments.authority);

        if (server_display.isEmpty())
            server_display = displayOfXSocket(uid);

        if (server_display.isEmpty() || server_authority.isEmpty() ||
            !isUsableAuthorityFile(server_authority, uid))
            return true;

        *display = server_display;
        *xauthority = server_authority;
        found = true;
        return false;
    });
    return found;
}

bool findSessionEnv(uid_t uid, const QString& session_id, QString* display, QString* xauthority)
{
    const QByteArray session_scope = QString("session-%1.scope").arg(session_id).toLocal8Bit();
    const QByteArray user_service = QString("user@%1.service").arg(uid).toLocal8Bit();

    QString fallback_display;
    bool found = false;
    forEachProcessOfUser(uid, [&](pid_t pid) {
        const QByteArray cgroup = ProcessFiles::read(pid, "/cgroup");
        if (!cgroup.contains(session_scope) && !cgroup.contains(user_service))
            return true;
        const QByteArray environ_content = ProcessFiles::read(pid, "/environ");
        if (environ_content.isEmpty())
            return true;

        const QList<QByteArray> environment = ProcessFiles::splitAtNul(environ_content);
        const QString process_display =
            QString::fromLocal8Bit(ProcessFiles::environmentValue(environment, "DISPLAY="));
        const QString process_authority =
            QString::fromLocal8Bit(ProcessFiles::environmentValue(environment, "XAUTHORITY="));
        if (process_display.isEmpty())
            return true;
        if (process_authority.isEmpty() || !isUsableAuthorityFile(process_authority, uid))
        {
            if (fallback_display.isEmpty())
                fallback_display = process_display;
            return true;
        }

        *display = process_display;
        *xauthority = process_authority;
        found = true;
        return false;
    });

    if (!found && !fallback_display.isEmpty())
    {
        *display = fallback_display;
        found = true;
    }
    return found;
}

// Asks logind for one text of a session; empty when it has none.
QByteArray sessionText(int (*query)(const char*, char**), const QString& session_id)
{
    char* text = nullptr;
    const int result = query(session_id.toLocal8Bit().constData(), &text);
    QByteArray value;
    if (result >= 0 && text)
        value = text;
    free(text);
    return value;
}

} // namespace

// static
bool SessionUtil::activeSession(QString* session_id, uint32_t* uid)
{
    session_id->clear();
    *uid = 0;

    char* session = nullptr;
    uid_t active_uid = 0;
    if (LibSystemd::seatGetActive("seat0", &session, &active_uid) < 0 || !session)
    {
        free(session);
        return false;
    }

    *session_id = QString::fromLocal8Bit(session);
    *uid = active_uid;
    free(session);
    return true;
}

// static
SessionUtil::SessionType SessionUtil::sessionType(const QString& session_id)
{
    const QByteArray type = sessionText(&LibSystemd::sessionGetType, session_id);
    if (type == "x11")
        return SessionType::X11;
    if (type == "wayland")
        return SessionType::WAYLAND;
    if (type == "tty")
        return SessionType::TTY;
    return SessionType::UNKNOWN;
}

// static
SessionUtil::SessionClass SessionUtil::sessionClass(const QString& session_id)
{
    const QByteArray session_class = sessionText(&LibSystemd::sessionGetClass, session_id);
    if (session_class == "user")
        return SessionClass::USER;
    if (session_class == "greeter")
        return SessionClass::GREETER;
    return static_cast<SessionClass>(0);
}

// static
bool SessionUtil::isSessionClosing(const QString& session_id)
{
    return sessionText(&LibSystemd::sessionGetState, session_id) == "closing";
}

// static
QString SessionUtil::userNameByUid(uint32_t uid)
{
    const std::optional<Account> account = accountByUid(uid);
    if (!account)
    {
        LOG(ERROR) << "getpwuid failed for uid" << uid;
        return QString();
    }
    return QString::fromLocal8Bit(account->name);
}

// static
bool SessionUtil::isGraphicalEnvReady(const QString& user_name)
{
    const std::optional<Account> account = accountByName(user_name.toLocal8Bit());
    if (!account)
        return false;

    bool ready = false;
    forEachProcessOfUser(account->uid, [&](pid_t pid) {
        ready = ProcessFiles::hasDisplay(ProcessFiles::splitAtNul(ProcessFiles::read(pid, "/environ")));
        return !ready;
    });
    return ready;
}

// static
QByteArray SessionUtil::readXAuthority(uint32_t uid, const QString& path)
{
    const std::optional<Account> account = accountByUid(uid);
    if (!account)
        return QByteArray();

    // Opened under the user's file-system ids, which belong to this thread alone: the user's own
    // rights decide, never root's, and no other thread of the process changes.
    const bool privileged = ProcessUtil::isPrivileged();
    const int old_gid = privileged ? setfsgid(account->gid) : -1;
    const int old_uid = privileged ? setfsuid(account->uid) : -1;
    if (privileged && static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) != account->uid)
    {
        setfsuid(static_cast<uid_t>(old_uid));
        setfsgid(static_cast<gid_t>(old_gid));
        LOG(ERROR) << "Unable to take the file-system ids of uid" << uid;
        return QByteArray();
    }

    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int open_error = errno;
    if (privileged)
    {
        setfsuid(static_cast<uid_t>(old_uid));
        setfsgid(static_cast<gid_t>(old_gid));
    }
    if (fd < 0)
    {
        LOG(WARNING) << "Unable to open the X authority file" << path << ":"
                     << SystemError::toString(open_error);
        return QByteArray();
    }

    QByteArray content;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != account->uid ||
        info.st_size > kMaxXAuthoritySize)
    {
        LOG(WARNING) << "Not a usable X authority file of uid" << uid << ":" << path;
    }
    else
    {
        content.resize(static_cast<qsizetype>(info.st_size));
        qsizetype done = 0;
        while (done < content.size())
        {
            const ssize_t count = read(fd, content.data() + done, static_cast<size_t>(content.size() - done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            done += count;
        }
        content.resize(done);
    }
    close(fd);
    return content;
}

// static
QString SessionUtil::sessionBusAddress(uint32_t uid)
{
    const bool privileged = ProcessUtil::isPrivileged();
    QByteArray fallback;
    QByteArray address;

    forEachProcessOfUser(uid, [&](pid_t pid) {
        const QList<QByteArray> environment = ProcessFiles::splitAtNul(ProcessFiles::read(pid, "/environ"));
        const QByteArray candidate = ProcessFiles::environmentValue(environment, "DBUS_SESSION_BUS_ADDRESS=");
        if (candidate.isEmpty())
            return true;

        if (privileged && !isUsableBusAddress(candidate, uid))
        {
            // The address is the user's: only its kind goes to the log.
            LOG(ERROR) << "Session bus address of process" << pid
                       << "refused, transport:" << candidate.left(candidate.indexOf(':')).left(32);
            return true;
        }

        if (ProcessFiles::hasDisplay(environment))
        {
            address = candidate;
            return false;
        }
        if (fallback.isEmpty())
            fallback = candidate;
        return true;
    });

    return QString::fromLocal8Bit(address.isEmpty() ? fallback : address);
}

// static
QString SessionUtil::waylandSocket(uint32_t uid)
{
    const QString dir = QString("/run/user/%1").arg(uid);
    const QFileInfoList entries = QDir(dir).entryInfoList({ "wayland-*" }, QDir::System, QDir::Name);

    for (const QFileInfo& entry : entries)
    {
        const QString path = dir + '/' + entry.fileName();

        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
        {
            PLOG(ERROR) << "socket failed";
            return QString();
        }

        sockaddr_un address;
        memset(&address, 0, sizeof(address));
        address.sun_family = AF_UNIX;
        strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);

        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        if (connected)
            return path;
    }
    return QString();
}

// static
bool SessionUtil::readX11Env(uint32_t uid, const QString& session_id, QString* display, QString* xauthority)
{
    display->clear();
    xauthority->clear();
    return findXServerEnv(uid, display, xauthority) || findSessionEnv(uid, session_id, display, xauthority);
}

// static
int SessionUtil::killProcesses(uint32_t uid, const QByteArray& name, const QByteArray& argument)
{
    const QByteArray process_name = name.left(kMaxProcessNameLength);
    int count = 0;

    const pid_t own_pid = getpid();
    forEachProcessOfUser(uid, [&](pid_t pid) {
        // A caller that matches its own description stays alive.
        if (pid == own_pid)
            return true;

        // The descriptor names one process for good: when the process ends and its id goes to
        // another, the checks below may read the other one but the signal reaches nobody.
        const int pidfd = pidfd_open(pid, 0);
        if (pidfd < 0)
            return true;

        const bool matches = [&] {
            if (!isProcessOfUser(pid, uid) || ProcessFiles::read(pid, "/comm").trimmed() != process_name)
                return false;
            return argument.isEmpty() ||
                   ProcessFiles::splitAtNul(ProcessFiles::read(pid, "/cmdline")).contains(argument);
        }();

        if (matches)
        {
            if (ProcessFiles::isDumpingCore(ProcessFiles::read(pid, "/status")))
            {
                LOG(INFO) << "Process" << pid << "is dumping core, not killed";
            }
            else if (pidfd_send_signal(pidfd, SIGKILL, nullptr, 0) == 0)
            {
                ++count;
            }
            else
            {
                PLOG(ERROR) << "kill failed for pid" << pid;
            }
        }

        close(pidfd);
        return true;
    });

    return count;
}

// static
void SessionUtil::visitProcessesOfUser(uint32_t uid, const std::function<bool(pid_t)>& visit)
{
    forEachProcessOfUser(uid, visit);
}

} // namespace base
