#include "host/sessions/terminal_client.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>

#include "base/back_pressure.h"
#include "base/codec/zstd_stream_decoder_test_support.h"
#include "base/crypto/random.h"
#include "base/strings/serialization.h"
#include "base/threading/threading_test_support.h"
#include "host/agents/terminal_process_unix.h"
#include "host/service/agent_process_launcher.h"
#include "host/service/console_test_support.h"
#include "proto/peer.pb.h"
#include "proto/terminal.pb.h"
#include "testing/child_process.h"
#include "testing/child_processes.h"
#include "testing/core_application.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Code = proto::terminal::Result::Code;

constexpr char kPassword[] = "c0rrect h0rse";
constexpr auto kTimeout = 60s;

bool run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QByteArray credentials(const std::string& user_name, const QByteArray& password)
{
    proto::terminal::ClientToHost message;
    message.mutable_credentials()->set_user_name(user_name);
    message.mutable_credentials()->set_password(password.toStdString());
    return base::serialize(message);
}

QByteArray credentials(const QString& user_name, const QByteArray& password)
{
    return credentials(user_name.toStdString(), password);
}

QByteArray input(const QByteArray& data, std::optional<std::pair<uint32_t, uint32_t>> size = std::nullopt)
{
    proto::terminal::ClientToHost message;
    if (!data.isEmpty())
        message.mutable_data()->set_data(data.toStdString());
    if (size)
    {
        message.mutable_resize()->set_columns(size->first);
        message.mutable_resize()->set_rows(size->second);
    }
    return base::serialize(message);
}

// The console's side of one terminal session: results, and the shell's output decompressed as
// one stream.
class TerminalConsole
{
public:
    explicit TerminalConsole(testing_support::ScriptedConsole* console) : console_(console) {}

    void send(const QByteArray& message) { console_->send(0, message); }

    // The next result, with the time it took to come.
    std::optional<Code> waitResult()
    {
        std::optional<Code> code;
        test::processEventsUntil(
            [&]() {
                read();
                if (results_.isEmpty())
                    return false;
                code = results_.takeFirst();
                return true;
            },
            kTimeout);
        return code;
    }

    bool waitOutput(const QByteArray& text)
    {
        return test::processEventsUntil(
            [&]() {
                read();
                return output_.contains(text);
            },
            kTimeout);
    }

