#ifndef COMMON_DESKTOP_ISOLATED_CELL_DELEGATE_H
#define COMMON_DESKTOP_ISOLATED_CELL_DELEGATE_H

#include <QStyledItemDelegate>

namespace common {

// Shows each cell's text as one run: in a right-to-left interface a path, an address, a date or a
// log line reads left to right as written, while a translated text stays right to left. The model's texts
// (what is copied, searched and saved) stay as they are.
class IsolatedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace common

#endif // COMMON_DESKTOP_ISOLATED_CELL_DELEGATE_H
