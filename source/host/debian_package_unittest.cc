#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/version_constants.h"
#include "testing/child_process.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing_support::ChildResult;
using testing_support::runChild;

ChildResult run(const std::string& program, const std::vector<std::string>& args)
{
    testing_support::ChildOptions options;
    options.timeout_seconds = 240;
    // dpkg looks for ldconfig and start-stop-daemon on the path.
    options.set["PATH"] = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    const QString path = program.front() == '/'
                             ? QString::fromStdString(program)
                             : QStandardPaths::findExecutable(QString::fromStdString(program));
    return runChild(path.isEmpty() ? program : path.toStdString(), args, options);
}

std::string describe(const ChildResult& result)
{
    return "exit " + std::to_string(result.exit_code) + ": " + result.standard_output + result.standard_error;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The product's package, built once per test program with cpack from this build's configuration.
class DebianPackageTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        output_ = new QTemporaryDir();
        const ChildResult result = run(
            "cpack", { "-G", "DEB", "--config", TELVO_CPACK_CONFIG, "-B", output_->path().toStdString() });
        const QStringList packages = QDir(output_->path()).entryList({ "*.deb" }, QDir::Files);
        if (result.exit_code == 0 && packages.size() == 1)
            package_ = new QString(output_->filePath(packages.first()));
        else
            build_error_ = new std::string("cpack (scripts/install-deps.sh installs cmake and dpkg-dev) " +
                                           describe(result));
    }

    static void TearDownTestSuite()
    {
        delete package_;
        delete output_;
        delete build_error_;
        package_ = nullptr;
        output_ = nullptr;
        build_error_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(package_) << (build_error_ ? *build_error_ : "no package");
        ASSERT_TRUE(root_.isValid());
    }

    std::string package() const { return package_->toStdString(); }

    // A dpkg of |root| alone: its own database, maintainer scripts run outside a chroot with
    // DPKG_ROOT set, which the scripts honour by leaving the running system alone.
    std::vector<std::string> dpkgInRoot(const QString& root, std::vector<std::string> args) const
    {
        QDir().mkpath(root + "/var/lib/dpkg/info");
        QDir().mkpath(root + "/var/lib/dpkg/updates");
        QFile status(root + "/var/lib/dpkg/status");
        if (!status.exists() && status.open(QIODevice::WriteOnly))
            status.close();
        std::vector<std::string> all = { "--root=" + root.toStdString(), "--force-script-chrootless",
                                         "--force-depends" };
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }

    static QString controlField(const std::string& package, const std::string& field)
    {
        return QString::fromStdString(run("dpkg-deb", { "--field", package, field }).standard_output)
            .trimmed();
    }

    static QTemporaryDir* output_;
    static QString* package_;
    static std::string* build_error_;
    QTemporaryDir root_;
};

QTemporaryDir* DebianPackageTest::output_ = nullptr;
QString* DebianPackageTest::package_ = nullptr;
std::string* DebianPackageTest::build_error_ = nullptr;

