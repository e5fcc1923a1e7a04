#include "base/logging/security_log_message.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <thread>

namespace base {

namespace {

// The pattern with which the security-log dialog splits a line.
const QRegularExpression kReaderPattern(R"re(^"([^"]*)"\s+([A-Z]+)\s+(.*)$)re");
const QRegularExpression kTimePattern(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)");

void setModificationTime(const QString& path, int64_t seconds_ago)
{
    const time_t when = time(nullptr) - seconds_ago;
    const timeval times[2] = { { when, 0 }, { when, 0 } };
    ASSERT_EQ(utimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
}

void createFile(const QString& path, int64_t seconds_ago)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    setModificationTime(path, seconds_ago);
}

class SecurityLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_dir_.isValid()) << "no temporary directory";
        setSecurityLogDirectoryForTesting(directory());
    }

    void TearDown() override { setSecurityLogDirectoryForTesting(QString()); }

    QString directory() const { return temp_dir_.filePath("security"); }

    // The lines of the one weekly file written.
    QStringList writtenLines() const
    {
        const QStringList files = QDir(directory()).entryList({ "*.log" }, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(",").toStdString();
        if (files.isEmpty())
            return {};
        QFile file(QDir(directory()).filePath(files.first()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        EXPECT_EQ(lines.last(), "") << "the last line has no line end";
        lines.removeLast();
        return lines;
    }

    QTemporaryDir temp_dir_;
};

TEST(SecurityLogFileTest, WeekFilesFollowTheIsoWeekAcrossTheYearBoundary)
{
    EXPECT_EQ(securityLogDirectory(), "/var/log/telvo/security");
    EXPECT_EQ(securityLogFilePath("/d", QDate(2024, 12, 31)), "/d/2025-W01.log");
    EXPECT_EQ(securityLogFilePath("/d", QDate(2021, 1, 1)), "/d/2020-W53.log");
    EXPECT_EQ(securityLogFilePath("/d", QDate(2021, 1, 4)), "/d/2021-W01.log");
    EXPECT_EQ(securityLogFilePath("/d", QDate(2025, 6, 2)), "/d/2025-W23.log");
}

TEST_F(SecurityLogTest, LinesHaveTheQuotedUtcTimeTheTypeAndTheItems)
{
    SecurityLogMessage(SecurityLogType::CONNECT).stream() << "Session" << QString("Desktop \"x\"") << 42;
    SecurityLogMessage(7).stream() << "odd";
    static_cast<void>(SecurityLogMessage(SecurityLogType::INFO)); // A line of no items.

    const QStringList lines = writtenLines();
    ASSERT_EQ(lines.size(), 3);
    const char* const expected[][2] = {
        { "CONNECT", "Session \"Desktop \\\"x\\\"\" 42 " },
        { "UNKNOWN", "odd " },
        { "INFO", "" },
    };
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(lines[i].toStdString());
        const QRegularExpressionMatch match = kReaderPattern.match(lines[i]);
        ASSERT_TRUE(match.hasMatch());
        EXPECT_TRUE(kTimePattern.match(match.captured(1)).hasMatch());
        EXPECT_EQ(match.captured(2), expected[i][0]);
        EXPECT_EQ(lines[i].section(' ', 2), expected[i][1]);
    }
    EXPECT_TRUE(lines[2].endsWith("\" INFO "));
}

TEST_F(SecurityLogTest, LinesFromTwoThreadsStayWhole)
{
    constexpr int kLinesPerThread = 200;
    auto writer = [](const char* name) {
        for (int i = 0; i < kLinesPerThread; ++i)
            SecurityLogMessage(SecurityLogType::DISCONNECT).stream() << name << i << QString(100, 'x');
    };
    std::thread first(writer, "first");
    std::thread second(writer, "second");
    first.join();
    second.join();

    const QStringList lines = writtenLines();
    ASSERT_EQ(lines.size(), 2 * kLinesPerThread);
    const QRegularExpression whole(R"re(^"[^"]+" DISCONNECT (first|second) \d+ "x{100}" $)re");
    for (const QString& line : lines)
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
}

TEST_F(SecurityLogTest, UnwritableFileIsReportedForEveryLineAndNothingStops)
{
    ASSERT_TRUE(QDir().mkpath(securityLogFilePath(directory(), QDate::currentDate())));

    testing::internal::CaptureStderr();
    SecurityLogMessage(SecurityLogType::ERROR).stream() << "one";
    SecurityLogMessage(SecurityLogType::ERROR).stream() << "two";
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string message = "Failed to open security log file:";
    EXPECT_NE(log.find(message), log.rfind(message)) << log;
}

TEST_F(SecurityLogTest, DirectoryAndFilesAreTheOwnersAloneWhateverTheUmask)
{
    const mode_t old_umask = umask(0);
    SecurityLogMessage(SecurityLogType::INFO).stream() << "private";
    umask(old_umask);

    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(directory()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    const QString file = securityLogFilePath(directory(), QDate::currentDate());
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(writtenLines().size(), 1);
}

TEST_F(SecurityLogTest, DirectoryThatCannotBeMadeIsTriedAgainByTheNextLine)
{
    QFile blocker(directory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    testing::internal::CaptureStderr();
    SecurityLogMessage(SecurityLogType::WARNING).stream() << "lost";
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Failed to create security log directory:"), std::string::npos) << log;

    ASSERT_TRUE(QFile::remove(directory()));
    SecurityLogMessage(SecurityLogType::WARNING).stream() << "kept";
    const QStringList lines = writtenLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().endsWith("WARNING kept "));
}

TEST_F(SecurityLogTest, FilesOlderThan180DaysAreRemovedWhenTheDirectoryIsFirstUsed)
{
    constexpr int64_t kDay = 86400;
    ASSERT_TRUE(QDir().mkpath(directory()));
    const QString old_file = directory() + "/2020-W01.log";
    const QString recent_file = directory() + "/2020-W02.log";
    const QString other_file = directory() + "/notes.txt";
    createFile(old_file, 181 * kDay);
    createFile(recent_file, 179 * kDay);
    createFile(other_file, 400 * kDay);

    SecurityLogMessage(SecurityLogType::INFO).stream() << "first";
    EXPECT_FALSE(QFile::exists(old_file));
    EXPECT_TRUE(QFile::exists(recent_file));
    EXPECT_TRUE(QFile::exists(other_file));

    // Only the first line cleans up.
    setModificationTime(recent_file, 200 * kDay);
    SecurityLogMessage(SecurityLogType::INFO).stream() << "second";
    EXPECT_TRUE(QFile::exists(recent_file));
}

} // namespace

} // namespace base
