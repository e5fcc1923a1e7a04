#include "host/storage/settings_util.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

#include "host/storage/database.h"
#include "host/storage/database_test_support.h"
#include "host/storage/settings_test_support.h"
#include "host/storage/system_settings.h"
#include "testing/core_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

const char kKeyHex[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

mode_t fileMode(const QString& path)
{
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QStringList userNames(const Database& database)
{
    QStringList names;
    for (const base::User& user : database.userList().value_or(QList<base::User>()))
        names.append(user.name);
    return names;
}

// The database of the calling thread's instance() in a temporary directory, and the system settings
// in another. Every test body runs on a thread of its own, whose database instance starts closed.
class SettingsUtilTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        test::ensureCoreApplication();
        ASSERT_TRUE(database_dir_.isValid());
        Database::setDirectoryPathForTesting(database_dir_.filePath("secure"));
    }

    void TearDown() override { Database::setDirectoryPathForTesting(QString()); }

    template <typename Function> static void onNewThread(Function function)
    {
        std::thread thread(function);
        thread.join();
    }

    // A host with every exported setting away from its default, and two users.
    static void fillHost()
    {
        Database& database = Database::instance();
        ASSERT_TRUE(database.isValid());
        ASSERT_TRUE(database.setSeedKey(QByteArray(64, '\x5a')));
        ASSERT_TRUE(database.setTcpPort(1234));
        ASSERT_TRUE(database.setRouterEnabled(true));
        ASSERT_TRUE(database.setRouterAddress(base::Address::fromString("router.example.org:9000", 8061)));
        ASSERT_TRUE(database.setRouterPublicKey(QByteArray(32, '\x11')));
        ASSERT_TRUE(database.setConnectConfirmation(true));
        ASSERT_TRUE(database.setNoUserAction(Database::REJECT));
        ASSERT_TRUE(database.setAutoConfirmationInterval(15000ms));
        ASSERT_TRUE(database.setOneTimePassword(false));
        ASSERT_TRUE(database.setOneTimePasswordExpire(3600000ms));
        ASSERT_TRUE(database.setOneTimePasswordLength(12));
        ASSERT_TRUE(database.setOneTimePasswordCharacters(4));
        ASSERT_TRUE(database.setPasswordHash(QByteArray(32, '\x22')));
        ASSERT_TRUE(database.setPasswordHashSalt(QByteArray(16, '\x33')));
        ASSERT_TRUE(database.addUser(testUser("alice")));
        ASSERT_TRUE(database.addUser(testUser("bob", 0)));

        SystemSettings settings;
        settings.setUpdateChannel("beta");
        settings.setPreferredVideoCapturer(4);
        settings.setApplicationShutdownDisabled(true);
        settings.setAutoUpdateEnabled(false);
        settings.setUpdateCheckFrequency(30);
        settings.setUpdateServer("https://updates.example.org");
        settings.setUpdatePublicKey(QByteArray::fromHex(kKeyHex));
        ASSERT_TRUE(settings.sync());
    }

    QString filePath(const QString& name) const { return database_dir_.filePath(name); }

    // An import file made of an export of the filled host with |change| applied to it.
    QString hostileFile(const std::function<void(QJsonObject* system, QJsonObject* database)>& change)
    {
        const QString exported = filePath("base.json");
        QFile::remove(exported);
        bool ok = false;
        onNewThread([&] { ok = SettingsUtil::exportToFile(exported, true, nullptr); });
        EXPECT_TRUE(ok);
        QFile file(exported);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QJsonObject system = root.value("system").toObject();
        QJsonObject database = root.value("database").toObject();
        change(&system, &database);
        root.insert("system", system);
        root.insert("database", database);

        const QString path = filePath("hostile.json");
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(root).toJson());
        return path;
    }

    QTemporaryDir database_dir_;
};