    const QByteArray& output() const { return output_; }
    bool decodeFailed() const { return decode_failed_; }
    int outputMessages() const { return output_messages_; }

private:
    void read()
    {
        for (const auto& message : console_->takeMessages())
        {
            proto::terminal::HostToClient parsed;
            ASSERT_TRUE(
                parsed.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
            if (parsed.has_result())
                results_.append(parsed.result().code());
            if (parsed.has_data())
            {
                ++output_messages_;
                // Every piece decompresses whole on arrival.
                const std::optional<std::string> text = decoder_.feed(parsed.data().data());
                if (!text)
                    decode_failed_ = true;
                else
                    output_ += QByteArray::fromStdString(*text);
            }
        }
    }

    testing_support::ScriptedConsole* console_;
    base::ZstdStreamDecoder decoder_;
    QList<Code> results_;
    QByteArray output_;
    bool decode_failed_ = false;
    int output_messages_ = 0;
};

// A test account with a password, the repo's PAM service and the service's socket directory, all
// inside a sandbox whose /etc and /run are the test's. The account is removed at the end.
class TerminalClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox_.ready()) << "service sandbox (needs root): " << sandbox_.error();
        ASSERT_TRUE(home_root_.isValid());
        ASSERT_EQ(chmod(home_root_.path().toLocal8Bit().constData(), 0755), 0);
        home_ = home_root_.filePath("home");
        user_name_ = QString("telvo_term%1").arg(getpid());

        ASSERT_TRUE(QDir().mkpath("/etc/pam.d"));
        QFile::remove("/etc/pam.d/telvo-terminal");
        ASSERT_TRUE(QFile::copy(TELVO_PAM_SERVICE_FILE, "/etc/pam.d/telvo-terminal"))
            << "PAM service file " << TELVO_PAM_SERVICE_FILE;
        ASSERT_TRUE(run("useradd", { "-m", "-d", home_, "-s", "/bin/sh", user_name_ })) << "useradd";
        user_added_ = true;
        ASSERT_TRUE(run("chpasswd", {}, (user_name_ + ":" + kPassword + "\n").toUtf8())) << "chpasswd";
        // An independent check of the account and the service file.
        ASSERT_TRUE(
            run("pamtester", { "telvo-terminal", user_name_, "authenticate" }, QByteArray(kPassword) + "\n"))
            << "pamtester";
        ASSERT_TRUE(QDir().mkpath("/run/telvo"));

        // Only the agent's own log settings reach it, not the rest of the test's environment.
        qputenv("TELVO_LOG_TO_FILE", "0");
        qputenv("TELVO_TERMINAL_TEST_SECRET", "leaked");
        AgentProcessLauncher::setExecutableForTesting(
            QString::fromStdString(testing_support::hostExecutablePath()));
    }

    void TearDown() override
    {
        AgentProcessLauncher::setExecutableForTesting(QString());
        qunsetenv("TELVO_TERMINAL_TEST_SECRET");
        if (user_added_)
        {
            EXPECT_TRUE(run("userdel", { "-f", user_name_ }));
        }
    }

    // A console logged in to a running shell, whose output is written as it is (no CR added).
    struct Shell
    {
        ConsoleLogins logins;
        ConsoleLogins::Login login;
        std::unique_ptr<TerminalClient> client;
        std::unique_ptr<TerminalConsole> console;
    };

    // On the test's thread, which must also destroy |shell|.
    void openShell(std::unique_ptr<Shell>* shell)
    {
        *shell = std::make_unique<Shell>();
        Shell& opened = **shell;
        opened.login = opened.logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(opened.login.channel);
        opened.client = std::make_unique<TerminalClient>(opened.login.channel, nullptr);
        opened.client->start(QString(), 0);
        opened.console = std::make_unique<TerminalConsole>(opened.login.console.get());
        opened.console->send(credentials(user_name_, kPassword));
        ASSERT_EQ(opened.console->waitResult(), proto::terminal::Result::CODE_SUCCESS);
        opened.console->send(input("stty -onlcr -echo; echo ready-$((2*3))\n"));
        ASSERT_TRUE(opened.console->waitOutput("ready-6")) << opened.console->output().toStdString();
    }

    // A file of |data| in the account's home that the account can read; empty when it cannot be written.
    QString writeHomeFile(const QByteArray& data) const
    {
        const QString path = home_ + "/printed.txt";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return QString();
        file.close();
        return file.setPermissions(file.permissions() | QFile::ReadOther) ? path : QString();
    }

    // |size| random bytes in base64, in lines short enough for the terminal's line editing.
    static QByteArray randomLines(qsizetype size)
    {
        const QByteArray text = base::Random::byteArray(static_cast<size_t>(size)).toBase64();
        QByteArray lines;
        lines.reserve(text.size() + text.size() / kLineLength + 1);
        for (qsizetype offset = 0; offset < text.size(); offset += kLineLength)
            lines += text.mid(offset, kLineLength) + '\n';
        return lines;
    }

    static constexpr qsizetype kLineLength = 4000;

    testing_support::ServiceSandbox sandbox_;
    QTemporaryDir home_root_;
    QString home_;
    QString user_name_;
    bool user_added_ = false;
    // After the sandbox: the thread is made in the sandbox's namespace.
    std::unique_ptr<base::TestThread> thread_ = std::make_unique<base::TestThread>();
};

