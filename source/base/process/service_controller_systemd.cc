#include "base/process/service_controller_systemd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <pwd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "base/ini_file.h"
#include "base/logging/logging.h"

namespace base {

namespace {

const QByteArray kServiceSection = "Service";
const QString kUnitSuffix = ".service";

constexpr int kStartTimeoutMs = 30000;
constexpr int kFinishTimeoutMs = 30000;
// systemd's limit for a unit name.
constexpr qsizetype kMaxUnitNameLength = 255;

struct SandboxingKey
{
    const char* key;
    const char* value;
};

const SandboxingKey kSandboxing[] = {
    { "NoNewPrivileges", "yes" },      { "ProtectSystem", "strict" },
    { "ProtectHome", "yes" },          { "PrivateTmp", "yes" },
    { "PrivateDevices", "yes" },       { "ProtectKernelTunables", "yes" },
    { "ProtectControlGroups", "yes" }, { "RestrictAddressFamilies", "AF_INET AF_INET6" },
    { "RestrictNamespaces", "yes" },   { "CapabilityBoundingSet", "" },
};

ServiceControllerSystemd::Paths& currentPaths()
{
    static ServiceControllerSystemd::Paths paths;
    return paths;
}

// A fixed list of system directories, never PATH, so the environment cannot choose the program.
QString systemProgram(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name, { "/usr/bin", "/usr/sbin", "/bin", "/sbin" });
    return path.isEmpty() ? "/usr/bin/" + name : path;
}

struct ProgramRun
{
    enum class Status
    {
        NOT_STARTED,
        NOT_FINISHED,
        CRASHED,
        EXITED
    };

    Status status = Status::NOT_STARTED;
    // Why the program did not start, as QProcess tells it (errno may be anything by then).
    QString start_error;
    int exit_code = -1;
    QByteArray output;
    QString error_text;
};

ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    ProgramRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();

    if (!process.waitForStarted(kStartTimeoutMs))
    {
        run.start_error = process.errorString();
        return run;
    }

    // A child that does not finish is killed when |process| goes.
    if (!process.waitForFinished(kFinishTimeoutMs))
    {
        run.status = ProgramRun::Status::NOT_FINISHED;
        return run;
    }

    run.output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit)
    {
        run.status = ProgramRun::Status::CRASHED;
        return run;
    }

    run.status = ProgramRun::Status::EXITED;
    run.exit_code = process.exitCode();
    run.error_text = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return run;
}

// A start failure is logged here; the caller judges the rest.
ProgramRun startSystemctl(const QStringList& arguments)
{
    ProgramRun run = runProgram(currentPaths().systemctl, arguments);
    if (run.status == ProgramRun::Status::NOT_STARTED)
        LOG(ERROR) << "Failed to start systemctl:" << run.start_error;
    return run;
}

bool runSystemctl(const QStringList& arguments, QByteArray* output = nullptr)
{
    const ProgramRun run = startSystemctl(arguments);
    if (output)
        *output = run.output;

    switch (run.status)
    {
        case ProgramRun::Status::NOT_STARTED: return false;

        case ProgramRun::Status::NOT_FINISHED:
            LOG(ERROR) << "systemctl did not finish:" << arguments;
            return false;

        case ProgramRun::Status::CRASHED:
            LOG(ERROR) << "systemctl terminated abnormally:" << arguments;
            return false;

        case ProgramRun::Status::EXITED:
            if (run.exit_code != 0)
            {
                LOG(WARNING) << "systemctl failed:" << arguments << run.error_text;
                return false;
            }
            return true;
    }
    return false;
}

bool runProcess(const QString& program, const QStringList& arguments)
{
    const ProgramRun run = runProgram(program, arguments);
    switch (run.status)
    {
        case ProgramRun::Status::NOT_STARTED:
            LOG(ERROR) << "Failed to start" << program << ":" << run.start_error;
            return false;

        case ProgramRun::Status::NOT_FINISHED:
            LOG(ERROR) << program << "did not finish:" << arguments;
            return false;

        case ProgramRun::Status::CRASHED:
        case ProgramRun::Status::EXITED:
            if (run.status == ProgramRun::Status::CRASHED || run.exit_code != 0)
            {
                LOG(ERROR) << program << "failed:" << arguments << run.error_text;
                return false;
            }
            return true;
    }
    return false;
}

