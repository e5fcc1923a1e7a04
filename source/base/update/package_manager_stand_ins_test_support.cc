#include "base/update/package_manager_stand_ins_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "testing/child_process.h"

namespace base::update_test {

QByteArray debPackage(const QString& name, const QString& version)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath("root/DEBIAN"))
        return QByteArray();
    QFile control(dir.filePath("root/DEBIAN/control"));
    if (!control.open(QIODevice::WriteOnly))
        return QByteArray();
    control.write(QString("Package: %1\nVersion: %2\nArchitecture: all\nMaintainer: Test <test@example.org>\n"
                          "Description: test package\n")
                      .arg(name, version)
                      .toUtf8());
    control.close();
    // The system's tools, whatever PATH the stand-ins left.
    QProcess build;
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    build.setProcessEnvironment(environment);
    build.start("/usr/bin/dpkg-deb", { "--root-owner-group", "-Zgzip", "--build", dir.filePath("root"),
                                       dir.filePath("package.deb") });
    if (!build.waitForFinished() || build.exitStatus() != QProcess::NormalExit || build.exitCode() != 0)
        return QByteArray();
    QFile package(dir.filePath("package.deb"));
    return package.open(QIODevice::ReadOnly) ? package.readAll() : QByteArray();
}

PackageManagerStandIns::PackageManagerStandIns()
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkpath("bin") || !QDir(dir_.path()).mkpath("state/fail"))
    {
        error_ = "no temporary directory for the stand-ins";
        return;
    }
    for (const char* tool : { "basename", "cat", "env", "setsid", "sleep", "dpkg-deb", "tar", "rm" })
    {
        const QString path = QStandardPaths::findExecutable(tool);
        if (path.isEmpty() || !link(path, tool))
        {
            error_ = std::string("the stand-ins need ") + tool;
            return;
        }
    }
    const QString systemd_run =
        QString::fromStdString(testing_support::testingSourcePath("stand_ins/systemd_run_stand_in.sh"));
    if (!add("apt-get") || !link(systemd_run, "systemd-run"))
    {
        error_ = "the stand-ins could not be linked";
        return;
    }

    old_path_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir_.filePath("bin")));
    qputenv("TELVO_STAND_IN_DIR", QFile::encodeName(dir_.filePath("state")));
}

PackageManagerStandIns::~PackageManagerStandIns()
{
    if (!old_path_.isNull())
        qputenv("PATH", old_path_);
    qunsetenv("TELVO_STAND_IN_DIR");
}

bool PackageManagerStandIns::link(const QString& target, const QString& name)
{
    return QFile::link(target, programPath(name));
}

bool PackageManagerStandIns::add(const QString& name)
{
    return link(QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh")),
                name);
}

bool PackageManagerStandIns::remove(const QString& name)
{
    return QFile::remove(programPath(name));
}

bool PackageManagerStandIns::addRpm(const QByteArray& output)
{
    QFile file(programPath("rpm"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("#!/bin/sh\ncat <<'EOF'\n" + output + "\nEOF\n");
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool PackageManagerStandIns::fail(const QString& name, const QString& verb, int exit_code)
{
    const QString path = dir_.filePath("state/fail/" + name + "-" + verb);
    if (exit_code == 0)
        return QFile::remove(path) || !QFile::exists(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QByteArray::number(exit_code)) > 0;
}

QStringList PackageManagerStandIns::takeCallList()
{
    QFile file(dir_.filePath("state/calls"));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(calls_taken_))
        return QStringList();
    QByteArray text = file.readAll();
    // A line still being written is taken at the next look.
    text.truncate(text.lastIndexOf('\n') + 1);
    calls_taken_ += text.size();
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
}

std::string PackageManagerStandIns::takeCalls()
{
    return takeCallList().join('\n').toStdString();
}

} // namespace base::update_test
