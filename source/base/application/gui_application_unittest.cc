#include "base/application/gui_application.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include "testing/child_process.h"
#include "testing/process_output.h"

namespace base {
namespace {

constexpr int kTimeoutMs = 60000;

// Each case runs the child program, offscreen, with its own runtime directory.
class GuiApplicationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(runtime_.path()).constData(), 0700), 0);
    }

    std::map<std::string, std::string> environment() const
    {
        return { { "QT_QPA_PLATFORM", "offscreen" },
                 { "XDG_RUNTIME_DIR", runtime_.path().toStdString() },
                 { "TELVO_LOG_TO_FILE", "0" },
                 { "TELVO_LOG_TO_STDOUT", "1" } };
    }

    testing_support::ChildResult run(const std::vector<std::string>& args,
                                     const std::map<std::string, std::string>& extra = {},
                                     const std::vector<std::string>& unset = {})
    {
        testing_support::ChildOptions options;
        options.set = environment();
        for (const auto& [name, value] : extra)
            options.set[name] = value;
        options.unset = unset;
        return testing_support::runChild(testing_support::childProgramPath("gui_application_child"), args,
                                         options);
    }

    // The first copy, running until the fixture ends.
    bool startServer(QProcess* process, testing_support::ProcessOutput* output, QString* name)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : environment())
            env.insert(QString::fromStdString(key), QString::fromStdString(value));
        process->setProcessEnvironment(env);
        process->start(QString::fromStdString(testing_support::childProgramPath("gui_application_child")),
                       { "serve" });
        if (!output->waitForOutput("\n", kTimeoutMs) || !output->output().startsWith("listening "))
            return false;
        *name = output->output().mid(10).trimmed();
        return true;
    }

    QTemporaryDir runtime_;
};

TEST_F(GuiApplicationTest, SecondCopyPassesItsMessageToTheFirst)
{
    QProcess server;
    testing_support::ProcessOutput output(&server);
    QString name;
    ASSERT_TRUE(startServer(&server, &output, &name)) << output.errors().toStdString();

    // The lock and the socket live in the user's own runtime directory.
    EXPECT_TRUE(name.startsWith(runtime_.path() + '/')) << name.toStdString();
    EXPECT_EQ(QDir(runtime_.path()).entryList({ "*.lock" }, QDir::Files | QDir::Hidden).size(), 1);

    const struct
    {
        int size;
        const char* server_log; // Null when the message is delivered.
        const char* sender_log;
    } kCases[] = {
        { 1, nullptr, nullptr },
        { 1024 * 1024, nullptr, nullptr },
        { 1024 * 1024 + 1, "Message has an incorrect size: 1048577", nullptr },
        { 0, "Message has an incorrect size: 0", "Timeout when reading a message" },
    };
    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.size);
        const testing_support::ChildResult sender = run({ "send", std::to_string(test_case.size) });
        EXPECT_EQ(sender.exit_code, 0);
        EXPECT_EQ(sender.standard_output, "running 1\n");
        if (test_case.sender_log)
        {
            EXPECT_NE(sender.standard_error.find(test_case.sender_log), std::string::npos)
                << sender.standard_error;
        }

        if (test_case.server_log)
        {
            EXPECT_TRUE(output.waitForErrors(test_case.server_log, kTimeoutMs))
                << output.errors().toStdString();
        }
        else
        {
            const QString line = QString("received %1\n").arg(test_case.size);
            EXPECT_TRUE(output.waitForOutput(line, kTimeoutMs)) << output.output().toStdString();
        }
    }
    output.read();
    EXPECT_EQ(output.output().count("received"), 2) << output.output().toStdString();

    server.kill();
    server.waitForFinished(kTimeoutMs);
}

TEST_F(GuiApplicationTest, FirstCopyDropsTruncatedAndSilentPeers)
{
    QProcess server;
    testing_support::ProcessOutput output(&server);
    QString name;
    ASSERT_TRUE(startServer(&server, &output, &name)) << output.errors().toStdString();

    {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(kTimeoutMs));
        QByteArray frame(4, Qt::Uninitialized);
        qToBigEndian<quint32>(10, frame.data());
        socket.write(frame + "abc");
        ASSERT_TRUE(socket.waitForBytesWritten(kTimeoutMs));
        EXPECT_TRUE(output.waitForErrors("Incomplete message: 7 byte(s) not received", kTimeoutMs))
            << output.errors().toStdString();
    }
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(kTimeoutMs));
        socket.write("ab");
        ASSERT_TRUE(socket.waitForBytesWritten(kTimeoutMs));
        EXPECT_TRUE(output.waitForErrors("Timed out waiting for the message header", kTimeoutMs))
            << output.errors().toStdString();
    }

    // Still serving.
    EXPECT_EQ(run({ "send", "5" }).exit_code, 0);
    EXPECT_TRUE(output.waitForOutput("received 5\n", kTimeoutMs)) << output.output().toStdString();
    server.kill();
    server.waitForFinished(kTimeoutMs);
}

