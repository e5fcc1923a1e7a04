#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <cstring>
#include <iostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/version_constants.h"
#include "common/desktop/update_dialog.h"
#include "host/packaged_texts.h"
#include "host/tray/ui/host_window.h"
#include "testing/child_process.h"
#include "testing/service_sandbox.h"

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

    // The next release: the same files under a higher version, with a changed PAM file. Empty when
    // it could not be built (the test has failed then).
    std::string nextRelease() const
    {
        const QString tree = root_.filePath("next");
        EXPECT_EQ(run("dpkg-deb", { "--raw-extract", package(), tree.toStdString() }).exit_code, 0);
        QByteArray control = readFile(tree + "/DEBIAN/control");
        control.replace(QByteArray("Version: ") + base::fullVersionString().toUtf8(), "Version: 3.0.99");
        QFile control_file(tree + "/DEBIAN/control");
        EXPECT_TRUE(control_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        control_file.write(control);
        control_file.close();
        QFile pam_next(tree + "/etc/pam.d/telvo-terminal");
        EXPECT_TRUE(pam_next.open(QIODevice::Append));
        pam_next.write("# changed in 3.0.99\n");
        pam_next.close();
        QFile::remove(tree + "/DEBIAN/md5sums");
        const std::string next = root_.filePath("next.deb").toStdString();
        const ChildResult build =
            run("dpkg-deb", { "--root-owner-group", "--build", tree.toStdString(), next });
        EXPECT_EQ(build.exit_code, 0) << describe(build);
        return build.exit_code == 0 ? next : std::string();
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

constexpr char kWantedLink[] = "/etc/systemd/system/multi-user.target.wants/telvo-host-service.service";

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
        { "./usr/share/man/man1/telvo_host.1.gz", "-rw-r--r-- root/root" },
        { "./usr/share/doc/telvo-host/copyright", "-rw-r--r-- root/root" },
        { "./usr/share/doc/telvo-host/changelog.Debian.gz", "-rw-r--r-- root/root" },
    };
    EXPECT_EQ(files, expected);

    EXPECT_THAT(controlField(package(), "Maintainer").toStdString(),
                testing::MatchesRegex(".+ <[^@ ]+@[^@ ]+>"));
    // A summary and at least one paragraph below it.
    EXPECT_GT(controlField(package(), "Description").split('\n').size(), 3);
    for (const char* library : { "libpulse0", "libpipewire-0.3-0", "dbus-user-session" })
        EXPECT_THAT(controlField(package(), "Recommends").toStdString(), HasSubstr(library));
    // Without the theme the windows' stock images would be placeholder squares.
    EXPECT_THAT(controlField(package(), "Depends").toStdString(), HasSubstr("breeze-icon-theme"));

    EXPECT_EQ(controlField(package(), "Package"), "telvo-host");
    EXPECT_EQ(controlField(package(), "Version"), base::fullVersionString());
    EXPECT_EQ(controlField(package(), "Architecture"), "amd64");

    // Every dependency is a package of this system or a name that one of them provides
    // (qt6-base-abi, say), so the package installs here.
    QSet<QString> installed;
    const ChildResult query =
        run("dpkg-query", { "--show", "--showformat=${db:Status-Abbrev}|${Package}|${Provides}\\n" });
    ASSERT_EQ(query.exit_code, 0) << describe(query);
    for (const QString& line : QString::fromStdString(query.standard_output).split('\n', Qt::SkipEmptyParts))
    {
        const QStringList fields = line.split('|');
        if (fields.size() != 3 || !fields[0].startsWith("ii"))
            continue;
        installed.insert(fields[1].section(':', 0, 0));
        for (const QString& provided : fields[2].split(',', Qt::SkipEmptyParts))
            installed.insert(provided.trimmed().section(' ', 0, 0));
    }
    const QStringList depends = controlField(package(), "Depends").split(',', Qt::SkipEmptyParts);
    EXPECT_GT(depends.size(), 5);
    for (const QString& dependency : depends)
    {
        const QString name = dependency.trimmed().section(' ', 0, 0);
        EXPECT_TRUE(installed.contains(name)) << name.toStdString();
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

    // pkexec's rule: the first action whose program is the command's and whose first argument, when
    // it names one, is the command's first argument; none leaves pkexec's default action.
    struct Action
    {
        QString id;
        QString path;
        QString argv1;
    };
    QList<Action> actions;
    QXmlStreamReader policy(readFile(root + "/usr/share/polkit-1/actions/org.telvo.host.policy"));
    while (!policy.atEnd())
    {
        policy.readNext();
        if (policy.isStartElement() && policy.name() == u"action")
            actions.append({ policy.attributes().value("id").toString(), {}, {} });
        else if (policy.isStartElement() && policy.name() == u"annotate" && !actions.isEmpty())
        {
            const QString key = policy.attributes().value("key").toString();
            const QString value = policy.readElementText();
            if (key == "org.freedesktop.policykit.exec.path")
                actions.last().path = value;
            if (key == "org.freedesktop.policykit.exec.argv1")
                actions.last().argv1 = value;
        }
    }
    ASSERT_FALSE(policy.hasError()) << policy.errorString().toStdString();
    const auto pkexecAction = [&](const QStringList& arguments) {
        for (const Action& action : actions)
        {
            if (action.path == "/usr/bin/telvo_host" &&
                (action.argv1.isEmpty() || (!arguments.isEmpty() && arguments.first() == action.argv1)))
                return action.id;
        }
        return QString("org.freedesktop.policykit.exec");
    };

    // The commands the tray and the update dialog run through pkexec.
    const struct
    {
        QStringList arguments;
        const char* action;
    } kCommands[] = {
        { HostWindow::privilegedCopyArguments("--config", ":0", "de"), "org.telvo.host.config" },
        { HostWindow::privilegedCopyArguments("--security-log", ":1", "fr"), "org.telvo.host.security-log" },
        { HostWindow::privilegedCopyArguments("--sys-info", ":0", QString()), "org.telvo.host.sys-info" },
        { common::UpdateDialog::privilegedArguments("stable", "de"), "org.telvo.host.update" },
        { common::UpdateDialog::privilegedArguments("beta", QString()), "org.telvo.host.update" },
        // Nothing else is admitted without an administrator's password.
        { { "--service" }, "org.freedesktop.policykit.exec" },
        { {}, "org.freedesktop.policykit.exec" },
    };
    for (const auto& command : kCommands)
        EXPECT_EQ(pkexecAction(command.arguments), command.action)
            << command.arguments.join(' ').toStdString();
}

// The authentication prompts and the autostart entry's comment speak every language of the
// catalogues, from the catalogues' own translations; every English text is one they mark.
TEST_F(DebianPackageTest, ItsPromptsAndAutostartEntrySpeakEveryCataloguesLanguage)
{
    const QString root = root_.filePath("unpacked");
    ASSERT_EQ(run("dpkg-deb", { "--extract", package(), root.toStdString() }).exit_code, 0);
    constexpr int kCatalogues = 25;

    QSet<QString> marked;
    for (const char* text : host::kPackagedTexts)
        marked.insert(QString::fromUtf8(text));
    QSet<QString> english;

    // Per action: its English message and its messages by language.
    QMap<QString, QMap<QString, QString>> messages;
    QString action;
    QXmlStreamReader policy(readFile(root + "/usr/share/polkit-1/actions/org.telvo.host.policy"));
    while (!policy.atEnd())
    {
        policy.readNext();
        if (policy.isStartElement() && policy.name() == u"action")
            action = policy.attributes().value("id").toString();
        else if (policy.isStartElement() && (policy.name() == u"message" || policy.name() == u"description"))
        {
            const QString language = policy.attributes().value("xml:lang").toString();
            const bool message = policy.name() == u"message";
            const QString text = policy.readElementText();
            if (language.isEmpty())
                english.insert(text);
            if (message)
                messages[action][language.isEmpty() ? "C" : language] = text;
        }
    }
    ASSERT_FALSE(policy.hasError()) << policy.errorString().toStdString();
    ASSERT_EQ(messages.size(), 4);
    // Norwegian and Chinese catalogues answer to the locales of their written language too.
    constexpr int kAliases = 6;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        EXPECT_EQ(it.value().size(), kCatalogues + kAliases + 1) << it.key().toStdString();
    // As polkit and the desktop look a text up: the whole locale, then its language alone.
    const std::pair<const char*, const char*> readers[] = {
        { "nb_NO", "no" }, { "nn_NO", "no" }, { "zh_SG", "zh_CN" }, { "zh_HK", "zh_TW" }
    };
    auto lookUp = [](const QMap<QString, QString>& texts, const QString& locale) {
        return texts.value(locale, texts.value(locale.section('_', 0, 0)));
    };
    EXPECT_EQ(messages["org.telvo.host.config"]["de"],
              "Zum Ändern der Einstellungen von Telvo Host ist eine Authentifizierung erforderlich");
    EXPECT_EQ(messages["org.telvo.host.security-log"]["he"],
              "נדרש אימות כדי להציג את יומן האבטחה של Telvo Host");
    EXPECT_EQ(messages["org.telvo.host.update"]["pt_BR"],
              "É necessária autenticação para instalar uma atualização do Telvo Host");

    const QStringList entry = QString::fromUtf8(readFile(root + "/etc/xdg/autostart/telvo-host-tray.desktop"))
                                  .split('\n', Qt::SkipEmptyParts);
    const QStringList comments = entry.filter(QRegularExpression("^Comment\\["));
    EXPECT_EQ(comments.size(), kCatalogues + kAliases) << entry.join('\n').toStdString();
    QMap<QString, QString> comment_of;
    for (const QString& line : comments)
        comment_of[line.section('[', 1).section(']', 0, 0)] = line.section('=', 1);
    for (const auto& [locale, catalogue] : readers)
    {
        SCOPED_TRACE(locale);
        for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        {
            EXPECT_FALSE(lookUp(it.value(), locale).isEmpty()) << it.key().toStdString();
            EXPECT_EQ(lookUp(it.value(), locale), it.value().value(catalogue)) << it.key().toStdString();
        }
        EXPECT_FALSE(lookUp(comment_of, locale).isEmpty());
        EXPECT_EQ(lookUp(comment_of, locale), comment_of.value(catalogue));
    }
    EXPECT_TRUE(
        comments.contains("Comment[de]=Zeigt die ID und das Passwort des Hosts an und fragt, bevor sich "
                          "Konsolen verbinden"))
        << comments.join('\n').toStdString();
    for (const QString& line : entry.filter(QRegularExpression("^Comment=")))
        english.insert(line.mid(int(std::strlen("Comment="))));
    EXPECT_EQ(english, marked);
}

TEST_F(DebianPackageTest, InstallsIntoAnotherRootAndPurgesCleanly)
{
    const QString root = root_.filePath("root");
    // A unit that an earlier telvo_host --install wrote shadows the package's: the operator hears.
    const QString shadow = root + "/etc/systemd/system/telvo-host-service.service";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shadow).absolutePath()));
    QFile shadow_file(shadow);
    ASSERT_TRUE(shadow_file.open(QIODevice::WriteOnly));
    shadow_file.write(
        "[Service]\nExecStart=/opt/other/telvo_host --service\n[Install]\nWantedBy=multi-user.target\n");
    shadow_file.close();
    const ChildResult install = run("dpkg", dpkgInRoot(root, { "--install", package() }));
    ASSERT_EQ(install.exit_code, 0) << describe(install);
    EXPECT_THAT(install.standard_error,
                HasSubstr("/etc/systemd/system/telvo-host-service.service (written by telvo_host --install) "
                          "shadows the package's unit"));
    ASSERT_TRUE(QFile::remove(shadow));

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

    // Enabled although no service manager runs there, as in an image being built.
    EXPECT_TRUE(QFileInfo(root + kWantedLink).isSymLink());

    // What the service made while it ran: its users, its settings, its logs.
    for (const char* path : { "/etc/telvo/secure/host.db3", "/etc/xdg/telvo/host.ini",
                              "/var/log/telvo/host/a.log", "/var/cache/telvo/updates/telvo_update_1/x.deb" })
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root + path).absolutePath())) << path;
        QFile file(root + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    }
    const ChildResult remove = run("dpkg", dpkgInRoot(root, { "--remove", "telvo-host" }));
    ASSERT_EQ(remove.exit_code, 0) << describe(remove);
    EXPECT_TRUE(QFileInfo::exists(root + "/etc/telvo/secure/host.db3"));

    const ChildResult purge = run("dpkg", dpkgInRoot(root, { "--purge", "telvo-host" }));
    ASSERT_EQ(purge.exit_code, 0) << describe(purge);
    for (const char* path :
         { "/usr/bin/telvo_host", "/lib/systemd/system/telvo-host-service.service",
           "/etc/pam.d/telvo-terminal", "/etc/xdg/autostart/telvo-host-tray.desktop", "/var/cache/telvo",
           "/etc/telvo", "/etc/xdg/telvo", "/var/log/telvo", kWantedLink })
    {
        EXPECT_FALSE(QFileInfo::exists(root + path) || QFileInfo(root + path).isSymLink()) << path;
    }
}