TEST_F(TerminalClientTest, LogsInRunsTheAccountsShellAndFollowsResizes)
{
    thread_->call([this] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(login.channel);
        auto client = std::make_unique<TerminalClient>(login.channel, nullptr);
        bool finished = false;
        QObject::connect(client.get(), &Client::sig_finished, [&]() { finished = true; });
        client->start(QString(), 0);
        TerminalConsole console(login.console.get());

        // What comes before the credentials has no terminal yet and is dropped.
        console.send(input("echo dropped-$((3*3))\n", std::pair(10u, 10u)));
        const auto before = std::chrono::steady_clock::now();
        console.send(credentials(QString(), kPassword));
        EXPECT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);
        // A failed attempt is answered only after a delay.
        EXPECT_GE(std::chrono::steady_clock::now() - before, TerminalClient::kFailedAttemptDelay - 100ms);
        console.send(credentials(user_name_, "wrong"));
        EXPECT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);

        // Input right behind the credentials waits for the agent and reaches it after the success.
        console.send(credentials(user_name_, kPassword));
        console.send(input("stty size; echo \"zero=$0 home=$HOME user=$USER\" first-$((6*7))\n",
                           std::pair(100u, 30u)));
        ASSERT_EQ(console.waitResult(), proto::terminal::Result::CODE_SUCCESS);
        ASSERT_TRUE(console.waitOutput("first-42")) << console.output().toStdString();
        const std::string output = console.output().toStdString();
        EXPECT_NE(output.find("30 100"), std::string::npos) << output;
        EXPECT_NE(output.find(("zero=-sh home=" + home_ + " user=" + user_name_).toStdString()),
                  std::string::npos)
            << output;
        EXPECT_EQ(output.find("dropped-9"), std::string::npos) << output;

        // Sizes are clamped to 1..2000; a column count of 2^31 counts as negative.
        console.send(input("", std::pair(5000u, 3000u)));
        console.send(input("stty size; echo second-$((7*7))\n"));
        ASSERT_TRUE(console.waitOutput("second-49"));
        EXPECT_TRUE(console.output().contains("2000 2000")) << console.output().toStdString();
        console.send(input("stty size; echo third-$((8*8))\n", std::pair(0x80000000u, 0u)));
        ASSERT_TRUE(console.waitOutput("third-64"));
        EXPECT_TRUE(console.output().contains("1 1")) << console.output().toStdString();
        console.send(input("", std::pair(132u, 43u)));

        // The agent's environment holds nothing of the service's but what it needs.
        console.send(credentials(user_name_, kPassword));
        console.send(input("stty size; echo \"secret=${TELVO_TERMINAL_TEST_SECRET-unset}\" "
                           "fourth-$((9*9))\n"));
        ASSERT_TRUE(console.waitOutput("fourth-81"));
        EXPECT_TRUE(console.output().contains("43 132")) << console.output().toStdString();
        EXPECT_TRUE(console.output().contains("secret=unset")) << console.output().toStdString();
        // Nothing of this program's reaches the shell, and the agent writes nowhere of the service's.
        console.send(
            input("echo \"ours=$(env | grep -E '^(TELVO_|QT_EVENT_DISPATCHER)' | tr '\\n' ' ')end\"; "
                  "echo \"streams=$(readlink /proc/$PPID/fd/0 /proc/$PPID/fd/1 /proc/$PPID/fd/2 | "
                  "tr '\\n' ' ')end\" fifth-$((5*5))\n"));
        ASSERT_TRUE(console.waitOutput("fifth-25"));
        EXPECT_TRUE(console.output().contains("\r\nours=end")) << console.output().toStdString();
        EXPECT_TRUE(console.output().contains("\r\nstreams=/dev/null /dev/null /dev/null end"))
            << console.output().toStdString();

        // Ending the shell ends the agent, and with its channel the session; the agent is collected,
        // no zombie stays.
        console.send(input("exit\n"));
        ASSERT_TRUE(test::processEventsUntil([&]() { return finished; }, kTimeout));
        EXPECT_FALSE(console.decodeFailed());
        client.reset();
        EXPECT_TRUE(
            test::waitUntil([] { return testing_support::childProcesses("telvo_host").empty(); }, kTimeout));
    });
}

