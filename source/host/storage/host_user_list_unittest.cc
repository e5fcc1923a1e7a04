#include "host/storage/host_user_list.h"

#include <gtest/gtest.h>

#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "host/router/router_config_provider.h"
#include "host/storage/database_test_support.h"

namespace host {

namespace {

using namespace std::chrono_literals;
using base::User;

using HostUserListTest = DatabaseTest;

TEST_F(HostUserListTest, FindsEnabledStoredUsersBeforeTheOneTimeUser)
{
    HostUserList list(db_);
    EXPECT_EQ(list.find("anyone").id, 0);
    EXPECT_FALSE(list.find("anyone").isValid());

    User one_time = testUser("#ABC123");
    one_time.sessions = 7;
    list.setOneTimeUser(one_time);
    EXPECT_EQ(list.find("#abc123").sessions, 7u);
    EXPECT_EQ(list.find("#abc123").name, "#ABC123");

    ASSERT_TRUE(db_.addUser(testUser("stored")));
    list.setOneTimeUser(testUser("STORED"));
    const User found = list.find("Stored");
    EXPECT_GT(found.id, 0) << "the stored user must win";
    EXPECT_EQ(found.sessions, 1u);
    list.setOneTimeUser(one_time);

    list.setOneTimeUser(User());
    EXPECT_EQ(list.find("#xyz").id, 0);
}

TEST_F(HostUserListTest, DisabledUsersAreAnsweredLikeUnknownOnes)
{
    HostUserList list(db_);
    ASSERT_TRUE(db_.addUser(testUser("disabled", 0)));
    const User found = list.find("disabled");
    EXPECT_EQ(found.id, 0);
    EXPECT_TRUE(found.name.isEmpty());
    EXPECT_TRUE(found.verifier.isEmpty());

    list.setOneTimeUser(testUser("#1", 0));
    EXPECT_TRUE(list.find("#1").name.isEmpty());

    // A disabled stored user does not hide an enabled one-time user of the same name.
    list.setOneTimeUser(testUser("DISABLED"));
    EXPECT_EQ(list.find("disabled").name, "DISABLED");
}

TEST_F(HostUserListTest, OnlyNamesOfTheSameLoginIdentityAreFound)
{
    HostUserList list(db_);
    ASSERT_TRUE(db_.addUser(testUser(QString::fromUtf8("Straße"))));

    // Full case folding makes "STRASSE" of "Straße"; the proof a console sends lower-cases it to
    // "strasse", which is not "straße": such a spelling may not find the user it cannot log in as.
    for (const char* name : { "Straße", "STRAßE", "straße" })
        EXPECT_GT(list.find(QString::fromUtf8(name)).id, 0) << name;
    for (const char* name : { "STRASSE", "strasse" })
        EXPECT_EQ(list.find(QString::fromUtf8(name)).id, 0) << name;

    list.setOneTimeUser(testUser(QString::fromUtf8("#Größe")));
    EXPECT_FALSE(list.find(QString::fromUtf8("#GRÖßE")).name.isEmpty());
    EXPECT_TRUE(list.find(QString::fromUtf8("#GRÖSSE")).name.isEmpty());
}

TEST_F(HostUserListTest, StoredRowOfTheOneTimeFormNeitherLogsInNorHidesTheOneTimeUser)
{
    base::SqlDatabase raw;
    ASSERT_TRUE(raw.open(path(), 5000ms));
    const User row = testUser("#7");
    base::SqlQuery insert(raw, "INSERT INTO users (name, \"group\", salt, verifier, sessions, flags) "
                               "VALUES (?, ?, ?, ?, 1, 1)");
    insert.addText(row.name);
    insert.addText(row.group);
    insert.addBlob(row.salt);
    insert.addBlob(row.verifier);
    ASSERT_TRUE(insert.exec());
    ASSERT_GT(db_.findUser("#7").id, 0);

    HostUserList list(db_);
    EXPECT_TRUE(list.find("#7").name.isEmpty());
    list.setOneTimeUser(testUser("#7"));
    EXPECT_EQ(list.find("#7").id, 0);
    EXPECT_EQ(list.find("#7").name, "#7");
}

TEST_F(HostUserListTest, InvalidStoredRowDoesNotHideTheOneTimeUser)
{
    base::SqlDatabase raw;
    ASSERT_TRUE(raw.open(path(), 5000ms));
    base::SqlQuery insert(raw, "INSERT INTO users (name, \"group\", salt, verifier, flags) "
                               "VALUES ('#42', '1024', x'01', x'02', 1)");
    ASSERT_TRUE(insert.exec());

    HostUserList list(db_);
    list.setOneTimeUser(testUser("#42"));
    const User found = list.find("#42");
    EXPECT_EQ(found.id, 0);
    EXPECT_EQ(found.group, "4096");
}

TEST_F(HostUserListTest, ProviderForwardsToTheDatabaseAndMakesSeparateLists)
{
    DatabaseConfigProvider provider(db_);
    EXPECT_FALSE(provider.isPortable());
    EXPECT_EQ(provider.oneTimePasswordExpire(), 300000ms);
    EXPECT_EQ(provider.oneTimePasswordLength(), 8);
    EXPECT_EQ(provider.oneTimePasswordCharacters(), 7u);
    EXPECT_TRUE(provider.oneTimePassword());
    EXPECT_EQ(provider.passwordProtectionState(), Database::NONE);
    EXPECT_EQ(provider.routerAddress().defaultPort(), 8061);

    ASSERT_TRUE(provider.setHostKey("\xAB\xCD"));
    EXPECT_EQ(provider.hostKey(), QByteArray("\xAB\xCD"));
    EXPECT_EQ(db_.readSetting(kSettingHostKey), "abcd");

    ASSERT_TRUE(db_.setRouterAddress(base::Address("router.example", 9000, 8061)));
    ASSERT_TRUE(db_.setRouterPublicKey("\x01"));
    EXPECT_EQ(provider.routerAddress().toString(), "router.example:9000");
    EXPECT_EQ(provider.routerPublicKey(), QByteArray("\x01"));

    ASSERT_TRUE(db_.addUser(testUser("alice", 0)));
    ASSERT_EQ(provider.userList().value().size(), 1);
    EXPECT_EQ(provider.userList().value().first().flags, 0u);

    base::SharedPointer<base::UserList> first = provider.createUserList();
    base::SharedPointer<base::UserList> second = provider.createUserList();
    EXPECT_EQ(first.useCount(), 1u);
    first->setOneTimeUser(testUser("#1"));
    EXPECT_EQ(first->find("#1").name, "#1");
    EXPECT_TRUE(second->find("#1").name.isEmpty());

    ASSERT_TRUE(second->setSeedKey("\x05\x06"));
    EXPECT_EQ(first->seedKey(), QByteArray("\x05\x06"));
}

} // namespace

} // namespace host
