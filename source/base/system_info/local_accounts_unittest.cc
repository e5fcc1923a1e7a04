#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

#include "base/system_info/local_accounts.h"
#include "base/system_info/system_tree_test_support.h"
#include "testing/service_sandbox.h"

namespace base {
namespace {

QByteArray lastlogRecord(int32_t time)
{
    QByteArray record(292, '\0');
    std::memcpy(record.data(), &time, sizeof(time));
    return record;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// The accounts come from the name service, which reads the account files of the sandbox's /etc,
// lines that are no account among them.
class LocalAccountsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        ASSERT_TRUE(writeFile("/etc/passwd", "root:x:0:0:root:/root:/bin/bash\n"
                                             "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
                                             "short:line\n"
                                             "::::::\n"
                                             "ann:x:1000:1000:Ann Smith,Room 1,555:/home/ann:/bin/false\n"
                                             "bob:x:1001:1001:,x:/home/bob:/bin/falsetto\n"
                                             "mallory:x:many:1:::\n"
                                             "eve:x:1002:100::/home/eve:\n"));
        ASSERT_TRUE(writeFile("/etc/group", "root:x:0:\ndaemon:x:1:\nusers:x:100:ann,bob\nweird\n::::\n"
                                            "ann:x:1000:\nbob:x:1001:\nadmins:x:27:ann,bob\n"));
        tree_.write("/etc/shadow", "root:!:100:0:-1:7:::\n"
                                   "daemon:*:100:0:99999:7:::\n"
                                   "ann:$6$x:100:0:90:7:::\n"
                                   "bob:$6$x:0:0:90:7:::\n"
                                   "eve:$6$x:100:0::7:::\n");
        tree_.write("/var/log/lastlog", lastlogRecord(1700000000) + lastlogRecord(0) + lastlogRecord(-5));
    }

    proto::system_info::LocalUsers users(qint64 today)
    {
        proto::system_info::LocalUsers result;
        LocalAccounts(files_).fillUsers(&result, today);
        return result;
    }

    testing_support::ServiceSandbox sandbox_;
    test::SystemTree tree_;
    SystemFiles files_ = tree_.files();
};

TEST_F(LocalAccountsTest, AccountsWithNamesShellsAndGroups)
{
    const proto::system_info::LocalUsers list = users(191);
    ASSERT_EQ(list.local_user_size(), 5);
    struct Row
    {
        const char* name;
        const char* full_name;
        bool disabled;
        std::vector<std::string> groups;
    } rows[] = { { "root", "root", false, { "root" } },
                 { "daemon", "daemon", true, { "daemon" } },
                 { "ann", "Ann Smith", true, { "ann", "users", "admins" } },
                 { "bob", "", false, { "bob", "users", "admins" } },
                 { "eve", "", false, { "users" } } };
    for (int i = 0; i < 5; ++i)
    {
        const auto& user = list.local_user(i);
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(user.name(), rows[i].name);
        EXPECT_EQ(user.full_name(), rows[i].full_name);
        EXPECT_EQ(user.disabled(), rows[i].disabled);
        std::vector<std::string> groups;
        for (const auto& group : user.group())
            groups.push_back(group.name());
        EXPECT_EQ(groups, rows[i].groups);
    }
    EXPECT_EQ(list.local_user(2).home_dir(), "/home/ann");
}

TEST_F(LocalAccountsTest, PasswordAgesAndLastLogins)
{
    const proto::system_info::LocalUsers on_190 = users(190);
    const proto::system_info::LocalUsers on_191 = users(191);
    // root and eve: no usable maximum age; daemon: 99999 is beyond the limit.
    for (int i : { 0, 1, 4 })
    {
        EXPECT_TRUE(on_191.local_user(i).dont_expire_password()) << i;
        EXPECT_FALSE(on_191.local_user(i).password_expired()) << i;
    }
    EXPECT_FALSE(on_190.local_user(2).password_expired());
    EXPECT_TRUE(on_191.local_user(2).password_expired());
    // A last change on day 0 never expires.
    EXPECT_FALSE(on_191.local_user(3).password_expired());

    EXPECT_EQ(on_191.local_user(0).last_logon_time(), 1700000000u);
    EXPECT_EQ(on_191.local_user(1).last_logon_time(), 0u);
    // Records past the end of the file.
    EXPECT_EQ(on_191.local_user(2).last_logon_time(), 0u);
}

TEST_F(LocalAccountsTest, GroupsAndNames)
{
    proto::system_info::LocalUserGroups groups;
    LocalAccounts accounts(files_);
    accounts.fillGroups(&groups);
    std::vector<std::string> names;
    for (const auto& group : groups.local_user_group())
        names.push_back(group.name());
    EXPECT_EQ(names, std::vector<std::string>({ "root", "daemon", "users", "ann", "bob", "admins" }));
    EXPECT_EQ(accounts.userName(1001), "bob");
    EXPECT_TRUE(accounts.userName(4242).isEmpty());
}

} // namespace
} // namespace base