TEST_F(DebianPackageTest, HoldsTheProductsFilesAndScripts)
{
    const ChildResult listing = run("dpkg-deb", { "--contents", package() });
    ASSERT_EQ(listing.exit_code, 0) << describe(listing);
    QMap<QString, QString> files; // path -> permissions and owner
    for (const QString& line :
         QString::fromStdString(listing.standard_output).split('\n', Qt::SkipEmptyParts))
    {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        if (!columns.first().startsWith('d'))
            files.insert(columns.last(), columns[0] + " " + columns[1]);
    }
    const QMap<QString, QString> expected = {
        { "./usr/bin/telvo_host", "-rwxr-xr-x root/root" },
        { "./lib/systemd/system/telvo-host-service.service", "-rw-r--r-- root/root" },
        { "./etc/pam.d/telvo-terminal", "-rw-r--r-- root/root" },
        { "./usr/share/polkit-1/actions/org.telvo.host.policy", "-rw-r--r-- root/root" },
        { "./etc/xdg/autostart/telvo-host-tray.desktop", "-rw-r--r-- root/root" },
    };
    EXPECT_EQ(files, expected);

    EXPECT_EQ(controlField(package(), "Package"), "telvo-host");
    EXPECT_EQ(controlField(package(), "Version"), base::kCurrentVersion.toString());
    EXPECT_EQ(controlField(package(), "Architecture"), "amd64");

    // Every dependency is a package of this system, so the package installs here.
    const QStringList depends = controlField(package(), "Depends").split(',', Qt::SkipEmptyParts);
    EXPECT_GT(depends.size(), 5);
    for (const QString& dependency : depends)
    {
        const std::string name = dependency.trimmed().section(' ', 0, 0).toStdString();
        const ChildResult query = run("dpkg-query", { "--show", "--showformat=${Status}", name });
        EXPECT_EQ(query.standard_output, "install ok installed") << name;
    }

    const QTemporaryDir control;
    ASSERT_EQ(run("dpkg-deb", { "--control", package(), control.path().toStdString() }).exit_code, 0);
    EXPECT_EQ(readFile(control.filePath("conffiles")),
              "/etc/pam.d/telvo-terminal\n/etc/xdg/autostart/telvo-host-tray.desktop\n");
    for (const char* script : { "postinst", "prerm", "postrm" })
    {
        const QFileInfo info(control.filePath(script));
        EXPECT_TRUE(info.isExecutable()) << script;
        // The scripts touch the service manager only for the running system.
        EXPECT_THAT(readFile(info.filePath()).toStdString(), HasSubstr("DPKG_ROOT")) << script;
        EXPECT_EQ(run("/bin/sh", { "-n", info.filePath().toStdString() }).exit_code, 0) << script;
    }
}

TEST_F(DebianPackageTest, ItsFilesNameTheInstalledProgram)
{
    const QString root = root_.filePath("unpacked");
    ASSERT_EQ(run("dpkg-deb", { "--extract", package(), root.toStdString() }).exit_code, 0);

    const QString unit = QString::fromUtf8(readFile(root + "/lib/systemd/system/telvo-host-service.service"));
    EXPECT_THAT(unit.toStdString(), HasSubstr("\nExecStart=/usr/bin/telvo_host --service\n"));
    EXPECT_THAT(unit.toStdString(), HasSubstr("\nWantedBy=multi-user.target\n"));

    const QString autostart =
        QString::fromUtf8(readFile(root + "/etc/xdg/autostart/telvo-host-tray.desktop"));
    EXPECT_THAT(autostart.toStdString(), HasSubstr("\nExec=/usr/bin/telvo_host --hidden\n"));

    // Each action admits the program with one first argument; nothing else is admitted.
    QXmlStreamReader policy(readFile(root + "/usr/share/polkit-1/actions/org.telvo.host.policy"));
    QSet<QString> first_arguments;
    int actions = 0;
    QString path;
    QString argv1;
    while (!policy.atEnd())
    {
        policy.readNext();
        if (policy.isStartElement() && policy.name() == u"action")
        {
            ++actions;
            path.clear();
            argv1.clear();
        }
        else if (policy.isStartElement() && policy.name() == u"annotate")
        {
            const QString key = policy.attributes().value("key").toString();
            const QString value = policy.readElementText();
            if (key == "org.freedesktop.policykit.exec.path")
                path = value;
            if (key == "org.freedesktop.policykit.exec.argv1")
                argv1 = value;
        }
        else if (policy.isEndElement() && policy.name() == u"action")
        {
            EXPECT_EQ(path, "/usr/bin/telvo_host");
            EXPECT_FALSE(argv1.isEmpty());
            first_arguments.insert(argv1);
        }
    }
    ASSERT_FALSE(policy.hasError()) << policy.errorString().toStdString();
    EXPECT_EQ(actions, first_arguments.size());
    EXPECT_EQ(first_arguments, QSet<QString>({ "--config", "--security-log", "--sys-info", "--channel=stable",
                                               "--channel=beta", "--channel=alpha" }));
}

