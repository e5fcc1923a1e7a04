#include "common/sys_info/sys_info_view.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "common/desktop/msg_box.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_connections.h"
#include "common/sys_info/sys_info_widget_cpu.h"
#include "common/sys_info/sys_info_widget_devices.h"
#include "common/sys_info/sys_info_widget_dmi.h"
#include "common/sys_info/sys_info_widget_drivers.h"
#include "common/sys_info/sys_info_widget_drives.h"
#include "common/sys_info/sys_info_widget_env_vars.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_licenses.h"
#include "common/sys_info/sys_info_widget_local_user_groups.h"
#include "common/sys_info/sys_info_widget_local_users.h"
#include "common/sys_info/sys_info_widget_monitors.h"
#include "common/sys_info/sys_info_widget_net_adapters.h"
#include "common/sys_info/sys_info_widget_net_shares.h"
#include "common/sys_info/sys_info_widget_open_files.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_printers.h"
#include "common/sys_info/sys_info_widget_processes.h"
#include "common/sys_info/sys_info_widget_routes.h"
#include "common/sys_info/sys_info_widget_services.h"
#include "common/sys_info/sys_info_widget_smart.h"
#include "common/sys_info/sys_info_widget_summary.h"
#include "common/sys_info/sys_info_widget_video_adapters.h"

namespace common {

namespace {

constexpr int kStreamVersion = 23;

// A row of the category tree: a group, or the page of one category.
class CategoryItem final : public QTreeWidgetItem
{
public:
    enum Type
    {
        FOLDER = 0,
        CATEGORY = 1
    };

    CategoryItem(Type type, const char* icon, const QString& text, SysInfoWidget* page)
        : type_(type), page_(page)
    {
        setIcon(0, base::themeIcon(icon));
        setText(0, text);
    }

