#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel.h"
#include "base/system_info/system_tree_test_support.h"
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

// A machine with more packages and connections than one message carries: each list ends where
// the reply would pass the channel's limit, and the log says so; a small list stays whole.
TEST(SystemInfoCollectorTest, ListsOfALargeMachineAreCutToOneMessage)
{
    constexpr int kPackages = 60000;
    constexpr int kSockets = 150000;
    base::test::SystemTree tree;
    QByteArray status;
    QByteArray sockets = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout "
                         "inode\n";
    for (int i = 0; i < kPackages; ++i)
    {
        status += "Package: package-number-" + QByteArray::number(i) +
                  "\nStatus: install ok installed\nVersion: 1.2.3-4\nMaintainer: Some Maintainer "
                  "<maintainer@example.org>\n\n";
    }
    for (int i = 0; i < kSockets; ++i)
    {
        sockets += "   0: 0100007F:" + QByteArray::number(1024 + i % 60000, 16).toUpper().rightJustified(4, '0') +
                   " 0200007F:D431 01 00000000:00000000 00:00000000 00000000     0        0 " +
                   QByteArray::number(100000 + i) + " 1\n";
    }
    tree.write("/var/lib/dpkg/status", status);
    tree.write("/proc/net/tcp", sockets);
    tree.write("/proc/net/udp",
               "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
               "   0: 00000000:0044 00000000:0000 07 00000000:00000000 00:00000000 00000000     0        0 444 2\n");
    const SystemInfoCollector collector(tree.files());

    const struct
    {
        const char* category;
        int total;
        std::function<int(const SystemInfo&)> count;
    } cases[] = {
        { kSystemInfo_Applications, kPackages,
          [](const SystemInfo& info) { return info.applications().application_size(); } },
        // One of UDP besides.
        { kSystemInfo_Connections, kSockets + 1,
          [](const SystemInfo& info) { return info.connections().connection_size(); } },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.category);
        base::ScopedLogCapture log(base::LOG_WARNING);
        SystemInfoRequest request;
        request.set_category(test_case.category);

        const std::string bytes = collector.collect(request).SerializeAsString();

        EXPECT_LT(bytes.size(), base::TcpChannel::kMaxMessageSize);
        SystemInfo parsed;
        ASSERT_TRUE(parsed.ParseFromString(bytes));
        const int count = test_case.count(parsed);
        EXPECT_GT(count, test_case.total / 4);
        EXPECT_LT(count, test_case.total);
        EXPECT_THAT(log.take(), testing::HasSubstr("of " + std::to_string(test_case.total) + " entries"));
    }

    base::test::SystemTree small;
    small.write("/var/lib/dpkg/status", "Package: bash\nStatus: install ok installed\nVersion: 5.2\n");
    SystemInfoRequest request;
    request.set_category(kSystemInfo_Applications);
    EXPECT_EQ(SystemInfoCollector(small.files()).collect(request).applications().application_size(), 1);
}

} // namespace
} // namespace host