// An update that the service installs runs without anybody to answer dpkg's question about an
// edited configuration file: the options it passes keep the administrator's version.
// On a machine that runs systemd the scripts call its helpers; one that fails (a start, a bus that
// does not answer) is reported and leaves dpkg going, as Debian's own snippets do. The helpers are
// recording stand-ins on the path, and the sandbox's /run says that systemd runs.
TEST_F(DebianPackageTest, MaintainerScriptsUnderSystemdReportAFailingHelperAndCarryOn)
{
    testing_support::ServiceSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    const QString cache = root_.filePath("cache");
    ASSERT_TRUE(QDir().mkpath(cache));
    ASSERT_TRUE(sandbox.bind(cache, "/var/cache")) << sandbox.error();
    ASSERT_TRUE(QDir().mkpath("/run/systemd/system"));
    const QString scripts = root_.filePath("control");
    ASSERT_EQ(run("dpkg-deb", { "--control", package(), scripts.toStdString() }).exit_code, 0);
    const QString stand_ins = root_.filePath("stand-ins");
    const QString stand_in =
        QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh"));
    for (const char* sub : { "", "/fail", "/bin" })
        ASSERT_TRUE(QDir().mkpath(stand_ins + sub));
    for (const char* helper : { "systemctl", "deb-systemd-helper", "deb-systemd-invoke" })
        ASSERT_TRUE(QFile::link(stand_in, stand_ins + "/bin/" + helper));

    const auto script = [&](const char* name, const std::vector<std::string>& arguments) {
        testing_support::ChildOptions options;
        options.set["PATH"] = (stand_ins + "/bin").toStdString() + ":/usr/sbin:/usr/bin:/sbin:/bin";
        options.set["TELVO_STAND_IN_DIR"] = stand_ins.toStdString();
        options.unset = { "DPKG_ROOT" };
        std::vector<std::string> args = { (scripts + '/' + name).toStdString() };
        args.insert(args.end(), arguments.begin(), arguments.end());
        return runChild("/bin/sh", args, options);
    };
    const auto calls = [&] {
        QFile file(stand_ins + "/calls");
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        file.remove();
        return text.split('\n', Qt::SkipEmptyParts).join(' ').toStdString();
    };
    const auto fail = [&](const QString& call) {
        QFile file(stand_ins + "/fail/" + call);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1");
    };
    const std::string unit = "telvo-host-service.service";

    ChildResult result = script("postinst", { "configure", "" });
    EXPECT_EQ(result.exit_code, 0) << describe(result);
    EXPECT_EQ(calls(), "deb-systemd-helper|unmask|" + unit + " deb-systemd-helper|--quiet|was-enabled|" +
                           unit + " deb-systemd-helper|enable|" + unit +
                           " systemctl|--system|daemon-reload deb-systemd-invoke|start|" + unit);
    EXPECT_TRUE(QFileInfo(cache + "/telvo/updates").isDir());

    // Every helper fails: the upgrade's restart is reported, and the package is configured all the same.
    for (const char* call : { "deb-systemd-helper-unmask", "deb-systemd-helper-enable", "systemctl---system",
                              "deb-systemd-invoke-try-restart", "deb-systemd-invoke-stop",
                              "deb-systemd-helper-mask", "deb-systemd-helper-purge" })
        fail(call);
    result = script("postinst", { "configure", "3.0.35" });
    EXPECT_EQ(result.exit_code, 0) << describe(result);
    EXPECT_THAT(result.standard_error, HasSubstr("telvo-host: the try-restart of " + unit +
                                                 " failed; \"journalctl -u " + unit + "\" shows why\n"));
    EXPECT_THAT(calls(), HasSubstr("deb-systemd-invoke|try-restart|" + unit));

    result = script("prerm", { "remove" });
    EXPECT_EQ(result.exit_code, 0) << describe(result);
    EXPECT_THAT(result.standard_error, HasSubstr("telvo-host: the stop of " + unit + " failed\n"));
    for (const char* action : { "remove", "purge" })
    {
        result = script("postrm", { action });
        EXPECT_EQ(result.exit_code, 0) << action << ": " << describe(result);
    }
    EXPECT_EQ(calls(), "deb-systemd-invoke|stop|" + unit +
                           " systemctl|--system|daemon-reload deb-systemd-helper|mask|" + unit +
                           " deb-systemd-helper|purge|" + unit + " deb-systemd-helper|unmask|" + unit);
}

