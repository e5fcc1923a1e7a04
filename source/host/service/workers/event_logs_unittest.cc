#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/net/tcp_channel.h"
#include "host/service/workers/system_info_collector.h"
#include "proto/system_info_constants.h"

namespace host {
namespace {

using namespace proto::system_info;

constexpr char kJournald[] = "/lib/systemd/systemd-journald";
constexpr char kLogger[] = "/usr/bin/logger";

// The reply as the console receives it.
std::string reply(EventLogs_Event_Type type, const std::string& cursor, EventLogsData_Direction direction,
                  uint32_t count)
{
    SystemInfoRequest request;
    request.set_category(kSystemInfo_EventLogs);
    EventLogsData* data = request.mutable_event_logs_data();
    data->set_type(type);
    data->set_cursor(cursor);
    data->set_direction(direction);
    data->set_record_count(count);
    return SystemInfoCollector().collect(request).SerializeAsString();
}

EventLogs page(EventLogs_Event_Type type, const std::string& cursor, EventLogsData_Direction direction,
               uint32_t count)
{
    SystemInfo parsed;
    parsed.ParseFromString(reply(type, cursor, direction, count));
    return parsed.event_logs();
}

std::string messages(const EventLogs& logs)
{
    std::string text;
    for (const EventLogs_Event& event : logs.event())
        text += event.description() + ";";
    return text + (logs.at_newest() ? "newest;" : "") + (logs.at_oldest() ? "oldest;" : "");
}

// Runs in a child with mount namespace of its own: a journald of the test's own writes into
// tmpfs copies of the journal directories, so the machine's journal is never touched. Returns
// the failures as text.
std::string checkJournalPaging()
{
    std::string failures;
    auto expect = [&](const std::string& what, const std::string& actual, const std::string& expected) {
        if (actual != expected)
            failures += what + ": got \"" + actual + "\", want \"" + expected + "\"\n";
    };
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "no private mount namespace";
    for (const char* dir : { "/run/log", "/var/log/journal", "/run/systemd/journal" })
    {
        mkdir(dir, 0755);
        if (mount("tmpfs", dir, "tmpfs", 0, "mode=0755") != 0)
            return std::string("cannot mount a tmpfs on ") + dir;
    }
    const pid_t journald = fork();
    if (journald == 0)
    {
        execl(kJournald, kJournald, nullptr);
        _exit(127);
    }
    for (int i = 0; i < 100 && access("/run/systemd/journal/socket", F_OK) != 0; ++i)
        QThread::msleep(50);

    struct Entry
    {
        const char* message;
        const char* fields;
    } entries[] = {
        { "s1", "PRIORITY=3\nSYSLOG_FACILITY=4\nSYSLOG_IDENTIFIER=sshd\n" },
        { "s2", "PRIORITY=4\nSYSLOG_FACILITY=10\nSYSLOG_IDENTIFIER=sudo\n" },
        { "s3", "SYSLOG_FACILITY=4\n" },
        { "s4\xff", "PRIORITY=x\nSYSLOG_FACILITY=10\nSYSLOG_IDENTIFIER=login\n" },
        { "s5", "PRIORITY=7\nSYSLOG_FACILITY=4\nSYSLOG_IDENTIFIER=sshd\n" },
    };
    QTemporaryDir dir;
    auto log = [&](const QByteArray& message, const QByteArray& fields) {
        const QString path = dir.filePath("entry");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write("MESSAGE=" + message + "\n" + fields);
        file.close();
        QProcess::execute(kLogger, { "--journald=" + path });
    };
    for (const Entry& entry : entries)
        log(entry.message, entry.fields);
    // Entries of 190 KB in the system log: 40 of them are more than one message may carry.
    constexpr int kLargeEntries = 40;
    for (int i = 0; i < kLargeEntries; ++i)
        log("large" + QByteArray::number(i) + ' ' + QByteArray(190 * 1000, 'x'), "SYSLOG_FACILITY=3\n");
    for (int i = 0;
         i < 100 &&
         page(EventLogs_Event::TYPE_SECURITY, "", EventLogsData::DIRECTION_OLDER, 10).event_size() < 5;
         ++i)
        QThread::msleep(50);

    const auto OLDER = EventLogsData::DIRECTION_OLDER;
    const auto NEWER = EventLogsData::DIRECTION_NEWER;
    const auto SECURITY = EventLogs_Event::TYPE_SECURITY;

    const EventLogs first = page(SECURITY, "", OLDER, 2);
    expect("first page", messages(first), "s5;s4\xef\xbf\xbd;newest;");
    const EventLogs second = page(SECURITY, first.last_cursor(), OLDER, 2);
    expect("next page", messages(second), "s3;s2;");
    const EventLogs third = page(SECURITY, second.last_cursor(), OLDER, 2);
    expect("last page", messages(third), "s1;oldest;");
    expect("past the oldest", messages(page(SECURITY, third.last_cursor(), OLDER, 2)), "");
    const EventLogs oldest = page(SECURITY, "", NEWER, 2);
    expect("oldest page", messages(oldest), "s2;s1;oldest;");
    expect("oldest page cursor", oldest.first_cursor(), second.last_cursor());
    expect("newer page", messages(page(SECURITY, oldest.first_cursor(), NEWER, 10)),
           "s5;s4\xef\xbf\xbd;s3;newest;");
    expect("exactly full", messages(page(SECURITY, "", OLDER, 5)),
           "s5;s4\xef\xbf\xbd;s3;s2;s1;newest;oldest;");
    expect("not a cursor", messages(page(SECURITY, "s=1; rm -rf", OLDER, 5)), "");
    expect("unknown cursor", messages(page(SECURITY, "s=0;i=1;b=2;m=3;t=4;x=5", OLDER, 5)), "");
    expect("no count given", messages(page(SECURITY, "", OLDER, 0)),
           "s5;s4\xef\xbf\xbd;s3;s2;s1;newest;oldest;");

    const EventLogs all = page(SECURITY, "", OLDER, 5000);
    std::string levels;
    std::string sources;
    for (const EventLogs_Event& event : all.event())
    {
        levels += std::to_string(event.level()) + " ";
        sources += event.source() + " ";
        if (event.time() <= 0)
            failures += "an event without its time\n";
    }
    expect("levels", levels, "2 8 2 4 8 ");
    expect("sources", sources, "sshd login logger sudo sshd ");
    expect("type", std::to_string(all.type()), "2");

    const EventLogs application = page(EventLogs_Event::TYPE_APPLICATION, "", OLDER, 1000);
    if (application.event_size() < 5)
        failures += "the application log lacks entries\n";

    // Pages that fill up stop below the channel's limit, and the console's next request goes on
    // where the page stopped: every large entry comes once, newest first.
    std::string large;
    std::string cursor;
    int pages = 0;
    for (; pages < 100; ++pages)
    {
        const std::string bytes = reply(EventLogs_Event::TYPE_SYSTEM, cursor, OLDER, 1000);
        if (bytes.size() >= base::TcpChannel::kMaxMessageSize)
            failures += "a page of " + std::to_string(bytes.size()) + " bytes\n";
        SystemInfo parsed;
        parsed.ParseFromString(bytes);
        for (const EventLogs_Event& event : parsed.event_logs().event())
        {
            if (event.description().starts_with("large"))
                large += event.description().substr(0, event.description().find(' ')) + ";";
        }
        cursor = parsed.event_logs().last_cursor();
        if (parsed.event_logs().at_oldest() || parsed.event_logs().event_size() == 0)
            break;
    }
    std::string expected_large;
    for (int i = kLargeEntries - 1; i >= 0; --i)
        expected_large += "large" + std::to_string(i) + ";";
    expect("large entries over pages", large, expected_large);
    if (pages < 1)
        failures += "the large entries fit one page\n";

    kill(journald, SIGTERM);
    waitpid(journald, nullptr, 0);
    return failures;
}

TEST(EventLogsTest, PagesOfTheJournalNewestFirst)
{
    ASSERT_EQ(access(kJournald, X_OK), 0) << kJournald << " (systemd) is needed";
    ASSERT_EQ(access(kLogger, X_OK), 0) << kLogger << " (bsdutils) is needed";
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t child = fork();
    if (child == 0)
    {
        close(pipe_fds[0]);
        const std::string failures = checkJournalPaging();
        const ssize_t written = write(pipe_fds[1], failures.data(), failures.size());
        _exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 1);
    }
    close(pipe_fds[1]);
    std::string failures;
    char buffer[4096];
    for (ssize_t count; (count = read(pipe_fds[0], buffer, sizeof(buffer))) > 0;)
        failures.append(buffer, static_cast<size_t>(count));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(failures, "");
}

TEST(EventLogsTest, LogTypesOutsideTheTableGiveNoPage)
{
    for (int type : { 0, 4 })
    {
        SystemInfoRequest request;
        request.set_category(kSystemInfo_EventLogs);
        request.mutable_event_logs_data()->set_type(static_cast<EventLogs_Event_Type>(type));
        EXPECT_FALSE(SystemInfoCollector().collect(request).has_event_logs()) << type;
    }
    SystemInfoRequest without_paging;
    without_paging.set_category(kSystemInfo_EventLogs);
    EXPECT_FALSE(SystemInfoCollector().collect(without_paging).has_event_logs());
}

} // namespace
} // namespace host
