#include "host/storage/database.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <string>

#include "base/crypto/secure_string.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "host/storage/database_test_support.h"

namespace host {

namespace {

using namespace std::chrono_literals;
using base::User;

// Compares every field, the id included.
void expectSameUsers(const QList<User>& actual, const QList<User>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].group, expected[i].group);
        EXPECT_EQ(actual[i].salt, expected[i].salt);
        EXPECT_EQ(actual[i].verifier, expected[i].verifier);
        EXPECT_EQ(actual[i].sessions, expected[i].sessions);
        EXPECT_EQ(actual[i].flags, expected[i].flags);
    }
}

class DatabaseUsersTest : public DatabaseTest
{
protected:
    // Adds a user and returns it as stored, with its id.
    User add(const User& user)
    {
        EXPECT_TRUE(db_.addUser(user)) << user.name.toStdString();
        return db_.findUser(user.name);
    }

    std::string errorsOf(const std::function<void()>& action)
    {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DatabaseUsersTest, UsersRoundTripWithEveryField)
{
    User first = testUser("alice");
    first.sessions = 0xFFFFFFFF;
    first.flags = 0x80000001;
    User second = testUser(QString::fromUtf8("Jürgen"), 0);
    second.group = "8192";
    second.salt = QByteArray(128, '\xff');

    const User stored_first = add(first);
    const User stored_second = add(second);
    EXPECT_GT(stored_first.id, 0);
    EXPECT_GT(stored_second.id, stored_first.id);

    first.id = stored_first.id;
    second.id = stored_second.id;
    expectSameUsers(db_.userList().value(), { first, second });
    expectSameUsers({ db_.findUser(second.id) }, { second });

    const User missing = db_.findUser("nobody");
    EXPECT_EQ(missing.id, 0);
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(db_.findUser(int64_t(12345)).id, 0);
}

TEST_F(DatabaseUsersTest, NamesMatchWithFullCaseFolding)
{
    add(testUser("Admin"));
    add(testUser(QString::fromUtf8("Straße")));
    add(testUser(QString::fromUtf8("İlker")));
    add(testUser(QString::fromUtf8("Пётр")));

    struct Case
    {
        const char* name;
        const char* found; // nullptr: not found.
    };
    const Case cases[] = {
        { "ADMIN", "Admin" },
        { "admin", "Admin" },
        { "STRASSE", "Straße" },
        { "strasse", "Straße" },
        { "ПЁТР", "Пётр" },
        // Full folding turns the dotted capital I into i and a combining dot, so it stays
        // apart from the plain "ilker".
        { "i\xcc\x87lker", "İlker" },
        { "ilker", nullptr },
        { "admins", nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const User user = db_.findUser(QString::fromUtf8(c.name));
        if (c.found)
            EXPECT_EQ(user.name, QString::fromUtf8(c.found));
        else
            EXPECT_EQ(user.id, 0);
    }

    for (const char* taken : { "admin", "STRASSE", "strasse" })
    {
        const std::string log =
            errorsOf([&] { EXPECT_FALSE(db_.addUser(testUser(QString::fromUtf8(taken)))); });
        EXPECT_NE(log.find("User name already exists:"), std::string::npos) << log;
    }
    EXPECT_EQ(db_.userList().value().size(), 4);
}

TEST_F(DatabaseUsersTest, ATableThatCannotBeReadIsAnErrorAndNoEmptyList)
{
    add(testUser("kept"));
    base::SqlDatabase raw;
    ASSERT_TRUE(raw.open(path(), 5000ms));
    ASSERT_TRUE(raw.exec("ALTER TABLE users RENAME COLUMN verifier TO lost"));

    const std::string log = errorsOf([&] { EXPECT_FALSE(db_.userList().has_value()); });
    EXPECT_NE(log.find("Unable to"), std::string::npos) << log;
}

TEST_F(DatabaseUsersTest, InvalidUsersAreRefusedAndNothingIsStored)
{
    User empty_salt = testUser("a");
    empty_salt.salt.clear();
    User long_salt = testUser("b");
    long_salt.salt = QByteArray(129, 's');
    User long_verifier = testUser("c");
    long_verifier.verifier = QByteArray(1025, '\x01');
    User unknown_group = testUser("d");
    unknown_group.group = "1024";
    User bad_name = testUser("e f");
    // The form of the one-time user, which no stored user may take.
    User one_time_form = testUser("#g");

    for (const User& user : { empty_salt, long_salt, long_verifier, unknown_group, bad_name, one_time_form })
    {
        SCOPED_TRACE(user.name.toStdString());
        const std::string log = errorsOf([&] { EXPECT_FALSE(db_.addUser(user)); });
        EXPECT_NE(log.find("Not valid user"), std::string::npos) << log;
    }
    EXPECT_TRUE(db_.userList().value().isEmpty());

    const User stored = add(testUser("valid"));
    User changed = stored;
    changed.salt.clear();
    errorsOf([&] { EXPECT_FALSE(db_.modifyUser(changed)); });
    EXPECT_EQ(db_.findUser(stored.id).salt, stored.salt);
    changed = stored;
    changed.name = "#valid";
    errorsOf([&] { EXPECT_FALSE(db_.modifyUser(changed)); });
    EXPECT_EQ(db_.findUser(stored.id).name, "valid");
}

TEST_F(DatabaseUsersTest, ModifyAndRemoveChangeOnlyExistingRows)
{
    const User alice = add(testUser("alice"));
    const User bob = add(testUser("bob"));

    User renamed = alice;
    renamed.name = "ALICE";
    renamed.sessions = 5;
    EXPECT_TRUE(db_.modifyUser(renamed));
    EXPECT_EQ(db_.findUser(alice.id).name, "ALICE");
    EXPECT_EQ(db_.findUser(alice.id).sessions, 5u);

    User taking = alice;
    taking.name = "Bob";
    const std::string log = errorsOf([&] { EXPECT_FALSE(db_.modifyUser(taking)); });
    EXPECT_NE(log.find("User name already exists:"), std::string::npos) << log;

    User ghost = testUser("ghost");
    ghost.id = bob.id + 100;
    errorsOf([&] {
        EXPECT_FALSE(db_.modifyUser(ghost));
        EXPECT_FALSE(db_.removeUser(bob.id + 100));
    });
    EXPECT_EQ(db_.userList().value().size(), 2);

    EXPECT_TRUE(db_.removeUser(bob.id));
    errorsOf([&] { EXPECT_FALSE(db_.removeUser(bob.id)); });
    EXPECT_EQ(db_.findUser("bob").id, 0);

    // Ids are never handed out twice, even after the highest was removed.
    EXPECT_GT(add(testUser("carol")).id, bob.id);
}

TEST_F(DatabaseUsersTest, ReplaceIsAllOrNothing)
{
    add(testUser("old1"));
    add(testUser("old2"));
    const QList<User> before = db_.userList().value();

    User invalid = testUser("bad");
    invalid.verifier.clear();
    const QList<QList<User>> failing = {
        { testUser("new1"), testUser("new2"), invalid },
        { testUser("Same"), testUser("SAME") },
    };
    for (const QList<User>& users : failing)
    {
        errorsOf([&] { EXPECT_FALSE(db_.replaceUsers(users)); });
        expectSameUsers(db_.userList().value(), before);
    }

    User imported = testUser("new");
    imported.id = 1; // Ids of the list are not used.
    ASSERT_TRUE(db_.replaceUsers({ imported }));
    const QList<User> after = db_.userList().value();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().name, "new");
    EXPECT_GT(after.first().id, before.last().id);

    ASSERT_TRUE(db_.replaceUsers({}));
    EXPECT_TRUE(db_.userList().value().isEmpty());
}

TEST_F(DatabaseUsersTest, KilledReplaceLeavesTheOldUsersWhole)
{
    add(testUser("keep1"));
    add(testUser("keep2", 0));
    add(testUser("keep3"));
    const QList<User> before = db_.userList().value();

    const qint64 size_before = QFileInfo(path()).size();

    std::unique_ptr<QProcess> child = startDatabaseChild({ "replace-users", directory(), "3000" });

    // Kill the child once its unfinished replacement has reached the file itself; the journal
    // exists from the first change of the replacement to its end.
    const QString journal = path() + "-journal";
    bool file_changed = false;
    for (int i = 0; i < 120000 && !file_changed; ++i)
    {
        file_changed = QFileInfo::exists(journal) && QFileInfo(path()).size() > size_before;
        if (!file_changed && child->waitForFinished(1))
            break;
    }
    ASSERT_TRUE(file_changed) << "the child's replacement never reached the file before its end";
    child->kill();
    ASSERT_TRUE(child->waitForFinished(30000));
    ASSERT_EQ(child->exitStatus(), QProcess::CrashExit) << "the child finished before it was killed";

    expectSameUsers(db_.userList().value(), before);
    EXPECT_FALSE(QFileInfo::exists(journal)) << "the hot journal was not rolled back";
}

TEST_F(DatabaseUsersTest, SettingsPassword)
{
    EXPECT_EQ(db_.passwordProtectionState(), Database::NONE);
    EXPECT_FALSE(db_.verifyPassword(base::SecureString(QString("anything"))));
    EXPECT_FALSE(db_.setPassword(base::SecureString()));
    EXPECT_EQ(db_.passwordProtectionState(), Database::NONE);

    const base::SecureString password(QString::fromUtf8("Pässword1"));
    ASSERT_TRUE(db_.setPassword(password));
    EXPECT_EQ(db_.passwordProtectionState(), Database::PROTECTED);
    const QString salt = db_.readSetting(kSettingPasswordHashSalt);
    const QString hash = db_.readSetting(kSettingPasswordHash);
    EXPECT_EQ(salt.size(), 512);
    EXPECT_EQ(hash.size(), 64);
    EXPECT_EQ(hash, hash.toLower());

    EXPECT_TRUE(db_.verifyPassword(password));
    EXPECT_FALSE(db_.verifyPassword(base::SecureString(QString::fromUtf8("Pässword2"))));
    EXPECT_FALSE(db_.verifyPassword(base::SecureString()));

    ASSERT_TRUE(db_.setPassword(password));
    EXPECT_NE(db_.readSetting(kSettingPasswordHashSalt), salt);
    EXPECT_NE(db_.readSetting(kSettingPasswordHash), hash);
    EXPECT_TRUE(db_.verifyPassword(password));

    db_.clearPassword();
    EXPECT_EQ(db_.passwordProtectionState(), Database::NONE);
    EXPECT_FALSE(db_.verifyPassword(password));
    EXPECT_TRUE(db_.readSetting(kSettingPasswordHash).isEmpty());
    EXPECT_FALSE(db_.readSetting(kSettingPasswordHash).isNull()) << "the row is gone";
    EXPECT_FALSE(db_.readSetting(kSettingPasswordHashSalt).isNull()) << "the row is gone";
}

TEST_F(DatabaseUsersTest, PasswordThatCannotBeReadIsNotTakenForNone)
{
    ASSERT_TRUE(db_.setPassword(base::SecureString(QString("Password1"))));

    base::SqlDatabase other;
    ASSERT_TRUE(other.open(path(), 5000ms));
    ASSERT_TRUE(other.exec("DROP TABLE settings"));
    errorsOf([&] { EXPECT_EQ(db_.passwordProtectionState(), Database::UNAVAILABLE); });

    Database closed;
    const std::string log =
        errorsOf([&] { EXPECT_EQ(closed.passwordProtectionState(), Database::UNAVAILABLE); });
    EXPECT_TRUE(log.empty()) << log;
}

TEST(DatabaseUsersClosedTest, EveryOperationFailsOnAClosedDatabase)
{
    Database closed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(closed.findUser("alice").id, 0);
    EXPECT_FALSE(closed.userList().has_value());
    EXPECT_FALSE(closed.addUser(testUser("alice")));
    EXPECT_FALSE(closed.removeUser(1));
    EXPECT_FALSE(closed.replaceUsers({}));
    EXPECT_FALSE(closed.verifyPassword(base::SecureString(QString("Password1"))));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Database is not valid"), std::string::npos) << log;
}

} // namespace

} // namespace host
