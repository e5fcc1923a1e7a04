#include "host/storage/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "host/storage/database_test_support.h"

namespace host {

namespace {

using namespace std::chrono_literals;

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Every getter, its result written as text.
const std::map<std::string, std::function<QString(const Database&)>>& getters()
{
    static const std::map<std::string, std::function<QString(const Database&)>> kGetters = {
        { kSettingTcpPort, [](const Database& db) { return QString::number(db.tcpPort()); } },
        { kSettingRouterEnabled, [](const Database& db) { return QString::number(db.isRouterEnabled()); } },
        { kSettingRouterAddress,
          [](const Database& db) {
              const base::Address address = db.routerAddress();
              return QString("%1/%2/%3").arg(address.host()).arg(address.port()).arg(address.defaultPort());
          } },
        { kSettingRouterPublicKey, [](const Database& db) { return hex(db.routerPublicKey()); } },
        { kSettingConnectConfirmation,
          [](const Database& db) { return QString::number(db.connectConfirmation()); } },
        { kSettingNoUserAction, [](const Database& db) { return QString::number(db.noUserAction()); } },
        { kSettingAutoConfirmationInterval,
          [](const Database& db) { return QString::number(db.autoConfirmationInterval().count()); } },
        { kSettingOneTimePassword, [](const Database& db) { return QString::number(db.oneTimePassword()); } },
        { kSettingOneTimePasswordExpire,
          [](const Database& db) { return QString::number(db.oneTimePasswordExpire().count()); } },
        { kSettingOneTimePasswordLength,
          [](const Database& db) { return QString::number(db.oneTimePasswordLength()); } },
        { kSettingOneTimePasswordCharacters,
          [](const Database& db) { return QString::number(db.oneTimePasswordCharacters()); } },
        { kSettingSeedKey, [](const Database& db) { return hex(db.seedKey()); } },
        { kSettingHostKey, [](const Database& db) { return hex(db.hostKey()); } },
        { kSettingPasswordHash, [](const Database& db) { return hex(db.passwordHash()); } },
        { kSettingPasswordHashSalt, [](const Database& db) { return hex(db.passwordHashSalt()); } },
    };
    return kGetters;
}

// A default, a limit or an unreadable value of one setting.
struct SettingCase
{
    const char* key;
    std::optional<QString> stored; // nullopt: no row.
    const char* expected;
};

const SettingCase kSettingCases[] = {
    { kSettingTcpPort, std::nullopt, "8050" },
    { kSettingTcpPort, "65535", "65535" },
    { kSettingTcpPort, "1", "1" },
    { kSettingTcpPort, " 443 ", "443" },
    { kSettingTcpPort, "abc", "8050" },
    { kSettingTcpPort, "-1", "8050" },
    { kSettingTcpPort, "", "8050" },
    { kSettingTcpPort, "0", "8050" },
    { kSettingTcpPort, "65536", "8050" },
    { kSettingTcpPort, "65537", "8050" }, // Not cut to 16 bits, which would give 1.
    { kSettingTcpPort, "4294967296", "8050" },
    { kSettingRouterEnabled, std::nullopt, "0" },
    { kSettingRouterEnabled, "2", "1" },
    { kSettingRouterEnabled, "4294967296", "0" },
    { kSettingRouterEnabled, "on", "0" },
    { kSettingRouterAddress, std::nullopt, "/0/8061" },
    { kSettingRouterAddress, "myrouter", "myrouter/8061/8061" },
    { kSettingRouterAddress, "[2001:db8::1]:9000", "2001:db8::1/9000/8061" },
    { kSettingRouterAddress, "my router", "/0/8061" },
    { kSettingRouterPublicKey, std::nullopt, "" },
    { kSettingRouterPublicKey, "AB01", "ab01" },
    { kSettingRouterPublicKey, "ab 0 1", "ab01" },
    { kSettingRouterPublicKey, "abz01", "ab01" },
    { kSettingConnectConfirmation, std::nullopt, "0" },
    { kSettingConnectConfirmation, "1", "1" },
    { kSettingConnectConfirmation, "yes", "0" },
    { kSettingNoUserAction, std::nullopt, "0" },
    { kSettingNoUserAction, "1", "1" },
    { kSettingNoUserAction, "7", "7" },
    { kSettingNoUserAction, "x", "0" },
    { kSettingAutoConfirmationInterval, std::nullopt, "0" },
    { kSettingAutoConfirmationInterval, "15000", "15000" },
    { kSettingAutoConfirmationInterval, "90000", "60000" },
    { kSettingAutoConfirmationInterval, "-1", "0" },
    { kSettingAutoConfirmationInterval, "x", "0" },
    { kSettingOneTimePassword, std::nullopt, "1" },
    { kSettingOneTimePassword, "", "1" },
    { kSettingOneTimePassword, "0", "0" },
    { kSettingOneTimePassword, "yes", "0" },
    { kSettingOneTimePasswordExpire, std::nullopt, "300000" },
    { kSettingOneTimePasswordExpire, "-5", "0" },
    { kSettingOneTimePasswordExpire, "99999999999", "43200000" },
    { kSettingOneTimePasswordExpire, "x", "300000" },
    { kSettingOneTimePasswordExpire, "0", "0" },
    { kSettingOneTimePasswordLength, std::nullopt, "8" },
    { kSettingOneTimePasswordLength, "4", "8" },
    { kSettingOneTimePasswordLength, "20", "16" },
    { kSettingOneTimePasswordLength, "12", "12" },
    { kSettingOneTimePasswordLength, "x", "8" },
    { kSettingOneTimePasswordCharacters, std::nullopt, "7" },
    { kSettingOneTimePasswordCharacters, "8", "7" },
    { kSettingOneTimePasswordCharacters, "0", "7" },
    { kSettingOneTimePasswordCharacters, "15", "15" },
    { kSettingOneTimePasswordCharacters, "4", "4" },
    { kSettingOneTimePasswordCharacters, "-1", "7" },
    { kSettingSeedKey, std::nullopt, "" },
    { kSettingSeedKey, "00FF", "00ff" },
    { kSettingHostKey, std::nullopt, "" },
    { kSettingHostKey, "0a0b", "0a0b" },
    { kSettingPasswordHash, std::nullopt, "" },
    { kSettingPasswordHash, "ff", "ff" },
    { kSettingPasswordHashSalt, std::nullopt, "" },
    { kSettingPasswordHashSalt, "01", "01" },
};

using DatabaseSettingsTest = DatabaseTest;

TEST_F(DatabaseSettingsTest, EverySettingReadsItsDefaultItsLimitsAndUnreadableValues)
{
    for (const SettingCase& c : kSettingCases)
    {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.stored ? c.stored->toStdString() : "(no row)"));
        auto getter = getters().find(c.key);
        ASSERT_NE(getter, getters().end());