    Type type() const { return type_; }
    SysInfoWidget* page() const { return page_; }

private:
    const Type type_;
    SysInfoWidget* const page_;
};

} // namespace

SysInfoView::SysInfoView(QWidget* parent) : QWidget(parent)
{
    setupForm();
    splitter_->setSizes({ 220, 770 });

    summary_ = new SysInfoWidgetSummary(this);
    // The order is that of the saved page states.
    pages_ = { summary_ };
    pages_.append(new SysInfoWidgetCpu(this));
    pages_.append(new SysInfoWidgetDevices(this));
    pages_.append(new SysInfoWidgetDrives(this));
    pages_.append(new SysInfoWidgetSmart(this));
    pages_.append(new SysInfoWidgetVideoAdapters(this));
    pages_.append(new SysInfoWidgetMonitors(this));
    pages_.append(new SysInfoWidgetNetAdapters(this));
    pages_.append(new SysInfoWidgetNetShares(this));
    pages_.append(new SysInfoWidgetPowerOptions(this));
    pages_.append(new SysInfoWidgetDmi(this));
    pages_.append(new SysInfoWidgetPrinters(this));
    pages_.append(new SysInfoWidgetDrivers(this));
    pages_.append(new SysInfoWidgetServices(this));
    pages_.append(new SysInfoWidgetEnvVars(this));
    pages_.append(new SysInfoWidgetEventLogs(this));
    pages_.append(new SysInfoWidgetRoutes(this));
    pages_.append(new SysInfoWidgetConnections(this));
    pages_.append(new SysInfoWidgetLicenses(this));
    pages_.append(new SysInfoWidgetApplications(this));
    pages_.append(new SysInfoWidgetOpenFiles(this));
    pages_.append(new SysInfoWidgetLocalUsers(this));
    pages_.append(new SysInfoWidgetLocalUserGroups(this));
    pages_.append(new SysInfoWidgetProcesses(this));

    for (int i = 0; i < pages_.size(); ++i)
    {
        if (i != 0)
            pages_[i]->hide();
        connect(pages_[i], &SysInfoWidget::sig_systemInfoRequest, this, &SysInfoView::sig_systemInfoRequest);
    }

    buildCategoryTree();

    connect(action_save_, &QAction::triggered, this, &SysInfoView::onSave);
    connect(action_print_, &QAction::triggered, this, &SysInfoView::onPrint);
    connect(action_refresh_, &QAction::triggered, this, &SysInfoView::onRefresh);
    connect(tree_category_, &QTreeWidget::currentItemChanged, this, &SysInfoView::onCategoryItemChanged);

    page_layout_ = new QHBoxLayout(widget_);
    page_layout_->setContentsMargins(0, 0, 0, 0);
    page_layout_->addWidget(pages_[current_]);
    updateExportActions();
}

SysInfoView::~SysInfoView() = default;

void SysInfoView::setupForm()
{
    setObjectName("SysInfoView");
    resize(990, 703);

    action_save_ = new QAction(base::themeIcon(":/img/save.svg"), tr("Save"), this);
    action_save_->setObjectName("action_save");
    action_save_->setToolTip(tr("Save (Ctrl+S)"));
    action_save_->setShortcut(QKeySequence(tr("Ctrl+S")));
    action_print_ = new QAction(base::themeIcon(":/img/print.svg"), tr("Print"), this);
    action_print_->setObjectName("action_print");
    action_print_->setToolTip(tr("Print (Ctrl+P)"));
    action_print_->setShortcut(QKeySequence(tr("Ctrl+P")));
    action_refresh_ = new QAction(base::themeIcon(":/img/replay.svg"), tr("Refresh"), this);
    action_refresh_->setObjectName("action_refresh");
    action_refresh_->setToolTip(tr("Refresh (F5)"));
    action_refresh_->setShortcut(QKeySequence(tr("F5")));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("toolbar");
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->addAction(action_save_);
    toolbar_->addAction(action_print_);
    toolbar_->addAction(action_refresh_);
    outer->addWidget(toolbar_);

    auto* inner = new QVBoxLayout();
    inner->setObjectName("verticalLayout");
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("splitter");
    // Dragging the divider to one side must not hide the other pane for good.
    splitter_->setChildrenCollapsible(false);

    tree_category_ = new QTreeWidget(splitter_);
    tree_category_->setObjectName("tree_category");
    tree_category_->setHeaderHidden(true);
    tree_category_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_category_->setDropIndicatorShown(false);
    // Names such as "S.M.A.R.T." keep their full stops where they belong in a right-to-left list.
    tree_category_->setItemDelegate(new IsolatedCellDelegate(tree_category_));
    tree_category_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree_category_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    widget_ = new QWidget(splitter_);
    widget_->setObjectName("widget");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    widget_->setSizePolicy(policy);

    splitter_->addWidget(tree_category_);
    splitter_->addWidget(widget_);
    inner->addWidget(splitter_);
    outer->addLayout(inner);
}

QSize SysInfoView::sizeHint() const
{
    return QSize(990, 703);
}

void SysInfoView::setVersions(const QVersionNumber& client, const QVersionNumber& host,
                              const QVersionNumber& router)
{
    summary_->setClientVersion(client);
    summary_->setHostVersion(host);
    summary_->setRouterVersion(router);
}

QByteArray SysInfoView::saveState() const
{
    QByteArray pages_state;
    {
        QDataStream stream(&pages_state, QIODevice::WriteOnly);
        stream.setVersion(kStreamVersion);
        stream << static_cast<qint32>(pages_.size());
        for (const SysInfoWidget* page : pages_)
            stream << page->saveState();
    }

    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << splitter_->saveState() << pages_state;
    return state;
}

void SysInfoView::restoreState(const QByteArray& state)
{
    QDataStream stream(state);
    stream.setVersion(kStreamVersion);

    QByteArray splitter_state;
    QByteArray pages_state;
    stream >> splitter_state >> pages_state;
    if (!splitter_state.isEmpty())
    {
        splitter_->restoreState(splitter_state);
        keepBothPanesShown();
    }
    if (pages_state.isEmpty())
        return;

    QDataStream pages_stream(pages_state);
    pages_stream.setVersion(kStreamVersion);
    quint32 count = 0;
    pages_stream >> count;
    count = std::min(count, static_cast<quint32>(pages_.size()));
    for (quint32 i = 0; i < count; ++i)
    {
        QByteArray page_state;
        pages_stream >> page_state;
        if (pages_stream.status() != QDataStream::Ok)
            break;
        if (!page_state.isEmpty())
            pages_[static_cast<int>(i)]->restoreState(page_state);
    }
}

void SysInfoView::onSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    const std::string& category = system_info.header().category();
    for (SysInfoWidget* page : std::as_const(pages_))
    {
        if (page == summary_ || page->category() == category)
            page->setSystemInfo(system_info);
    }
    updateExportActions();
}

