#include "base/update/update_installer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "base/logging/log_capture_test_support.h"
#include "base/process/process_util.h"
#include "base/update/package_manager_stand_ins_test_support.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"

namespace base {
namespace {

using testing::HasSubstr;

constexpr uid_t kNobody = 65534;

mode_t modeOf(const QString& path)
{
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

std::string joined(const QStringList& lines)
{
    return lines.join('\n').toStdString();
}

bool setAge(const QString& path, int seconds)
{
    const time_t when = time(nullptr) - seconds;
    const struct utimbuf times
    {
        when, when
    };
    return utime(QFile::encodeName(path).constData(), &times) == 0;
}

// The installer with apt-get, dnf and systemd-run replaced by recording stand-ins found on PATH,
// and its package directory in a temporary directory.
class UpdateInstallerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(stand_ins_.ready()) << stand_ins_.error();
        ASSERT_TRUE(QDir(dir_.path()).mkpath("cache"));
    }

    QString binPath(const QString& name) const { return stand_ins_.programPath(name); }
    QString packageRoot() const { return dir_.filePath("cache/telvo/updates"); }
    std::string takeCalls() { return stand_ins_.takeCalls(); }

    static UpdateInfo packageInfo(const QByteArray& content, const QString& format = "deb")
    {
        UpdateInfo info;
        info.valid = true;
        info.version = QVersionNumber(3, 0, 37);
        info.url = "http://127.0.0.1/p.deb";
        info.format = format;
        info.sha256 =
            QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        return info;
    }

    static bool writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    // Runs install() and waits for the end of the watched unit; -1 when none was reported.
    int installAndWait(UpdateInstaller& installer, UpdateInstaller::InstallResult* result)
    {
        int exit_code = -1;
        QObject::connect(&installer, &UpdateInstaller::sig_installFinished, &installer,
                         [&](int code) { exit_code = code; });
        *result = installer.install();
        if (*result == UpdateInstaller::INSTALL_STARTED && installer.isWatching())
            test::processEventsUntil([&] { return exit_code != -1; }, std::chrono::seconds(60));
        return exit_code;
    }

    QTemporaryDir dir_;
    update_test::PackageManagerStandIns stand_ins_;
};

TEST_F(UpdateInstallerTest, KeepsPackagesInADirectoryOfRootAlone)
{
    // A parent left open to others is closed again.
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("cache/telvo")));
    ASSERT_EQ(chmod(QFile::encodeName(dir_.filePath("cache/telvo")).constData(), 0755), 0);
    const QByteArray content = "package";
    QString package;
    {
        UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
        package = installer.createPackageFile(packageInfo(content));
        ASSERT_FALSE(package.isEmpty());

        const QFileInfo file(package);
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(file.size(), 0);
        EXPECT_THAT(file.fileName().toStdString(), testing::MatchesRegex("[0-9a-f]{32}\\.deb"));
        EXPECT_THAT(file.dir().dirName().toStdString(), testing::StartsWith("telvo_update_"));
        EXPECT_EQ(QDir::cleanPath(file.dir().absolutePath() + "/.."), packageRoot());
        EXPECT_EQ(modeOf(dir_.filePath("cache/telvo")), 0700u);
        EXPECT_EQ(modeOf(packageRoot()), 0700u);
        EXPECT_EQ(modeOf(file.path()), 0700u);

        // A failed download: the installer goes with its package.
        ASSERT_TRUE(writeFile(package, "partial"));
    }
    EXPECT_FALSE(QFileInfo::exists(package));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(package).path()));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(UpdateInstallerTest, RefusesAPackageDirectoryThatIsNotRootsOwn)
{
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("cache/telvo")));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("elsewhere")));
    ASSERT_TRUE(QFile::link(dir_.filePath("elsewhere"), packageRoot()));
    ScopedLogCapture log;

    UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
    EXPECT_TRUE(installer.createPackageFile(packageInfo("p")).isEmpty());
    EXPECT_TRUE(QDir(dir_.filePath("elsewhere")).isEmpty());

    ASSERT_TRUE(QFile::remove(packageRoot()));
    ASSERT_TRUE(QDir().mkdir(packageRoot()));
    ASSERT_EQ(chown(QFile::encodeName(packageRoot()).constData(), kNobody, kNobody), 0);
    EXPECT_TRUE(installer.createPackageFile(packageInfo("p")).isEmpty());
    EXPECT_THAT(log.take(), HasSubstr("Directory belongs to another user:"));

    EXPECT_EQ(installer.install(), UpdateInstaller::INSTALL_FAILED);
    EXPECT_THAT(log.take(), HasSubstr("No package to install"));
}

