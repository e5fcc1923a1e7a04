#include "host/service/workers/tools_worker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalServer>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <map>

#include "base/logging/logging.h"
#include "base/logging/security_log_message.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "host/service/workers/worker_query_test_support.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/stderr_capture.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using TimePoint = base::Worker::TimePoint;

void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

// A stand-in program: a bash script, executable by everyone.
void writeProgram(const QString& path, const QByteArray& body)
{
    writeFile(path, "#!/bin/bash\n" + body,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                  QFile::ReadOther | QFile::ExeOther);
}

void writeImage(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(image.save(path, "PNG"));
}

QImage decoded(const QByteArray& png)
{
    return QImage::fromData(png, "PNG");
}

// Every level on the standard error stream while it lives, so that a test sees the INFO and WARNING
// lines as well.
class VerboseLog
{
public:
    VerboseLog()
    {
        base::LoggingSettings settings;
        settings.destination = base::LOG_TO_STDOUT;
        settings.min_log_level = base::LOG_INFO;
        base::initLogging(settings);
    }
    ~VerboseLog() { base::shutdownLogging(); }
};

QByteArray desktopEntry(const QByteArray& lines)
{
    return "# A comment before the group\n[Desktop Entry]\nType=Application\n" + lines;
}

// Two data directories with desktop entries and icon themes, as /usr/local/share and /usr/share.
class ToolDiscoveryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(dir_.isValid());
        local_ = dir_.filePath("local/share");
        share_ = dir_.filePath("share");
    }

    QList<ToolsWorker::Tool> discover()
    {
        std::unique_ptr<ToolsWorker> worker = std::make_unique<ToolsWorker>(QStringList { local_, share_ });
        ToolsWorker* raw = worker.get();
        WorkerQueryCaller caller(std::move(worker));
        // Prepared before the manager's start returns; read on the worker's own thread.
        const std::optional<QByteArray> done =
            caller.ask([raw](QObject*, WorkerQueryCaller::Callback callback) {
                raw->post([raw, callback]() {
                    tools_ = raw->tools();
                    callback(QByteArray("done"));
                });
            });
        EXPECT_TRUE(done.has_value());
        return tools_;
    }

    void entry(const QString& data_dir, const QString& name, const QByteArray& lines)
    {
        writeFile(data_dir + "/applications/" + name, desktopEntry(lines));
    }

    VerboseLog verbose_log_;
    QTemporaryDir dir_;
    QString local_;
    QString share_;
    static inline QList<ToolsWorker::Tool> tools_;
};

