#include "base/process/service_controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "base/logging/logging.h"
#include "base/process/service_controller_systemd.h"
#include "testing/child_process.h"
#include "testing/login_sandbox.h"
#include "testing/stderr_capture.h"

namespace base {

namespace {

constexpr char kUnit[] = "telvo-host-service.service";
// A package's unit as install() gets it: the program's lines are filled in, the rest is kept.
constexpr char kTemplate[] = "[Unit]\n"
                             "Description=Packaged\n"
                             "\n"
                             "[Service]\n"
                             "WorkingDirectory=@DIR@\n"
                             "# The sandbox stays.\n"
                             "ExecStart=@DIR@/telvo_host --service\n"
                             "ProtectControlGroups=yes\n"
                             "\n"
                             "[Install]\n"
                             "WantedBy=multi-user.target\n";

// Runs the controller against the recording stand-in of systemctl, useradd and chown.
class ServiceControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* sub : { "system", "units", "fail", "crash" })
            ASSERT_TRUE(QDir(dir_.path()).mkdir(sub));

        const QString stand_in =
            QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh"));
        ASSERT_TRUE(QFileInfo(stand_in).isExecutable()) << "stand-in missing: " << stand_in.toStdString();

        ServiceControllerSystemd::Paths paths;
        paths.unit_directory = dir_.filePath("system");
        paths.package_unit_directories = { dir_.filePath("lib") };
        for (QString* program : { &paths.systemctl, &paths.useradd, &paths.chown })
        {
            *program = dir_.filePath(QFileInfo(*program).fileName());
            ASSERT_TRUE(QFile::link(stand_in, *program));
        }
        ServiceControllerSystemd::setPathsForTesting(paths);
        qputenv("TELVO_STAND_IN_DIR", QFile::encodeName(dir_.path()));
    }

    void TearDown() override
    {
        ServiceControllerSystemd::setPathsForTesting(ServiceControllerSystemd::Paths());
        qunsetenv("TELVO_STAND_IN_DIR");
    }

    QString unitPath(const QString& unit = kUnit) const { return dir_.filePath("system/" + unit); }

    // The calls since the last look, one "name|arg|arg" line each.
    QStringList takeCalls()
    {
        QFile file(dir_.filePath("calls"));
        QStringList calls;
        if (file.open(QIODevice::ReadOnly))
            calls = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        file.remove();
        return calls;
    }

    void writeFile(const QString& relative_path, const QByteArray& content)
    {
        QFile file(dir_.filePath(relative_path));
        QDir().mkpath(QFileInfo(file).absolutePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray readFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
};

std::string joined(const QStringList& list)
{
    return list.join('\n').toStdString();
}

const QString kShowLoadState = "systemctl|show|--property|LoadState|--value|" + QString(kUnit);
const QString kShowFragment = "systemctl|show|--property|FragmentPath|--value|" + QString(kUnit);

} // namespace

TEST_F(ServiceControllerTest, InstallWritesTheUnitFileAndEnablesIt)
{
    writeFile(QString("system/") + kUnit, "[Service]\nAddedByHand=1\n");
    const mode_t old_umask = umask(077);
    std::unique_ptr<ServiceController> controller = ServiceController::install(
        "telvo-host-service", "Telvo Host Service", "/usr/bin/telvo_host", { "--service" }, kTemplate);
    umask(old_umask);
    ASSERT_TRUE(controller);

    EXPECT_EQ(readFile(unitPath()).toStdString(), "[Unit]\n"
                                                  "Description=Telvo Host Service\n"
                                                  "\n"
                                                  "[Service]\n"
                                                  "WorkingDirectory=/usr/bin\n"
                                                  "# The sandbox stays.\n"
                                                  "ExecStart=/usr/bin/telvo_host --service\n"
                                                  "ProtectControlGroups=yes\n"
                                                  "\n"
                                                  "[Install]\n"
                                                  "WantedBy=multi-user.target\n");
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(unitPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);

    EXPECT_EQ(joined(takeCalls()), joined({ kShowFragment, "systemctl|daemon-reload",
                                            "systemctl|enable|" + QString(kUnit), kShowLoadState }));
    EXPECT_EQ(controller->filePath().toStdString(), "/usr/bin/telvo_host --service");
    EXPECT_EQ(joined(takeCalls()), joined({ kShowFragment }));

    // The unit is not started by install; start and stop are plain systemctl calls.
    EXPECT_FALSE(controller->isRunning());
    EXPECT_TRUE(controller->start());
    EXPECT_TRUE(controller->isRunning());
    EXPECT_TRUE(ServiceController::isRunning("telvo-host-service"));
    EXPECT_TRUE(controller->stop());
    EXPECT_FALSE(controller->isRunning());
    const QString is_active = "systemctl|is-active|--quiet|" + QString(kUnit);
    EXPECT_EQ(joined(takeCalls()), joined({ is_active, "systemctl|start|" + QString(kUnit), is_active,
                                            is_active, "systemctl|stop|" + QString(kUnit), is_active }));
}

