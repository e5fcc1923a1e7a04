#ifndef HOST_SESSIONS_DESKTOP_SESSION_SERVICE_TEST_SUPPORT_H
#define HOST_SESSIONS_DESKTOP_SESSION_SERVICE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTemporaryDir>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/service/service_child_test_support.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"
#include "testing/user_process.h"
#include "testing/x11_test_support.h"

namespace google::protobuf {
class MessageLite;
} // namespace google::protobuf

namespace host {

uint16_t freeTcpPort();

QString hexOf(const google::protobuf::MessageLite& message);

// The messages a console program received on |channel|, parsed as |Message|.
template <typename Message> QList<Message> receivedOn(ConsoleProgram& console, int channel)
{
    QList<Message> found;
    const QString prefix = QString("recv %1 ").arg(channel);
    for (const QString& line : console.output().split('\n'))
    {
        if (!line.startsWith(prefix))
            continue;
        const QByteArray payload = QByteArray::fromHex(line.mid(prefix.size()).toLatin1());
        Message message;
        if (message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
            found.append(message);
    }
    return found;
}

// The same, read on from where the last look stopped: a console that receives video prints
// megabytes, and parsing all of it at every look costs the test more than the console takes to
// print it, while the console, its output unread, stops reading its connection.
template <typename Message> class ReceivedMessages
{
public:
    ReceivedMessages(ConsoleProgram& console, int channel)
        : console_(console), prefix_(QString("recv %1 ").arg(channel))
    {
    }

    // Every message received so far, oldest first.
    const std::vector<Message>& read()
    {
        const QString& output = console_.output();
        // Only whole lines: the last one may still be coming.
        const qsizetype end = output.lastIndexOf('\n') + 1;
        while (parsed_ < end)
        {
            const qsizetype line_end = output.indexOf('\n', parsed_);
            const QStringView line = QStringView(output).mid(parsed_, line_end - parsed_);
            parsed_ = line_end + 1;
            if (!line.startsWith(prefix_))
                continue;
            const QByteArray payload = QByteArray::fromHex(line.mid(prefix_.size()).toLatin1());
            Message message;
            if (message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
                messages_.push_back(std::move(message));
        }
        return messages_;
    }

private:
    ConsoleProgram& console_;
    const QString prefix_;
    qsizetype parsed_ = 0;
    std::vector<Message> messages_;
};

// Serves this thread's events meanwhile, so that the output of the child processes is read.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    return test::processEventsUntil(condition, timeout);
}

// The service as a child in a private world: its own mount namespace, seat0's active session "c7"
// (VT 7) of a test user by logind's files, a process of that user's desktop, and systemd-run by a
// stand-in that starts the real agent. The service runs from a name of this test's own, so that the
// stale-agent search of one test never reaches the agents of another test running beside it.
class DesktopSessionServiceTest : public testing::Test
{
protected:
    static constexpr char kPassword[] = "correct horse 1";

    void SetUp() override;
    void TearDown() override;

    // The logind TYPE of the sessions the fixture adds, and the environment of the user's desktop
    // process; a Wayland session by default.
    virtual QString sessionType() const { return "wayland"; }
    virtual std::map<QString, QString> desktopEnvironment() const;

    void addSession(const QString& id, const QString& vt);
    QProcessEnvironment environment() const;
    // The stand-in's calls, one per line.
    QStringList calls() const;
    // The agents' standard output and error.
    QString agentLog() const;
    // The desktop agents of this test's service.
    QList<pid_t> agentPids() const;

    testing_support::ServiceSandbox sandbox_;
    testing_support::LoginSandbox login_;
    QTemporaryDir stand_in_;
    std::unique_ptr<testing_support::UserProcess> desktop_;
    QString agent_name_;
    QString executable_;
    uint16_t port_ = 0;
};

// The same with seat0's session an X11 one, on an Xvfb of kScreenSize whose display the agent finds
// among the session's processes, and an X client of the test's own on that display.
class X11DesktopSessionServiceTest : public DesktopSessionServiceTest
{
public:
    static constexpr QSize kScreenSize { 1024, 768 };

protected:
    void SetUp() override;
    QString sessionType() const override { return "x11"; }
    std::map<QString, QString> desktopEnvironment() const override;

    std::unique_ptr<testing_support::XvfbServer> xvfb_;
    std::unique_ptr<testing_support::XTestClient> client_;
};

} // namespace host

#endif // HOST_SESSIONS_DESKTOP_SESSION_SERVICE_TEST_SUPPORT_H