TEST_F(TerminalClientTest, FiveFailedAttemptsEndTheSession)
{
    thread_->call([this] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(login.channel);
        auto client = std::make_unique<TerminalClient>(login.channel, nullptr);
        bool finished = false;
        QObject::connect(client.get(), &Client::sig_finished, [&]() { finished = true; });
        client->start(QString(), 0);
        TerminalConsole console(login.console.get());

        // Attempts sent at once are still answered one delay apart.
        const auto before = std::chrono::steady_clock::now();
        for (const QString& name : { user_name_, user_name_, QString("telvo_no_such_user"), user_name_ })
            console.send(credentials(name, "wrong"));
        for (int attempt = 1; attempt <= 4; ++attempt)
        {
            SCOPED_TRACE(attempt);
            ASSERT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);
            EXPECT_FALSE(finished);
        }
        EXPECT_GE(std::chrono::steady_clock::now() - before, 4 * TerminalClient::kFailedAttemptDelay - 400ms);

        console.send(credentials(user_name_, QByteArray(kPassword) + "x"));
        ASSERT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);
        ASSERT_TRUE(test::processEventsUntil([&]() { return finished; }, kTimeout));

        // A correct password after the end changes nothing.
        console.send(credentials(user_name_, kPassword));
        client.reset();
        EXPECT_TRUE(login.console->waitClosed(kTimeout));
    });
}

// A shell that prints megabytes reaches the console in messages of many kilobytes each, not in
// the scraps the pty holds at each moment; a single typed key is still echoed on its own.
TEST_F(TerminalClientTest, OutputComesInFewMessagesAndAnEchoStillComes)
{
    thread_->call([this] {
        std::unique_ptr<Shell> shell;
        ASSERT_NO_FATAL_FAILURE(openShell(&shell));
        TerminalConsole& console = *shell->console;

        const QByteArray printed = randomLines(6 * 1024 * 1024);
        const QString path = writeHomeFile(printed);
        ASSERT_FALSE(path.isEmpty());

        const int before = console.outputMessages();
        console.send(input(("cat " + path + "; echo end-$((5*5))\n").toUtf8()));
        ASSERT_TRUE(console.waitOutput("end-25"));
        EXPECT_TRUE(console.output().contains(printed));
        const int messages = console.outputMessages() - before;
        EXPECT_LT(messages, printed.size() / (16 * 1024));

        // With the terminal's echo on, a key typed while nothing else is printed comes back alone.
        console.send(input("stty echo; echo on-$((2*4))\n"));
        ASSERT_TRUE(console.waitOutput("on-8"));
        console.send(input("cat >/dev/null\n"));
        const int typed_before = console.outputMessages();
        console.send(input("%"));
        ASSERT_TRUE(console.waitOutput("%"));
        EXPECT_GT(console.outputMessages(), typed_before);
        EXPECT_FALSE(console.decodeFailed());
    });
}

// The shell ends right after a program printed a lot: the session closes only after all of it.
TEST_F(TerminalClientTest, WhatTheShellPrintedLastArrivesBeforeTheSessionEnds)
{
    thread_->call([this] {
        std::unique_ptr<Shell> shell;
        ASSERT_NO_FATAL_FAILURE(openShell(&shell));
        TerminalConsole& console = *shell->console;

        const QByteArray printed = randomLines(4 * 1024 * 1024);
        const QString path = writeHomeFile(printed);
        ASSERT_FALSE(path.isEmpty());

        bool finished = false;
        QObject::connect(shell->client.get(), &Client::sig_finished, [&]() { finished = true; });
        console.send(input(("exec cat " + path + "\n").toUtf8()));
        ASSERT_TRUE(test::processEventsUntil([&]() { return finished; }, kTimeout));
        console.waitOutput(printed.right(kLineLength));
        EXPECT_FALSE(console.decodeFailed());
        EXPECT_TRUE(console.output().endsWith(printed))
            << console.output().size() << " of " << printed.size();
    });
}

