#include "common/sys_info/sys_info_widget_summary.h"

#include <QTreeWidget>

#include <limits>

#include "base/strings/bidi_isolate.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

namespace {

void addNumber(QList<QTreeWidgetItem*>* rows, const QString& name, uint64_t value)
{
    if (value != 0)
        rows->append(mk(name, QString::number(value)));
}

// Replaces the held copy with |message| when the reply carries it.
template <typename T> bool keep(bool present, const T& message, std::optional<T>* held)
{
    if (present)
        *held = message;
    return present;
}

} // namespace

SysInfoWidgetSummary::SysInfoWidgetSummary(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoSummary");
    tree_ = createParameterTree();
}

SysInfoWidgetSummary::~SysInfoWidgetSummary() = default;

std::string SysInfoWidgetSummary::category() const
{
    return std::string();
}

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidgetSummary::requests() const
{
    std::vector<proto::system_info::SystemInfoRequest> result;
    for (const char* name :
         { proto::system_info::kSystemInfo_Computer, proto::system_info::kSystemInfo_OperatingSystem,
           proto::system_info::kSystemInfo_LogicalDrives })
    {
        proto::system_info::SystemInfoRequest request;
        request.set_category(name);
        result.push_back(request);
    }
    return result;
}

void SysInfoWidgetSummary::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    bool changed = false;
    changed |= keep(system_info.has_computer(), system_info.computer(), &computer_);
    changed |= keep(system_info.has_operating_system(), system_info.operating_system(), &operating_system_);
    changed |= keep(system_info.has_processor(), system_info.processor(), &processor_);
    changed |= keep(system_info.has_dmi(), system_info.dmi(), &dmi_);
    changed |= keep(system_info.has_logical_drives(), system_info.logical_drives(), &logical_drives_);
    if (!changed)
        return;

    rebuild();
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

void SysInfoWidgetSummary::setClientVersion(const QVersionNumber& version)
{
    client_version_ = version.toString();
}

void SysInfoWidgetSummary::setHostVersion(const QVersionNumber& version)
{
    host_version_ = version.toString();
}

void SysInfoWidgetSummary::setRouterVersion(const QVersionNumber& version)
{
    router_version_ = version.toString();
}

void SysInfoWidgetSummary::rebuild()
{
    tree_->clear();
    auto add_group = [this](const char* icon, const QString& title, const QList<QTreeWidgetItem*>& rows) {
        if (!rows.isEmpty())
            tree_->addTopLevelItem(sys_info_items::group(icon, title, rows));
    };

    if (computer_)
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Name"), computer_->name());
        addIfNotEmpty(&rows, tr("Domain"), computer_->domain());
        addIfNotEmpty(&rows, tr("Workgroup"), computer_->workgroup());
        if (computer_->uptime() != 0)
        {
            rows.append(mk(tr("Uptime"), Formatter::delayToString(std::chrono::seconds(
                                             static_cast<int64_t>(computer_->uptime())))));
        }
        add_group(kComputerIcon, tr("Computer"), rows);
    }

    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Host Version"), host_version_);
        addIfNotEmpty(&rows, tr("Client Version"), client_version_);
        if (!router_version_.isEmpty())
            rows.append(mk(tr("Router Version"), router_version_));
        else if (!client_version_.isEmpty())
            rows.append(mk(tr("Router Version"), tr("No")));
        add_group(kInfoIcon, tr("Telvo Information"), rows);
    }

    if (operating_system_)
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Name"), operating_system_->name());
        addIfNotEmpty(&rows, tr("Version"), operating_system_->version());
        addIfNotEmpty(&rows, tr("Architecture"), operating_system_->arch());
        addIfNotEmpty(&rows, tr("License Key"), operating_system_->key());
        if (operating_system_->install_date() != 0)
            rows.append(mk(tr("Install Date"), Formatter::timeToString(operating_system_->install_date())));
        add_group(kOperatingSystemIcon, tr("Operating System"), rows);
    }

    if (dmi_ && dmi_->baseboard_size() > 0)
    {
        const proto::system_info::Dmi::Baseboard& board = dmi_->baseboard(0);
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Manufacturer"), board.manufacturer());
        addIfNotEmpty(&rows, tr("Model"), board.product());
        add_group(kMotherboardIcon, tr("Motherboard"), rows);
    }

    if (processor_)
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Model"), processor_->model());
        addIfNotEmpty(&rows, tr("Vendor"), processor_->vendor());
        addNumber(&rows, tr("Packages"), processor_->packages());
        addNumber(&rows, tr("Cores"), processor_->cores());
        addNumber(&rows, tr("Threads"), processor_->threads());
        add_group(kMicrochipIcon, tr("Processor"), rows);
    }

    if (dmi_ && dmi_->bios_size() > 0)
    {
        const proto::system_info::Dmi::Bios& bios = dmi_->bios(0);
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Vendor"), bios.vendor());
        addIfNotEmpty(&rows, tr("Version"), bios.version());
        addIfNotEmpty(&rows, tr("Date"), bios.release_date());
        add_group(kProcessorIcon, "BIOS", rows);
    }

    if (dmi_)
    {
        QList<QTreeWidgetItem*> devices;
        for (const proto::system_info::Dmi::MemoryDevice& device : dmi_->memory_device())
        {
            QList<QTreeWidgetItem*> rows;
            if (device.present())
            {
                addIfNotEmpty(&rows, tr("Manufacturer"), device.manufacturer());
                if (device.size() != 0)
                    rows.append(mk(tr("Size"), Formatter::sizeToString(device.size())));
                addIfNotEmpty(&rows, tr("Type"), device.type());
                if (device.speed() != 0)
                    rows.append(mk(tr("Speed"), tr("%1 MT/s").arg(device.speed()), kFrequencyIcon));
            }
            else
            {
                rows.append(mk(tr("Installed"), tr("No")));
            }
            if (!rows.isEmpty())
                devices.append(
                    sys_info_items::group(nullptr, QString::fromStdString(device.location()), rows));
        }
        add_group(kMemorySlotIcon, tr("Memory"), devices);
    }

    if (logical_drives_)
    {
        QList<QTreeWidgetItem*> rows;
        for (const proto::system_info::LogicalDrives::Drive& drive : logical_drives_->drive())
        {
            const QString path = QString::fromStdString(drive.path());
            const QString file_system = QString::fromStdString(drive.file_system());
            // The path and the file system each keep their own order beside the other.
            const QString name = file_system.isEmpty() ? base::pathIsolate(path)
                                                       : QString("%1 (%2)").arg(base::pathIsolate(path),
                                                                                base::isolate(file_system));
            QString value;
            if (drive.total_size() != 0 && drive.total_size() != std::numeric_limits<uint64_t>::max())
            {
                value = tr("%1 (%2 free)")
                            .arg(base::isolate(Formatter::sizeToString(drive.total_size())),
                                 base::isolate(Formatter::sizeToString(drive.free_size())));
            }
            rows.append(mk(name, value));
        }
        add_group(kHddIcon, tr("Logical Drives"), rows);
    }
}

} // namespace common
