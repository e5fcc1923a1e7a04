#include "testing/task_limit.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

// Where the pids controller is mounted: its own hierarchy, or the unified one when that offers it.
QString pidsRoot()
{
    QFile mounts("/proc/self/mountinfo");
    if (!mounts.open(QIODevice::ReadOnly))
        return QString();
    QString unified;
    for (const QByteArray& line : mounts.readAll().split('\n'))
    {
        // "id parent major:minor root mount-point options ... - type source super-options"
        const QList<QByteArray> fields = line.split(' ');
        const int separator = static_cast<int>(fields.indexOf("-"));
        if (separator < 5 || fields.size() < separator + 4)
            continue;
        const QByteArray& type = fields[separator + 1];
        const QList<QByteArray> options = fields[separator + 3].split(',');
        if (type == "cgroup" && options.contains("pids"))
            return QString::fromUtf8(fields[4]);
        if (type == "cgroup2" && unified.isEmpty() &&
            readFile(QString::fromUtf8(fields[4]) + "/cgroup.subtree_control").split(' ').contains("pids"))
            unified = QString::fromUtf8(fields[4]);
    }
    return unified;
}

} // namespace

TaskLimit::TaskLimit(pid_t pid, int room)
{
    root_ = pidsRoot();
    if (root_.isEmpty())
    {
        fail("no pids controller");
        return;
    }
    group_ = QString("%1/telvo-test-tasks-%2-%3").arg(root_).arg(getpid()).arg(pid);
    if (mkdir(QFile::encodeName(group_).constData(), 0755) != 0)
    {
        group_.clear();
        fail("mkdir of the control group");
        return;
    }
    if (!writeFile(group_ + "/cgroup.procs", QByteArray::number(pid)))
    {
        fail("moving the process");
        return;
    }
    const int tasks = readFile(group_ + "/pids.current").toInt();
    if (tasks <= 0 || !writeFile(group_ + "/pids.max", QByteArray::number(tasks + room)))
        fail("pids.max");
}

TaskLimit::~TaskLimit()
{
    if (group_.isEmpty())
        return;
    // The process may have ended; children it started (an agent) are in the group too.
    for (const QByteArray& pid : readFile(group_ + "/cgroup.procs").split('\n'))
    {
        if (!pid.isEmpty())
            writeFile(root_ + "/cgroup.procs", pid);
    }
    rmdir(QFile::encodeName(group_).constData());
}

int TaskLimit::refusals() const
{
    // "max N" in pids.events counts the forks and clones refused.
    const QList<QByteArray> fields = readFile(group_ + "/pids.events").split(' ');
    return fields.size() == 2 && fields[0] == "max" ? fields[1].toInt() : 0;
}

bool TaskLimit::fail(const std::string& what)
{
    error_ = "task limit: " + what + " failed";
    return false;
}

} // namespace testing_support