// A console that reads nothing while the shell prints 40 MB holds the service's queue at the bound:
// the service stops reading the agent, the agent its pty, and the shell waits. Once the console
// reads, every byte arrives, in order.
TEST_F(TerminalClientTest, OutputWaitsForAConsoleThatDoesNotRead)
{
    thread_->call([this] {
        std::unique_ptr<Shell> shell;
        ASSERT_NO_FATAL_FAILURE(openShell(&shell));
        TerminalConsole& console = *shell->console;
        testing_support::ScriptedConsole& scripted = *shell->login.console;

        const QByteArray printed = randomLines(30 * 1024 * 1024);
        const QString path = writeHomeFile(printed);
        ASSERT_FALSE(path.isEmpty());

        scripted.setPaused(true);
        console.send(input(("cat " + path + "; echo end-$((5*5))\n").toUtf8()));
        const int64_t most = mostQueuedFor(*shell->client, 5s);
        // The bound, and what came with the message that passed it: one gathered chunk of the
        // agent's, which zstd's frame makes a little larger where the lines do not compress.
        EXPECT_LE(most, base::BackPressure::kBound +
                            static_cast<int64_t>(TerminalProcessUnix::kOutputBufferSize) + 1024);
        // The console's stall did reach the service (the kernel's buffers are far smaller).
        EXPECT_GT(most, base::BackPressure::kBound / 2);

        scripted.setPaused(false);
        ASSERT_TRUE(console.waitOutput("end-25"));
        EXPECT_FALSE(console.decodeFailed());
        const qsizetype start = console.output().indexOf(printed.left(kLineLength));
        ASSERT_GE(start, 0);
        EXPECT_TRUE(console.output().mid(start, printed.size()) == printed);
    });
}

// A console that types 40 MB into a shell that reads none of it is itself held: the agent stops
// reading the service while the pty is full, and the service stops reading the console. When the
// shell reads, it gets every byte, in order.
TEST_F(TerminalClientTest, InputWaitsForAShellThatDoesNotRead)
{
    thread_->call([this] {
        std::unique_ptr<Shell> shell;
        ASSERT_NO_FATAL_FAILURE(openShell(&shell));
        TerminalConsole& console = *shell->console;
        testing_support::ScriptedConsole& scripted = *shell->login.console;

        const QByteArray typed = randomLines(30 * 1024 * 1024);
        const QString go = home_ + "/go";
        console.send(input(QString("while [ ! -e %1 ]; do sleep 0.05; done; head -c %2 | sha256sum\n")
                               .arg(go)
                               .arg(typed.size())
                               .toUtf8()));
        constexpr qsizetype kPiece = 65536;
        for (qsizetype offset = 0; offset < typed.size(); offset += kPiece)
            console.send(input(typed.mid(offset, kPiece)));

        // Everything but what fits in the buffers on the way stays with the console.
        const int64_t queued = scripted.pendingBytes();
        test::processEventsUntil([] { return false; }, 4s);
        EXPECT_GT(scripted.pendingBytes(), queued / 2);

        ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
        const QByteArray hash = QCryptographicHash::hash(typed, QCryptographicHash::Sha256).toHex();
        EXPECT_TRUE(console.waitOutput(hash)) << console.output().right(200).toStdString();
        EXPECT_EQ(scripted.pendingBytes(), 0);
    });
}