TEST_F(GuiApplicationTest, CrashedFirstCopyLeavesNeitherLockNorSocketInTheWay)
{
    QString name;
    {
        QProcess server;
        testing_support::ProcessOutput output(&server);
        ASSERT_TRUE(startServer(&server, &output, &name)) << output.errors().toStdString();
        ::kill(static_cast<pid_t>(server.processId()), SIGKILL);
        server.waitForFinished(kTimeoutMs);
    }
    ASSERT_TRUE(QFile::exists(name)) << "the killed copy left no socket behind";

    QProcess server;
    testing_support::ProcessOutput output(&server);
    ASSERT_TRUE(startServer(&server, &output, &name)) << output.errors().toStdString();
    EXPECT_FALSE(output.errors().contains("IPC server is not running")) << output.errors().toStdString();
    EXPECT_EQ(run({ "send", "3" }).exit_code, 0);
    EXPECT_TRUE(output.waitForOutput("received 3\n", kTimeoutMs)) << output.output().toStdString();
    server.kill();
    server.waitForFinished(kTimeoutMs);
}

TEST_F(GuiApplicationTest, ResolvesLocalesToTheCompiledCatalogues)
{
    const testing_support::ChildResult result =
        run({ "locale", "pt_BR", "pt-BR", "zh-CN", "zh_TW", "de_AT", "de", "en_US", "xx", "-de", "" });
    ASSERT_EQ(result.exit_code, 0) << result.standard_error;
    for (const char* line :
         { "resolve pt_BR -> pt_BR\n", "resolve pt-BR -> pt_BR\n", "resolve zh-CN -> zh_CN\n",
           "resolve zh_TW -> zh_TW\n", "resolve de_AT -> de\n", "resolve de -> de\n", "resolve en_US -> en\n",
           "resolve xx -> en\n", "resolve -de -> en\n", "resolve  -> en\n", "list en|English\n",
           "list pt_BR|Português (Brasil)\n", "list pt|Português (Portugal)\n", "list de|Deutsch\n",
           "list he|עברית\n", "list ja|日本語\n" })
    {
        EXPECT_NE(result.standard_output.find(line), std::string::npos) << line << result.standard_output;
    }
    // English and the 25 catalogues, each named in its own language, sorted by name.
    size_t entries = 0;
    std::string previous;
    for (size_t at = result.standard_output.find("list "); at != std::string::npos;
         at = result.standard_output.find("list ", at + 1))
    {
        const size_t bar = result.standard_output.find('|', at);
        const std::string name =
            result.standard_output.substr(bar + 1, result.standard_output.find('\n', at) - bar - 1);
        EXPECT_LE(QString::fromStdString(previous).compare(QString::fromStdString(name), Qt::CaseInsensitive),
                  0);
        previous = name;
        ++entries;
    }
    EXPECT_EQ(entries, 26u);
}

TEST_F(GuiApplicationTest, SmallIconSizeComesFromTheEnvironmentWithinLimits)
{
    const struct
    {
        const char* value; // Null: unset.
        const char* output;
    } kCases[] = { { nullptr, "small 24" },
                   { "10", "small 16" },
                   { "100", "small 48" },
                   { "abc", "small 16" },
                   { "32", "small 32" } };
    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.value ? test_case.value : "unset");
        std::map<std::string, std::string> extra;
        std::vector<std::string> unset;
        if (test_case.value)
            extra["TELVO_SMALL_ICON_SIZE"] = test_case.value;
        else
            unset.push_back("TELVO_SMALL_ICON_SIZE");
        const testing_support::ChildResult result = run({ "icon-size" }, extra, unset);
        EXPECT_EQ(result.standard_output.rfind(test_case.output, 0), 0u) << result.standard_output;
    }
}

TEST_F(GuiApplicationTest, ThemesSetTheirPalette)
{
    const struct
    {
        const char* id;
        bool dark;
    } kCases[] = {
        { "dark", true }, { "light", false }, { "auto", false }, { "blue", false }, { "DARK", false }
    };
    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.id);
        const testing_support::ChildResult result = run({ "theme", test_case.id });
        ASSERT_EQ(result.exit_code, 0) << result.standard_error;
        EXPECT_EQ(result.standard_output.find("window 53,53,53 ") == 0, test_case.dark)
            << result.standard_output;
        EXPECT_EQ(result.standard_output.find("changed 0"), std::string::npos) << result.standard_output;
    }
}

TEST_F(GuiApplicationTest, SvgPixmapFollowsThePixelRatio)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile svg(dir.filePath("square.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' "
              "height='16'/></svg>");
    svg.close();

    testing_support::ChildResult result =
        run({ "svg", svg.fileName().toStdString(), "16", "16" }, { { "QT_SCALE_FACTOR", "1.5" } });
    EXPECT_EQ(result.standard_output, "pixmap 24 24 1.5\n") << result.standard_error;

    result = run({ "svg", dir.filePath("missing.svg").toStdString(), "16", "16" });
    EXPECT_EQ(result.standard_output, "pixmap 0 0 1\n");
    EXPECT_NE(result.standard_error.find("Unable to open svg file:"), std::string::npos)
        << result.standard_error;
}

} // namespace
} // namespace base