void SysInfoView::onRefresh()
{
    std::set<std::string> asked;
    for (const SysInfoWidget* page : std::as_const(pages_))
    {
        for (const proto::system_info::SystemInfoRequest& request : page->requests())
        {
            if (asked.insert(request.category()).second)
                emit sig_systemInfoRequest(request);
        }
    }
}

void SysInfoView::onCategoryItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /* previous */)
{
    auto* item = static_cast<CategoryItem*>(current);
    if (!item || item->type() == CategoryItem::FOLDER)
        return;
    const int index = static_cast<int>(pages_.indexOf(item->page()));
    if (index < 0)
        return;

    SysInfoWidget* old_page = pages_[current_];
    page_layout_->removeWidget(old_page);
    old_page->hide();

    current_ = index;
    SysInfoWidget* page = pages_[current_];
    LOG(INFO) << "Current category changed:" << QString::fromStdString(page->category()) << "(index" << index
              << ")";
    page_layout_->addWidget(page);
    page->show();
    updateExportActions();
}

void SysInfoView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    keepBothPanesShown();
}

void SysInfoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepBothPanesShown();
}

void SysInfoView::keepBothPanesShown()
{
    const QList<int> sizes = splitter_->sizes();
    if (sizes.size() != 2)
        return;
    // Before the first layout the panes have no width yet; the sizes set last are what counts then.
    const int total = sizes[0] + sizes[1];
    if (total <= 0)
        return;
    const int page_minimum = total / 3;
    const int category_minimum = std::min(category_width_, total / 2);
    if (sizes[0] >= category_minimum && sizes[1] >= page_minimum)
        return;
    const int category = std::clamp(sizes[0], category_minimum, total - page_minimum);
    splitter_->setSizes({ category, total - category });
}

void SysInfoView::onSave()
{
    const QString file_path =
        QFileDialog::getSaveFileName(this, tr("HTML File"), QDir::homePath(), tr("HTML File (*.html)"));
    if (file_path.isEmpty())
        return;

    SysInfoReport report;
    pages_[current_]->buildReport(&report);
    QString error_string;
    if (!report.save(file_path, &error_string))
        MsgBox::warning(this, tr("Failed to save file: %1").arg(base::isolate(error_string)),
                        QMessageBox::Ok);
}

void SysInfoView::onPrint()
{
    SysInfoReport report;
    pages_[current_]->buildReport(&report);
    QTextDocument document;
    document.setHtml(report.toString());

    QPrinter printer(QPrinter::ScreenResolution);
    AutoQPointer<QPrintDialog> dialog(new QPrintDialog(&printer, this));
    if (dialog->exec() == QDialog::Accepted)
        document.print(&printer);
}

