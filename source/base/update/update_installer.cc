#include "base/update/update_installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/linux/linux_util.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"
#include "base/update/update_version.h"

namespace base {

namespace {

constexpr qint64 kReadChunkSize = 1024 * 1024;
constexpr int kStartTimeoutMs = 30000;

QString findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

QString commandText(const QString& program, const QStringList& arguments)
{
    return (QStringList(program) + arguments).join(' ');
}

} // namespace

UpdateInstaller::UpdateInstaller(Mode mode, QObject* parent, const QString& package_directory)
    : QObject(parent), mode_(mode), package_directory_(package_directory)
{
    LOG(TRACE) << "Ctor";
}

UpdateInstaller::~UpdateInstaller()
{
    LOG(TRACE) << "Dtor";
    cleanup();
    if (process_)
    {
        // Ends only the watch: the package manager runs on in its own unit.
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(kStartTimeoutMs);
    }
}

// static
bool UpdateInstaller::isSupported(const QString& format)
{
    if (format == "deb")
        return !findProgram("apt-get").isEmpty();
    if (format == "rpm")
        return !findProgram("dnf").isEmpty() || LinuxUtil::isAltLinux();
    return false;
}

QString UpdateInstaller::createPackageFile(const UpdateInfo& update_info)
{
    cleanup();
    if (!package_directory_.prepare())
        return QString();
    package_directory_.removeLeftovers();

    const QString dir_path = package_directory_.createPackageDirectory();
    if (dir_path.isEmpty())
        return QString();

    const QString file_name = QString::fromLatin1(Random::byteArray(16).toHex()) + "." + update_info.format;
    const QString file_path = QDir::toNativeSeparators(dir_path + "/" + file_name);
    QFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        LOG(ERROR) << "Unable to create file:" << file.errorString();
        package_directory_.removePackage(dir_path, QString());
        return QString();
    }
    file.close();

    update_info_ = update_info;
    dir_path_ = dir_path;
    file_path_ = file_path;
    return file_path_;
}

UpdateInstaller::InstallResult UpdateInstaller::install()
{
    if (file_path_.isEmpty())
    {
        LOG(ERROR) << "No package to install";
        return INSTALL_FAILED;
    }

    QFile file(file_path_);
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Unable to open file:" << file.errorString();
        return INSTALL_DAMAGED;
    }

    GenericHash hash(GenericHash::SHA256);
    while (!file.atEnd())
    {
        const QByteArray chunk = file.read(kReadChunkSize);
        if (chunk.isEmpty())
        {
            LOG(ERROR) << "Unable to read file:" << file.errorString();
            return INSTALL_DAMAGED;
        }
        hash.addData(chunk.constData(), static_cast<size_t>(chunk.size()));
    }

    const QString digest = QString::fromLatin1(hash.result().toHex());
    if (digest != update_info_.sha256)
    {
        LOG(ERROR) << "Hash of the downloaded file is" << digest << "and not" << update_info_.sha256;
        return INSTALL_DAMAGED;
    }
    file.close();

    // A signed manifest vouches for these bytes, not for what they install: the package's own
    // name and version must be the product's and the manifest's too.
    if (!isProductPackage())
        return INSTALL_DAMAGED;

    return startInstaller() ? INSTALL_STARTED : INSTALL_FAILED;
}

bool UpdateInstaller::isProductPackage() const
{
    QStringList command;
    if (update_info_.format == "deb")
        command = { "dpkg-deb", "--field", file_path_, "Package", "Version" };
    else if (update_info_.format == "rpm")
        command = {
            "rpm",     "--query", "--package", "--queryformat", "Package: %{NAME}\nVersion: %{VERSION}\n",
            file_path_
        };
    const QString program = command.isEmpty() ? QString() : findProgram(command.first());
    if (program.isEmpty())
    {
        LOG(ERROR) << "No program to read a package of format" << update_info_.format;
        return false;
    }

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, command.mid(1));
    if (!process.waitForFinished(kStartTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        LOG(ERROR) << "Unable to read the package's control data:"
                   << LogEscaped(QString::fromLocal8Bit(process.readAllStandardError().left(1024)).trimmed());
        return false;
    }
    QString name;
    QString version;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    {
        if (line.startsWith("Package: "))
            name = line.mid(9).trimmed();
        else if (line.startsWith("Version: "))
            version = line.mid(9).trimmed();
    }
    if (name != kPackageName)
    {
        LOG(ERROR) << "The package is" << LogEscaped(name) << "and not" << kPackageName;
        return false;
    }
    // The package's own revision ("-1") is not part of the product's version.
    if (UpdateVersion::fromString(version).normalized() != update_info_.version.normalized() ||
        update_info_.version.isNull())
    {
        LOG(ERROR) << "The package has version" << LogEscaped(version) << "and not"
                   << update_info_.version.toString();
        return false;
    }
    return true;
}

