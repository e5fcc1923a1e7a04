#include "common/sys_info/sys_info_widget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDesktopServices>
#include <QEvent>
#include <QHeaderView>
#include <QIODevice>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "base/process/process_util.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "common/sys_info/collated_tree_item.h"
#include "common/sys_info/sys_info_report.h"

namespace common {

namespace {

// The stream version of the saved layouts (the encoding of the values used does not depend on it).
constexpr int kStreamVersion = 23;
const char kSearchPrefix[] = "https://www.google.com/search?q=";

} // namespace

SysInfoWidget::SysInfoWidget(QWidget* parent) : QWidget(parent) {}

SysInfoWidget::~SysInfoWidget() = default;

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidget::requests() const
{
    const std::string name = category();
    if (name.empty())
        return {};
    proto::system_info::SystemInfoRequest request;
    request.set_category(name);
    return { request };
}

void SysInfoWidget::buildReport(SysInfoReport* report)
{
    report->addTree(QString(), treeWidget());
}

QByteArray SysInfoWidget::saveState() const
{
    QTreeWidget* tree = const_cast<SysInfoWidget*>(this)->treeWidget();
    if (!tree)
        return QByteArray();

    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << static_cast<qint8>(fitted_ ? 1 : 0) << tree->header()->saveState();
    return state;
}

void SysInfoWidget::restoreState(const QByteArray& state)
{
    QTreeWidget* tree = treeWidget();
    if (state.isEmpty() || !tree)
        return;

    QDataStream stream(state);
    stream.setVersion(kStreamVersion);
    bool fitted = false;
    QByteArray header_state;
    stream >> fitted >> header_state;
    if (tree->header()->restoreState(header_state))
    {
        fitted_ = fitted;
        restored_ = fitted;
    }
}

// static
QUrl SysInfoWidget::searchUrl(const QString& text)
{
    return QUrl(QString::fromLatin1(kSearchPrefix) + QString::fromLatin1(QUrl::toPercentEncoding(text)),
                QUrl::TolerantMode);
}

// static
bool SysInfoWidget::webSearchAllowed()
{
    return !base::ProcessUtil::isPrivileged();
}

void SysInfoWidget::fitColumns(int count)
{
    QTreeWidget* tree = treeWidget();
    if (!tree || restored_ || tree->topLevelItemCount() == 0)
        return;
    // A little room beyond the widest text, so that neighbouring columns do not run together.
    constexpr int kGap = 8;
    applying_widths_ = true;
    content_widths_.clear();
    for (int column = 0; column < count; ++column)
    {
        tree->resizeColumnToContents(column);
        content_widths_.append(tree->columnWidth(column) + kGap);
    }
    const QAbstractItemView* view = tree;
    value_width_ = tree->columnCount() == 2 ? view->sizeHintForColumn(1) + kGap : 0;
    applying_widths_ = false;
    fitted_ = true;

    if (watched_viewport_ != tree->viewport())
    {
        watched_viewport_ = tree->viewport();
        watched_viewport_->installEventFilter(this);
        connect(tree->header(), &QHeaderView::sectionResized, this, [this, tree](int column) {
            // The last column follows the width of the page; any other the user drags is the user's.
            if (!applying_widths_ && column < content_widths_.size() && column != tree->columnCount() - 1)
                content_widths_.clear();
        });
    }
    applyFittedWidths();
}

bool SysInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_viewport_ && event->type() == QEvent::Resize)
        applyFittedWidths();
    return QWidget::eventFilter(watched, event);
}

void SysInfoWidget::applyFittedWidths()
{
    QTreeWidget* tree = treeWidget();
    if (!tree || restored_ || content_widths_.isEmpty())
        return;
    const int shown = tree->viewport()->width();
    applying_widths_ = true;
    for (int column = 0; column < content_widths_.size(); ++column)
    {
        int width = content_widths_[column];
        if (value_width_ > 0 && column == 0)
            width = std::min(width, std::max(shown / 2, shown - value_width_));
        tree->setColumnWidth(column, width);
    }
    applying_widths_ = false;
}

