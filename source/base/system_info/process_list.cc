#include "base/system_info/process_list.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "base/system_info/local_accounts.h"
#include "base/system_info/parallel_slices.h"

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

constexpr size_t kReadThreads = 4;

// A file of a process's directory, read to its end or |limit|; nothing when it does not open.
std::optional<QByteArray> readAt(int directory, const char* name, qsizetype limit)
{
    const int fd = ::openat(directory, name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    QByteArray content;
    char buffer[4096];
    while (content.size() < limit)
    {
        const ssize_t count = ::read(
            fd, buffer, static_cast<size_t>(std::min<qsizetype>(sizeof(buffer), limit - content.size())));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        content.append(buffer, count);
    }
    ::close(fd);
    return content;
}

QString linkTargetAt(int directory, const char* name)
{
    char buffer[4096];
    const ssize_t length = ::readlinkat(directory, name, buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return QString();
    return QFile::decodeName(QByteArray(buffer, length));
}

std::optional<proto::system_info::Processes_Process> readProcess(const SystemFiles& files,
                                                                 const LocalAccounts& accounts, uint pid)
{
    const int directory =
        ::open(QFile::encodeName(files.path(QStringLiteral("/proc/%1").arg(pid))).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return std::nullopt;
    const std::optional<QByteArray> stat = readAt(directory, "stat", 4096);
    const std::optional<QByteArray> status_text = readAt(directory, "status", SystemFiles::kDefaultReadLimit);
    QString path = linkTargetAt(directory, "exe");
    ::close(directory);

    if (!stat || !status_text || status_text->isEmpty())
        return std::nullopt;
    const QList<QByteArray> status = status_text->split('\n');
    // The short name in parentheses may itself hold blanks and parentheses.
    const qsizetype name_end = stat->lastIndexOf(')');
    if (name_end < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat->mid(name_end + 2).split(' ');
    if (fields.size() < 4 || fields[0] == "Z")
        return std::nullopt;

    if (path.endsWith(QLatin1String(" (deleted)")))
        path.chop(10);
    QString name = path.section('/', -1);
    if (name.isEmpty())
        name = QString::fromUtf8(statusValue(status, "Name"));

    const QByteArray real_uid = statusValue(status, "Uid").split('\t').value(0);
    QString user = accounts.userName(real_uid.toUInt());
    if (user.isEmpty())
        user = QString::fromLatin1(real_uid);

    proto::system_info::Processes_Process process;
    process.set_name(name.toStdString());
    process.set_pid(pid);
    process.set_sid(fields[3].toUInt());
    process.set_user(user.toStdString());
    process.set_path(path.toStdString());
    process.set_memory(statusValue(status, "RssAnon").split(' ').value(0).toLongLong() * 1024);
    return process;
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
    const QList<uint> pids = processIds(files);
    // The kernel builds every process's files on its own: slices of the list are read on several
    // threads, each process through its directory's descriptor, and added in the list's order.
    std::vector<std::optional<proto::system_info::Processes_Process>> found(static_cast<size_t>(pids.size()));
    runInParallelSlices(found.size(), kReadThreads, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            found[i] = readProcess(files, accounts, pids[static_cast<qsizetype>(i)]);
    });
    for (std::optional<proto::system_info::Processes_Process>& process : found)
    {
        if (process)
            *processes->add_process() = std::move(*process);
    }
}

} // namespace base
