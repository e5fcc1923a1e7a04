#include "base/system_info/system_files.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

#include <algorithm>

namespace base {

namespace {

constexpr const char* kProgramDirs[] = { "/usr/bin", "/usr/sbin", "/bin", "/sbin" };

// Programs see neither the service's own environment nor the locale of whoever started it: their
// texts come out untranslated and in UTF-8.
QProcessEnvironment programEnvironment()
{
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/sbin:/usr/bin:/sbin:/bin");
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

} // namespace

SystemFiles::SystemFiles(QString root) : root_(std::move(root))
{
    while (root_.endsWith('/'))
        root_.chop(1);
}

QString SystemFiles::path(const QString& absolute) const
{
    return root_ + absolute;
}

std::optional<QByteArray> SystemFiles::read(const QString& absolute, qint64 limit) const
{
    QFile file(path(absolute));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    QByteArray content;
    char buffer[16384];
    while (content.size() < limit)
    {
        const qint64 wanted = std::min<qint64>(sizeof(buffer), limit - content.size());
        const qint64 count = file.read(buffer, wanted);
        if (count <= 0)
            break;
        content.append(buffer, count);
    }
    return content;
}

QList<QByteArray> SystemFiles::lines(const QString& absolute) const
{
    const std::optional<QByteArray> content = read(absolute);
    if (!content || content->isEmpty())
        return {};
    QList<QByteArray> result = content->split('\n');
    if (content->endsWith('\n'))
        result.removeLast();
    return result;
}

QString SystemFiles::attribute(const QString& absolute) const
{
    const std::optional<QByteArray> content = read(absolute, 65536);
    if (!content)
        return QString();
    return QString::fromLatin1(*content).trimmed();
}

bool SystemFiles::exists(const QString& absolute) const
{
    return QFileInfo::exists(path(absolute));
}

QString SystemFiles::linkTarget(const QString& absolute) const
{
    const QByteArray local = QFile::encodeName(path(absolute));
    char buffer[4096];
    const ssize_t length = ::readlink(local.constData(), buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return QString();
    return QFile::decodeName(QByteArray(buffer, length));
}

QStringList SystemFiles::entries(const QString& absolute_dir, QDir::Filters filters,
                                 const QStringList& name_filters) const
{
    QDir dir(path(absolute_dir));
    if (!name_filters.isEmpty())
        dir.setNameFilters(name_filters);
    return dir.entryList(filters, QDir::Name | QDir::IgnoreCase);
}

std::optional<QByteArray> SystemFiles::run(const QString& program, const QStringList& arguments,
                                           std::chrono::milliseconds timeout, bool merge_errors) const
{
    QString executable;
    for (const char* dir : kProgramDirs)
    {
        const QFileInfo candidate(path(QString::fromLatin1(dir) + '/' + program));
        if (candidate.isFile() && candidate.isExecutable())
        {
            executable = candidate.absoluteFilePath();
            break;
        }
    }
    if (executable.isEmpty())
        return std::nullopt;

    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(programEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    if (merge_errors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    else
        process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    const int milliseconds = static_cast<int>(timeout.count());
    if (!process.waitForStarted(milliseconds) || !process.waitForFinished(milliseconds))
    {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace base