TEST_F(SettingsUtilTest, ExportThenImportGivesTheSameSettingsAndUsers)
{
    const QString first = filePath("first.json");
    const QString second = filePath("second.json");

    onNewThread([&] {
        fillHost();
        ASSERT_TRUE(SettingsUtil::exportToFile(first, true, nullptr));
    });
    EXPECT_EQ(fileMode(first), 0600u);

    // Another host: a fresh database and settings file.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    Database::setDirectoryPathForTesting(other.filePath("secure"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, other.path());
    onNewThread([&] {
        ASSERT_TRUE(Database::instance().addUser(testUser("carol")));
        ASSERT_TRUE(SettingsUtil::importFromFile(first, true, nullptr));
        EXPECT_EQ(userNames(Database::instance()), QStringList({ "alice", "bob" }));
        EXPECT_FALSE(Database::instance().findUser("bob").isEnabled());
        ASSERT_TRUE(SettingsUtil::exportToFile(second, true, nullptr));
    });

    EXPECT_EQ(fileContent(second), fileContent(first));
    const QJsonObject database =
        QJsonDocument::fromJson(fileContent(first)).object().value("database").toObject();
    EXPECT_EQ(database.value("router_address").toString(), "router.example.org:9000");
    EXPECT_EQ(database.value("seed_key").toString(), QString(QByteArray(64, '\x5a').toHex()));
    EXPECT_EQ(database.value("users").toArray().size(), 2);
}

TEST_F(SettingsUtilTest, ExportIsForItsOwnerOnlyAlsoWhenItReplacesAFile)
{
    const QString path = filePath("shared.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0644), 0);

    onNewThread([&] { ASSERT_TRUE(SettingsUtil::exportToFile(path, true, nullptr)); });
    EXPECT_EQ(fileMode(path), 0600u);
    EXPECT_TRUE(QJsonDocument::fromJson(fileContent(path)).isObject());
}

// What a hostile or broken file tries, and the stored value that must come through unchanged.
struct HostileCase
{
    const char* name;
    std::function<void(QJsonObject* system, QJsonObject* database)> change;
    std::function<bool()> unchanged;
};

TEST_F(SettingsUtilTest, HostileMembersAreSkippedAndTheRestIsApplied)
{
    onNewThread([] { fillHost(); });

    auto database = [](const char* key, const QJsonValue& value) {
        return [=](QJsonObject*, QJsonObject* db) { db->insert(key, value); };
    };
    auto system = [](const char* key, const QJsonValue& value) {
        return [=](QJsonObject* sys, QJsonObject*) { sys->insert(key, value); };
    };
    auto users = [](const std::function<void(QJsonArray*)>& edit) {
        return [=](QJsonObject*, QJsonObject* db) {
            QJsonArray list = db->value("users").toArray();
            edit(&list);
            db->insert("users", list);
        };
    };
    auto port = [] { return Database::instance().tcpPort() == 1234; };
    auto names = [] { return userNames(Database::instance()) == QStringList({ "alice", "bob" }); };
    auto server = [] { return SystemSettings().updateServer() == "https://updates.example.org"; };

    const HostileCase cases[] = {
        { "port above 65535", database("tcp_port", 70000), port },
        { "port 0", database("tcp_port", 0), port },
        { "port as text", database("tcp_port", "8080"), port },
        { "port not whole", database("tcp_port", 80.5), port },
        { "router switch as a number", database("router_enabled", 0),
          [] { return Database::instance().isRouterEnabled(); } },
        { "confirmation as text", database("connect_confirmation", "false"),
          [] { return Database::instance().connectConfirmation(); } },
        { "password length as text", database("one_time_password_length", "16"),
          [] { return Database::instance().oneTimePasswordLength() == 12; } },
        { "seed key as a number", database("seed_key", 7),
          [] { return Database::instance().seedKey() == QByteArray(64, '\x5a'); } },
        { "shutdown switch as a number", system("application_shutdown_disabled", 0),
          [] { return SystemSettings().isApplicationShutdownDisabled(); } },
        { "check frequency beyond 32 bits", system("update_check_frequency", 1e12),
          [] { return SystemSettings().updateCheckFrequency() == 30; } },
        { "users not a list", database("users", QJsonObject()), names },
        { "a user with a broken verifier", users([](QJsonArray* list) {
              QJsonObject user = list->at(1).toObject();
              user.insert("verifier", "");
              list->replace(1, user);
          }),
          names },
        { "a user without flags", users([](QJsonArray* list) {
              QJsonObject user = list->at(0).toObject();
              user.remove("flags");
              list->append(user);
          }),
          names },
        { "a user that is not an object", users([](QJsonArray* list) { list->append(5); }), names },
        { "a custom server without a key",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "https://evil.example.com");
              sys->insert("update_public_key", "");
          },
          server },
        { "a custom server with a short key",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "https://evil.example.com");
              sys->insert("update_public_key", QString(kKeyHex).left(62));
          },
          server },
        { "a key with a letter that is no digit",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "https://evil.example.com");
              sys->insert("update_public_key", QString(kKeyHex).replace(0, 1, "g"));
          },
          server },
        { "an ftp server", system("update_server", "ftp://evil.example.com"), server },
        { "a server in a short numeric form",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "https://198.51.100/");
              sys->insert("update_public_key", kKeyHex);
          },
          server },
        { "a server in a hexadecimal form",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "https://0x7f.1/");
              sys->insert("update_public_key", kKeyHex);
          },
          server },
        { "a key without a server",
          [](QJsonObject* sys, QJsonObject*) {
              sys->insert("update_server", "");
              sys->insert("update_public_key", kKeyHex);
          },
          server },
    };

    for (const HostileCase& hostile : cases)
    {
        SCOPED_TRACE(hostile.name);
        const QString path = hostileFile([&](QJsonObject* sys, QJsonObject* db) {
            hostile.change(sys, db);
            // The rest of the file is applied: a member that changes in every case.
            db->insert("no_user_action", 0);
        });
        onNewThread([&] {
            Database::instance().setNoUserAction(Database::REJECT);
            EXPECT_TRUE(SettingsUtil::importFromFile(path, true, nullptr));
            EXPECT_TRUE(hostile.unchanged());
            EXPECT_EQ(Database::instance().noUserAction(), Database::ACCEPT);
        });
    }
}

