#include "common/sys_info/sys_info_widget_net_adapters.h"

#include <QTreeWidget>

#include "base/logging/logging.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

namespace {

// One row per entry: the plain label for a single entry, the numbered one for each of several.
void addEntries(QList<QTreeWidgetItem*>* rows, const QString& label, const QString& numbered_label,
                const QStringList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        rows->append(mk(values.size() == 1 ? label : numbered_label.arg(i + 1), values[i]));
}

QStringList texts(const google::protobuf::RepeatedPtrField<std::string>& list)
{
    QStringList result;
    for (const std::string& entry : list)
        result.append(QString::fromStdString(entry));
    return result;
}

} // namespace

SysInfoWidgetNetAdapters::SysInfoWidgetNetAdapters(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoNetAdapters");
    tree_ = createParameterTree();
}

SysInfoWidgetNetAdapters::~SysInfoWidgetNetAdapters() = default;

std::string SysInfoWidgetNetAdapters::category() const
{
    return proto::system_info::kSystemInfo_NetworkAdapters;
}

void SysInfoWidgetNetAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_network_adapters())
    {
        LOG(INFO) << "No network adapters";
        tree_->setEnabled(false);
        return;
    }

    for (const auto& adapter : system_info.network_adapters().adapter())
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Adapter Name"), adapter.adapter_name());
        addIfNotEmpty(&rows, tr("Interface Type"), adapter.iface());
        if (adapter.speed() != 0)
            rows.append(mk(tr("Connection Speed"), Formatter::networkSpeedToString(adapter.speed())));
        addIfNotEmpty(&rows, tr("MAC Address"), adapter.mac());
        rows.append(mk(tr("DHCP Enabled"), adapter.dhcp_enabled() ? tr("Yes") : tr("No")));
        addEntries(&rows, tr("DHCP Server"), tr("DHCP Server #%1"), texts(adapter.dhcp()));
        QStringList addresses;
        for (const auto& address : adapter.address())
            addresses.append(QString("%1 / %2").arg(QString::fromStdString(address.ip()),
                                                    QString::fromStdString(address.mask())));
        addEntries(&rows, tr("Address"), tr("Address #%1"), addresses);
        addEntries(&rows, tr("Gateway"), tr("Gateway #%1"), texts(adapter.gateway()));
        addEntries(&rows, "DNS", "DNS #%1", texts(adapter.dns()));

        tree_->addTopLevelItem(
            sys_info_items::group(kNetworkCardIcon, QString::fromStdString(adapter.connection_name()), rows));
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