// static
void SysInfoWidget::copyRow(QTreeWidgetItem* item)
{
    if (!item)
        return;

    QString text;
    const int columns = item->columnCount();
    if (columns <= 2)
    {
        text = item->text(0) + ": " + item->text(1);
    }
    else
    {
        for (int column = 0; column < columns; ++column)
        {
            const QString cell = item->text(column);
            if (!cell.isEmpty())
                text += cell + ' ';
        }
        text.chop(1);
    }
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// static
void SysInfoWidget::copyColumn(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const QString text = item->data(column, Qt::DisplayRole).toString();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// static
void SysInfoWidget::searchInGoogle(const QString& text)
{
    // A privileged viewer would start the browser as root: the action is not offered there, and a
    // call that gets here anyway opens nothing.
    if (!webSearchAllowed())
        return;
    QDesktopServices::openUrl(searchUrl(text));
}

QTreeWidget* SysInfoWidget::createTree(const QStringList& header)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tree = new QTreeWidget(this);
    tree->setObjectName("tree");
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setDropIndicatorShown(false);
    tree->setItemDelegate(new IsolatedCellDelegate(tree));
    tree->setColumnCount(static_cast<int>(header.size()));
    tree->setHeaderLabels(header);
    layout->addWidget(tree);
    return tree;
}

QTreeWidget* SysInfoWidget::createParameterTree()
{
    QTreeWidget* tree = createTree({ tr("Parameter"), tr("Value") });
    setContextMenu(tree, createCopyActions(tree, true, 1));
    return tree;
}

QTreeWidget* SysInfoWidget::createListTree(const QStringList& header, const QList<int>& widths,
                                           QList<QAction*>* actions)
{
    QTreeWidget* tree = createTree(header);
    configureListTree(tree, widths, actions);
    return tree;
}

void SysInfoWidget::configureListTree(QTreeWidget* tree, const QList<int>& widths, QList<QAction*>* actions)
{
    tree->setIndentation(0);
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    tree->header()->setSortIndicatorShown(true);
    tree->setMouseTracking(true);
    for (int column = 0; column < widths.size(); ++column)
        tree->setColumnWidth(column, widths[column]);
    connect(tree, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem*, int column) { entered_column_ = column; });

    QAction* copy_row = createAction("action_copy_row", tr("Copy Row"));
    connect(copy_row, &QAction::triggered, this, [tree]() { copyRow(tree->currentItem()); });
    QAction* copy_value = createAction("action_copy_value", tr("Copy Value"));
    connect(copy_value, &QAction::triggered, this,
            [this, tree]() { copyColumn(tree->currentItem(), entered_column_); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) { copyRow(item); });
    *actions = { copy_row, copy_value };
}

// static
void SysInfoWidget::addListRow(QTreeWidget* tree, const QIcon& icon, const QStringList& cells)
{
    auto* item = new CollatedTreeItem();
    item->setIcon(0, icon);
    for (int column = 0; column < cells.size(); ++column)
        item->setText(column, cells[column]);
    tree->addTopLevelItem(item);
}

QAction* SysInfoWidget::createAction(const char* object_name, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(object_name);
    return action;
}

QList<QAction*> SysInfoWidget::createCopyActions(QTreeWidget* tree, bool with_name, int value_column)
{
    QList<QAction*> actions;
    QAction* copy_row = createAction("action_copy_row", tr("Copy Row"));
    connect(copy_row, &QAction::triggered, this, [tree]() { copyRow(tree->currentItem()); });
    actions.append(copy_row);
    if (with_name)
    {
        QAction* copy_name = createAction("action_copy_name", tr("Copy Name"));
        connect(copy_name, &QAction::triggered, this, [tree]() { copyColumn(tree->currentItem(), 0); });
        actions.append(copy_name);
    }
    QAction* copy_value = createAction("action_copy_value", tr("Copy Value"));
    connect(copy_value, &QAction::triggered, this,
            [tree, value_column]() { copyColumn(tree->currentItem(), value_column); });
    actions.append(copy_value);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) { copyRow(item); });
    return actions;
}

void SysInfoWidget::showContextMenu(QTreeWidget* tree, const QPoint& pos, const QList<QAction*>& actions)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item)
        return;
    tree->setCurrentItem(item);
    menu_tree_ = tree;

    AutoQPointer<QMenu> menu(new QMenu(this));
    for (QAction* action : actions)
    {
        if (!action)
            menu->addSeparator();
        else if (action->isVisible())
            menu->addAction(action);
    }
    menu->exec(tree->viewport()->mapToGlobal(pos));
}

void SysInfoWidget::setContextMenu(QTreeWidget* tree, const QList<QAction*>& actions)
{
    connect(tree, &QTreeWidget::customContextMenuRequested, this,
            [this, tree, actions](const QPoint& pos) { showContextMenu(tree, pos, actions); });
}

} // namespace common
