#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/local_accounts.h"
#include "base/system_info/process_list.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

TEST(ProcessListTest, ProcessesInIdOrderWithoutZombies)
{
    test::SystemTree tree;
    auto process = [&](int pid, const QByteArray& stat, const QByteArray& status, const QString& exe) {
        const QString dir = QStringLiteral("/proc/%1").arg(pid);
        tree.write(dir + "/stat", stat);
        tree.write(dir + "/status", status);
        if (!exe.isEmpty())
            tree.link(dir + "/exe", exe);
    };
    process(10, "10 (my (odd) name) S 1 10 77 0",
            "Name:\tmy (odd) name\nUid:\t65534\t65534\t65534\t65534\nRssAnon:\t  12 kB\n",
            "/usr/bin/editor (deleted)");
    process(9, "9 (kthreadd) S 0 0 0 0", "Name:\tkthreadd\nUid:\t0\t0\t0\t0\n", QString());
    process(11, "11 (dead) Z 1 11 11 0", "Name:\tdead\nUid:\t0\t0\t0\t0\n", QString());
    process(12, "12 (orphan) S 1 12 12 0",
            "Name:\t\xff\xfe"
            "bad\nUid:\t4242\t0\t0\t0\n",
            QString());
    tree.write("/proc/self/stat", "ignored");

    proto::system_info::Processes processes;
    const SystemFiles files = tree.files();
    ProcessList::fill(files, LocalAccounts(files), &processes);
    ASSERT_EQ(processes.process_size(), 3);
    EXPECT_EQ(processes.process(0).pid(), 9u);
    EXPECT_EQ(processes.process(0).name(), "kthreadd");
    EXPECT_EQ(processes.process(0).user(), "root");
    EXPECT_EQ(processes.process(1).pid(), 10u);
    EXPECT_EQ(processes.process(1).name(), "editor");
    EXPECT_EQ(processes.process(1).path(), "/usr/bin/editor");
    EXPECT_EQ(processes.process(1).sid(), 77u);
    // The name service's name of the user id.
    EXPECT_EQ(processes.process(1).user(), "nobody");
    EXPECT_EQ(processes.process(1).memory(), 12 * 1024);
    EXPECT_EQ(processes.process(2).user(), "4242");
    // Invalid bytes of a process name become replacement characters: the reply still parses.
    proto::system_info::Processes parsed;
    EXPECT_TRUE(parsed.ParseFromString(processes.SerializeAsString()));
    EXPECT_EQ(parsed.process(2).name(), "\xef\xbf\xbd\xef\xbf\xbd"
                                        "bad");
}

} // namespace
} // namespace base
