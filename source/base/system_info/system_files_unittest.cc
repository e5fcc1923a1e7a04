#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

TEST(SystemFilesTest, ReadsBelowItsRootToTheEnd)
{
    test::SystemTree tree;
    tree.write("/proc/cpuinfo", "processor : 0\n\nprocessor : 1\n");
    tree.write("/sys/class/net/lo/type", "  772\n");
    const SystemFiles files = tree.files();
    EXPECT_EQ(files.read("/proc/cpuinfo").value(), "processor : 0\n\nprocessor : 1\n");
    EXPECT_EQ(files.lines("/proc/cpuinfo").size(), 3);
    EXPECT_EQ(files.attribute("/sys/class/net/lo/type"), "772");
    EXPECT_FALSE(files.read("/proc/missing").has_value());
    EXPECT_TRUE(files.attribute("/proc/missing").isNull());
}

TEST(SystemFilesTest, ListsEntriesIgnoringLetterCase)
{
    test::SystemTree tree;
    for (const char* name : { "b", "A", "c" })
        tree.makeDir(QStringLiteral("/sys/bus/x/%1").arg(name));
    tree.write("/sys/bus/x/file", "");
    EXPECT_EQ(tree.files().entries("/sys/bus/x"), QStringList({ "A", "b", "c" }));
}

TEST(SystemFilesTest, RunsProgramsByPathWithAFixedEnvironment)
{
    qputenv("TELVO_TEST_SECRET", "leak");
    test::SystemTree tree;
    tree.program("printenv-args", "echo \"$@\"; env | sort\n");
    tree.program("slow", "sleep 5\n");
    const SystemFiles files = tree.files();

    const QByteArray output = files.run("printenv-args", { "a b", "$HOME" }).value();
    EXPECT_TRUE(output.startsWith("a b $HOME\n")) << output.constData();
    EXPECT_THAT(output.toStdString(), testing::HasSubstr("LC_ALL=C.UTF-8"));
    EXPECT_THAT(output.toStdString(), testing::Not(testing::HasSubstr("TELVO_TEST_SECRET")));

    EXPECT_FALSE(files.run("slow", {}, std::chrono::milliseconds(200)).has_value());
    EXPECT_FALSE(files.run("not-installed", {}).has_value());
    // Never taken from the search path.
    EXPECT_FALSE(files.run("sh", { "-c", "echo x" }).has_value());
    qunsetenv("TELVO_TEST_SECRET");
}

} // namespace
} // namespace base