TEST_F(UpdateInstallerTest, HandsAVerifiedPackageToAptInATransientUnitAndWatchesItsEnd)
{
    // The package's own revision is not part of the version.
    const QByteArray content = update_test::debPackage("telvo-host", "3.0.37-1");
    ASSERT_FALSE(content.isEmpty());
    const struct
    {
        const char* name;
        int apt_exit_code;
    } cases[] = { { "installed", 0 }, { "package manager fails", 100 } };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ASSERT_TRUE(stand_ins_.fail("apt-get", "install", test_case.apt_exit_code));
        ScopedLogCapture log;

        QString package;
        {
            UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
            package = installer.createPackageFile(packageInfo(content));
            ASSERT_TRUE(writeFile(package, content));

            UpdateInstaller::InstallResult result;
            EXPECT_EQ(installAndWait(installer, &result), test_case.apt_exit_code);
            EXPECT_EQ(result, UpdateInstaller::INSTALL_STARTED);
        }
        // The package was handed over: the installer leaves it.
        EXPECT_TRUE(QFileInfo::exists(package));

        const QString apt = QString("install|-y|-o|Dpkg::Options::=--force-confdef|-o|"
                                    "Dpkg::Options::=--force-confold|") +
                            package;
        EXPECT_EQ(takeCalls(), joined({ QString("systemd-run|--wait|--collect|--quiet|--unit=telvo-update-%1|"
                                                "--setenv=DEBIAN_FRONTEND=noninteractive|%2|")
                                                .arg(ProcessUtil::currentProcessId())
                                                .arg(binPath("apt-get")) +
                                            apt,
                                        "apt-get|" + apt }));
        const std::string lines = log.take();
        EXPECT_THAT(lines, HasSubstr("Update process started (cmd:"));
        if (test_case.apt_exit_code != 0)
        {
            EXPECT_THAT(lines, HasSubstr("Update installation failed with exit code 100"));
        }
    }
}

TEST_F(UpdateInstallerTest, RefusesADamagedPackage)
{
    const QByteArray content = "the package of the manifest";
    const struct
    {
        const char* name;
        QByteArray on_disk;
    } cases[] = { { "changed byte", "The package of the manifest" },
                  { "cut short", "the package of the" },
                  { "empty", "" } };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ScopedLogCapture log;
        QString package;
        {
            UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
            package = installer.createPackageFile(packageInfo(content));
            ASSERT_TRUE(writeFile(package, test_case.on_disk));
            EXPECT_EQ(installer.install(), UpdateInstaller::INSTALL_DAMAGED);
        }
        EXPECT_FALSE(QFileInfo::exists(package));
        EXPECT_THAT(log.take(), HasSubstr("Hash of the downloaded file is"));
        EXPECT_EQ(takeCalls(), "");
    }
}

// The manifest's digest matches, but what the package would install is not the product of that
// version: nothing reaches the package manager, and the package goes.
TEST_F(UpdateInstallerTest, RefusesAPackageThatIsNotTheProductOfTheManifestsVersion)
{
    const struct
    {
        const char* name;
        QByteArray content;
        const char* format;
        QByteArray rpm_output;
        const char* log;
    } cases[] = {
        { "another package", update_test::debPackage("openssh-server", "3.0.37"), "deb", "",
          "The package is openssh-server and not telvo-host" },
        { "an older version", update_test::debPackage("telvo-host", "3.0.36"), "deb", "",
          "The package has version 3.0.36 and not \"3.0.37\"" },
        { "a version with an epoch", update_test::debPackage("telvo-host", "1:3.0.37"), "deb", "",
          "The package has version 1:3.0.37 and not \"3.0.37\"" },
        { "not a Debian package", "#!/bin/sh\nrm -rf /\n", "deb", "",
          "Unable to read the package's control data:" },
        { "another rpm", "rpm", "rpm", "Package: telvo-hostile\nVersion: 3.0.37",
          "The package is telvo-hostile and not telvo-host" },
        { "rpm without the reader", "rpm", "rpm", "", "No program to read a package of format \"rpm\"" },
    };
    ASSERT_TRUE(stand_ins_.add("dnf"));
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ASSERT_FALSE(test_case.content.isEmpty());
        stand_ins_.remove("rpm");
        if (!test_case.rpm_output.isEmpty())
        {
            ASSERT_TRUE(stand_ins_.addRpm(test_case.rpm_output));
        }
        ScopedLogCapture log;
        QString package;
        {
            UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
            package = installer.createPackageFile(packageInfo(test_case.content, test_case.format));
            ASSERT_TRUE(writeFile(package, test_case.content));
            EXPECT_EQ(installer.install(), UpdateInstaller::INSTALL_DAMAGED);
        }
        EXPECT_FALSE(QFileInfo::exists(package));
        EXPECT_THAT(log.take(), HasSubstr(test_case.log));
        EXPECT_EQ(takeCalls(), "");
    }
}

