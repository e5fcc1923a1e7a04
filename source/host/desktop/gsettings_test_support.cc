#include "host/desktop/gsettings_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <unistd.h>

namespace host {

UserGsettings::UserGsettings(uint32_t uid) : uid_(uid)
{
    ready_ = directory_.isValid() && chown(QFile::encodeName(directory_.path()).constData(), uid, uid) == 0;
}

void UserGsettings::exportToEnvironment() const
{
    qputenv(kBackendVariable, kBackend);
    qputenv(kConfigVariable, QFile::encodeName(directory_.path()));
}

QString UserGsettings::get(const QString& schema, const QString& key) const
{
    return run({ "get", schema, key });
}

void UserGsettings::set(const QString& schema, const QString& key, const QString& value) const
{
    run({ "set", schema, key, value });
}

QString UserGsettings::run(const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kBackendVariable, kBackend);
    environment.insert(kConfigVariable, directory_.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start("setpriv", QStringList { "--reuid", QString::number(uid_), "--regid", QString::number(uid_),
                                           "--clear-groups", "gsettings" } +
                                 arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << "gsettings (Debian package libglib2.0-bin) "
                                     << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace host