TEST_F(ToolDiscoveryTest, OneToolPerGroupFromTheFirstUsableEntry)
{
    const QString blank_program = dir_.filePath("bin dir/my prog");
    writeProgram(blank_program, "exit 0\n");

    // Group 1: the first entry's TryExec is missing, the second one is used. Its icon is a PNG in
    // hicolor's 48x48 apps directory and an SVG in its scalable one: the PNG is found first.
    entry(share_, "gnome-system-monitor.desktop", "Name=Monitor\nTryExec=no-such-program\nExec=true\n");
    entry(share_, "plasma-systemmonitor.desktop",
          "Name=Plasma Monitor\nExec=true %U\nIcon=monitor\n[Desktop Action new]\nExec=false\nName=Other\n");
    writeImage(share_ + "/icons/hicolor/48x48/apps/monitor.png", 48, 48);
    writeFile(share_ + "/icons/hicolor/scalable/apps/monitor.svg", "<svg/>");
    // Group 2: only the copy under the first data directory is read, even when unusable.
    entry(local_, "gparted.desktop", "Name=GParted\n");
    entry(share_, "gparted.desktop", "Name=GParted\nExec=true\n");
    // Group 3: a quoted program path with a blank; field codes dropped, one inside a word kept.
    entry(share_, "baobab.desktop",
          "Name=Usage\nExec=\"" + blank_program.toUtf8() +
              "\" -x %f --title=%c %%\nIcon=/no/such/icon.png\n");
    // Group 4: an SVG icon, found in a theme under the first data directory before hicolor.
    entry(share_, "gnome-logs.desktop",
          "Name=Logs\nName=Logs again\n#Name=Commented\nExec=sh --new-window\nIcon=logs\n");
    writeFile(local_ + "/icons/zed/scalable/apps/logs.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect x='2' y='2' width='4' "
              "height='4' fill='#00ff00'/></svg>");
    writeImage(share_ + "/icons/hicolor/32x32/apps/logs.png", 32, 32);
    // Group 5: an SVG with text is refused; the tool comes without an icon.
    entry(share_, "hardinfo.desktop", "Name=Info\nExec=true\nIcon=info.svg\n");
    writeFile(
        share_ + "/pixmaps/info.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><text x='0' y='8'>A</text></svg>");
    // Groups 7 and 8: small icons keep their size, wide ones keep their aspect.
    entry(share_, "gufw.desktop", "Name=Firewall\nExec=true\nIcon=small\n");
    writeImage(share_ + "/pixmaps/small.png", 16, 16);
    entry(share_, "system-config-printer.desktop", "Name=Printers\nExec=true\nIcon=wide\n");
    writeImage(share_ + "/icons/Adwaita/64x64/devices/wide.png", 64, 32);
    // Group 10: an icon that no theme has.
    entry(share_, "systemsettings.desktop", "Name=Settings\nExec=true\nIcon=nowhere\n");
    // Group 11: no name in any form, and a program that does not exist.
    entry(share_, "org.gnome.Nautilus.desktop", "Exec=true\n");
    entry(share_, "nautilus.desktop", "Name=Files\nExec=no-such-program\n");

    test::StderrCapture log;
    const QList<ToolsWorker::Tool> tools = discover();
    ASSERT_EQ(tools.size(), 7);

    EXPECT_EQ(tools[0].name, "Plasma Monitor");
    EXPECT_EQ(tools[0].program, QStandardPaths::findExecutable("true"));
    EXPECT_TRUE(tools[0].arguments.isEmpty());
    EXPECT_EQ(decoded(tools[0].icon).size(), QSize(32, 32));
    EXPECT_EQ(decoded(tools[0].icon).pixelColor(16, 16), QColor(Qt::red));

    EXPECT_EQ(tools[1].name, "Usage");
    EXPECT_EQ(tools[1].program, blank_program);
    EXPECT_EQ(tools[1].arguments, QStringList({ "-x", "--title=%c" }));
    EXPECT_TRUE(tools[1].icon.isEmpty());

    EXPECT_EQ(tools[2].name, "Logs again");
    EXPECT_EQ(tools[2].arguments, QStringList({ "--new-window" }));
    const QImage logs = decoded(tools[2].icon);
    EXPECT_EQ(logs.size(), QSize(32, 32));
    EXPECT_EQ(logs.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(logs.pixelColor(16, 16), QColor(0, 255, 0));

    EXPECT_EQ(tools[3].name, "Info");
    EXPECT_TRUE(tools[3].icon.isEmpty());
    EXPECT_EQ(decoded(tools[4].icon).size(), QSize(16, 16));
    EXPECT_EQ(decoded(tools[5].icon).size(), QSize(32, 16));
    EXPECT_EQ(tools[6].name, "Settings");
    EXPECT_TRUE(tools[6].icon.isEmpty());

    EXPECT_TRUE(log.contains("Unable to read icon \"" + share_ + "/pixmaps/info.svg\""))
        << log.text().toStdString();
    EXPECT_TRUE(log.contains("No icon named \"nowhere\"")) << log.text().toStdString();
    EXPECT_FALSE(log.contains("/no/such/icon.png"));
    for (const char* missing :
         { "org.gnome.DiskUtility.desktop", "nm-connection-editor.desktop", "system-config-selinux.desktop",
           "org.gnome.Nautilus.desktop", "org.gnome.Terminal.desktop" })
    {
        EXPECT_EQ(log.count(QString("Tool \"%1\" is not available").arg(missing)), 1) << missing;
    }
}

TEST_F(ToolDiscoveryTest, NoUsableEntryGivesAnEmptyList)
{
    test::StderrCapture log;
    EXPECT_TRUE(discover().isEmpty());
    EXPECT_EQ(log.count("is not available"), 12);
}

TEST(MaintenanceScriptsTest, TableAndTexts)
{
    const std::span<const ToolsWorker::Script> scripts = ToolsWorker::scriptTable();
    ASSERT_EQ(scripts.size(), 6u);
    const char* const titles[] = { "Show Failed Services",  "Show Unexpected Shutdowns",
                                   "Flush DNS Cache",       "Synchronize System Time",
                                   "Restart Print Spooler", "Free Up Disk Space" };
    for (size_t i = 0; i < scripts.size(); ++i)
    {
        SCOPED_TRACE(titles[i]);
        EXPECT_STREQ(scripts[i].title, titles[i]);
        EXPECT_EQ(scripts[i].destructive, i >= 4);
        const QString text = ToolsWorker::scriptText(scripts[i]);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.endsWith('\n'));
        EXPECT_FALSE(text.contains('\r'));
        EXPECT_EQ(QResource(QString(":/scripts/") + scripts[i].resource).compressionAlgorithm(),
                  QResource::ZstdCompression);
        QProcess bash;
        bash.start("/bin/bash", { "-n", "-c", text });
        ASSERT_TRUE(bash.waitForFinished());
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    }
    test::StderrCapture log;
    const ToolsWorker::Script missing = { "x", "y", "linux/none.sh", false };
    EXPECT_TRUE(ToolsWorker::scriptText(missing).isEmpty());
    EXPECT_TRUE(log.contains("Unable to open script \":/scripts/linux/none.sh\" :"))
        << log.text().toStdString();
}

