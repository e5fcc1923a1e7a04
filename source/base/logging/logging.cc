#include "base/logging/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/logging/logging_file.h"
#include "base/process/crash_handler.h"

namespace base {

namespace {

const char* const kLogSeverityNames[] = { "TRACE", "INFO", "WARNING", "ERROR", "FATAL" };

// Process-wide state: written only by initLogging() and shutdownLogging(), which run while the
// process has a single thread.
// Read by every thread that logs while a new initLogging() (a test's log capture) may set them.
std::atomic<uint32_t> g_logging_destination { LOG_TO_FILE };
std::atomic<LoggingSeverity> g_min_log_level { LOG_ERROR };
QString g_log_dir_path;
int64_t g_max_log_file_age = 14;
QString g_log_file_path;
LoggingFile g_log_file;

constexpr int64_t kMaxLogFileAgeDays = 366;
constexpr uint32_t kLastSystemUserId = 999;

// Reads an environment variable as a decimal integer: a sign and digits, nothing else. Other
// notations ("0x", "0b", a leading zero read as octal) and blanks would let a value that looks
// like one number act as another.
bool readEnvInteger(const char* name, int64_t* value)
{
    if (!qEnvironmentVariableIsSet(name))
        return false;
    const QByteArray text = qgetenv(name);
    const qsizetype digits_from = (text.startsWith('-') || text.startsWith('+')) ? 1 : 0;
    if (text.size() == digits_from)
        return false;
    for (qsizetype i = digits_from; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    *value = number;
    return true;
}

// A system process's log directories are readable by everybody whatever the umask, its files by
// root's group only (LoggingFile); each directory it makes is given the mode at once.
constexpr mode_t kSystemLogDirectoryMode = 0755;

bool makeSystemLogDirectory(const QString& dir)
{
    const QString absolute = QDir::cleanPath(QDir(dir).absolutePath());
    QString made;
    for (const QString& part : absolute.split('/', Qt::SkipEmptyParts))
    {
        made += '/' + part;
        const QByteArray path = QFile::encodeName(made);
        if (mkdir(path.constData(), 0700) == 0)
        {
            if (chmod(path.constData(), kSystemLogDirectoryMode) != 0)
                return false;
            continue;
        }
        if (errno != EEXIST)
            return false;
    }
    return QFileInfo(absolute).isDir();
}

void writeToStandardError(const QByteArray& line)
{
    fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    fflush(stderr);
}

// The fallback directory lies in the shared temporary directory, where any user could have made
// it first: it must be ours and private.
bool prepareSharedTempDirectory(const QString& dir)
{
    const QByteArray path = QFile::encodeName(dir);
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info;
    if (lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    if ((info.st_mode & 0077) != 0 && chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

void removeOldLogFiles(const QString& dir, int64_t max_age_days, const QString& current_file)
{
    const QDateTime cut_off = QDateTime::currentDateTime().addDays(-max_age_days);
    const QString current_name = QFileInfo(current_file).fileName();

    QDirIterator it(dir, QStringList() << "*.log", QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    while (it.hasNext())
    {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName() == current_name)
            continue;
        if (info.lastModified() < cut_off)
            QFile::remove(info.absoluteFilePath());
    }
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LoggingSeverity severity;
    switch (type)
    {
        case QtDebugMsg: severity = LOG_TRACE; break;
        case QtWarningMsg: severity = LOG_WARNING; break;
        case QtCriticalMsg:
        case QtFatalMsg: severity = LOG_ERROR; break;
        default: severity = LOG_INFO; break;
    }

    const char* file = context.file ? context.file : "<filename>";
    const char* function = context.function ? context.function : "<function>";

    LogMessage(file, context.line, function, severity).stream() << message;
}

} // namespace

LoggingSettings::LoggingSettings()
{
    int64_t value = 0;

    if (readEnvInteger("TELVO_LOG_LEVEL", &value))
        min_log_level = static_cast<LoggingSeverity>(std::clamp<int64_t>(value, LOG_TRACE, LOG_FATAL));

    if (readEnvInteger("TELVO_LOG_TO_FILE", &value) && value == 0)
        destination &= ~static_cast<uint32_t>(LOG_TO_FILE);

    if (readEnvInteger("TELVO_LOG_TO_STDOUT", &value) && value != 0)
        destination |= LOG_TO_STDOUT;

    if (readEnvInteger("TELVO_MAX_LOG_FILE_AGE", &value))
        max_log_file_age = std::min(value, kMaxLogFileAgeDays);
}

const char* severityName(LoggingSeverity severity)
{
    if (severity >= LOG_TRACE && severity <= LOG_FATAL)
        return kLogSeverityNames[severity];
    return "UNKNOWN";
}

QString applicationFilePath()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
    if (length <= 0)
        return QString();
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}

QString logFilePrefix()
{
    return QFileInfo(applicationFilePath()).completeBaseName();
}

QString defaultLogFileDir(const QString& prefix, uint32_t effective_uid, const QString& xdg_state_home,
                          const QString& home, const QString& temp_path)
{
    if (effective_uid <= kLastSystemUserId)
    {
        QString name = prefix;
        if (name.startsWith("telvo_"))
            name.remove(0, 6);
        return "/var/log/telvo/" + name;
    }

    QString base = xdg_state_home;
    if (base.isEmpty() && !home.isEmpty())
        base = home + "/.local/state";
    if (base.isEmpty())
        return temp_path + "/telvo";
    return base + "/telvo/logs";
}

QString defaultLogFileDir(const QString& prefix)
{
    return defaultLogFileDir(prefix, geteuid(), qEnvironmentVariable("XDG_STATE_HOME"),
                             qEnvironmentVariable("HOME"), QDir::tempPath());
}

QString loggingFile()
{
    return g_log_file_path;
}

QString loggingDirectory()
{
    if (g_log_dir_path.isEmpty())
        return defaultLogFileDir(logFilePrefix());
    return g_log_dir_path;
}

bool shouldCreateLogMessage(LoggingSeverity severity)
{
    if (severity < g_min_log_level)
        return false;
    return g_logging_destination != LOG_NONE || severity >= LOG_ERROR;
}

bool initLogging(const LoggingSettings& settings)
{
    const QString prefix = logFilePrefix();
    installCrashHandler(prefix);

    g_logging_destination = settings.destination;
    g_min_log_level = settings.min_log_level;
    g_log_dir_path = settings.log_dir;
    g_max_log_file_age = settings.max_log_file_age;

    if (g_logging_destination & LOG_TO_FILE)
    {
        QString dir = g_log_dir_path;
        if (dir.isEmpty())
            dir = defaultLogFileDir(prefix);
        if (dir.isEmpty())
            return false;

        if (g_log_dir_path.isEmpty() && dir == QDir::tempPath() + "/telvo")
        {
            if (!prepareSharedTempDirectory(dir))
                return false;
        }
        else if (geteuid() <= kLastSystemUserId ? !makeSystemLogDirectory(dir) : !QDir().mkpath(dir))
        {
            return false;
        }

        const QString path =
            QString("%1/%2-%3.log")
                .arg(dir, prefix, QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss.zzz"));
        if (!g_log_file.open(path))
            return false;

        setCrashLogHandle(g_log_file.nativeHandle());

        if (g_max_log_file_age > 0)
            removeOldLogFiles(dir, g_max_log_file_age, path);

        g_log_file_path = path;
    }

    qInstallMessageHandler(qtMessageHandler);

    LOG(INFO) << "Executable file:" << applicationFilePath();
    if (g_logging_destination & LOG_TO_FILE)
        LOG(INFO) << "Logging file:" << g_log_file_path;
    LOG(INFO) << "Logging level:" << g_min_log_level.load();
    LOG(INFO) << "Debug build: No";
    return true;
}

void shutdownLogging()
{
    LOG(INFO) << "Logging finished";
    setCrashLogHandle(-1);
    g_log_file.close();
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function,
                       LoggingSeverity severity)
    : severity_(severity), stream_(&buffer_)
{
    writeHead(function, line);
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function,
                       const char* condition)
    : severity_(LOG_FATAL), stream_(&buffer_)
{
    writeHead(function, line);
    stream_ << "Check failed: " << condition << ". ";
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function, QString* result)
    : severity_(LOG_FATAL), stream_(&buffer_)
{
    writeHead(function, line);
    const QByteArray text = result->toUtf8();
    delete result;
    stream_ << "Check failed: " << text.constData();
}

void LogMessage::writeHead(std::string_view function, int line)
{
    stream_ << QString::fromLatin1(severityName(severity_))
            << QDateTime::currentDateTime().toString("yyyy/MM/dd hh:mm:ss.zzz")
            << QByteArray::fromRawData(function.data(), static_cast<qsizetype>(function.size())).constData()
            << ":" << line << "]";
}

LogMessage::~LogMessage()
{
    // A QDebug on a string writes straight into it, so the buffer is complete here; the line end
    // is added without the stream, which would put a space after it.
    QByteArray line = buffer_.toUtf8();
    line.append('\n');

    if (g_logging_destination & LOG_TO_STDOUT)
    {
        debugPrint(line.constData());
        writeToStandardError(line);
        if (g_logging_destination & LOG_TO_FILE)
            g_log_file.write(line.constData(), line.size());
    }
    else if (severity_ >= LOG_ERROR)
    {
        writeToStandardError(line);
        if (g_logging_destination & LOG_TO_FILE)
            g_log_file.write(line.constData(), line.size());
    }
    else if (g_logging_destination & LOG_TO_FILE)
    {
        g_log_file.write(line.constData(), line.size());
    }

    if (severity_ == LOG_FATAL)
        debugBreak();
}

ErrorLogMessage::ErrorLogMessage(std::string_view file, int line, std::string_view function,
                                 LoggingSeverity severity, SystemError error)
    : error_(error), message_(file, line, function, severity)
{
}

ErrorLogMessage::~ErrorLogMessage()
{
    message_.stream() << ":" << error_.toString();
}

} // namespace base

QDebug operator<<(QDebug stream, const base::Location& location)
{
    return stream << location.toString();
}

QDebug operator<<(QDebug stream, void* pointer)
{
    QDebugStateSaver saver(stream);
    stream.nospace() << reinterpret_cast<quintptr>(pointer);
    return stream;
}

QDebug operator<<(QDebug stream, const QList<QString>& list)
{
    stream << "QStringList(";
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        if (i != 0)
            stream << ",";
        stream << list[i];
    }
    stream << ")";
    return stream;
}

QDebug operator<<(QDebug stream, const std::error_code& error_code)
{
    return stream << QString::fromLocal8Bit(error_code.message().c_str()) << "(" << error_code.value() << ")";
}
