#include <gtest/gtest.h>

#include "testing/child_process.h"

namespace host {
namespace {

TEST(HostMainTest, VersionPrintsFullVersion)
{
    testing_support::ChildOptions options;
    options.set["TELVO_LOG_TO_FILE"] = "0";
    const testing_support::ChildResult result =
        testing_support::runChild(testing_support::hostExecutablePath(), { "--version" }, options);
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.standard_output, "3.0.36.8370\n");
}

} // namespace
} // namespace host