// Each attempt is one that PAM's own modules alone would take, or one that only the site's policy
// refuses; a correct login still works afterwards.
TEST_F(TerminalClientTest, RootEmptyPasswordsAndTheSitesPolicyAreRefused)
{
    ASSERT_TRUE(run("chpasswd", {}, QByteArray("root:") + kPassword + "\n"));
    ASSERT_TRUE(run("pamtester", { "telvo-terminal", "root", "authenticate" }, QByteArray(kPassword) + "\n"));
    QFile common_auth("/etc/pam.d/common-auth");
    ASSERT_TRUE(common_auth.open(QIODevice::ReadOnly));
    const QByteArray site_auth = common_auth.readAll();
    common_auth.close();
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };

    thread_->call([&] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(login.channel);
        auto client = std::make_unique<TerminalClient>(login.channel, nullptr);
        client->start(QString(), 0);
        TerminalConsole console(login.console.get());

        const struct
        {
            const char* name;
            std::function<bool()> arrange;
            QString user_name;
            QByteArray password;
            std::function<bool()> restore;
        } kCases[] = {
            { "root with its password", [] { return true; }, "root", kPassword, [] { return true; } },
            { "an account without a password",
              [&] {
                  return run("passwd", { "-d", user_name_ });
              },
              user_name_, QByteArray(),
              [&] { return run("chpasswd", {}, (user_name_ + ":" + kPassword + "\n").toUtf8()); } },
            // pam_unix's "nullok" would open it whatever is typed.
            { "a password-less account with a non-empty password",
              [&] {
                  return run("passwd", { "-d", user_name_ });
              },
              user_name_, "anything",
              [&] { return run("chpasswd", {}, (user_name_ + ":" + kPassword + "\n").toUtf8()); } },
            { "the site's authentication refuses",
              [&] { return write("/etc/pam.d/common-auth", "auth requisite pam_deny.so\n"); }, user_name_,
              kPassword, [&] { return write("/etc/pam.d/common-auth", site_auth); } },
            { "logins are closed (/etc/nologin)", [&] { return write("/etc/nologin", "maintenance\n"); },
              user_name_, kPassword, [] { return QFile::remove("/etc/nologin"); } },
        };
        for (const auto& test_case : kCases)
        {
            SCOPED_TRACE(test_case.name);
            ASSERT_TRUE(test_case.arrange());
            console.send(credentials(test_case.user_name, test_case.password));
            EXPECT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);
            ASSERT_TRUE(test_case.restore());
        }

        // The cases have used up the session's attempts; a new one logs in.
        ConsoleLogins::Login second = logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(second.channel);
        auto second_client = std::make_unique<TerminalClient>(second.channel, nullptr);
        second_client->start(QString(), 0);
        TerminalConsole second_console(second.console.get());
        second_console.send(credentials(user_name_, kPassword));
        second_console.send(input("echo ok-$((5*5))\n", std::pair(80u, 24u)));
        ASSERT_EQ(second_console.waitResult(), proto::terminal::Result::CODE_SUCCESS);
        ASSERT_TRUE(second_console.waitOutput("ok-25")) << second_console.output().toStdString();
        second_console.send(input("exit\n"));
    });
}

// The account's name with its password, but a NUL and what follows or another control character in
// the name: the system's account functions would see the account's name alone, so each is refused
// rather than logged in. (A name that is not UTF-8 does not even parse.)
TEST_F(TerminalClientTest, NamesWithControlCharactersAreRefused)
{
    thread_->call([this] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_TERMINAL);
        ASSERT_TRUE(login.channel);
        auto client = std::make_unique<TerminalClient>(login.channel, nullptr);
        client->start(QString(), 0);
        TerminalConsole console(login.console.get());

        const std::string name = user_name_.toStdString();
        const std::string kNames[] = { name + std::string(1, '\0') + "x", name + '\n', name + "\x1b[0m",
                                       name + "\xc2\x85" };
        for (const std::string& refused : kNames)
        {
            SCOPED_TRACE(testing::PrintToString(refused));
            console.send(credentials(refused, kPassword));
            EXPECT_EQ(console.waitResult(), proto::terminal::Result::CODE_ACCESS_DENIED);
        }

        console.send(credentials(user_name_, kPassword));
        console.send(input("echo ok-$((5*5))\n", std::pair(80u, 24u)));
        ASSERT_EQ(console.waitResult(), proto::terminal::Result::CODE_SUCCESS);
        ASSERT_TRUE(console.waitOutput("ok-25")) << console.output().toStdString();
        console.send(input("exit\n"));
    });
}

} // namespace
} // namespace host
