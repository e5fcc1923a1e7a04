#include "base/logging/security_log_message.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr int kMaxFileAgeDays = 180;

// Everything a finished line does happens under this mutex, so lines never interleave and the
// week's file is switched once.
QMutex g_writer_mutex;
QFile g_writer_file;
QString g_directory_override;

const char* typeName(int type)
{
    switch (type)
    {
        case static_cast<int>(SecurityLogType::CONNECT): return "CONNECT";
        case static_cast<int>(SecurityLogType::DISCONNECT): return "DISCONNECT";
        case static_cast<int>(SecurityLogType::ERROR): return "ERROR";
        case static_cast<int>(SecurityLogType::WARNING): return "WARNING";
        case static_cast<int>(SecurityLogType::INFO): return "INFO";
        default: return "UNKNOWN";
    }
}

QString currentDirectory()
{
    return g_directory_override.isEmpty() ? QStringLiteral("/var/log/telvo/security") : g_directory_override;
}

void removeOldFiles(const QString& directory)
{
    const QDateTime cut_off = QDateTime::currentDateTime().addDays(-kMaxFileAgeDays);
    QDirIterator it(directory, QStringList() << "*.log", QDir::Files | QDir::NoSymLinks);
    while (it.hasNext())
    {
        it.next();
        if (it.fileInfo().lastModified() < cut_off)
            QFile::remove(it.filePath());
    }
}

bool createOwnerOnlyDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    const QByteArray native_path = QFile::encodeName(path);
    if (mkdir(native_path.constData(), 0700) != 0)
        return false;
    return chmod(native_path.constData(), 0700) == 0;
}

// Opens the week's file for appending, created owner-only whatever the umask.
bool openOwnerOnly(QFile* file)
{
    const int fd = ::open(QFile::encodeName(file->fileName()).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info;
    if (fstat(fd, &info) != 0 || (info.st_size == 0 && fchmod(fd, 0600) != 0) ||
        !file->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::AutoCloseHandle))
    {
        close(fd);
        return false;
    }
    return true;
}

// The directory, made ready at the first line that finds it usable; empty while it is not.
QString ensureLogDirectory()
{
    static QString dir_path;

    const QString path = currentDirectory();
    if (!dir_path.isEmpty() && dir_path == path)
        return dir_path;
    dir_path.clear();

    if (path.isEmpty())
    {
        LOG(ERROR) << "Security log directory is empty";
        return QString();
    }

    // A file in place of the directory counts as a directory not made, so the next line tries again.
    // The lines name users and addresses: the directory is the owner's alone, whatever the umask.
    if (!QFileInfo(path).isDir() && !createOwnerOnlyDirectory(path))
    {
        LOG(ERROR) << "Failed to create security log directory:" << path;
        return QString();
    }

    removeOldFiles(path);

    dir_path = path;
    LOG(INFO) << "Security log directory ready:" << path;
    return dir_path;
}

void openFileIfNeeded(const QString& directory)
{
    const QString file_path = securityLogFilePath(directory, QDate::currentDate());
    if (g_writer_file.isOpen() && g_writer_file.fileName() != file_path)
        g_writer_file.close();
    if (g_writer_file.isOpen())
        return;

    g_writer_file.setFileName(file_path);
    if (!openOwnerOnly(&g_writer_file))
    {
        PLOG(ERROR) << "Failed to open security log file:" << file_path;
    }
}

} // namespace

QString securityLogDirectory()
{
    QMutexLocker locker(&g_writer_mutex);
    return currentDirectory();
}

void setSecurityLogDirectoryForTesting(const QString& path)
{
    QMutexLocker locker(&g_writer_mutex);
    g_directory_override = path;
}

QString securityLogFilePath(const QString& directory, const QDate& date)
{
    int year = 0;
    const int week = date.weekNumber(&year);
    return QString("%1/%2-W%3.log").arg(directory).arg(year).arg(week, 2, 10, QChar('0'));
}

SecurityLogMessage::SecurityLogMessage(int type) : type_(type), stream_(&buffer_)
{
    stream_ << QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) << typeName(type_);
}

SecurityLogMessage::~SecurityLogMessage()
{
    // The stream writes straight into the buffer; the line end goes in without the stream, which
    // would put a space after it.
    buffer_.append('\n');
    const QByteArray line = buffer_.toUtf8();

    QMutexLocker locker(&g_writer_mutex);
    const QString directory = ensureLogDirectory();
    if (directory.isEmpty())
        return;

    openFileIfNeeded(directory);
    if (!g_writer_file.isOpen())
        return;

    g_writer_file.write(line);
    g_writer_file.flush();
}

} // namespace base