// The tools worker as the desktop session client drives it: a login world of the test's own with
// one graphical session of the sandbox's user, stand-ins for runuser, systemd-run and the terminal
// first on PATH, and a clock the test moves.
class ToolsWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(security_log_dir_.isValid());
        base::setSecurityLogDirectoryForTesting(security_log_dir_.path());
        ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
        bin_ = dir_.filePath("bin");
        records_ = dir_.filePath("records");
        ASSERT_TRUE(QDir().mkpath(records_));
        ASSERT_EQ(chmod(records_.toLocal8Bit().constData(), 0777), 0);
        // Records its arguments, one per line, and answers as told.
        writeProgram(bin_ + "/runuser",
                     "printf '%s\\n' \"$@\" > " + records_.toUtf8() + "/runuser\n[ -e " + records_.toUtf8() +
                         "/runuser-fails ] && { echo '  no such user  ' >&2; exit 1; }\nexit 0\n");
        writeFile(dir_.filePath("share/applications/gnome-system-monitor.desktop"),
                  desktopEntry("Name=Monitor\nExec=true --flag \"a b;$(reboot)\" %U\n"));
        old_path_ = qgetenv("PATH");
        qputenv("PATH", bin_.toUtf8() + ":" + old_path_);
        session("7", { { "TYPE", "x11" }, { "CLASS", "user" } });
    }

    void TearDown() override
    {
        caller_.reset();
        qputenv("PATH", old_path_);
        base::setSecurityLogDirectoryForTesting(QString());
    }

    // The security log's lines, from the type on.
    QStringList securityLog() const
    {
        QStringList found;
        for (const QFileInfo& file : QDir(security_log_dir_.path()).entryInfoList(QDir::Files))
        {
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly))
            {
                for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts))
                    found.append(line.section(' ', 1).trimmed());
            }
        }
        return found;
    }

    void session(const QString& id, std::map<QString, QString> fields)
    {
        fields.emplace("UID", QString::number(sandbox_.uid()));
        fields.emplace("USER", sandbox_.userName());
        fields.emplace("STATE", "active");
        fields.emplace("SEAT", "seat0");
        sandbox_.addSession(id, fields);
        sandbox_.setActiveSession(id, sandbox_.uid());
    }

    void startWorker()
    {
        auto worker = std::make_unique<ToolsWorker>(QStringList { dir_.filePath("share") });
        worker->setClockForTesting([this] { return TimePoint(std::chrono::nanoseconds(now_.load())); });
        worker_ = worker.get();
        caller_ = std::make_unique<WorkerQueryCaller>(std::move(worker));
    }

    void setTime(std::chrono::nanoseconds time) { now_ = time.count(); }

    QByteArray ask(const proto::tools::ClientToHost& message)
    {
        ToolsWorker* worker = worker_;
        const QByteArray bytes = base::serialize(message);
        const std::optional<QByteArray> answer =
            caller_->ask([worker, bytes](QObject* caller, WorkerQueryCaller::Callback callback) {
                worker->query(caller, { "alice", "192.0.2.1" }, 7, bytes, std::move(callback));
            });
        EXPECT_TRUE(answer.has_value()) << "no callback";
        return answer.value_or(QByteArray());
    }

    std::optional<proto::tools::ToolList> listRequest()
    {
        proto::tools::ClientToHost message;
        message.mutable_tool_list_request();
        const QByteArray bytes = ask(message);
        if (bytes.isEmpty())
            return std::nullopt;
        proto::tools::HostToClient reply;
        EXPECT_TRUE(reply.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
        return reply.tool_list();
    }

    proto::tools::ToolList pushedList()
    {
        ToolsWorker* worker = worker_;
        const std::optional<QByteArray> bytes =
            caller_->ask([worker](QObject* caller, WorkerQueryCaller::Callback callback) {
                worker->requestToolList(caller, 7, std::move(callback));
            });
        proto::tools::HostToClient reply;
        EXPECT_TRUE(bytes && reply.ParseFromArray(bytes->constData(), static_cast<int>(bytes->size())));
        return reply.tool_list();
    }

    void execute(int tool_id, int script_id = -2)
    {
        proto::tools::ClientToHost message;
        if (script_id == -2)
            message.mutable_execute_tool()->set_tool_id(tool_id);
        else
            message.mutable_execute_script()->set_script_id(script_id);
        EXPECT_TRUE(ask(message).isEmpty());
    }

    QStringList recorded(const QString& name)
    {
        QFile file(records_ + '/' + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        file.close();
        file.remove();
        return lines;
    }

    VerboseLog verbose_log_;
    testing_support::LoginSandbox sandbox_;
    QTemporaryDir dir_;
    QTemporaryDir security_log_dir_;
    QString bin_;
    QString records_;
    QByteArray old_path_;
    std::atomic<int64_t> now_ { std::chrono::nanoseconds(100s).count() };
    ToolsWorker* worker_ = nullptr;
    // After the sandbox: the worker threads are made in its namespace.
    std::unique_ptr<WorkerQueryCaller> caller_;
};

TEST_F(ToolsWorkerTest, ListsAreThrottledOnlyWhenTheConsoleAsks)
{
    writeProgram(bin_ + "/xterm", "exit 0\n");
    startWorker();
    std::optional<proto::tools::ToolList> first = listRequest();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->tool_size(), 1);
    EXPECT_EQ(first->tool(0).id(), 0);
    EXPECT_EQ(first->tool(0).name(), "Monitor");
    EXPECT_TRUE(first->tool(0).icon().empty());
    ASSERT_EQ(first->script_size(), 6);
    EXPECT_EQ(first->script(5).id(), 5);
    EXPECT_EQ(first->script(5).name(), "Free Up Disk Space");
    EXPECT_TRUE(first->script(5).destructive());
    EXPECT_FALSE(first->script(0).destructive());

    test::StderrCapture log;
    setTime(100500ms);
    EXPECT_FALSE(listRequest());
    EXPECT_EQ(log.count("Too many tool list requests"), 1);
    setTime(101100ms);
    EXPECT_TRUE(listRequest());
    // The session's own requests are never throttled and do not move the console's stamp.
    setTime(101500ms);
    EXPECT_EQ(pushedList().tool_size(), 1);
    EXPECT_EQ(pushedList().tool_size(), 1);
    setTime(102150ms);
    EXPECT_TRUE(listRequest());
}

