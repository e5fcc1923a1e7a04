#include "base/system_info/process_list.h"

#include <algorithm>

#include "base/system_info/local_accounts.h"

namespace base {

namespace {

// "Key:\tvalue" of /proc/<pid>/status.
QByteArray statusValue(const QList<QByteArray>& status, const char* key)
{
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status)
    {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return QByteArray();
}

} // namespace

QList<uint> ProcessList::processIds(const SystemFiles& files)
{
    QList<uint> ids;
    for (const QString& entry : files.entries("/proc"))
    {
        bool ok = false;
        const uint pid = entry.toUInt(&ok);
        if (ok)
            ids.append(pid);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString ProcessList::processName(const SystemFiles& files, uint pid)
{
    QString target = files.linkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    if (!target.isEmpty())
        return target.section('/', -1);
    return files.attribute(QStringLiteral("/proc/%1/comm").arg(pid));
}

void ProcessList::fill(const SystemFiles& files, const LocalAccounts& accounts,
                       proto::system_info::Processes* processes)
{
    for (uint pid : processIds(files))
    {
        const QString dir = QStringLiteral("/proc/%1").arg(pid);
        const std::optional<QByteArray> stat = files.read(dir + "/stat", 4096);
        const QList<QByteArray> status = files.lines(dir + "/status");
        if (!stat || status.isEmpty())
            continue;
        // The short name in parentheses may itself hold blanks and parentheses.
        const qsizetype name_end = stat->lastIndexOf(')');
        if (name_end < 0)
            continue;
        const QList<QByteArray> fields = stat->mid(name_end + 2).split(' ');
        if (fields.size() < 4 || fields[0] == "Z")
            continue;

        QString path = files.linkTarget(dir + "/exe");
        if (path.endsWith(QLatin1String(" (deleted)")))
            path.chop(10);
        QString name = path.section('/', -1);
        if (name.isEmpty())
            name = QString::fromUtf8(statusValue(status, "Name"));

        const QByteArray real_uid = statusValue(status, "Uid").split('\t').value(0);
        QString user = accounts.userName(real_uid.toUInt());
        if (user.isEmpty())
            user = QString::fromLatin1(real_uid);

        proto::system_info::Processes_Process* process = processes->add_process();
        process->set_name(name.toStdString());
        process->set_pid(pid);
        process->set_sid(fields[3].toUInt());
        process->set_user(user.toStdString());
        process->set_path(path.toStdString());
        process->set_memory(statusValue(status, "RssAnon").split(' ').value(0).toLongLong() * 1024);
    }
}

} // namespace base