TEST_F(SettingsUtilTest, ValidValuesAreTakenWithTheirBounds)
{
    onNewThread([] { fillHost(); });
    const QString path = hostileFile([](QJsonObject* sys, QJsonObject* db) {
        sys->insert("update_server", " https://mirror.example.net ");
        sys->insert("update_public_key", QString(kKeyHex).toUpper());
        db->insert("one_time_password_length", 4);
        db->insert("one_time_password_expire", 86400000);
        db->insert("users", QJsonArray());
    });
    onNewThread([&] {
        ASSERT_TRUE(SettingsUtil::importFromFile(path, true, nullptr));
        SystemSettings settings;
        EXPECT_EQ(settings.updateServer(), "https://mirror.example.net");
        EXPECT_EQ(settings.updatePublicKey(), QByteArray::fromHex(kKeyHex));
        EXPECT_EQ(Database::instance().oneTimePasswordLength(), 8);
        EXPECT_EQ(Database::instance().oneTimePasswordExpire(), 43200000ms);
        EXPECT_TRUE(userNames(Database::instance()).isEmpty());
    });
}

// Two users of one name cannot both be stored: the database part fails as a whole, and the system
// settings of the same file are not written either.
TEST_F(SettingsUtilTest, ADatabasePartThatCannotBeStoredChangesNothing)
{
    onNewThread([] { fillHost(); });
    const QString path = hostileFile([](QJsonObject* sys, QJsonObject* db) {
        sys->insert("update_channel", "alpha");
        db->insert("tcp_port", 4321);
        QJsonArray list = db->value("users").toArray();
        list.append(list.at(0));
        db->insert("users", list);
    });
    onNewThread([&] {
        EXPECT_FALSE(SettingsUtil::importFromFile(path, true, nullptr));
        EXPECT_EQ(Database::instance().tcpPort(), 1234);
        EXPECT_EQ(userNames(Database::instance()), QStringList({ "alice", "bob" }));
        EXPECT_EQ(SystemSettings().updateChannel(), "beta");
    });
}

TEST_F(SettingsUtilTest, FilesThatAreNoExportAreRefusedWhole)
{
    onNewThread([] { fillHost(); });
    struct BrokenFile
    {
        const char* name;
        QByteArray content;
    };
    const BrokenFile files[] = {
        { "array root", "[{\"database\": {\"tcp_port\": 80}}]" },
        { "cut short", "{\"database\": {\"tcp_port\": 80" },
        { "not json", "tcp_port=80" },
    };
    for (const BrokenFile& broken : files)
    {
        SCOPED_TRACE(broken.name);
        const QString path = filePath("broken.json");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken.content);
        file.close();
        onNewThread([&] {
            EXPECT_FALSE(SettingsUtil::importFromFile(path, true, nullptr));
            EXPECT_EQ(Database::instance().tcpPort(), 1234);
        });
    }
    onNewThread([&] { EXPECT_FALSE(SettingsUtil::importFromFile(filePath("missing.json"), true, nullptr)); });
}

} // namespace
} // namespace host
