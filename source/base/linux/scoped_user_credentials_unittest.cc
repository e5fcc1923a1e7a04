#include "base/linux/scoped_user_credentials.h"

#include <QString>

#include <gtest/gtest.h>

#include "testing/child_process.h"
#include "testing/login_sandbox.h"

namespace base {

namespace {

// The switch acts on the whole process, so it runs in a child (which sees the sandbox's accounts).
testing_support::ChildResult runProbe(const std::vector<std::string>& prefix, uint32_t uid)
{
    std::vector<std::string> arguments = prefix;
    arguments.push_back(testing_support::childProgramPath("credentials_probe"));
    arguments.push_back(std::to_string(uid));
    const std::string program = arguments.front();
    arguments.erase(arguments.begin());
    const testing_support::ChildResult result = testing_support::runChild(program, arguments);
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    return result;
}

} // namespace

TEST(ScopedUserCredentialsTest, SwitchesGroupsGroupAndUserAndBack)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    const std::string uid = std::to_string(sandbox.uid());
    const std::string extra_group = std::to_string(sandbox.uid() + 1);

    // Root with two supplementary groups of its own, which must come back.
    const testing_support::ChildResult result =
        runProbe({ "/usr/bin/setpriv", "--groups=4,27" }, sandbox.uid());
    const std::string root = "uid=0,0,0 gid=0,0,0 groups=4,27\n";
    EXPECT_EQ(result.standard_output, "before " + root + "switched=1\ninside uid=" + uid + "," + uid +
                                          ",0 gid=" + uid + "," + uid + ",0 groups=" + uid + "," +
                                          extra_group + "\nafter " + root)
        << result.standard_error << " (needs setpriv, Debian package util-linux)";
    EXPECT_EQ(result.standard_error, "");
}

TEST(ScopedUserCredentialsTest, FailedSwitchLeavesTheProcessAsRoot)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();

    struct Case
    {
        const char* dropped_capability;
        const char* message;
    };
    const Case cases[] = {
        { "-setgid", "setgroups failed" },
        { "-setuid", "setresuid failed" },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.dropped_capability);
        const testing_support::ChildResult result =
            runProbe({ "/usr/bin/setpriv", "--clear-groups",
                       std::string("--bounding-set=") + test_case.dropped_capability },
                     sandbox.uid());
        const std::string root = "uid=0,0,0 gid=0,0,0 groups=\n";
        EXPECT_EQ(result.standard_output, "before " + root + "switched=0\ninside " + root + "after " + root);
        EXPECT_NE(result.standard_error.find(test_case.message), std::string::npos) << result.standard_error;
        EXPECT_EQ(result.standard_error.find("restore failed"), std::string::npos) << result.standard_error;
    }
}

} // namespace base
