#include "host/tray/ui/flat_selection_delegate.h"

#include <QApplication>
#include <QPainter>

namespace host {

void FlatSelectionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    copy.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);

    if (option.state & QStyle::State_Selected)
    {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));
        copy.palette.setBrush(QPalette::Text, option.palette.brush(QPalette::HighlightedText));
    }

    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, option.widget);
}

} // namespace host