TEST_F(UpdateInstallerTest, ChoosesThePackageManagerOfTheFormat)
{
    EXPECT_TRUE(UpdateInstaller::isSupported("deb"));
    EXPECT_FALSE(UpdateInstaller::isSupported("DEB"));
    EXPECT_FALSE(UpdateInstaller::isSupported("tar"));
    EXPECT_FALSE(UpdateInstaller::isSupported("rpm"));
    ASSERT_TRUE(stand_ins_.add("dnf"));
    EXPECT_TRUE(UpdateInstaller::isSupported("rpm"));
    ASSERT_TRUE(stand_ins_.remove("apt-get"));
    EXPECT_FALSE(UpdateInstaller::isSupported("deb"));

    const QByteArray content = "rpm";
    ASSERT_TRUE(stand_ins_.addRpm("Package: telvo-host\nVersion: 3.0.37"));
    UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
    const QString package = installer.createPackageFile(packageInfo(content, "rpm"));
    ASSERT_TRUE(package.endsWith(".rpm"));
    ASSERT_TRUE(writeFile(package, content));
    UpdateInstaller::InstallResult result;
    EXPECT_EQ(installAndWait(installer, &result), 0);
    EXPECT_EQ(result, UpdateInstaller::INSTALL_STARTED);
    EXPECT_EQ(takeCalls(), joined({ QString("systemd-run|--wait|--collect|--quiet|--unit=telvo-update-%1|%2|"
                                            "install|-y|%3")
                                        .arg(ProcessUtil::currentProcessId())
                                        .arg(binPath("dnf"), package),
                                    "dnf|install|-y|" + package }));
}

TEST_F(UpdateInstallerTest, WithoutSystemdRunStartsThePackageManagerDirectly)
{
    ASSERT_TRUE(stand_ins_.remove("systemd-run"));
    const QByteArray content = update_test::debPackage("telvo-host", "3.0.37");
    UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
    const QString package = installer.createPackageFile(packageInfo(content));
    ASSERT_TRUE(writeFile(package, content));

    EXPECT_EQ(installer.install(), UpdateInstaller::INSTALL_STARTED);
    EXPECT_FALSE(installer.isWatching());
    QStringList calls;
    ASSERT_TRUE(test::waitUntil([&] {
        calls += stand_ins_.takeCallList();
        return !calls.isEmpty();
    }));
    EXPECT_EQ(joined(calls), joined({ "apt-get|install|-y|-o|Dpkg::Options::=--force-confdef|-o|"
                                      "Dpkg::Options::=--force-confold|" +
                                      package }));
}

TEST_F(UpdateInstallerTest, RemovesOnlyAbandonedPackagesOfRoot)
{
    ASSERT_TRUE(QDir().mkpath(packageRoot()));
    const QString outside = dir_.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(writeFile(outside + "/keep.deb", "not ours"));

    struct Entry
    {
        const char* name;
        int age_seconds;
        bool removed;
    };
    const Entry entries[] = { { "telvo_update_old", 3600, true },
                              { "telvo_update_recent", 59 * 60, false },
                              { "telvo_update_foreign", 7200, false },
                              { "telvo_update_foreign_file", 7200, false },
                              { "other_old", 7200, false } };
    for (const Entry& entry : entries)
    {
        const QString path = packageRoot() + "/" + entry.name;
        ASSERT_TRUE(QDir().mkdir(path));
        ASSERT_TRUE(writeFile(path + "/p.deb", "old"));
        ASSERT_TRUE(setAge(path + "/p.deb", entry.age_seconds));
        ASSERT_TRUE(setAge(path, 7200));
    }
    ASSERT_EQ(chown(QFile::encodeName(packageRoot() + "/telvo_update_foreign").constData(), kNobody, kNobody),
              0);
    ASSERT_EQ(chown(QFile::encodeName(packageRoot() + "/telvo_update_foreign_file/p.deb").constData(),
                    kNobody, kNobody),
              0);
    // An old link to a directory elsewhere: neither it nor what it points to is touched.
    ASSERT_TRUE(QFile::link(outside, packageRoot() + "/telvo_update_link"));
    // An old package directory with a link inside: the link goes, its target stays.
    ASSERT_TRUE(QDir().mkdir(packageRoot() + "/telvo_update_with_link"));
    ASSERT_TRUE(QFile::link(outside + "/keep.deb", packageRoot() + "/telvo_update_with_link/p.deb"));
    ASSERT_TRUE(setAge(packageRoot() + "/telvo_update_with_link", 7200));
    ScopedLogCapture log;

    UpdateInstaller installer(UpdateInstaller::SERVICE, nullptr, packageRoot());
    ASSERT_FALSE(installer.createPackageFile(packageInfo("new")).isEmpty());

    for (const Entry& entry : entries)
        EXPECT_NE(QFileInfo::exists(packageRoot() + "/" + entry.name), entry.removed) << entry.name;
    EXPECT_TRUE(QFileInfo(packageRoot() + "/telvo_update_link").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(packageRoot() + "/telvo_update_with_link"));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.deb"));
    EXPECT_THAT(log.take(), HasSubstr("Removing the package of a previous update: \"telvo_update_old\""));
}

} // namespace
} // namespace base
