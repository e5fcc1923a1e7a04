#ifndef COMMON_SYS_INFO_SYS_INFO_ITEMS_H
#define COMMON_SYS_INFO_SYS_INFO_ITEMS_H

#include <QIcon>
#include <QList>
#include <QString>

#include <string>

class QTreeWidgetItem;

namespace common {

// The rows that the viewer's parameter/value pages are built of.
namespace sys_info_items {

// A row: |name| in column 0 (with the icon of the resource |icon|, when given) and |value| in 1.
QTreeWidgetItem* mk(const QString& name, const QString& value, const char* icon = nullptr);

// Gives |icon| to every child and grandchild of |item| that has none of its own.
void shareIcon(QTreeWidgetItem* item, const QIcon& icon);

// A group or branch: |text| with the icon of |icon| (none when null), adopting |children| after
// sharing its icon with those (and their children) that have none.
QTreeWidgetItem* group(const char* icon, const QString& text, const QList<QTreeWidgetItem*>& children);

// Appends mk(name, value, icon) to |rows| when |value| is not empty.
void addIfNotEmpty(QList<QTreeWidgetItem*>* rows, const QString& name, const QString& value,
                   const char* icon = nullptr);
void addIfNotEmpty(QList<QTreeWidgetItem*>* rows, const QString& name, const std::string& value,
                   const char* icon = nullptr);

// The texts of a driver's or service's state and start type, shared by both pages; "Unknown" for
// a value outside the tables.
QString serviceStatusText(int status);
QString serviceStartupTypeText(int startup_type);

} // namespace sys_info_items

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_ITEMS_H
