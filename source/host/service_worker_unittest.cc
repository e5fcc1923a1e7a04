#include "host/workers/service_worker.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

#include "base/crypto/secure_string.h"
#include "base/peer/user.h"
#include "base/security_log_message.h"
#include "host/database.h"
#include "host/service_child_test_support.h"
#include "proto/peer.pb.h"
#include "testing/core_application.h"
#include "testing/service_sandbox.h"

namespace host {

namespace {

using namespace std::chrono_literals;

const QString kPassword = "correct horse 1";

TEST(ShortSessionTypeTest, WordAndClientId)
{
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_DESKTOP, 12), "DESKTOP (12)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_FILE_TRANSFER, 1), "FILE_TRANSFER (1)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_SYSTEM_INFO, 2), "SYSTEM_INFO (2)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_CHAT, 3), "CHAT (3)");
    EXPECT_EQ(shortSessionType(proto::peer::SESSION_TYPE_TERMINAL, 4), "TERMINAL (4)");
    EXPECT_EQ(shortSessionType(static_cast<proto::peer::SessionType>(2), 5), "UNKNOWN (5)");
}

uint16_t freePort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::Any, 0));
    return server.serverPort();
}

// The whole security log the service wrote inside the sandbox.
QStringList securityLog()
{
    QStringList lines;
    const QDir directory(base::securityLogDirectory());
    for (const QString& name : directory.entryList({ "*.log" }, QDir::Files, QDir::Name))
    {
        QFile file(directory.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

QStringList linesWith(const QStringList& lines, const QString& text)
{
    return lines.filter(text);
}

// The service as a child inside a private mount namespace, its database holding "alice", who may
// open every session type, and listening on a free port.
class ServiceWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        ASSERT_TRUE(QDir().mkpath(Database::directoryPath()));
        port_ = freePort();

        Database database;
        ASSERT_TRUE(database.open(Database::filePath()));
        base::User user = base::User::create("alice", base::SecureString(kPassword));
        user.sessions = proto::peer::SESSION_TYPE_ALL;
        user.flags = base::User::ENABLED;
        ASSERT_TRUE(database.addUser(user));
        ASSERT_TRUE(database.setTcpPort(port_));
        ASSERT_TRUE(database.setConnectConfirmation(false));
    }

    testing_support::ServiceSandbox sandbox_;
    uint16_t port_ = 0;
};

TEST_F(ServiceWorkerTest, ConsolesOpenEverySessionKindAndTheSecurityLogFollows)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    const QStringList kinds = { "desktop", "file_transfer", "system_info", "chat", "terminal" };
    const QStringList words = { "DESKTOP", "FILE_TRANSFER", "SYSTEM_INFO", "CHAT", "TERMINAL" };
    for (qsizetype i = 0; i < kinds.size(); ++i)
    {
        SCOPED_TRACE(kinds[i].toStdString());
        ConsoleProgram console(port_, kinds[i], kPassword, { "--display-name", "Bob's laptop" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        // No tray and nobody at the console, confirmation off: the session starts.
        ASSERT_TRUE(service.waitForLog("Accept: ")) << service.log().toStdString();
        console.write("close");
        ASSERT_TRUE(console.waitForEnd());
    }
    ASSERT_TRUE(service.waitForLog("[Client#5] TCP error:")) << service.log().toStdString();
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList log = securityLog();
    for (qsizetype i = 0; i < words.size(); ++i)
    {
        SCOPED_TRACE(words[i].toStdString());
        const QString type = QString("\"%1 (%2)\"").arg(words[i]).arg(i + 1);
        const QStringList connects = linesWith(log, " CONNECT " + type);
        ASSERT_EQ(connects.size(), 1) << log.join('\n').toStdString();
        EXPECT_TRUE(connects.first().contains(type +
                                              " user: \"alice\" (display name \"Bob's laptop\" , address: "
                                              "\"127.0.0.1\" , computer name: \""))
            << connects.first().toStdString();
        EXPECT_TRUE(connects.first().endsWith(", version: \"3.0.36\" ) ")) << connects.first().toStdString();
        // The end of a chat is not a security event.
        EXPECT_EQ(linesWith(log, "DISCONNECT " + type + " user: \"alice\"").size(),
                  words[i] == "CHAT" ? 0 : 1)
            << log.join('\n').toStdString();
    }
}

TEST_F(ServiceWorkerTest, OlderConsoleAndWrongPasswordAreTurnedAway)
{
    ServiceChild service;
    ASSERT_TRUE(service.waitStarted()) << service.log().toStdString();

    {
        ConsoleProgram console(port_, "desktop", kPassword, { "--console-version", "3.0.35.9000" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        ASSERT_TRUE(console.waitForLine("closed")) << console.output().toStdString();
        EXPECT_TRUE(service.waitForLog("Version mismatch (host: QVersionNumber(3.0.36) client: "
                                       "QVersionNumber(3.0.35) )"))
            << service.log().toStdString();
    }
    {
        ConsoleProgram console(port_, "chat", "wrong password");
        ASSERT_TRUE(console.waitForEnd()) << console.output().toStdString();
        EXPECT_FALSE(console.output().contains("authenticated"));
    }
    {
        // A newer console goes on to its session.
        ConsoleProgram console(port_, "system_info", kPassword, { "--console-version", "3.1" });
        ASSERT_TRUE(console.waitForLine("authenticated")) << console.output().toStdString();
        ASSERT_TRUE(service.waitForLog("Accept: confirmation for system info session NOT required"));
        console.write("close");
    }
    ASSERT_TRUE(service.stop()) << service.log().toStdString();

    const QStringList log = securityLog();
    EXPECT_EQ(linesWith(log, " CONNECT ").size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(linesWith(log, " ERROR [connection failed] address: \"127.0.0.1\" user: \"alice\" ").size(), 1)
        << log.join('\n').toStdString();
}

} // namespace

} // namespace host