TEST_F(ServiceControllerTest, ProgramPathWithBlanksPercentAndDollarStartsTheRightProgram)
{
    EXPECT_EQ(ServiceControllerSystemd::execStartLine("/opt/telvo host/100%$HOME/telvo_host", { "--service" })
                  .toStdString(),
              "\"/opt/telvo host/100%%$HOME/telvo_host\" --service");
    EXPECT_EQ(ServiceControllerSystemd::execStartLine("/usr/bin/telvo_host", { "a b", "$x", "100%", "\"q\\" })
                  .toStdString(),
              "/usr/bin/telvo_host \"a b\" \"$$x\" \"100%%\" \"\\\"q\\\\\"");

    // systemd's own parser must find the program from the file that install writes.
    const QString program_dir = dir_.filePath("telvo host 100%$HOME");
    ASSERT_TRUE(QDir().mkpath(program_dir));
    const QString program = program_dir + "/telvo_host";
    ASSERT_TRUE(QFile::copy("/bin/true", program));
    ASSERT_TRUE(ServiceController::install("telvo-host-service", "Telvo Host Service 100%", program,
                                           { "--service" }, kTemplate));

    const testing_support::ChildResult verify =
        testing_support::runChild("/usr/bin/systemd-analyze", { "verify", unitPath().toStdString() });
    ASSERT_TRUE(verify.exited) << "needs systemd-analyze (Debian package systemd)";
    EXPECT_EQ(verify.exit_code, 0) << verify.standard_error;
    EXPECT_EQ(verify.standard_error, "");

    // Paths that systemd cannot run whatever the quoting are refused before anything is written.
    test::StderrCapture log;
    for (const char* path : { "relative/telvo_host", "/opt/quote\"/telvo_host", "/opt/back\\slash/telvo_host",
                              "/opt/line\nbreak/telvo_host" })
    {
        EXPECT_FALSE(ServiceController::install("other", "Other", path, {}, kTemplate)) << path;
    }
    EXPECT_EQ(log.count("Executable path cannot be used in a unit file:"), 4) << log.text().toStdString();
    EXPECT_FALSE(QFile::exists(unitPath("other.service")));
}

TEST_F(ServiceControllerTest, UnitNames)
{
    writeFile(QString("system/") + kUnit, "[Unit]\nDescription=x\n");
    EXPECT_TRUE(ServiceController::open("telvo-host-service"));
    EXPECT_TRUE(ServiceController::open(kUnit));
    EXPECT_EQ(joined(takeCalls()), joined({ kShowLoadState, kShowLoadState }));

    EXPECT_FALSE(ServiceController::open("Telvo.SERVICE"));
    EXPECT_EQ(joined(takeCalls()), "systemctl|show|--property|LoadState|--value|Telvo.SERVICE.service");

    // Names that are options or paths reach no program.
    test::StderrCapture log;
    for (const char* name :
         { "-H", "--root=/", "../../etc/passwd", "a/b", "a b", "", ".service", "\xc3\xa9" })
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ServiceController::open(QString::fromUtf8(name)));
        EXPECT_FALSE(
            ServiceController::install(QString::fromUtf8(name), "x", "/usr/bin/telvo_host", {}, kTemplate));
        EXPECT_FALSE(ServiceController::remove(QString::fromUtf8(name)));
        EXPECT_FALSE(ServiceController::isRunning(QString::fromUtf8(name)));
        EXPECT_FALSE(ServiceControllerSystemd::isInstalled(QString::fromUtf8(name)));
    }
    EXPECT_EQ(joined(takeCalls()), "");
    EXPECT_EQ(QDir(dir_.filePath("system")).entryList(QDir::Files).size(), 1);
}

