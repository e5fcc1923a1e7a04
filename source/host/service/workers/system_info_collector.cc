#include "host/service/workers/system_info_collector.h"

#include <QDateTime>
#include <QStorageInfo>

#include "base/logging/logging.h"
#include "base/net/tcp_channel.h"
#include "base/system_info/display_inventory.h"
#include "base/system_info/dmi_tables.h"
#include "base/system_info/environment_variables.h"
#include "base/system_info/event_enumerator.h"
#include "base/system_info/hardware_devices.h"
#include "base/system_info/installed_packages.h"
#include "base/system_info/local_accounts.h"
#include "base/system_info/network_inventory.h"
#include "base/system_info/physical_drives.h"
#include "base/system_info/printers_and_power.h"
#include "base/system_info/process_list.h"
#include "base/system_info/sys_info.h"
#include "base/system_info/system_services.h"
#include "host/system/cpu_info.h"
#include "host/system/license_reader.h"
#include "proto/system_info_constants.h"

namespace host {

namespace {

using namespace proto::system_info;

// Consoles may send any text as the category; the log shows only its start.
constexpr qsizetype kMaxLoggedCategory = 64;
constexpr uint32_t kMaxEventLogRecords = 1000;
// What a reply takes beside its list: the header and the tags around the list.
constexpr size_t kReplyFraming = 1024;
static_assert(SystemInfoCollector::kMaxReplyBytes + kReplyFraming <
              base::TcpChannel::kMaxMessageSize - 64 * 1024);

QString loggedCategory(const std::string& category)
{
    QString text =
        QString::fromUtf8(category.data(), static_cast<qsizetype>(std::min<size_t>(category.size(), 256)));
    if (text.size() > kMaxLoggedCategory)
        text = text.left(kMaxLoggedCategory) + QStringLiteral("...");
    return text;
}

// A category whose source yields nothing stays absent from the reply.
template <typename Message, typename Fill>
void fillIfAny(Message* (SystemInfo::*mutable_field)(), SystemInfo* reply, Fill fill)
{
    Message message;
    fill(&message);
    if (message.ByteSizeLong() != 0)
        (reply->*mutable_field)()->Swap(&message);
}

// The same for a category that is one list, which on a large machine (tens of thousands of
// processes, packages, open files or connections) may be more than one message carries: the list
// then ends where the budget does, and the log says so.
template <typename Message, typename Item, typename Fill>
void fillListIfAny(SystemInfoCollector::Limit* limit, Message* (SystemInfo::*mutable_field)(),
                   google::protobuf::RepeatedPtrField<Item>* (Message::*mutable_items)(), SystemInfo* reply,
                   Fill fill)
{
    fillIfAny(mutable_field, reply, [&](Message* message) {
        fill(message);
        if (message->ByteSizeLong() <= limit->bytes)
            return;
        limit->cut = true;
        google::protobuf::RepeatedPtrField<Item>* items = (message->*mutable_items)();
        const int total = items->size();
        size_t size = 0;
        int kept = 0;
        // An item's tag and length take at most 6 bytes besides the item itself.
        for (; kept < total; ++kept)
        {
            const size_t item_size = items->Get(kept).ByteSizeLong() + 6;
            if (size + item_size > limit->bytes)
                break;
            size += item_size;
        }
        items->DeleteSubrange(kept, total - kept);
        LOG(WARNING) << "System info cut to" << kept << "of" << total << "entries to fit one message";
    });
}

void fillComputer(Computer* computer)
{
    computer->set_name(base::SysInfo::computerName().toStdString());
    computer->set_domain(base::SysInfo::computerDomain().toStdString());
    computer->set_workgroup(base::SysInfo::computerWorkgroup().toStdString());
    computer->set_uptime(static_cast<uint64_t>(std::max<int64_t>(0, base::SysInfo::uptime())));
}

void fillOperatingSystem(OperatingSystem* os)
{
    os->set_name(base::SysInfo::operatingSystemName().toStdString());
    os->set_version(base::SysInfo::operatingSystemVersion().toStdString());
    os->set_arch(base::SysInfo::operatingSystemArchitecture().toStdString());
}

void fillLogicalDrives(LogicalDrives* drives)
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    {
        LogicalDrives_Drive* drive = drives->add_drive();
        drive->set_path(volume.rootPath().toStdString());
        drive->set_file_system(QString::fromUtf8(volume.fileSystemType()).toStdString());
        drive->set_total_size(static_cast<uint64_t>(std::max<qint64>(0, volume.bytesTotal())));
        drive->set_free_size(static_cast<uint64_t>(std::max<qint64>(0, volume.bytesFree())));
    }
}

// A console that names no count (0) gets a whole page, as one that asks for more than a page.
uint32_t eventLogPageSize(uint32_t record_count)
{
    return record_count == 0 ? kMaxEventLogRecords : std::min(record_count, kMaxEventLogRecords);
}

void fillEventLogs(SystemInfoCollector::Limit* limit, SystemInfo* reply, const EventLogsData& data)
{
    const char* log_name = nullptr;
    switch (data.type())
    {
        case EventLogs_Event::TYPE_APPLICATION: log_name = "Application"; break;
        case EventLogs_Event::TYPE_SECURITY: log_name = "Security"; break;
        case EventLogs_Event::TYPE_SYSTEM: log_name = "System"; break;
        default: return;
    }
    const base::EventEnumerator page(
        log_name, QByteArray::fromStdString(data.cursor()),
        data.direction() == EventLogsData::DIRECTION_NEWER ? base::EventEnumerator::NEWER
                                                           : base::EventEnumerator::OLDER,
        eventLogPageSize(data.record_count()), static_cast<qsizetype>(limit->bytes));

    EventLogs* logs = reply->mutable_event_logs();
    logs->set_type(data.type());
    for (const base::EventEnumerator::Record& record : page.records())
    {
        static constexpr EventLogs_Event_Level kLevels[] = { EventLogs_Event::LEVEL_ERROR,
                                                             EventLogs_Event::LEVEL_WARNING,
                                                             EventLogs_Event::LEVEL_INFORMATION };
        if (record.type < 1 || record.type > 3)
            continue;
        EventLogs_Event* event = logs->add_event();
        event->set_level(kLevels[record.type - 1]);
        event->set_time(record.time);
        event->set_source(record.source.toStdString());
        event->set_description(record.description.toStdString());
    }
    logs->set_first_cursor(page.firstCursor().toStdString());
    logs->set_last_cursor(page.lastCursor().toStdString());
    logs->set_at_newest(page.atNewest());
    logs->set_at_oldest(page.atOldest());
}

} // namespace