TEST_F(ToolsWorkerTest, OnlyAGraphicalUserSessionGetsTools)
{
    writeProgram(bin_ + "/xterm", "exit 0\n");
    startWorker();
    const struct
    {
        const char* type;
        const char* session_class;
        int tools;
    } cases[] = {
        { "x11", "user", 1 }, { "wayland", "user", 1 }, { "mir", "user", 1 },
        { "tty", "user", 0 }, { "x11", "greeter", 0 },
    };
    int id = 10;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " " + c.session_class);
        session(QString::number(++id), { { "TYPE", c.type }, { "CLASS", c.session_class } });
        const proto::tools::ToolList list = pushedList();
        EXPECT_EQ(list.tool_size(), c.tools);
        EXPECT_EQ(list.script_size(), c.tools * 6);
    }
    // Without an active session the list is still sent, empty.
    sandbox_.setActiveSession(QString(), 0);
    EXPECT_EQ(pushedList().tool_size(), 0);
}

TEST_F(ToolsWorkerTest, ToolsStartAsTheSessionUserInTheirOwnServiceManager)
{
    startWorker();
    execute(0);
    const QString runtime = QString("/run/user/%1").arg(sandbox_.uid());
    EXPECT_EQ(recorded("runuser").join('|').toStdString(),
              QStringList({ "-u", sandbox_.userName(), "--", "env", "XDG_RUNTIME_DIR=" + runtime,
                            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtime + "/bus", "systemd-run", "--user",
                            "--collect", QStandardPaths::findExecutable("true"), "--flag", "a b;$(reboot)" })
                  .join('|')
                  .toStdString());

    // A failing launch is logged with its code and output.
    writeFile(records_ + "/runuser-fails", "");
    test::StderrCapture log;
    setTime(101s);
    execute(0);
    EXPECT_TRUE(log.contains("Tool launch failed (code: 1 output: \"no such user\" )"))
        << log.text().toStdString();
    EXPECT_TRUE(log.contains("Unable to start tool \"Monitor\" in session \"7\"") ||
                log.contains("Unable to start tool \"Monitor\" in session 7"))
        << log.text().toStdString();
}

