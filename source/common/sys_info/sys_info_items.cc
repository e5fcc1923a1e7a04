#include "common/sys_info/sys_info_items.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

#include "base/application/theme_icons.h"
#include "common/sys_info/collated_tree_item.h"

namespace common::sys_info_items {

QTreeWidgetItem* mk(const QString& name, const QString& value, const char* icon)
{
    auto* item = new CollatedTreeItem();
    item->setText(0, name);
    item->setText(1, value);
    if (icon)
        item->setIcon(0, base::themeIcon(icon));
    return item;
}

void shareIcon(QTreeWidgetItem* item, const QIcon& icon)
{
    for (int i = 0; i < item->childCount(); ++i)
    {
        QTreeWidgetItem* child = item->child(i);
        if (child->icon(0).isNull())
            child->setIcon(0, icon);
        for (int j = 0; j < child->childCount(); ++j)
        {
            QTreeWidgetItem* grandchild = child->child(j);
            if (grandchild->icon(0).isNull())
                grandchild->setIcon(0, icon);
        }
    }
}

QTreeWidgetItem* group(const char* icon, const QString& text, const QList<QTreeWidgetItem*>& children)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    item->addChildren(children);
    if (icon)
    {
        const QIcon shared = base::themeIcon(icon);
        item->setIcon(0, shared);
        shareIcon(item, shared);
    }
    return item;
}

void addIfNotEmpty(QList<QTreeWidgetItem*>* rows, const QString& name, const QString& value, const char* icon)
{
    if (!value.isEmpty())
        rows->append(mk(name, value, icon));
}

void addIfNotEmpty(QList<QTreeWidgetItem*>* rows, const QString& name, const std::string& value,
                   const char* icon)
{
    addIfNotEmpty(rows, name, QString::fromStdString(value), icon);
}

QString serviceStatusText(int status)
{
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Continue Pending"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Pause Pending"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Paused"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Running"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Start Pending"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Stop Pending"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Stopped"),
    };
    const bool known = status >= 1 && status <= static_cast<int>(std::size(kTexts));
    return QCoreApplication::translate("SysInfoWidgetServices",
                                       known ? kTexts[status - 1]
                                             : QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Unknown"));
}

QString serviceStartupTypeText(int startup_type)
{
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Auto Start"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Demand Start"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Disabled"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Boot Start"),
        QT_TRANSLATE_NOOP("SysInfoWidgetServices", "System Start"),
    };
    const bool known = startup_type >= 1 && startup_type <= static_cast<int>(std::size(kTexts));
    return QCoreApplication::translate("SysInfoWidgetServices",
                                       known ? kTexts[startup_type - 1]
                                             : QT_TRANSLATE_NOOP("SysInfoWidgetServices", "Unknown"));
}

} // namespace common::sys_info_items
