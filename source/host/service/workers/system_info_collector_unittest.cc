#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/service/workers/system_info_collector.h"
#include "proto/system_info_constants.h"

namespace host {
namespace {

using namespace proto::system_info;

// Every category once against this machine: each reply parses (so every text in it is valid
// UTF-8), echoes its category and carries what this machine certainly has.
TEST(SystemInfoCollectorTest, EveryCategoryOfThisMachine)
{
    const SystemInfoCollector collector;
    std::map<std::string, SystemInfo> replies;
    for (const char* category : kSystemInfoCategories)
    {
        SystemInfoRequest request;
        request.set_category(category);
        SystemInfo parsed;
        ASSERT_TRUE(parsed.ParseFromString(collector.collect(request).SerializeAsString())) << category;
        EXPECT_EQ(parsed.header().category(), category);
        replies[category] = parsed;
    }

    const Computer& computer = replies[kSystemInfo_Computer].computer();
    EXPECT_FALSE(computer.name().empty());
    EXPECT_GT(computer.uptime(), 0u);
    const OperatingSystem& os = replies[kSystemInfo_OperatingSystem].operating_system();
    EXPECT_FALSE(os.name().empty());
    EXPECT_FALSE(os.version().empty());
    EXPECT_TRUE(os.key().empty());

    EXPECT_GT(replies[kSystemInfo_LogicalDrives].logical_drives().drive_size(), 0);
    EXPECT_TRUE(replies[kSystemInfo_PowerOptions].has_power_options());

    const Processes& processes = replies[kSystemInfo_Processes].processes();
    const auto self =
        std::find_if(processes.process().begin(), processes.process().end(),
                     [](const Processes_Process& process) { return process.pid() == uint32_t(getpid()); });
    ASSERT_NE(self, processes.process().end());
    EXPECT_EQ(self->user(), "root");
    EXPECT_GT(self->memory(), 0);

    const LocalUsers& users = replies[kSystemInfo_LocalUsers].local_users();
    ASSERT_GT(users.local_user_size(), 0);
    EXPECT_EQ(users.local_user(0).name(), "root");
    EXPECT_GT(replies[kSystemInfo_LocalUserGroups].local_user_groups().local_user_group_size(), 0);
    EXPECT_GT(replies[kSystemInfo_Applications].applications().application_size(), 100);
    EXPECT_GT(replies[kSystemInfo_EnvironmentVariables].env_vars().variable_size(), 0);
    EXPECT_GT(replies[kSystemInfo_NetworkAdapters].network_adapters().adapter_size(), 0);
}

} // namespace
} // namespace host