TEST_F(ToolsWorkerTest, LaunchesAreRateLimitedAndChecked)
{
    // Nothing on PATH but the stand-ins and the tool's program: no terminal emulator.
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("only")));
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("true"), dir_.filePath("only/true")));
    qputenv("PATH", (bin_ + ':' + dir_.filePath("only")).toUtf8());
    startWorker();
    test::StderrCapture log;
    // No terminal emulator: no scripts offered, a script request is unknown.
    execute(-1, 0);
    EXPECT_EQ(log.count("Request to start an unknown script: 0"), 1) << log.text().toStdString();
    for (int unknown : { 1, -1 })
        execute(unknown);
    EXPECT_EQ(log.count("Request to start an unknown tool:"), 2);
    EXPECT_TRUE(recorded("runuser").isEmpty());

    // Refused for want of an interactive user, and still counted as a launch.
    session("9", { { "TYPE", "tty" }, { "CLASS", "user" } });
    execute(0);
    EXPECT_EQ(log.count("No interactive user in session 7"), 1) << log.text().toStdString();
    session("8", { { "TYPE", "x11" }, { "CLASS", "user" } });
    setTime(100300ms);
    execute(0);
    EXPECT_EQ(log.count("Too many launch requests (tool: \"Monitor\" )"), 1) << log.text().toStdString();
    EXPECT_TRUE(recorded("runuser").isEmpty());
    setTime(100600ms);
    execute(0);
    EXPECT_FALSE(recorded("runuser").isEmpty());
}

// The stand-ins write a record under another name and rename it, so a record that exists is whole.
bool waitForFile(const QString& path, std::chrono::milliseconds timeout = 30s)
{
    return test::waitUntil([&] { return QFileInfo::exists(path); }, timeout);
}