TEST_F(DebianPackageTest, AnUnattendedUpdateKeepsAnEditedConfigurationFile)
{
    const std::string next = nextRelease();
    ASSERT_FALSE(next.empty());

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

// The service stays as the operator left it: enabled, it stays enabled; disabled, an upgrade does
// not enable it again.
TEST_F(DebianPackageTest, AnUpgradeKeepsTheOperatorsChoiceOfEnabling)
{
    const std::string next = nextRelease();
    ASSERT_FALSE(next.empty());
    for (const bool disable : { false, true })
    {
        SCOPED_TRACE(disable ? "disabled" : "enabled");
        const QString root = root_.filePath(QString("root-%1").arg(disable));
        ASSERT_EQ(run("dpkg", dpkgInRoot(root, { "--install", package() })).exit_code, 0);
        ASSERT_TRUE(QFileInfo(root + kWantedLink).isSymLink());
        if (disable)
        {
            const ChildResult systemctl =
                run("systemctl", { "--root=" + root.toStdString(), "disable", "telvo-host-service.service" });
            ASSERT_EQ(systemctl.exit_code, 0) << describe(systemctl);
            ASSERT_FALSE(QFileInfo(root + kWantedLink).isSymLink());
        }

        const ChildResult upgrade =
            run("dpkg", dpkgInRoot(root, { "--force-confdef", "--force-confold", "--install", next }));
        ASSERT_EQ(upgrade.exit_code, 0) << describe(upgrade);
        EXPECT_THAT(readFile(root + "/var/lib/dpkg/status").toStdString(), HasSubstr("Version: 3.0.99"));
        EXPECT_EQ(QFileInfo(root + kWantedLink).isSymLink(), !disable);
    }
}

// lintian, Debian's package checker, finds no error; its warnings are known and explained.
TEST_F(DebianPackageTest, LintianFindsNoError)
{
    const ChildResult lintian = run("lintian", { "--allow-root", "--tag-display-limit", "0", package() });
    ASSERT_NE(lintian.exit_code, 127) << "lintian (scripts/install-deps.sh installs it)";
    for (const QString& line : QString::fromStdString(lintian.standard_output).split('\n'))
        EXPECT_FALSE(line.startsWith("E: ")) << line.toStdString();
    std::cout << lintian.standard_output;
}

} // namespace
} // namespace host
