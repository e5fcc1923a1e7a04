#ifndef HOST_UI_FLAT_SELECTION_DELEGATE_H
#define HOST_UI_FLAT_SELECTION_DELEGATE_H

#include "common/desktop/isolated_cell_delegate.h"

namespace host {

// Draws a selected cell as a flat highlight fill with highlighted text, without a focus frame or
// the style's own selection drawing, so coloured rows stay readable when selected; each text reads
// in its own direction.
class FlatSelectionDelegate final : public common::IsolatedCellDelegate
{
    Q_OBJECT

public:
    using common::IsolatedCellDelegate::IsolatedCellDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;
};

} // namespace host

#endif // HOST_UI_FLAT_SELECTION_DELEGATE_H
