#include "common/sys_info/sys_info_widget_licenses.h"

#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using Field = proto::system_info::Licenses::License::Field;

SysInfoWidgetLicenses::SysInfoWidgetLicenses(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoLicenses");
    tree_ = createParameterTree();
}

SysInfoWidgetLicenses::~SysInfoWidgetLicenses() = default;

std::string SysInfoWidgetLicenses::category() const
{
    return proto::system_info::kSystemInfo_Licenses;
}

void SysInfoWidgetLicenses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_licenses())
    {
        tree_->setEnabled(false);
        return;
    }

    auto label = [](Field::Type type) {
        switch (type)
        {
            case Field::TYPE_OWNER: return tr("Owner");
            case Field::TYPE_ORGANIZATION: return tr("Organization");
            case Field::TYPE_PRODUCT_KEY: return tr("Product Key");
            case Field::TYPE_PRODUCT_ID: return tr("Product ID");
            case Field::TYPE_LICENSE_VERSION: return tr("License Version");
            case Field::TYPE_LICENSE_TYPE: return tr("License Type");
            default: return tr("Unknown Field");
        }
    };

    const QIcon icon = base::themeIcon(kCertificateIcon);
    for (const proto::system_info::Licenses::License& license : system_info.licenses().license())
    {
        QList<QTreeWidgetItem*> rows;
        for (const Field& field : license.field())
            sys_info_items::addIfNotEmpty(&rows, label(field.type()), field.value());
        if (rows.isEmpty())
            continue;
        for (QTreeWidgetItem* row : rows)
            row->setIcon(0, icon);
        tree_->addTopLevelItem(
            sys_info_items::group(kCertificateIcon, QString::fromStdString(license.product_name()), rows));
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