// The name as systemd knows it, or empty when it is not a unit name: systemd accepts only these
// characters, and so a name can neither be taken for an option nor leave the unit directory.
QString unitName(const QString& name)
{
    QString unit = name;
    if (!unit.endsWith(kUnitSuffix))
        unit += kUnitSuffix;

    bool valid =
        !name.startsWith('-') && unit.size() > kUnitSuffix.size() && unit.size() <= kMaxUnitNameLength;
    for (const QChar ch : unit)
    {
        if (ch.unicode() > 0x7f || !(ch.isLetterOrNumber() || QStringView(u":_.\\@-").contains(ch)))
            valid = false;
    }

    if (!valid)
    {
        LOG(ERROR) << "Invalid unit name:" << name;
        return QString();
    }
    return unit;
}

QString systemctlShowValue(const QString& unit, const QString& property)
{
    QByteArray output;
    if (!runSystemctl({ "show", "--property", property, "--value", unit }, &output))
        return QString();
    return QString::fromUtf8(output).trimmed();
}

bool isUnitLoaded(const QString& unit)
{
    const QString state = systemctlShowValue(unit, "LoadState");
    return !state.isEmpty() && state != "not-found" && state != "error";
}

QString unitFilePath(const QString& unit)
{
    const QString fragment = systemctlShowValue(unit, "FragmentPath");
    if (!fragment.isEmpty())
        return fragment;
    return currentPaths().unit_directory + '/' + unit;
}

bool reloadSystemd()
{
    return runSystemctl({ "daemon-reload" });
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar ch : text)
    {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return true;
    }
    return false;
}

// "%" starts a systemd specifier in almost every setting.
QString escapeSpecifiers(QString text)
{
    return text.replace('%', "%%");
}

// One word of a command line in systemd's syntax: a word of plain characters stands as it is,
// any other goes in double quotes. Environment variables are expanded in arguments ("$$" is a
// dollar) but never in the program's path.
QString quoteCommandWord(const QString& word, bool is_program)
{
    bool plain = !word.isEmpty();
    for (const QChar ch : word)
    {
        if (ch.unicode() > 0x7f || !(ch.isLetterOrNumber() || QStringView(u"/._+-=,:@").contains(ch)))
            plain = false;
    }
    if (plain)
        return word;

    QString quoted = "\"";
    for (const QChar ch : word)
    {
        if (ch == '\\' || ch == '"')
            quoted += '\\';
        if (ch == '%' || (ch == '$' && !is_program))
            quoted += ch;
        quoted += ch;
    }
    quoted += '"';
    return quoted;
}

// systemd runs only absolute program paths, and refuses ones with quotes or backslashes whatever
// the quoting.
bool isUsableProgramPath(const QString& path)
{
    return QDir::isAbsolutePath(path) && !hasControlCharacter(path) && !path.contains('"') &&
           !path.contains('\'') && !path.contains('\\');
}

bool isValidAccountName(const QString& name)
{
    static const QRegularExpression kPattern("^[A-Za-z_][A-Za-z0-9_.-]{0,31}$");
    return kPattern.match(name).hasMatch();
}

bool isValidAccountPath(const QString& path)
{
    if (!QDir::isAbsolutePath(path) || hasControlCharacter(path))
        return false;
    for (const QChar ch : path)
    {
        if (ch.isSpace())
            return false;
    }
    return true;
}

bool updateUnitFile(const QString& unit, const QString& user_name, const QStringList& paths)
{
    const QString path = unitFilePath(unit);
    if (!QFile::exists(path))
    {
        LOG(ERROR) << "Unit file does not exist:" << path;
        return false;
    }

    IniFile file(path, {});
    if (file.readFailed())
    {
        LOG(ERROR) << "Failed to read unit file:" << path;
        return false;
    }

    if (!user_name.isEmpty())
    {
        file.setStringValue(kServiceSection, "User", user_name);
        file.setStringValue(kServiceSection, "Group", user_name);
        if (!paths.isEmpty())
        {
            QStringList escaped;
            for (const QString& account_path : paths)
                escaped.append(escapeSpecifiers(account_path));
            file.setStringValue(kServiceSection, "ReadWritePaths", escaped.join(' '));
        }
        for (const SandboxingKey& entry : kSandboxing)
            file.setStringValue(kServiceSection, entry.key, entry.value);
    }
    else
    {
        file.removeValue(kServiceSection, "User");
        file.removeValue(kServiceSection, "Group");
        file.removeValue(kServiceSection, "ReadWritePaths");
        for (const SandboxingKey& entry : kSandboxing)
            file.removeValue(kServiceSection, entry.key);
    }

    if (!file.sync())
    {
        LOG(ERROR) << "Failed to write unit file:" << path;
        return false;
    }
    return reloadSystemd();
}