void SysInfoView::buildCategoryTree()
{
    auto page_of = [this](const QMetaObject& type) -> SysInfoWidget* {
        for (SysInfoWidget* page : std::as_const(pages_))
        {
            if (page->metaObject() == &type)
                return page;
        }
        return nullptr;
    };

    struct Child
    {
        const char* text;
        const char* icon;
        const QMetaObject* page;
    };
    struct Group
    {
        const char* text;
        QList<Child> children;
    };

    auto* summary_item =
        new CategoryItem(CategoryItem::CATEGORY, ":/img/computer.svg", tr("Summary"), summary_);
    tree_category_->addTopLevelItem(summary_item);

    const QList<Group> groups = {
        { QT_TR_NOOP("Hardware"),
          { { QT_TR_NOOP("DMI"), ":/img/motherboard.svg", &SysInfoWidgetDmi::staticMetaObject },
            { QT_TR_NOOP("Processor"), ":/img/microchip.svg", &SysInfoWidgetCpu::staticMetaObject },
            { QT_TR_NOOP("Devices"), ":/img/network-card.svg", &SysInfoWidgetDevices::staticMetaObject },
            { QT_TR_NOOP("Drives"), ":/img/hdd.svg", &SysInfoWidgetDrives::staticMetaObject },
            { QT_TR_NOOP("S.M.A.R.T."), ":/img/hdd.svg", &SysInfoWidgetSmart::staticMetaObject },
            { QT_TR_NOOP("Video Adapters"), ":/img/video-card.svg",
              &SysInfoWidgetVideoAdapters::staticMetaObject },
            { QT_TR_NOOP("Monitors"), ":/img/imac.svg", &SysInfoWidgetMonitors::staticMetaObject },
            { QT_TR_NOOP("Printers"), ":/img/printer.svg", &SysInfoWidgetPrinters::staticMetaObject },
            { QT_TR_NOOP("Power Options"), ":/img/electrical.svg",
              &SysInfoWidgetPowerOptions::staticMetaObject } } },
        { QT_TR_NOOP("Software"),
          { { QT_TR_NOOP("Applications"), ":/img/software.svg",
              &SysInfoWidgetApplications::staticMetaObject },
            { QT_TR_NOOP("Drivers"), ":/img/network-card.svg", &SysInfoWidgetDrivers::staticMetaObject },
            { QT_TR_NOOP("Services"), ":/img/gear.svg", &SysInfoWidgetServices::staticMetaObject },
            { QT_TR_NOOP("Processes"), ":/img/heart-monitor.svg", &SysInfoWidgetProcesses::staticMetaObject },
            { QT_TR_NOOP("Licenses"), ":/img/certificate.svg", &SysInfoWidgetLicenses::staticMetaObject } } },
        { QT_TR_NOOP("Network"),
          { { QT_TR_NOOP("Network Adapters"), ":/img/network-card.svg",
              &SysInfoWidgetNetAdapters::staticMetaObject },
            { QT_TR_NOOP("Routes"), ":/img/flow-chart.svg", &SysInfoWidgetRoutes::staticMetaObject },
            { QT_TR_NOOP("Connections"), ":/img/connected.svg", &SysInfoWidgetConnections::staticMetaObject },
            { QT_TR_NOOP("Network Shares"), ":/img/nas.svg", &SysInfoWidgetNetShares::staticMetaObject },
            { QT_TR_NOOP("Open Files"), ":/img/nas.svg", &SysInfoWidgetOpenFiles::staticMetaObject } } },
        { QT_TR_NOOP("Operating System"),
          { { QT_TR_NOOP("Environment Variables"), ":/img/day-view.svg",
              &SysInfoWidgetEnvVars::staticMetaObject },
            { QT_TR_NOOP("Event Logs"), ":/img/log.svg", &SysInfoWidgetEventLogs::staticMetaObject },
            { QT_TR_NOOP("Users"), ":/img/user.svg", &SysInfoWidgetLocalUsers::staticMetaObject },
            { QT_TR_NOOP("User Groups"), ":/img/user-account.svg",
              &SysInfoWidgetLocalUserGroups::staticMetaObject } } },
    };
    for (const Group& group : groups)
    {
        auto* folder = new CategoryItem(CategoryItem::FOLDER, ":/img/folder.svg", tr(group.text), nullptr);
        for (const Child& child : group.children)
        {
            SysInfoWidget* page = child.page ? page_of(*child.page) : nullptr;
            if (page)
                folder->addChild(new CategoryItem(CategoryItem::CATEGORY, child.icon, tr(child.text), page));
        }
        tree_category_->addTopLevelItem(folder);
    }

    for (int i = 0; i < tree_category_->topLevelItemCount(); ++i)
        tree_category_->topLevelItem(i)->setExpanded(true);

    // Wide enough for the longest category name of the language, with the scroll bar beside it.
    const int needed = static_cast<QAbstractItemView*>(tree_category_)->sizeHintForColumn(0) +
                       2 * tree_category_->frameWidth() +
                       tree_category_->verticalScrollBar()->sizeHint().width() + 4;
    category_width_ = needed;
    keepBothPanesShown();

    QTreeWidgetItemIterator it(tree_category_);
    while (*it)
    {
        auto* item = static_cast<CategoryItem*>(*it);
        if (item->page() == pages_[current_])
        {
            tree_category_->setCurrentItem(item);
            break;
        }
        ++it;
    }
}

void SysInfoView::updateExportActions()
{
    QTreeWidget* tree = pages_[current_]->treeWidget();
    const bool has_rows = tree && tree->topLevelItemCount() > 0;
    action_save_->setEnabled(has_rows);
    action_print_->setEnabled(has_rows);
}

} // namespace common
