#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/environment_variables.h"

namespace base {
namespace {

TEST(EnvironmentVariablesTest, MasksSecretsAndLeavesOutTheHostsOwn)
{
    const QStringList environment = { "A=1=2",
                                      "EMPTY=",
                                      "=skipped",
                                      "noequals",
                                      "DB_PASSWORD=hunter2",
                                      "GITHUB_TOKEN=ghp_x",
                                      "AWS_SECRET_ACCESS_KEY=abc",
                                      "SSH_KEY_PATH=/k",
                                      "MY_CREDENTIALS=c",
                                      "https_proxy=http://user:pw@proxy:3128",
                                      "http_proxy=http://proxy:3128",
                                      "TELVO_IPC_DIR=/run/telvo",
                                      "NO_SECRET_EMPTY_TOKEN=",
                                      "PATH=/usr/bin" };
    proto::system_info::EnvironmentVariables variables;
    EnvironmentVariables::fill(environment, &variables);
    std::vector<std::string> entries;
    for (const auto& variable : variables.variable())
        entries.push_back(variable.name() + "=" + variable.value());
    EXPECT_THAT(entries, testing::ElementsAre("A=1=2", "EMPTY=", "DB_PASSWORD=********",
                                              "GITHUB_TOKEN=********", "AWS_SECRET_ACCESS_KEY=********",
                                              "SSH_KEY_PATH=********", "MY_CREDENTIALS=********",
                                              "https_proxy=********", "http_proxy=http://proxy:3128",
                                              "NO_SECRET_EMPTY_TOKEN=", "PATH=/usr/bin"));
}

} // namespace
} // namespace base
