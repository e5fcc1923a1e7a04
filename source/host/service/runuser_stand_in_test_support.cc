#include "host/service/runuser_stand_in_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

namespace host {

RunuserStandIn::RunuserStandIn(const QString& behaviour)
{
    QFile script(dir_.filePath("runuser"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\necho \"$@\" >> %1/calls\necho '  launched  ' >&2\n%2\n")
                     .arg(dir_.path(), behaviour)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    old_path_ = qgetenv("PATH");
    qputenv("PATH", dir_.path().toUtf8() + ":" + old_path_);
}

RunuserStandIn::~RunuserStandIn()
{
    qputenv("PATH", old_path_);
}

QProcessEnvironment RunuserStandIn::environment() const
{
    QProcessEnvironment environment;
    environment.insert("PATH", dir_.path() + ":" + QString::fromLocal8Bit(old_path_));
    return environment;
}

QStringList RunuserStandIn::calls() const
{
    QFile file(dir_.filePath("calls"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace host
