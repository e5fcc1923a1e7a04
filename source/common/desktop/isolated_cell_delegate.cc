#include "common/desktop/isolated_cell_delegate.h"

#include "base/strings/bidi_isolate.h"

namespace common {

void IsolatedCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = base::cellIsolate(option->text, option->direction);
}

} // namespace common
