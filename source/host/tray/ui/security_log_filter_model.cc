#include "host/tray/ui/security_log_filter_model.h"

namespace host {

SecurityLogFilterModel::SecurityLogFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void SecurityLogFilterModel::setEventMask(uint32_t mask)
{
    if (mask == event_mask_)
        return;
    event_mask_ = mask;
    invalidateRowsFilter();
}

void SecurityLogFilterModel::setSearchText(const QString& text)
{
    if (text == search_text_)
        return;
    search_text_ = text;
    invalidateRowsFilter();
}

bool SecurityLogFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QAbstractItemModel* model = sourceModel();
    const int code = model->index(source_row, 1, source_parent).data(kEventRole).toInt();
    if (code >= 0 && code < 32 && !(event_mask_ & (1u << code)))
        return false;
    if (search_text_.isEmpty())
        return true;

    for (int column = 0; column < 3; ++column)
    {
        if (model->index(source_row, column, source_parent)
                .data()
                .toString()
                .contains(search_text_, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace host
