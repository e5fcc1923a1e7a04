#include "testing/login_sandbox.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace testing_support {

namespace {

const char* const kMountPoints[] = { "/etc/group", "/etc/passwd", "/tmp/.X11-unix", "/run" };

bool copyWithLine(const QString& from, const QString& to, const QString& line)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    QByteArray content = source.readAll();
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += '\n';
    content += line.toUtf8() + '\n';
    return target.write(content) == content.size();
}

} // namespace

LoginSandbox::LoginSandbox()
{
    // Far above any real account and different for every test process.
    uid_ = 3000000000u + static_cast<uint32_t>(getpid());
    user_name_ = QString("telvo-test-%1").arg(getpid());
    if (setUp())
        mounted_ = true;
}

LoginSandbox::~LoginSandbox()
{
    // The processes are gone by now; their cgroups go before the hierarchy is unmounted.
    for (auto it = cgroups_.crbegin(); it != cgroups_.crend(); ++it)
        rmdir(QFile::encodeName(*it).constData());
    if (!cgroup_root_.isEmpty())
        umount2(QFile::encodeName(cgroup_root_).constData(), MNT_DETACH);

    if (!mounted_)
        return;
    for (const char* mount_point : kMountPoints)
        umount2(mount_point, MNT_DETACH);
}

bool LoginSandbox::fail(const std::string& what)
{
    error_ =
        "login sandbox: " + what + ": " + strerror(errno) + " (needs root for a private mount namespace)";
    return false;
}

bool LoginSandbox::setUp()
{
    if (!accounts_.isValid())
        return fail("no temporary directory");

    const QString passwd = accounts_.filePath("passwd");
    const QString group = accounts_.filePath("group");
    if (!copyWithLine("/etc/passwd", passwd,
                      QString("%1:x:%2:%2::/nonexistent:/usr/sbin/nologin").arg(user_name_).arg(uid_)) ||
        !copyWithLine("/etc/group", group,
                      QString("%1:x:%2:\n%1-extra:x:%3:%1").arg(user_name_).arg(uid_).arg(uid_ + 1)))
    {
        return fail("cannot copy the account files");
    }

    // Affects this thread only (and what it starts), and nothing of it reaches the machine.
    if (unshare(CLONE_NEWNS) != 0)
        return fail("unshare(CLONE_NEWNS)");
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fail("mount --make-rprivate /");

    if (mount("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        return fail("mount tmpfs on /run");
    for (const char* dir :
         { "/run/systemd", "/run/systemd/seats", "/run/systemd/sessions", "/run/systemd/users", "/run/user" })
    {
        if (mkdir(dir, 0755) != 0)
            return fail(std::string("mkdir ") + dir);
    }

    if (mkdir("/tmp/.X11-unix", 01777) != 0 && errno != EEXIST)
        return fail("mkdir /tmp/.X11-unix");
    if (mount("tmpfs", "/tmp/.X11-unix", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
        return fail("mount tmpfs on /tmp/.X11-unix");

    if (mount(QFile::encodeName(passwd).constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0)
        return fail("bind /etc/passwd");
    if (mount(QFile::encodeName(group).constData(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
        return fail("bind /etc/group");
    return true;
}

// Written beside and renamed into place, as logind does: its monitors wait for renames.
void LoginSandbox::writeFile(const QString& path, const QString& content)
{
    QFile file(path + ".new");
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content.toUtf8()) >= 0)
    {
        file.close();
        ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
    }
}

void LoginSandbox::setActiveSession(const QString& session_id, uint32_t uid)
{
    if (session_id.isEmpty())
        writeFile("/run/systemd/seats/seat0", "IS_SEAT0=1\n");
    else
        writeFile("/run/systemd/seats/seat0",
                  QString("IS_SEAT0=1\nACTIVE=%1\nACTIVE_UID=%2\n").arg(session_id).arg(uid));
}

void LoginSandbox::addActiveSession(const QString& session_id, const QString& type, const QString& vt)
{
    // The seat first: a running service follows the session files, and the new session's file
    // must find the seat naming it already.
    setActiveSession(session_id, uid_);
    addSession(session_id, { { "UID", QString::number(uid_) },
                             { "USER", user_name_ },
                             { "TYPE", type },
                             { "CLASS", "user" },
                             { "STATE", "active" },
                             { "VTNR", vt },
                             { "SEAT", "seat0" } });
}

void LoginSandbox::addSession(const QString& session_id, const std::map<QString, QString>& fields)
{
    QString content;
    for (const auto& [key, value] : fields)
        content += key + '=' + value + '\n';
    writeFile("/run/systemd/sessions/" + session_id, content);
}

QString LoginSandbox::runtimeDir()
{
    const QString dir = QString("/run/user/%1").arg(uid_);
    const QByteArray path = QFile::encodeName(dir);
    if (mkdir(path.constData(), 0700) == 0)
    {
        if (chown(path.constData(), uid_, uid_) != 0)
            error_ = "login sandbox: chown of the runtime directory failed";
    }
    return dir;
}

bool LoginSandbox::moveToCgroup(qint64 pid, const QString& name)
{
    if (cgroup_root_.isEmpty())
    {
        const QString root = "/run/telvo-test-cgroup2";
        if (mkdir(QFile::encodeName(root).constData(), 0755) != 0 ||
            mount("cgroup2", QFile::encodeName(root).constData(), "cgroup2", 0, nullptr) != 0)
        {
            return fail("mount cgroup2");
        }
        cgroup_root_ = root;
        const QString own = QString("%1/telvo-test-%2").arg(root).arg(getpid());
        if (mkdir(QFile::encodeName(own).constData(), 0755) != 0)
            return fail("mkdir of the test cgroup");
        cgroups_.append(own);
    }

    const QString cgroup = cgroups_.first() + '/' + name;
    if (mkdir(QFile::encodeName(cgroup).constData(), 0755) != 0 && errno != EEXIST)
        return fail("mkdir of a cgroup");
    if (!cgroups_.contains(cgroup))
        cgroups_.append(cgroup);

    QFile procs(cgroup + "/cgroup.procs");
    if (!procs.open(QIODevice::WriteOnly) || procs.write(QByteArray::number(pid)) <= 0)
        return fail("cgroup.procs");
    return true;
}

} // namespace testing_support