TEST_F(ServiceControllerTest, FailuresOfSystemctlAreFailures)
{
    writeFile(QString("system/") + kUnit, "[Unit]\nDescription=x\n");
    std::unique_ptr<ServiceController> controller = ServiceController::open(kUnit);
    ASSERT_TRUE(controller);

    test::StderrCapture log;
    // A refusal by systemctl is logged as a warning, below what a command role shows the user
    // beside its own sentence.
    LoggingSettings warnings;
    warnings.destination = LOG_TO_STDOUT;
    warnings.min_log_level = LOG_WARNING;
    initLogging(warnings);
    writeFile("fail/systemctl-start", "5");
    writeFile("fail/systemctl-stop", "1");
    EXPECT_FALSE(controller->start());
    EXPECT_FALSE(controller->stop());
    // The exit code makes the failure; the trimmed error text is logged with the arguments.
    EXPECT_EQ(log.count("systemctl failed: QStringList( \"start\" , \"telvo-host-service.service\" ) "
                        "\"stand-in failure of start\""),
              1)
        << log.text().toStdString();
    EXPECT_EQ(log.count("\"WARNING\""), 2) << log.text().toStdString();
    EXPECT_EQ(log.count("systemctl failed:"), 2);
    LoggingSettings errors;
    errors.destination = LOG_NONE;
    initLogging(errors);

    writeFile("crash/systemctl-is-active", "");
    EXPECT_FALSE(controller->isRunning());
    EXPECT_EQ(log.count("systemctl is-active terminated abnormally"), 1) << log.text().toStdString();

    writeFile("crash/systemctl-show", "");
    EXPECT_FALSE(ServiceController::open(kUnit));
    EXPECT_EQ(log.count("systemctl terminated abnormally:"), 1) << log.text().toStdString();
    QFile::remove(dir_.filePath("crash/systemctl-show"));

    takeCalls();

    // A program that cannot be started at all: the line names why.
    writeFile("not-executable", "#!/bin/sh\n");
    struct Case
    {
        const char* program;
        const char* cause;
    };
    for (const Case& c : { Case { "no-such-systemctl", "No such file or directory" },
                           Case { "not-executable", "Permission denied" } })
    {
        SCOPED_TRACE(c.program);
        ServiceControllerSystemd::Paths paths;
        paths.unit_directory = dir_.filePath("system");
        paths.systemctl = dir_.filePath(c.program);
        ServiceControllerSystemd::setPathsForTesting(paths);
        log.clear();
        errno = EAGAIN; // Whatever errno holds is no cause.
        EXPECT_FALSE(ServiceController::isRunning(kUnit));
        EXPECT_FALSE(controller->start());
        EXPECT_EQ(log.count("Failed to start systemctl"), 2) << log.text().toStdString();
        EXPECT_EQ(log.count(c.cause), 2) << log.text().toStdString();
    }
}