        base::SqlDatabase raw;
        ASSERT_TRUE(raw.open(path(), 5000ms));
        base::SqlQuery remove(raw, "DELETE FROM settings");
        ASSERT_TRUE(remove.exec());
        if (c.stored)
        {
            ASSERT_TRUE(db_.writeSetting(c.key, *c.stored));
        }

        EXPECT_EQ(getter->second(db_), c.expected);
    }
}

TEST_F(DatabaseSettingsTest, SettersStoreTheDocumentedText)
{
    struct Case
    {
        const char* key;
        std::function<bool(Database&)> set;
        const char* stored;
    };
    const Case cases[] = {
        { kSettingTcpPort, [](Database& db) { return db.setTcpPort(443); }, "443" },
        { kSettingRouterEnabled, [](Database& db) { return db.setRouterEnabled(true); }, "1" },
        { kSettingRouterAddress,
          [](Database& db) { return db.setRouterAddress(base::Address("myrouter", 8062, 8061)); },
          "myrouter:8062" },
        { kSettingRouterPublicKey, [](Database& db) { return db.setRouterPublicKey("\xAB\x01"); }, "ab01" },
        { kSettingConnectConfirmation, [](Database& db) { return db.setConnectConfirmation(false); }, "0" },
        { kSettingNoUserAction, [](Database& db) { return db.setNoUserAction(Database::REJECT); }, "1" },
        { kSettingAutoConfirmationInterval,
          [](Database& db) { return db.setAutoConfirmationInterval(45000ms); }, "45000" },
        { kSettingOneTimePassword, [](Database& db) { return db.setOneTimePassword(false); }, "0" },
        { kSettingOneTimePasswordExpire, [](Database& db) { return db.setOneTimePasswordExpire(3600000ms); },
          "3600000" },
        { kSettingOneTimePasswordLength, [](Database& db) { return db.setOneTimePasswordLength(12); }, "12" },
        { kSettingOneTimePasswordCharacters, [](Database& db) { return db.setOneTimePasswordCharacters(3); },
          "3" },
        { kSettingSeedKey, [](Database& db) { return db.setSeedKey(QByteArray()); }, "" },
        { kSettingHostKey, [](Database& db) { return db.setHostKey("\x01\x02"); }, "0102" },
        { kSettingPasswordHash, [](Database& db) { return db.setPasswordHash("\xff"); }, "ff" },
        { kSettingPasswordHashSalt, [](Database& db) { return db.setPasswordHashSalt("\x10"); }, "10" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(c.set(db_));
        const QString stored = db_.readSetting(c.key);
        EXPECT_FALSE(stored.isNull()) << "no row written";
        EXPECT_EQ(stored, c.stored);
    }

    // A key written twice keeps one row with the last value.
    ASSERT_TRUE(db_.setTcpPort(444));
    base::SqlDatabase raw;
    ASSERT_TRUE(raw.open(path(), 5000ms));
    base::SqlQuery rows(raw, "SELECT count(*), max(value) FROM settings WHERE name='tcp_port'");
    ASSERT_EQ(rows.next(), base::SqlQuery::ROW);
    EXPECT_EQ(rows.columnInt64(0), 1);
    EXPECT_EQ(rows.columnText(1), "444");
}

TEST(DatabaseClosedTest, GettersGiveDefaultsAndSettersFailButSecuritySettingsFailClosed)
{
    Database closed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(closed.tcpPort(), 8050);
    EXPECT_TRUE(closed.oneTimePassword());
    EXPECT_EQ(closed.oneTimePasswordLength(), 8);
    EXPECT_TRUE(closed.connectConfirmation());
    EXPECT_EQ(closed.noUserAction(), Database::REJECT);
    EXPECT_FALSE(closed.setTcpPort(1));
    EXPECT_FALSE(closed.open(QString()));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Database is not valid"), std::string::npos) << log;
    EXPECT_NE(log.find("Invalid file path"), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to read connect_confirmation"), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to read no_user_action"), std::string::npos) << log;
}