bool UpdateInstaller::startInstaller()
{
    const QString& format = update_info_.format;
    const bool deb = format == "deb";

    QStringList command;
    if (deb)
    {
        // An edited configuration file keeps the administrator's version instead of stopping a
        // non-interactive install at dpkg's question.
        command = { "apt-get",
                    "install",
                    "-y",
                    "-o",
                    "Dpkg::Options::=--force-confdef",
                    "-o",
                    "Dpkg::Options::=--force-confold",
                    file_path_ };
    }
    else if (format == "rpm" && LinuxUtil::isAltLinux())
    {
        command = { "apt-get", "install", "-y", file_path_ };
    }
    else if (format == "rpm")
    {
        command = { "dnf", "install", "-y", file_path_ };
    }
    else
    {
        LOG(ERROR) << "No package manager for format:" << format;
        return false;
    }

    // The unit runs the very program that was found here.
    const QString package_manager = findProgram(command.first());
    if (package_manager.isEmpty())
    {
        LOG(ERROR) << "Unable to create update process (cmd:" << commandText(command.first(), command.mid(1))
                   << ")";
        return false;
    }
    command.first() = package_manager;

    // In a unit of its own the installation survives the restart of this service that the
    // package causes; --wait lets us learn how it ended.
    const bool in_unit = !findProgram("systemd-run").isEmpty();
    if (in_unit)
    {
        QStringList unit = { "systemd-run", "--wait", "--collect", "--quiet",
                             QString("--unit=telvo-update-%1").arg(ProcessUtil::currentProcessId()) };
        if (deb)
            unit.append("--setenv=DEBIAN_FRONTEND=noninteractive");
        command = unit + command;
    }

    const QString program = findProgram(command.takeFirst());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (deb)
        environment.insert("DEBIAN_FRONTEND", "noninteractive");

    bool started = false;
    if (in_unit)
    {
        process_ = new QProcess(this);
        process_->setProcessEnvironment(environment);
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->setStandardInputFile(QProcess::nullDevice());
        connect(process_, &QProcess::finished, this, &UpdateInstaller::onProcessFinished);
        process_->start(program, command);
        started = process_->waitForStarted(kStartTimeoutMs);
        if (!started)
        {
            delete process_;
            process_ = nullptr;
        }
    }
    else
    {
        QProcess detached;
        detached.setProgram(program);
        detached.setArguments(command);
        detached.setProcessEnvironment(environment);
        detached.setStandardInputFile(QProcess::nullDevice());
        started = detached.startDetached();
    }

    if (!started)
    {
        LOG(ERROR) << "Unable to create update process (cmd:" << commandText(program, command) << ")";
        return false;
    }

    LOG(INFO) << "Update process started (cmd:" << commandText(program, command) << ")";
    // The package belongs to the package manager now.
    file_path_.clear();
    dir_path_.clear();
    return true;
}

void UpdateInstaller::onProcessFinished(int exit_code, QProcess::ExitStatus exit_status)
{
    const QByteArray output = process_->readAll().trimmed();
    if (exit_status != QProcess::NormalExit)
    {
        LOG(ERROR) << "The watch of the update installation ended abnormally";
        return;
    }
    if (exit_code != 0)
    {
        LOG(ERROR) << "Update installation failed with exit code" << exit_code << ":"
                   << LogEscaped(QString::fromLocal8Bit(output.right(4096)));
    }
    else
    {
        LOG(INFO) << "Update installation finished";
    }
    emit sig_installFinished(exit_code);
}

void UpdateInstaller::cleanup()
{
    if (!dir_path_.isEmpty())
        package_directory_.removePackage(dir_path_, QFileInfo(file_path_).fileName());
    file_path_.clear();
    dir_path_.clear();
}

} // namespace base
