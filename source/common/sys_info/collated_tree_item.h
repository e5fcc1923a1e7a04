#ifndef COMMON_SYS_INFO_COLLATED_TREE_ITEM_H
#define COMMON_SYS_INFO_COLLATED_TREE_ITEM_H

#include <QTreeWidgetItem>

namespace common {

// A row of a sorted page whose texts sort as a reader of the interface's language expects: by the
// collation of the chosen interface language (not the process's LANG), letters before case, and
// numbers by value ("user2" before "user10").
class CollatedTreeItem : public QTreeWidgetItem
{
public:
    CollatedTreeItem() = default;

    bool operator<(const QTreeWidgetItem& other) const override;
};

} // namespace common

#endif // COMMON_SYS_INFO_COLLATED_TREE_ITEM_H