TEST_F(ToolsWorkerTest, ScriptsRunThroughPkexecAsTheSeatUserAndTheUserSeesTheOutputReadOnly)
{
    // The real runuser switches to the sandbox's user for the viewer.
    QFile::remove(bin_ + "/runuser");
    const QByteArray records = records_.toUtf8();
    // pkexec as the system's policy would have it allowed: who started it, with what, then the run.
    writeProgram(bin_ + "/pkexec",
                 "{ id -u; printf '%s\\n' \"$@\"; } > " + records + "/pkexec\nexec \"$@\"\n");
    writeProgram(bin_ + "/systemctl", "exit 3\n");
    // The viewer: who it runs as, what it was given and what the file holds, as the user sees it.
    writeProgram(bin_ + "/xterm", "file=\"${@: -1}\"\nid -u > " + records + "/xterm.uid\nenv | sort > " +
                                      records + "/xterm.env\nstat -c '%u %a' \"$file\" > " + records +
                                      "/xterm.stat\ncat \"$file\" > " + records +
                                      "/xterm.output\nprintf '%s\\n' \"$@\" > " + records +
                                      "/xterm.part\nmv " + records + "/xterm.part " + records + "/xterm\n");
    writeProgram(bin_ + "/gnome-terminal", "touch " + records + "/gnome-terminal\n");
    // The script starts in the user's own manager, which expands the command line it is given.
    ASSERT_TRUE(QDir().mkpath(records_ + "/run"));
    ASSERT_EQ(chmod(QFile::encodeName(records_ + "/run").constData(), 0777), 0);
    writeProgram(bin_ + "/systemd-run", "export TELVO_STAND_IN_DIR=" + records + "/run\nexec " +
                                            QByteArray::fromStdString(testing_support::testingSourcePath(
                                                "stand_ins/systemd_run_stand_in.sh")) +
                                            " \"$@\"\n");
    const QString runtime = sandbox_.runtimeDir();
    QLocalServer user_bus;
    ASSERT_TRUE(user_bus.listen(runtime + "/bus")) << user_bus.errorString().toStdString();
    QLocalServer wayland;
    ASSERT_TRUE(wayland.listen(runtime + "/wayland-1")) << wayland.errorString().toStdString();
    startWorker();

    execute(-1, 2);
    ASSERT_TRUE(waitForFile(records_ + "/xterm")) << "the viewer did not start";
    const QStringList viewer = recorded("xterm");
    ASSERT_EQ(viewer.size(), 4);
    EXPECT_EQ(viewer.mid(0, 3), QStringList({ "-e", "less", "--" }));
    EXPECT_TRUE(viewer[3].startsWith(runtime + "/Telvo - Flush DNS Cache - ")) << viewer[3].toStdString();
    EXPECT_EQ(recorded("xterm.uid"), QStringList({ QString::number(sandbox_.uid()) }));
    EXPECT_EQ(recorded("xterm.stat"), QStringList({ QString::number(sandbox_.uid()) + " 600" }));
    EXPECT_TRUE(
        recorded("xterm.output").contains("No name cache is running on this machine: nothing to flush"));
    const QStringList environment = recorded("xterm.env");
    EXPECT_TRUE(environment.contains("LESSSECURE=1"));
    EXPECT_TRUE(environment.contains("WAYLAND_DISPLAY=wayland-1"));
    EXPECT_TRUE(environment.contains("XDG_RUNTIME_DIR=" + runtime));
    EXPECT_TRUE(environment.contains("PATH=/usr/local/bin:/usr/bin:/bin"));
    EXPECT_TRUE(environment.filter("TELVO_").isEmpty()) << environment.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(records_ + "/gnome-terminal"));

    EXPECT_EQ(securityLog(),
              QStringList({ "INFO [console action] user: \"alice\" address: \"192.0.2.1\" action: "
                            "\"run script\" target: \"Flush DNS Cache\" outcome: \"done through "
                            "pkexec for " +
                            sandbox_.userName() + "\"" }));
    // Started by the user, never by root; the script learns the user from its arguments.
    const QString script = "SESSION_USER=$1\nSESSION_HOME=$2\nexport SESSION_USER SESSION_HOME\n" +
                           ToolsWorker::scriptText(ToolsWorker::scriptTable()[2]);
    EXPECT_EQ(recorded("pkexec"), QStringList({ QString::number(sandbox_.uid()), "/bin/bash", "-c" }) +
                                      script.split(QChar(10)) +
                                      QStringList({ "bash", sandbox_.userName(), "/nonexistent" }));
    // The call's record spans the script's lines.
    const QStringList runs = recorded("run/calls").filter(QRegularExpression("^systemd-run\\|"));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].startsWith("systemd-run|--user|--wait|--pipe|")) << runs[0].toStdString();

    // Without an X display or a Wayland socket nothing runs.
    wayland.close();
    test::StderrCapture log;
    setTime(101s);
    execute(-1, 0);
    EXPECT_TRUE(log.contains("No display found for session \"8\"") ||
                log.contains("No display found for session"))
        << log.text().toStdString();
    EXPECT_TRUE(recorded("pkexec").isEmpty());
}

TEST_F(ToolsWorkerTest, AScriptThatPrintsWithoutEndIsEndedAtTheOutputLimit)
{
    QFile::remove(bin_ + "/runuser");
    const QByteArray records = records_.toUtf8();
    // A script that never stops printing.
    writeProgram(bin_ + "/pkexec", "exec yes\n");
    writeProgram(bin_ + "/xterm", "file=\"${@: -1}\"\nstat -c '%s' \"$file\" > " + records +
                                      "/xterm.size\ntail -c 100 \"$file\" > " + records + "/xterm.part\nmv " +
                                      records + "/xterm.part " + records + "/xterm.tail\n");
    QLocalServer wayland;
    ASSERT_TRUE(wayland.listen(sandbox_.runtimeDir() + "/wayland-1")) << wayland.errorString().toStdString();
    startWorker();

    execute(-1, 2);
    ASSERT_TRUE(waitForFile(records_ + "/xterm.tail")) << "the viewer did not start";
    const QStringList size = recorded("xterm.size");
    ASSERT_EQ(size.size(), 1);
    EXPECT_LT(size[0].toLongLong(), 4 * 1024 * 1024 + 100);
    EXPECT_GT(size[0].toLongLong(), 4 * 1024 * 1024);
    EXPECT_TRUE(recorded("xterm.tail").contains("[the output passed 4 MiB: the script was ended]"));
}