TEST_F(DebianPackageTest, InstallsIntoAnotherRootAndPurgesCleanly)
{
    const QString root = root_.filePath("root");
    const ChildResult install = run("dpkg", dpkgInRoot(root, { "--install", package() }));
    ASSERT_EQ(install.exit_code, 0) << describe(install);

    EXPECT_THAT(readFile(root + "/var/lib/dpkg/status").toStdString(),
                HasSubstr("Package: telvo-host\nStatus: install ok installed"));
    for (const char* path : { "/var/cache/telvo", "/var/cache/telvo/updates" })
    {
        struct stat info;
        ASSERT_EQ(lstat(QFile::encodeName(root + path).constData(), &info), 0) << path;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << path;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << path;
        EXPECT_EQ(info.st_uid, 0u) << path;
    }

    const ChildResult version = run((root + "/usr/bin/telvo_host").toStdString(), { "--version" });
    EXPECT_EQ(version.exit_code, 0) << describe(version);
    EXPECT_THAT(version.standard_output, testing::StartsWith(base::kCurrentVersion.toString().toStdString()));

    const ChildResult purge = run("dpkg", dpkgInRoot(root, { "--purge", "telvo-host" }));
    ASSERT_EQ(purge.exit_code, 0) << describe(purge);
    for (const char* path :
         { "/usr/bin/telvo_host", "/lib/systemd/system/telvo-host-service.service",
           "/etc/pam.d/telvo-terminal", "/etc/xdg/autostart/telvo-host-tray.desktop", "/var/cache/telvo" })
    {
        EXPECT_FALSE(QFileInfo::exists(root + path)) << path;
    }
}

// An update that the service installs runs without anybody to answer dpkg's question about an
// edited configuration file: the options it passes keep the administrator's version.
TEST_F(DebianPackageTest, AnUnattendedUpdateKeepsAnEditedConfigurationFile)
{
    // The next release: the same files under a higher version, with a changed PAM file.
    const QString tree = root_.filePath("next");
    ASSERT_EQ(run("dpkg-deb", { "--raw-extract", package(), tree.toStdString() }).exit_code, 0);
    QByteArray control = readFile(tree + "/DEBIAN/control");
    control.replace(QByteArray("Version: ") + base::kCurrentVersion.toString().toUtf8(), "Version: 3.0.99");
    QFile control_file(tree + "/DEBIAN/control");
    ASSERT_TRUE(control_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    control_file.write(control);
    control_file.close();
    QFile pam_next(tree + "/etc/pam.d/telvo-terminal");
    ASSERT_TRUE(pam_next.open(QIODevice::Append));
    pam_next.write("# changed in 3.0.99\n");
    pam_next.close();
    QFile::remove(tree + "/DEBIAN/md5sums");
    const std::string next = root_.filePath("next.deb").toStdString();
    const ChildResult build = run("dpkg-deb", { "--root-owner-group", "--build", tree.toStdString(), next });
    ASSERT_EQ(build.exit_code, 0) << describe(build);

    const struct
    {
        const char* name;
        std::vector<std::string> options;
        bool installs;
    } cases[] = {
        { "with the update's options", { "--force-confdef", "--force-confold" }, true },
        { "without them", {}, false },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        const QString root = root_.filePath(QString("root-%1").arg(test_case.installs));
        ASSERT_EQ(run("dpkg", dpkgInRoot(root, { "--install", package() })).exit_code, 0);
        const QByteArray edited =
            readFile(root + "/etc/pam.d/telvo-terminal") + "# the administrator's line\n";
        QFile pam(root + "/etc/pam.d/telvo-terminal");
        ASSERT_TRUE(pam.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pam.write(edited);
        pam.close();

        std::vector<std::string> args = test_case.options;
        args.insert(args.end(), { "--install", next });
        // Nobody answers: standard input is empty.
        std::vector<std::string> shell = { "-c", "exec dpkg \"$@\" < /dev/null", "dpkg" };
        for (const std::string& arg : dpkgInRoot(root, args))
            shell.push_back(arg);
        const ChildResult result = run("/bin/sh", shell);

        EXPECT_EQ(result.exit_code == 0, test_case.installs) << describe(result);
        if (!test_case.installs)
        {
            EXPECT_THAT(describe(result), HasSubstr("telvo-terminal"));
        }
        EXPECT_EQ(readFile(root + "/etc/pam.d/telvo-terminal"), edited);
        if (test_case.installs)
        {
            EXPECT_THAT(readFile(root + "/var/lib/dpkg/status").toStdString(),
                        HasSubstr("Status: install ok installed\nPriority: optional\nSection: net\n"
                                  "Installed-Size:"));
            EXPECT_THAT(readFile(root + "/var/lib/dpkg/status").toStdString(), HasSubstr("Version: 3.0.99"));
        }
    }
}

} // namespace
} // namespace host
