#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/proto_test_support.h"
#include "proto/task_manager.h"

namespace proto::task_manager {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

// A process new to the host's table, with its names, as the first list after start carries it.
Process newProcess()
{
    Process process;
    process.set_process_id(1);
    process.set_process_name("init");
    process.set_mem_working_set(4096);
    process.set_mem_working_set_delta(-4096);
    process.set_thread_count(1);
    return process;
}

INSTANTIATE_TEST_SUITE_P(
    TaskManager, WireFormatTest,
    testing::Values(
        wire<ClientToHost>(
            "ResetCache",
            [](ClientToHost& m) {
                m.mutable_process_list_request()->set_flags(ProcessListRequest::RESET_CACHE);
            },
            "0a 02 08 01"),
        wire<ClientToHost>(
            "EndProcess", [](ClientToHost& m) { m.mutable_end_process_request()->set_pid(1234); },
            "12 03 08 d2 09"),
        wire<ClientToHost>(
            "StartService",
            [](ClientToHost& m) {
                m.mutable_service_request()->set_name("cups");
                m.mutable_service_request()->set_command(ServiceRequest::COMMAND_START);
            },
            "22 08  0a 04 63 75 70 73  10 01"),
        wire<ClientToHost>(
            "LogOffNoSession",
            [](ClientToHost& m) {
                m.mutable_user_request()->set_session_id(4294967295u);
                m.mutable_user_request()->set_command(UserRequest::COMMAND_LOGOFF);
            },
            "32 08  08 ff ff ff ff 0f  10 02"),
        wire<ClientToHost>(
            "UserListRequest", [](ClientToHost& m) { m.mutable_user_list_request(); }, "2a 00"),
        // A negative int64 takes ten bytes.
        wire<HostToClient>(
            "ProcessList",
            [](HostToClient& m) {
                *m.mutable_process_list()->add_process() = newProcess();
                m.mutable_process_list()->set_cpu_usage(100);
                m.mutable_process_list()->set_memory_usage(50);
            },
            "0a 1e  0a 18  08 01  1a 04 69 6e 69 74  38 80 20  48 80 e0 ff ff ff ff ff ff ff 01  58 01  "
            "10 64  18 32"),
        wire<HostToClient>(
            "ServiceList",
            [](HostToClient& m) {
                Service* service = m.mutable_service_list()->add_service();
                service->set_name("cups");
                service->set_status(Service::STATUS_RUNNING);
                service->set_startup_type(Service::STARTUP_TYPE_AUTO_START);
            },
            "12 0c  0a 0a  0a 04 63 75 70 73  20 04  28 01"),
        wire<HostToClient>(
            "UserList",
            [](HostToClient& m) {
                User* user = m.mutable_user_list()->add_user();
                user->set_user_name("ann");
                user->set_session_id(2);
                user->set_connect_state(User::CONNECT_STATE_ACTIVE);
            },
            "1a 0b  0a 09  0a 03 61 6e 6e  10 02  28 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    TaskManager, MalformedInputTest,
    testing::Values(malformed<ClientToHost>("InvalidUtf8InServiceName", "22 03  0a 01 ff"),
                    malformed<HostToClient>("ProcessBeyondEnd", "0a 04  0a 08 08 01"),
                    malformed<HostToClient>("InvalidUtf8InUserName", "1a 05  0a 03 0a 01 c0")),
    caseName<test::MalformedCase>);

TEST(TaskManagerPrinterTest, PrintsRepresentativeMessages)
{
    ProcessList processes;
    *processes.add_process() = newProcess();
    processes.set_cpu_usage(7);

    ServiceRequest start;
    start.set_name("cups");
    start.set_command(ServiceRequest::COMMAND_START);

    Service service;
    service.set_name("cups");
    service.set_display_name("cups.service");
    service.set_status(static_cast<Service_Status>(9));

    UserList users;
    User* user = users.add_user();
    user->set_user_name("ann");
    user->set_session_id(2);
    user->set_connect_state(User::CONNECT_STATE_DISCONNECTED);

    ProcessListRequest flags;
    flags.set_flags(3);

    ClientToHost two;
    two.mutable_user_list_request();
    two.mutable_service_list_request();

    test::expectPrints({
        { "ProcessList", debugString(processes),
          "ProcessList( process# 0 : Process( process_id: 1 session_id: 0 process_name: \"init\" user_name: "
          "\"\" "
          "file_path: \"\" cpu_usage: 0 mem_working_set: 4096 mem_peak_working_set: 0 mem_working_set_delta: "
          "-4096 "
          "mem_private_working_set: 0 thread_count: 1 ) cpu_usage: 7 memory_usage: 0 )" },
        { "ServiceRequest", debugString(start), "ServiceRequest( name: \"cups\" command: COMMAND_START )" },
        { "ServiceWithUnknownStatus", debugString(service),
          "Service( name: \"cups\" display_name: \"cups.service\" description: \"\" status: "
          "proto::task_manager::Service_Status(UNKNOWN) startup_type: STARTUP_TYPE_UNKNOWN )" },
        { "UserList", debugString(users),
          "UserList( user# 0 : User( user_name: \"ann\" session_id: 2 client_name: \"\" session_name: \"\" "
          "connect_state: CONNECT_STATE_DISCONNECTED ) )" },
        { "FlagsAsNumber", debugString(flags), "ProcessListRequest( flags: 3 )" },
        { "TwoRequests", debugString(two),
          "ClientToHost( service_list_request: ServiceListRequest( dummy: 0 ) user_list_request: "
          "UserListRequest( dummy: 0 ) )" },
        { "EmptyReply", debugString(HostToClient()), "HostToClient( )" },
        { "UnknownCommand", debugString(static_cast<UserRequest_Command>(3)),
          "proto::task_manager::UserRequest_Command(UNKNOWN)" },
        { "UnknownConnectState", debugString(static_cast<User_ConnectState>(11)),
          "proto::task_manager::User_ConnectState(UNKNOWN)" },
        { "FlagName", debugString(ProcessListRequest::RESET_CACHE), "RESET_CACHE" },
    });
}

TEST(TaskManagerMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::task_manager::ProcessListRequest_Flags",
                                          "proto::task_manager::ProcessListRequest::Flags",
                                          "proto::task_manager::ServiceRequest_Command",
                                          "proto::task_manager::ServiceRequest::Command",
                                          "proto::task_manager::UserRequest_Command",
                                          "proto::task_manager::UserRequest::Command",
                                          "proto::task_manager::Service_Status",
                                          "proto::task_manager::Service::Status",
                                          "proto::task_manager::Service_StartupType",
                                          "proto::task_manager::Service::StartupType",
                                          "proto::task_manager::User_ConnectState",
                                          "proto::task_manager::User::ConnectState",
                                          "proto::task_manager::ProcessListRequest",
                                          "proto::task_manager::EndProcessRequest",
                                          "proto::task_manager::ServiceListRequest",
                                          "proto::task_manager::ServiceRequest",
                                          "proto::task_manager::UserListRequest",
                                          "proto::task_manager::UserRequest",
                                          "proto::task_manager::Process",
                                          "proto::task_manager::ProcessList",
                                          "proto::task_manager::Service",
                                          "proto::task_manager::ServiceList",
                                          "proto::task_manager::User",
                                          "proto::task_manager::UserList",
                                          "proto::task_manager::ClientToHost",
                                          "proto::task_manager::HostToClient" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::task_manager::Service::StartupType"),
              QMetaType::fromType<Service_StartupType>());
}

} // namespace
} // namespace proto::task_manager
