#include "host/storage/settings_test_support.h"

#include <QFile>
#include <QSettings>

#include <signal.h>
#include <sys/stat.h>

namespace host {

void SettingsTest::SetUp()
{
    ASSERT_TRUE(system_dir_.isValid() && user_dir_.isValid()) << "no temporary directory";
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system_dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user_dir_.path());
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes)
{
    saved_handler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_limit_);
    rlimit limit = saved_limit_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << "cannot limit the file size";
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_limit_);
    signal(SIGXFSZ, saved_handler_);
}

uint64_t fileInode(const QString& path)
{
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_ino;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace host
