#include "testing/service_sandbox.h"

#include <QDir>
#include <QFile>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace testing_support {

ServiceSandbox::ServiceSandbox()
{
    setUp();
}

ServiceSandbox::~ServiceSandbox()
{
    for (auto it = mounts_.crbegin(); it != mounts_.crend(); ++it)
        umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
}

bool ServiceSandbox::fail(const std::string& what)
{
    error_ =
        "service sandbox: " + what + ": " + strerror(errno) + " (needs root for a private mount namespace)";
    return false;
}

bool ServiceSandbox::mountAt(const char* source, const QString& target, const char* type, unsigned long flags,
                             const char* data)
{
    if (mount(source, QFile::encodeName(target).constData(), type, flags, data) != 0)
        return fail("mount " + target.toStdString());
    mounts_.append(target);
    return true;
}

bool ServiceSandbox::setUp()
{
    if (!scratch_.isValid())
        return fail("no temporary directory");
    const QString upper = scratch_.filePath("etc-upper");
    const QString work = scratch_.filePath("etc-work");
    if (!QDir().mkdir(upper) || !QDir().mkdir(work))
        return fail("mkdir of the overlay directories");

    // Affects this thread only (and what it starts), and nothing of it reaches the machine.
    if (unshare(CLONE_NEWNS) != 0)
        return fail("unshare(CLONE_NEWNS)");
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fail("mount --make-rprivate /");

    const QByteArray options =
        "lowerdir=/etc,upperdir=" + QFile::encodeName(upper) + ",workdir=" + QFile::encodeName(work);
    if (!mountAt("overlay", "/etc", "overlay", 0, options.constData()))
        return false;
    // The host's own files of this machine (a package installed, a service run once) stay out of
    // the sandbox: removed from the overlay only, so the machine keeps them.
    for (const char* directory : { "/etc/telvo", "/etc/xdg/telvo" })
    {
        if (!QDir(directory).removeRecursively())
            return fail(std::string("removing ") + directory + " from the overlay");
    }
    return mountAt("tmpfs", "/var/log", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") &&
           mountAt("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755");
}

bool ServiceSandbox::bind(const QString& source, const QString& target)
{
    return mountAt(QFile::encodeName(source).constData(), target, nullptr, MS_BIND, nullptr);
}

bool ServiceSandbox::unbind(const QString& target)
{
    const qsizetype index = mounts_.lastIndexOf(target);
    if (index < 0 || umount2(QFile::encodeName(target).constData(), MNT_DETACH) != 0)
        return fail("umount " + target.toStdString());
    mounts_.removeAt(index);
    return true;
}

bool ServiceSandbox::bindReadOnly(const QString& source, const QString& target)
{
    if (!bind(source, target))
        return false;
    if (mount(nullptr, QFile::encodeName(target).constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
              nullptr) != 0)
    {
        return fail("remount read-only " + target.toStdString());
    }
    return true;
}

} // namespace testing_support
