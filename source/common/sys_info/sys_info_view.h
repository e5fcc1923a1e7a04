#ifndef COMMON_SYS_INFO_SYS_INFO_VIEW_H
#define COMMON_SYS_INFO_SYS_INFO_VIEW_H

#include <QList>
#include <QVersionNumber>
#include <QWidget>

#include "proto/system_info.pb.h"

class QAction;
class QHBoxLayout;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {

class SysInfoWidget;
class SysInfoWidgetSummary;

// The system information of one computer: a toolbar (Save, Print, Refresh), the category tree and
// the page of the selected category. The owner sends the requests that sig_systemInfoRequest
// carries and hands every reply to onSystemInfo().
class SysInfoView : public QWidget
{
    Q_OBJECT

public:
    explicit SysInfoView(QWidget* parent = nullptr);
    ~SysInfoView() override;

    QSize sizeHint() const override;

    // Empty versions are absent: the summary shows no row for them.
    void setVersions(const QVersionNumber& client, const QVersionNumber& host, const QVersionNumber& router);

    QByteArray saveState() const;
    void restoreState(const QByteArray& state);

    const QList<SysInfoWidget*>& pages() const { return pages_; }
    SysInfoWidget* currentPage() const { return pages_.value(current_, nullptr); }

public slots:
    void onSystemInfo(const proto::system_info::SystemInfo& system_info);
    // Asks once for every category that a page needs.
    void onRefresh();

signals:
    void sig_systemInfoRequest(const proto::system_info::SystemInfoRequest& request);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onCategoryItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onSave();
    void onPrint();

private:
    void setupForm();
    // Gives the category list its width and the page the rest, whatever a saved state or a
    // screen of another scale left: neither pane is ever hidden.
    void keepBothPanesShown();
    void buildCategoryTree();
    void updateExportActions();

    QAction* action_save_ = nullptr;
    QAction* action_print_ = nullptr;
    QAction* action_refresh_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    // The width the longest category name of the language needs.
    int category_width_ = 0;
    QTreeWidget* tree_category_ = nullptr;
    QWidget* widget_ = nullptr;
    QHBoxLayout* page_layout_ = nullptr;

    QList<SysInfoWidget*> pages_;
    SysInfoWidgetSummary* summary_ = nullptr;
    int current_ = 0;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_VIEW_H
