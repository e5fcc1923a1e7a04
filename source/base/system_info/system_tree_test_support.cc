#include "base/system_info/system_tree_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace base::test {

SystemTree::SystemTree()
{
    if (!dir_.isValid())
        qFatal("SystemTree: no temporary directory");
}

void SystemTree::makeDir(const QString& absolute)
{
    if (!QDir().mkpath(dir_.path() + absolute))
        qFatal("SystemTree: cannot create %s", qPrintable(absolute));
}

void SystemTree::write(const QString& absolute, const QByteArray& content)
{
    makeDir(QFileInfo(absolute).path());
    QFile file(dir_.path() + absolute);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("SystemTree: cannot write %s", qPrintable(absolute));
}

void SystemTree::link(const QString& absolute, const QString& target)
{
    makeDir(QFileInfo(absolute).path());
    if (!QFile::link(target, dir_.path() + absolute))
        qFatal("SystemTree: cannot link %s", qPrintable(absolute));
}

void SystemTree::program(const QString& name, const QByteArray& script)
{
    const QString path = "/usr/bin/" + name;
    write(path, "#!/bin/sh\n" + script);
    QFile::setPermissions(dir_.path() + path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SystemTree::recordedOutput(const QString& name, const QByteArray& output)
{
    const QString data = "/usr/share/recorded/" + name;
    write(data, output);
    program(name, "exec cat '" + (dir_.path() + data).toUtf8() + "'\n");
}

} // namespace base::test