// The user's part of the disk clean-up, run as the user, and only in a home that is the user's.
TEST_F(ToolsWorkerTest, DiskCleanUpTouchesOnlyTheUsersOwnCacheAndTrash)
{
    QFile::remove(bin_ + "/runuser");
    for (const char* program : { "journalctl", "systemd-tmpfiles", "apt-get" })
        writeProgram(bin_ + '/' + program, "echo " + QByteArray(program) + " ran\n");
    const QString outside = dir_.filePath("outside");
    writeFile(outside + "/keep", "precious");

    const auto makeHome = [&](const QString& home, uint32_t owner) {
        writeFile(home + "/.cache/thumbnails/a.png", "x");
        writeFile(home + "/.local/share/Trash/files/old.txt", "x");
        writeFile(home + "/document", "mine");
        EXPECT_TRUE(QFile::link(outside, home + "/.cache/link"));
        QProcess::execute("chown", { "-R", QString("%1:%1").arg(owner), home });
        EXPECT_EQ(lchown(QFile::encodeName(home + "/.cache/link").constData(), owner, owner), 0);
    };
    const QString script = ToolsWorker::scriptText(ToolsWorker::scriptTable()[5]);
    const auto run = [&](const QString& home) {
        QProcess bash;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SESSION_USER", sandbox_.userName());
        environment.insert("SESSION_HOME", home);
        bash.setProcessEnvironment(environment);
        bash.start("/bin/bash", { "-c", script });
        EXPECT_TRUE(bash.waitForFinished(60000));
        return QString::fromUtf8(bash.readAllStandardOutput()) +
               QString::fromUtf8(bash.readAllStandardError());
    };

    const QString home = dir_.filePath("home");
    makeHome(home, sandbox_.uid());
    const QString output = run(home);
    EXPECT_TRUE(output.contains("=== Cache and trash of " + sandbox_.userName() + "\n"))
        << output.toStdString();
    EXPECT_TRUE(output.contains("cleared\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("apt: cache cleared"));
    EXPECT_TRUE(output.contains("\nFreed on /: ")) << output.toStdString();
    EXPECT_TRUE(QDir(home + "/.cache")
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/Trash/files/old.txt"));
    EXPECT_TRUE(QFileInfo::exists(home + "/document"));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep"));

    // A home reached through a link, or one that belongs to somebody else, is left alone, even
    // where the user could delete the files in it.
    const QString target = dir_.filePath("target");
    makeHome(target, sandbox_.uid());
    const QString linked = dir_.filePath("linked");
    ASSERT_TRUE(QFile::link(target, linked));
    const QString foreign = dir_.filePath("foreign");
    makeHome(foreign, sandbox_.uid());
    ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 0, 0), 0);
    for (const QString& refused : { linked, foreign, QString("relative/home") })
    {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_TRUE(run(refused).contains("not the user's own home directory: left alone"));
    }
    EXPECT_TRUE(QFileInfo::exists(target + "/.cache/thumbnails/a.png"));
    EXPECT_TRUE(QFileInfo::exists(foreign + "/.cache/thumbnails/a.png"));
}

// Alive: the process exists and is no zombie.
bool isRunning(const QString& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}

TEST_F(ToolsWorkerTest, ALaunchThatHangsGoesWithEverythingItStartedAndAMissingLauncherIsAStartFailure)
{
    writeProgram(bin_ + "/runuser",
                 "sleep 300 &\necho $! > " + records_.toUtf8() + "/child\nexec sleep 300\n");
    startWorker();
    test::StderrCapture log;
    execute(0);
    EXPECT_TRUE(log.contains("Tool launch did not finish in time")) << log.text().toStdString();
    const QStringList child = recorded("child");
    ASSERT_EQ(child.size(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return !isRunning(child[0]); }, 10s))
        << "the launcher's child lives on";

    // No launcher at all is a start failure, not a time-out.
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("only")));
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("true"), dir_.filePath("only/true")));
    qputenv("PATH", dir_.filePath("only").toUtf8());
    setTime(200s);
    execute(0);
    EXPECT_EQ(log.count("Unable to start runuser:"), 1) << log.text().toStdString();
    EXPECT_EQ(log.count("Tool launch did not finish in time"), 1);
}

} // namespace
} // namespace host