TEST_F(DatabaseSettingsTest, SecuritySettingsFailClosedWhenTheTableIsBroken)
{
    ASSERT_TRUE(db_.setConnectConfirmation(false));
    ASSERT_TRUE(db_.setNoUserAction(Database::ACCEPT));

    base::SqlDatabase other;
    ASSERT_TRUE(other.open(path(), 5000ms));
    ASSERT_TRUE(other.exec("DROP TABLE settings"));

    testing::internal::CaptureStderr();
    EXPECT_TRUE(db_.connectConfirmation());
    EXPECT_EQ(db_.noUserAction(), Database::REJECT);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Unable to read connect_confirmation"), std::string::npos) << log;
    EXPECT_NE(log.find("Unable to read no_user_action"), std::string::npos) << log;
}

TEST_F(DatabaseSettingsTest, BusyDatabaseWaitsForTheTimeOutThenFailsClosed)
{
    ASSERT_TRUE(db_.setConnectConfirmation(false));

    base::SqlDatabase other;
    ASSERT_TRUE(other.open(path(), 5000ms));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(other.exec("INSERT INTO settings (name, value) VALUES ('x', 'y')"));

    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(db_.connectConfirmation());
    const auto waited = std::chrono::steady_clock::now() - start;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("database is locked"), std::string::npos) << log;
    EXPECT_GE(waited, 4500ms) << "the busy time-out did not apply";

    ASSERT_TRUE(other.exec("ROLLBACK"));
    EXPECT_FALSE(db_.connectConfirmation());
}

// Tests of the per-thread instance() point the database directory into a temporary directory
// and use it from threads of their own, whose instances start closed.
class DatabaseInstanceTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(temp_dir_.isValid()) << "no temporary directory"; }
    void TearDown() override { Database::setDirectoryPathForTesting(QString()); }

    template <typename Function> static void onNewThread(Function function)
    {
        std::thread thread(function);
        thread.join();
    }

    QTemporaryDir temp_dir_;
};

