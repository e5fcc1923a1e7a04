#ifndef HOST_UI_SECURITY_LOG_FILTER_MODEL_H
#define HOST_UI_SECURITY_LOG_FILTER_MODEL_H

#include <QSortFilterProxyModel>

namespace host {

// The rows of the security log that the chosen event kinds and the search text let through. Rows of
// an unknown kind are hidden only by the search.
class SecurityLogFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The event code of a row, in column 1 under this role; -1 for an unknown kind.
    static constexpr int kEventRole = Qt::UserRole;

    explicit SecurityLogFilterModel(QObject* parent = nullptr);

    uint32_t eventMask() const { return event_mask_; }
    void setEventMask(uint32_t mask);
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const final;

private:
    uint32_t event_mask_ = 0xFFFFFFFF;
    QString search_text_;
};

} // namespace host

#endif // HOST_UI_SECURITY_LOG_FILTER_MODEL_H