// The service manager reads the file as root; nobody else may change it, whatever the umask.
bool writeUnitFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther) ||
        !file.commit())
    {
        LOG(ERROR) << "Failed to write unit file:" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace

ServiceControllerSystemd::Paths::Paths()
    : unit_directory("/etc/systemd/system"),
      package_unit_directories({ "/lib/systemd/system", "/usr/lib/systemd/system" }),
      systemctl(systemProgram("systemctl")),
      useradd(systemProgram("useradd")),
      chown(systemProgram("chown"))
{
}

// static
void ServiceControllerSystemd::setPathsForTesting(const Paths& paths)
{
    currentPaths() = paths;
}

ServiceControllerSystemd::ServiceControllerSystemd(const QString& unit_name) : unit_name_(unit_name) {}

// static
std::unique_ptr<ServiceController> ServiceControllerSystemd::open(const QString& name)
{
    const QString unit = unitName(name);
    if (unit.isEmpty() || !isUnitLoaded(unit))
        return nullptr;
    return std::unique_ptr<ServiceController>(new ServiceControllerSystemd(unit));
}

// static
QString ServiceControllerSystemd::execStartLine(const QString& file_path, const QStringList& arguments)
{
    QStringList words = { quoteCommandWord(file_path, true) };
    for (const QString& argument : arguments)
        words.append(quoteCommandWord(argument, false));
    return words.join(' ');
}

// static
QString ServiceControllerSystemd::packagedUnitFile(const QString& name)
{
    const QString unit = unitName(name);
    if (unit.isEmpty())
        return QString();
    for (const QString& directory : currentPaths().package_unit_directories)
    {
        if (QFile::exists(directory + '/' + unit))
            return directory + '/' + unit;
    }
    // Loaded from anywhere but the directory install() writes to.
    const QString own = QDir::cleanPath(currentPaths().unit_directory + '/' + unit);
    const QString fragment = systemctlShowValue(unit, "FragmentPath");
    return fragment.isEmpty() || QDir::cleanPath(fragment) == own ? QString() : fragment;
}

// static
QByteArray ServiceControllerSystemd::fillUnitTemplate(const QByteArray& unit_template,
                                                      const QString& display_name, const QString& file_path,
                                                      const QStringList& arguments)
{
    const std::pair<QByteArray, QString> filled[] = {
        { "Description=", escapeSpecifiers(display_name) },
        { "WorkingDirectory=", escapeSpecifiers(QFileInfo(file_path).absolutePath()) },
        { "ExecStart=", execStartLine(file_path, arguments) },
    };
    QList<QByteArray> lines = unit_template.split('\n');
    for (QByteArray& line : lines)
    {
        for (const auto& [key, value] : filled)
        {
            if (line.startsWith(key))
                line = key + value.toUtf8();
        }
    }
    return lines.join('\n');
}

// static
std::unique_ptr<ServiceController>
ServiceControllerSystemd::install(const QString& name, const QString& display_name, const QString& file_path,
                                  const QStringList& arguments, const QByteArray& unit_template)
{
    const QString unit = unitName(name);
    if (unit.isEmpty())
        return nullptr;
    if (!isUsableProgramPath(file_path))
    {
        LOG(ERROR) << "Executable path cannot be used in a unit file:" << file_path;
        return nullptr;
    }

    // A package's unit stays the one that runs: a file here would shadow it.
    const QString path = currentPaths().unit_directory + '/' + unit;
    const QString packaged = packagedUnitFile(unit);
    if (!packaged.isEmpty())
    {
        LOG(ERROR) << "The unit is installed at" << packaged << "; a unit at" << path << "would shadow it";
        return nullptr;
    }

    // What was there before comes back if the new unit cannot be taken into use.
    std::optional<QByteArray> previous;
    if (QFile old(path); old.open(QIODevice::ReadOnly))
        previous = old.readAll();

    const QByteArray content = fillUnitTemplate(unit_template, display_name, file_path, arguments);
    if (!writeUnitFile(path, content))
        return nullptr;

    if (!reloadSystemd() || !runSystemctl({ "enable", unit }))
    {
        if (previous ? !writeUnitFile(path, *previous) : !QFile::remove(path))
            LOG(ERROR) << "Failed to take back the unit file:" << path;
        else
            reloadSystemd();
        return nullptr;
    }

    return open(unit);
}

// static
bool ServiceControllerSystemd::remove(const QString& name)
{
    const QString unit = unitName(name);
    if (unit.isEmpty() || !isInstalled(unit))
        return false;

    const QString path = unitFilePath(unit);
    if (!runSystemctl({ "disable", unit }))
        return false;

    // Only our own unit directory: a unit file installed elsewhere (by a package) stays.
    const QString cleaned = QDir::cleanPath(path);
    if (QFile::exists(cleaned) && cleaned.startsWith(currentPaths().unit_directory + '/'))
    {
        if (!QFile::remove(cleaned))
        {
            LOG(ERROR) << "Failed to remove unit file:" << cleaned;
            return false;
        }
    }

    return reloadSystemd();
}

// static
bool ServiceControllerSystemd::isRunning(const QString& name)
{
    const QString unit = unitName(name);
    if (unit.isEmpty())
        return false;

    const ProgramRun run = startSystemctl({ "is-active", "--quiet", unit });
    switch (run.status)
    {
        case ProgramRun::Status::NOT_STARTED: return false;

        case ProgramRun::Status::NOT_FINISHED:
            LOG(ERROR) << "systemctl is-active did not finish";
            return false;

        case ProgramRun::Status::CRASHED:
            LOG(ERROR) << "systemctl is-active terminated abnormally";
            return false;

        // Any other exit code is an answer: the unit is not active.
        case ProgramRun::Status::EXITED: return run.exit_code == 0;
    }
    return false;
}

// static
bool ServiceControllerSystemd::isInstalled(const QString& name)
{
    const QString unit = unitName(name);
    if (unit.isEmpty())
        return false;
    const QString path = unitFilePath(unit);
    return isUnitLoaded(unit) || QFile::exists(path);
}

bool ServiceControllerSystemd::setDescription(const QString& /* description */)
{
    return true;
}

QString ServiceControllerSystemd::description() const
{
    return QString();
}

bool ServiceControllerSystemd::setDependencies(const QStringList& /* dependencies */)
{
    return true;
}

QStringList ServiceControllerSystemd::dependencies() const
{
    return QStringList();
}

bool ServiceControllerSystemd::setAccount(const QString& user_name, const QString& /* password */,
                                          const QStringList& paths)
{
    if (!user_name.isEmpty())
    {
        if (!isValidAccountName(user_name))
        {
            LOG(ERROR) << "Invalid account name:" << user_name;
            return false;
        }
        for (const QString& path : paths)
        {
            if (!isValidAccountPath(path))
            {
                LOG(ERROR) << "Invalid account path:" << path;
                return false;
            }
        }

        if (!getpwnam(user_name.toLocal8Bit().constData()))
        {
            if (!runProcess(currentPaths().useradd, { "--system", "--user-group", "--no-create-home",
                                                      "--shell", "/usr/sbin/nologin", user_name }))
            {
                LOG(ERROR) << "Failed to create system user" << user_name;
                return false;
            }
        }

        for (const QString& path : paths)
        {
            QDir().mkpath(path);
            if (!runProcess(currentPaths().chown, { "-R", QString("%1:%1").arg(user_name), "--", path }))
            {
                LOG(ERROR) << "Failed to change owner of" << path;
                return false;
            }
        }
    }

    return updateUnitFile(unit_name_, user_name, paths);
}

QString ServiceControllerSystemd::filePath() const
{
    IniFile file(unitFilePath(unit_name_), {});
    return file.stringValue(kServiceSection, "ExecStart");
}

bool ServiceControllerSystemd::isRunning() const
{
    return isRunning(unit_name_);
}

bool ServiceControllerSystemd::start()
{
    return runSystemctl({ "start", unit_name_ });
}

bool ServiceControllerSystemd::stop()
{
    return runSystemctl({ "stop", unit_name_ });
}

QStringList ServiceControllerSystemd::commandLine(const QString& verb) const
{
    return { currentPaths().systemctl, verb, unit_name_ };
}

} // namespace base