TEST_F(DatabaseInstanceTest, FirstUseCreatesAPrivateDirectoryAndFile)
{
    EXPECT_EQ(Database::filePath(), "/etc/telvo/secure/host.db3");

    const QString directory = temp_dir_.filePath("etc/telvo/secure");
    Database::setDirectoryPathForTesting(directory);
    EXPECT_EQ(Database::filePath(), directory + "/host.db3");

    onNewThread([] {
        Database& db = Database::instance();
        ASSERT_TRUE(db.isValid());
        EXPECT_EQ(db.tcpPort(), 8050);
        EXPECT_FALSE(db.isRouterEnabled());
        EXPECT_TRUE(db.oneTimePassword());
        EXPECT_EQ(db.oneTimePasswordExpire(), 300000ms);
        EXPECT_EQ(db.oneTimePasswordCharacters(), 7u);
        ASSERT_TRUE(db.setTcpPort(1234)); // Writes a journal: it must be private too.
    });

    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(directory).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(stat(QFile::encodeName(Database::filePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, geteuid());

    base::SqlDatabase raw;
    ASSERT_TRUE(raw.open(Database::filePath(), 5000ms));
    base::SqlQuery tables(raw, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                               "WHERE type='table' AND name IN ('users', 'settings') ORDER BY name)");
    ASSERT_EQ(tables.next(), base::SqlQuery::ROW);
    EXPECT_EQ(tables.columnText(0), "settings,users");
}

TEST_F(DatabaseInstanceTest, LooserModesOfAnExistingDirectoryAndFileAreTightened)
{
    const QString directory = temp_dir_.filePath("secure");
    ASSERT_TRUE(QDir().mkpath(directory));
    ASSERT_EQ(chmod(QFile::encodeName(directory).constData(), 0755), 0);
    Database::setDirectoryPathForTesting(directory);
    {
        base::SqlDatabase raw;
        ASSERT_TRUE(raw.open(Database::filePath(), 5000ms));
    }
    ASSERT_EQ(chmod(QFile::encodeName(Database::filePath()).constData(), 0644), 0);

    onNewThread([] { ASSERT_TRUE(Database::instance().isValid()); });

    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(directory).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(stat(QFile::encodeName(Database::filePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(DatabaseInstanceTest, FileInPlaceOfTheDirectoryKeepsTheDatabaseClosedAndIsRetried)
{
    const QString directory = temp_dir_.filePath("secure");
    QFile blocker(directory);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Database::setDirectoryPathForTesting(directory);

    onNewThread([] {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Database::instance().isValid());
        EXPECT_FALSE(Database::instance().isValid());
        EXPECT_FALSE(Database::instance().setTcpPort(1));
        EXPECT_EQ(Database::instance().tcpPort(), 8050);
        const std::string log = testing::internal::GetCapturedStderr();
        const char kMessage[] = "Unable to create directory for database. Need to delete file:";
        EXPECT_NE(log.find(kMessage), log.rfind(kMessage)) << "not logged at every call: " << log;
    });
}

TEST_F(DatabaseInstanceTest, EveryThreadHasItsOwnConnectionToTheSameFile)
{
    Database::setDirectoryPathForTesting(temp_dir_.path());

    const Database* first = nullptr;
    const Database* second = nullptr;
    onNewThread([&] {
        first = &Database::instance();
        ASSERT_TRUE(Database::instance().setHostKey("\x01\x02"));
        // The second thread reads while this one is still alive with its connection open.
        std::thread reader([&] {
            second = &Database::instance();
            EXPECT_EQ(Database::instance().hostKey(), QByteArray("\x01\x02"));
            ASSERT_TRUE(Database::instance().setHostKey("\x03"));
        });
        reader.join();
        EXPECT_EQ(Database::instance().hostKey(), QByteArray("\x03"));
    });
    EXPECT_NE(first, second);
}

TEST_F(DatabaseSettingsTest, TwoProcessesShareTheFileAndWaitForEachOthersLocks)
{
    ASSERT_TRUE(db_.setRouterAddress(base::Address("router.example", 9000, 8061)));
    QString output;
    ASSERT_EQ(runDatabaseChild({ "read", directory(), kSettingRouterAddress }, &output), 0);
    EXPECT_EQ(output, "router.example:9000");

    // The child's write waits for the lock that this process holds and lands after it.
    base::SqlDatabase holder;
    ASSERT_TRUE(holder.open(path(), 5000ms));
    base::SqlTransaction transaction(holder);
    ASSERT_TRUE(transaction.begin(base::SqlDatabase::IMMEDIATE));
    {
        base::SqlQuery write(holder,
                             "INSERT OR REPLACE INTO settings (name, value) VALUES ('tcp_port', '1111')");
        ASSERT_TRUE(write.exec());
    }

    std::unique_ptr<QProcess> child = startDatabaseChild({ "write", directory(), kSettingTcpPort, "2222" });
    EXPECT_FALSE(child->waitForFinished(500)) << "the child wrote while the lock was held";
    ASSERT_TRUE(transaction.commit());
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitCode(), 0);
    EXPECT_EQ(db_.tcpPort(), 2222);
}

} // namespace

} // namespace host
