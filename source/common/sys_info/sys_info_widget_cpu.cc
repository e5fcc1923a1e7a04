#include "common/sys_info/sys_info_widget_cpu.h"

#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::mk;

SysInfoWidgetCpu::SysInfoWidgetCpu(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoCpu");
    tree_ = createParameterTree();
}

SysInfoWidgetCpu::~SysInfoWidgetCpu() = default;

std::string SysInfoWidgetCpu::category() const
{
    return proto::system_info::kSystemInfo_Processor;
}

void SysInfoWidgetCpu::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    tree_->setEnabled(system_info.has_processor());
    if (!system_info.has_processor())
        return;

    const proto::system_info::Processor& processor = system_info.processor();
    struct Group
    {
        const char* icon;
        QString text;
        QList<QTreeWidgetItem*> rows;
    };
    const Group groups[] = {
        { kMicrochipIcon, tr("Processor Properties"), identityParameters(processor) },
        { kProcessorIcon, tr("Caches"), cacheParameters(processor) },
        { kIntegratedCircuitIcon, tr("Instruction Set"), featureParameters(processor, 0) },
        { kLockIcon, tr("Security Features"), featureParameters(processor, 1) },
        { kElectricalIcon, tr("Power Management Features"), featureParameters(processor, 2) },
        { kVirtualMachineIcon, tr("Virtualization Features"), featureParameters(processor, 3) },
        { kFeatureIcon, tr("Other Features"), featureParameters(processor, 4) },
    };
    QList<QTreeWidgetItem*> items;
    for (const Group& group : groups)
    {
        if (!group.rows.isEmpty())
            items.append(sys_info_items::group(group.icon, group.text, group.rows));
    }
    tree_->addTopLevelItems(items);
    for (int i = 0; i < std::min(2, tree_->topLevelItemCount()); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(tree_->columnCount());
}

QList<QTreeWidgetItem*>
SysInfoWidgetCpu::identityParameters(const proto::system_info::Processor& processor) const
{
    QList<QTreeWidgetItem*> rows;
    for (const proto::system_info::Processor::Identity& identity : processor.identity())
        rows.append(mk(QString::fromStdString(identity.name()), QString::fromStdString(identity.value())));
    if (processor.packages() != 0)
        rows.append(mk(tr("Packages"), QString::number(processor.packages())));
    if (processor.cores() != 0)
        rows.append(mk(tr("Physical Cores"), QString::number(processor.cores())));
    if (processor.threads() != 0)
        rows.append(mk(tr("Logical Cores"), QString::number(processor.threads())));
    if (processor.temperature() != 0)
    {
        rows.append(mk(tr("Temperature"), tr("%1 C").arg(processor.temperature() / 10.0, 0, 'f', 1),
                       kTemperatureIcon));
    }
    return rows;
}

QList<QTreeWidgetItem*>
SysInfoWidgetCpu::cacheParameters(const proto::system_info::Processor& processor) const
{
    QList<QTreeWidgetItem*> items;
    for (const proto::system_info::Processor::Cache& cache : processor.cache())
    {
        QString title;
        switch (cache.type())
        {
            case proto::system_info::Processor::Cache::TYPE_DATA: title = tr("L%1 Data Cache"); break;
            case proto::system_info::Processor::Cache::TYPE_INSTRUCTION:
                title = tr("L%1 Instruction Cache");
                break;
            default: title = tr("L%1 Cache"); break;
        }
        title = title.arg(cache.level());

        QList<QTreeWidgetItem*> rows;
        if (cache.size() != 0)
            rows.append(mk(tr("Size"), Formatter::sizeToString(cache.size())));
        if (cache.fully_associative())
            rows.append(mk(tr("Associativity"), tr("Fully associative")));
        else if (cache.ways() != 0)
            rows.append(mk(tr("Associativity"), tr("%1-way").arg(cache.ways())));
        if (cache.line_size() != 0)
            rows.append(mk(tr("Line Size"), tr("%1 bytes").arg(cache.line_size())));
        if (cache.sets() != 0)
            rows.append(mk(tr("Sets"), QString::number(cache.sets())));
        if (cache.threads() != 0)
            rows.append(mk(tr("Shared By"), tr("%1 threads").arg(cache.threads())));
        items.append(sys_info_items::group(nullptr, title, rows));
    }
    return items;
}

QList<QTreeWidgetItem*> SysInfoWidgetCpu::featureParameters(const proto::system_info::Processor& processor,
                                                            int kind) const
{
    const google::protobuf::RepeatedPtrField<proto::system_info::Processor::Feature>* features = nullptr;
    switch (kind)
    {
        case 0: features = &processor.instruction_set(); break;
        case 1: features = &processor.security(); break;
        case 2: features = &processor.power_management(); break;
        case 3: features = &processor.virtualization(); break;
        default: features = &processor.other(); break;
    }

    const QIcon supported_icon = base::themeIcon(kCheckIcon);
    const QIcon unsupported_icon = base::themeIcon(kCancelIcon);
    QList<QTreeWidgetItem*> rows;
    for (const proto::system_info::Processor::Feature& feature : *features)
    {
        QTreeWidgetItem* row =
            mk(QString::fromStdString(feature.name()), feature.supported() ? tr("Yes") : tr("No"));
        row->setIcon(0, feature.supported() ? supported_icon : unsupported_icon);
        rows.append(row);
    }
    return rows;
}

} // namespace common