SystemInfoCollector::SystemInfoCollector(base::SystemFiles files) : files_(std::move(files)) {}

SystemInfo SystemInfoCollector::collect(const SystemInfoRequest& request, Limit* limit) const
{
    Limit whole;
    if (!limit)
        limit = &whole;
    limit->bytes = std::min(limit->bytes, kMaxReplyBytes);
    limit->cut = false;
    SystemInfo reply;
    const std::string& category = request.category();
    LOG(INFO) << "Requested system info category:" << loggedCategory(category);
    reply.mutable_header()->set_category(category);

    const base::SystemFiles& files = files_;
    if (category == kSystemInfo_Computer)
    {
        fillComputer(reply.mutable_computer());
    }
    else if (category == kSystemInfo_OperatingSystem)
    {
        fillOperatingSystem(reply.mutable_operating_system());
    }
    else if (category == kSystemInfo_LogicalDrives)
    {
        fillIfAny(&SystemInfo::mutable_logical_drives, &reply, fillLogicalDrives);
    }
    else if (category == kSystemInfo_Devices)
    {
        fillListIfAny(limit, &SystemInfo::mutable_windows_devices, &WindowsDevices::mutable_device, &reply,
                      [&](WindowsDevices* devices) { base::HardwareDevices::fillDevices(files, devices); });
    }
    else if (category == kSystemInfo_VideoAdapters)
    {
        fillIfAny(&SystemInfo::mutable_video_adapters, &reply, [&](VideoAdapters* adapters) {
            base::DisplayInventory::fillVideoAdapters(files, adapters);
        });
    }
    else if (category == kSystemInfo_Monitors)
    {
        fillIfAny(&SystemInfo::mutable_monitors, &reply,
                  [&](Monitors* monitors) { base::DisplayInventory::fillMonitors(files, monitors); });
    }
    else if (category == kSystemInfo_Drives)
    {
        fillIfAny(&SystemInfo::mutable_physical_drives, &reply,
                  [&](PhysicalDrives* drives) { base::PhysicalDrives::fill(files, drives); });
    }
    else if (category == kSystemInfo_Printers)
    {
        fillIfAny(&SystemInfo::mutable_printers, &reply,
                  [&](Printers* printers) { base::PrintersAndPower::fillPrinters(files, printers); });
    }
    else if (category == kSystemInfo_PowerOptions)
    {
        base::PrintersAndPower::fillPowerOptions(files, reply.mutable_power_options());
    }
    else if (category == kSystemInfo_Processor)
    {
        CpuInfo::fill(files, reply.mutable_processor());
    }
    else if (category == kSystemInfo_Dmi)
    {
        base::DmiTables::fill(files, reply.mutable_dmi());
    }
    else if (category == kSystemInfo_Drivers)
    {
        fillListIfAny(limit, &SystemInfo::mutable_drivers, &Drivers::mutable_driver, &reply,
                      [&](Drivers* drivers) { base::HardwareDevices::fillDrivers(files, drivers); });
    }
    else if (category == kSystemInfo_Services)
    {
        fillListIfAny(
            limit, &SystemInfo::mutable_services, &Services::mutable_service, &reply,
            [](Services* services) { base::SystemServices::fill(QDBusConnection::systemBus(), services); });
    }
    else if (category == kSystemInfo_EnvironmentVariables)
    {
        fillListIfAny(limit, &SystemInfo::mutable_env_vars, &EnvironmentVariables::mutable_variable, &reply,
                      [](EnvironmentVariables* variables) { base::EnvironmentVariables::fill(variables); });
    }
    else if (category == kSystemInfo_EventLogs)
    {
        fillEventLogs(limit, &reply, request.event_logs_data());
    }
    else if (category == kSystemInfo_NetworkAdapters)
    {
        fillIfAny(&SystemInfo::mutable_network_adapters, &reply, [&](NetworkAdapters* adapters) {
            base::NetworkInventory::fillAdapters(files, base::NetworkInventory::interfaceAddresses(),
                                                 adapters);
        });
    }
    else if (category == kSystemInfo_Routes)
    {
        fillListIfAny(limit, &SystemInfo::mutable_routes, &Routes::mutable_route, &reply,
                      [&](Routes* routes) { base::NetworkInventory::fillRoutes(files, routes); });
    }
    else if (category == kSystemInfo_Connections)
    {
        fillListIfAny(
            limit, &SystemInfo::mutable_connections, &Connections::mutable_connection, &reply,
            [&](Connections* connections) { base::NetworkInventory::fillConnections(files, connections); });
    }
    else if (category == kSystemInfo_NetworkShares)
    {
        fillListIfAny(limit, &SystemInfo::mutable_network_shares, &NetworkShares::mutable_share, &reply,
                      [&](NetworkShares* shares) { base::NetworkInventory::fillShares(files, shares); });
    }
    else if (category == kSystemInfo_Licenses)
    {
        LicenseReader::readLicensesInformation(files, reply.mutable_licenses());
    }
    else if (category == kSystemInfo_Applications)
    {
        fillListIfAny(
            limit, &SystemInfo::mutable_applications, &Applications::mutable_application, &reply,
            [&](Applications* applications) { base::InstalledPackages::fill(files, applications); });
    }
    else if (category == kSystemInfo_OpenFiles)
    {
        fillListIfAny(limit, &SystemInfo::mutable_open_files, &OpenFiles::mutable_open_file, &reply,
                      [&](OpenFiles* open_files) {
                          base::NetworkInventory::fillOpenFiles(files, base::LocalAccounts(files),
                                                                open_files);
                      });
    }
    else if (category == kSystemInfo_LocalUsers)
    {
        fillListIfAny(limit, &SystemInfo::mutable_local_users, &LocalUsers::mutable_local_user, &reply,
                      [&](LocalUsers* users) {
                          base::LocalAccounts(files).fillUsers(users,
                                                               QDateTime::currentSecsSinceEpoch() / 86400);
                      });
    }
    else if (category == kSystemInfo_LocalUserGroups)
    {
        fillListIfAny(limit, &SystemInfo::mutable_local_user_groups,
                      &LocalUserGroups::mutable_local_user_group, &reply,
                      [&](LocalUserGroups* groups) { base::LocalAccounts(files).fillGroups(groups); });
    }
    else if (category == kSystemInfo_Processes)
    {
        fillListIfAny(limit, &SystemInfo::mutable_processes, &Processes::mutable_process, &reply,
                      [&](Processes* processes) {
                          base::ProcessList::fill(files, base::LocalAccounts(files), processes);
                      });
    }
    else
    {
        LOG(ERROR) << "Unknown system info category:" << loggedCategory(category);
    }
    // A category that is no list has nothing to cut; one that came out larger than the limit goes
    // without its content, as when it could not be collected. A cut list is within the limit but
    // for its header and tags. The header echoes the console's category, which is as long as the
    // console likes: a name longer than the limit is no category and is not echoed.
    if (reply.ByteSizeLong() > limit->bytes + kReplyFraming)
    {
        LOG(WARNING) << "System info category" << loggedCategory(category) << "of" << reply.ByteSizeLong()
                     << "bytes does not fit the limit of" << limit->bytes << "bytes; sent empty";
        limit->cut = true;
        SystemInfo empty;
        if (reply.header().ByteSizeLong() <= limit->bytes)
            empty.mutable_header()->Swap(reply.mutable_header());
        return empty;
    }
    return reply;
}

} // namespace host