TEST_F(ServiceControllerTest, InstallNeitherShadowsAPackagedUnitNorLeavesAUnitTheManagerRefused)
{
    const auto install = [] {
        return ServiceController::install("telvo-host-service", "Telvo Host Service", "/usr/bin/telvo_host",
                                          { "--service" }, kTemplate) != nullptr;
    };
    test::StderrCapture log;

    // Nothing there before: nothing stays. Something there before: it comes back.
    for (const char* failing : { "fail/systemctl-daemon-reload", "fail/systemctl-enable" })
    {
        SCOPED_TRACE(failing);
        writeFile(failing, "1");
        EXPECT_FALSE(install());
        EXPECT_FALSE(QFile::exists(unitPath()));
        writeFile(QString("system/") + kUnit, "[Service]\nExecStart=/opt/old\n");
        EXPECT_FALSE(install());
        EXPECT_EQ(readFile(unitPath()).toStdString(), "[Service]\nExecStart=/opt/old\n");
        QFile::remove(dir_.filePath(failing));
        QFile::remove(unitPath());
    }
    // A failed enable is followed by a reload, so that the manager forgets the taken-back file.
    writeFile("fail/systemctl-enable", "1");
    takeCalls();
    EXPECT_FALSE(install());
    EXPECT_EQ(takeCalls().last().toStdString(), "systemctl|daemon-reload");
    QFile::remove(dir_.filePath("fail/systemctl-enable"));

    // A package's unit, in a package directory or wherever the manager loaded it from.
    writeFile(QString("lib/") + kUnit, kTemplate);
    log.clear();
    EXPECT_FALSE(install());
    EXPECT_EQ(ServiceControllerSystemd::packagedUnitFile(kUnit), dir_.filePath(QString("lib/") + kUnit));
    QFile::remove(dir_.filePath(QString("lib/") + kUnit));
    writeFile(QString("units/%1/FragmentPath").arg(kUnit),
              "/usr/lib/systemd/system/telvo-host-service.service\n");
    EXPECT_FALSE(install());
    EXPECT_EQ(log.count("would shadow it"), 2) << log.text().toStdString();
    EXPECT_FALSE(QFile::exists(unitPath()));
    EXPECT_FALSE(takeCalls().join(' ').contains("daemon-reload"));
}

TEST_F(ServiceControllerTest, QueriesOfUnknownUnitsAreQuiet)
{
    test::StderrCapture log;
    EXPECT_FALSE(ServiceController::open("telvo-host-service"));
    EXPECT_FALSE(ServiceController::isRunning("telvo-host-service"));
    EXPECT_FALSE(ServiceControllerSystemd::isInstalled("telvo-host-service"));
    EXPECT_FALSE(ServiceController::remove("telvo-host-service"));
    EXPECT_EQ(log.text().toStdString(), "");

    // Nothing known, so nothing is disabled.
    for (const QString& call : takeCalls())
        EXPECT_FALSE(call.contains("disable")) << call.toStdString();
}

TEST_F(ServiceControllerTest, RemoveDeletesOnlyFilesOfTheUnitDirectory)
{
    writeFile(QString("system/") + kUnit, "[Unit]\nDescription=x\n");
    EXPECT_TRUE(ServiceController::remove("telvo-host-service"));
    EXPECT_FALSE(QFile::exists(unitPath()));
    EXPECT_EQ(joined(takeCalls()),
              joined({ kShowFragment, kShowLoadState, kShowFragment, "systemctl|disable|" + QString(kUnit),
                       "systemctl|daemon-reload" }));

    // A unit file of a package elsewhere, and one in a directory whose name only begins like ours.
    for (const QString& elsewhere :
         { dir_.filePath("lib/" + QString(kUnit)), dir_.filePath("system-other/" + QString(kUnit)),
           dir_.filePath("system/../lib/" + QString(kUnit)) })
    {
        SCOPED_TRACE(elsewhere.toStdString());
        writeFile(QDir(dir_.path()).relativeFilePath(elsewhere), "[Unit]\nDescription=x\n");
        writeFile(QString("units/%1/FragmentPath").arg(kUnit), elsewhere.toUtf8() + "\n");
        writeFile(QString("units/%1/LoadState").arg(kUnit), "loaded\n");
        EXPECT_TRUE(ServiceController::remove(kUnit));
        EXPECT_TRUE(QFile::exists(elsewhere));
        const QStringList calls = takeCalls();
        EXPECT_TRUE(calls.contains("systemctl|disable|" + QString(kUnit))) << joined(calls);
        EXPECT_EQ(calls.last().toStdString(), "systemctl|daemon-reload");
    }

    writeFile("fail/systemctl-disable", "1");
    EXPECT_FALSE(ServiceController::remove(kUnit));
    EXPECT_FALSE(takeCalls().contains("systemctl|daemon-reload"));
}

