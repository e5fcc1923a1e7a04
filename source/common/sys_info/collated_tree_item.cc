#include "common/sys_info/collated_tree_item.h"

#include <QCollator>

namespace common {

namespace {

// A collator is costly to make and a sort compares many times: one per thread, made again when the
// interface's language (the default locale) changes.
const QCollator& interfaceCollator()
{
    thread_local QCollator collator = [] {
        QCollator made { QLocale() };
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        return made;
    }();
    if (collator.locale() != QLocale())
    {
        collator.setLocale(QLocale());
    }
    return collator;
}

} // namespace

bool CollatedTreeItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return interfaceCollator().compare(text(column), other.text(column)) < 0;
}

} // namespace common