TEST_F(ServiceControllerTest, SetAccountAddsAndRemovesTheSandbox)
{
    ASSERT_TRUE(ServiceController::install("telvo-host-service", "Telvo Host Service", "/usr/bin/telvo_host",
                                           { "--service" }, kTemplate));
    std::unique_ptr<ServiceController> controller = ServiceController::open(kUnit);
    ASSERT_TRUE(controller);
    takeCalls();

    const QString data_dir = dir_.filePath("data/telvo");
    ASSERT_TRUE(controller->setAccount("telvo-no-such-user", "unused", { data_dir }));
    EXPECT_TRUE(QFileInfo(data_dir).isDir());
    EXPECT_EQ(
        joined(takeCalls()),
        joined(
            { "useradd|--system|--user-group|--no-create-home|--shell|/usr/sbin/nologin|telvo-no-such-user",
              "chown|-R|telvo-no-such-user:telvo-no-such-user|--|" + data_dir, kShowFragment,
              "systemctl|daemon-reload" }));
    const QByteArray with_account = readFile(unitPath());
    for (const char* line :
         { "User=telvo-no-such-user\n", "Group=telvo-no-such-user\n", "NoNewPrivileges=yes\n",
           "ProtectSystem=strict\n", "RestrictAddressFamilies=AF_INET AF_INET6\n", "CapabilityBoundingSet=\n",
           "ExecStart=/usr/bin/telvo_host --service\n" })
        EXPECT_TRUE(with_account.contains(line)) << line;
    EXPECT_TRUE(with_account.contains("ReadWritePaths=" + data_dir.toUtf8() + "\n"));

    // An existing user is not created again; an empty path list keeps the paths.
    ASSERT_TRUE(controller->setAccount("root", QString(), {}));
    EXPECT_EQ(joined(takeCalls()), joined({ kShowFragment, "systemctl|daemon-reload" }));
    EXPECT_TRUE(readFile(unitPath()).contains("ReadWritePaths=" + data_dir.toUtf8() + "\n"));

    ASSERT_TRUE(controller->setAccount(QString(), QString(), { "ignored" }));
    const QByteArray without_account = readFile(unitPath());
    for (const char* key :
         { "User=", "Group=", "ReadWritePaths=", "NoNewPrivileges=", "CapabilityBoundingSet=" })
        EXPECT_FALSE(without_account.contains(key)) << key;
    EXPECT_TRUE(without_account.contains("ExecStart=/usr/bin/telvo_host --service\n"));
    takeCalls();

    test::StderrCapture log;
    EXPECT_FALSE(controller->setAccount("-o", QString(), {}));
    EXPECT_FALSE(controller->setAccount("telvo", QString(), { "-R" }));
    EXPECT_FALSE(controller->setAccount("telvo", QString(), { "/with blank" }));
    EXPECT_EQ(joined(takeCalls()), "");

    writeFile("fail/chown--R", "1");
    EXPECT_FALSE(controller->setAccount("root", QString(), { data_dir }));
    EXPECT_EQ(log.count("Failed to change owner of"), 1) << log.text().toStdString();
}

TEST(ConsoleSessionTest, ActiveConsoleSessionAndItsUser)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();

    struct Case
    {
        const char* name;
        std::map<QString, QString> fields; // Empty: seat0 has no active session.
        uint32_t session_id;
        ConsoleUserState state;
    };
    const Case cases[] = {
        { "user session", { { "CLASS", "user" }, { "VTNR", "2" } }, 2, ConsoleUserState::USER_ACTIVE },
        { "greeter", { { "CLASS", "greeter" }, { "VTNR", "1" } }, 1, ConsoleUserState::NO_USER },
        { "session without a terminal",
          { { "CLASS", "user" }, { "VTNR", "0" } },
          kInvalidSessionId,
          ConsoleUserState::USER_ACTIVE },
        { "class unreadable", { { "VTNR", "5" }, { "TYPE", "x11" } }, 5, ConsoleUserState::UNKNOWN },
        { "no active session", {}, kInvalidSessionId, ConsoleUserState::NO_USER },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        if (test_case.fields.empty())
        {
            sandbox.setActiveSession(QString(), 0);
        }
        else
        {
            sandbox.addSession("4", test_case.fields);
            sandbox.setActiveSession("4", sandbox.uid());
        }
        EXPECT_EQ(activeConsoleSessionId(), test_case.session_id);
        EXPECT_EQ(consoleUserState(), test_case.state);
    }
}

} // namespace base
