#include "common/sys_info/sys_info_widget_event_logs.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "common/sys_info/collated_tree_item.h"
#include "common/sys_info/formatter.h"
#include "proto/system_info_constants.h"

namespace common {

namespace si = proto::system_info;
using Event = si::EventLogs::Event;

namespace {

// A row that keeps its event's time, so that the time column sorts chronologically.
class EventItem final : public CollatedTreeItem
{
public:
    explicit EventItem(int64_t time) : time_(time) {}

    bool operator<(const QTreeWidgetItem& other) const final
    {
        if (treeWidget() && treeWidget()->sortColumn() == 0)
            return time_ < static_cast<const EventItem&>(other).time_;
        return CollatedTreeItem::operator<(other);
    }

private:
    const int64_t time_;
};

} // namespace

SysInfoWidgetEventLogs::SysInfoWidgetEventLogs(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoEventLogs");
    setupForm();

    combobox_type_->addItem(tr("Application"), Event::TYPE_APPLICATION);
    combobox_type_->addItem(tr("Security"), Event::TYPE_SECURITY);
    combobox_type_->addItem(tr("System"), Event::TYPE_SYSTEM);
    combobox_type_->setCurrentIndex(2);

    QList<QAction*> actions;
    configureListTree(tree_, { 150, 120, 80, 140 }, &actions);
    setContextMenu(tree_, actions);

    connect(tree_, &QTreeWidget::currentItemChanged, this, &SysInfoWidgetEventLogs::showDescription);
    connect(button_first_, &QPushButton::clicked, this,
            [this]() { page(QByteArray(), si::EventLogsData::DIRECTION_OLDER); });
    connect(button_prev_, &QPushButton::clicked, this,
            [this]() { page(first_cursor_, si::EventLogsData::DIRECTION_NEWER); });
    connect(button_next_, &QPushButton::clicked, this,
            [this]() { page(last_cursor_, si::EventLogsData::DIRECTION_OLDER); });
    connect(button_last_, &QPushButton::clicked, this,
            [this]() { page(QByteArray(), si::EventLogsData::DIRECTION_NEWER); });
    connect(combobox_type_, &QComboBox::activated, this, [this](int index) {
        const auto type = static_cast<Event::Type>(combobox_type_->itemData(index).toInt());
        emit sig_systemInfoRequest(createRequest(type, QByteArray(), si::EventLogsData::DIRECTION_OLDER));
    });
}

SysInfoWidgetEventLogs::~SysInfoWidgetEventLogs() = default;

void SysInfoWidgetEventLogs::setupForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_2");
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* frame_filter = new QFrame(this);
    frame_filter->setObjectName("frame_filter");
    frame_filter->setFrameShape(QFrame::StyledPanel);
    auto* filter_layout = new QHBoxLayout(frame_filter);
    filter_layout->setObjectName("horizontalLayout");
    filter_layout->setContentsMargins(5, 5, 5, 5);
    auto button = [frame_filter, filter_layout](const char* name, const QString& text) {
        auto* result = new QPushButton(text, frame_filter);
        result->setObjectName(name);
        filter_layout->addWidget(result);
        return result;
    };
    button_first_ = button("button_first", tr("First"));
    button_prev_ = button("button_prev", tr("Previous"));
    button_next_ = button("button_next", tr("Next"));
    button_last_ = button("button_last", tr("Last"));
    filter_layout->addStretch();
    auto* label_type = new QLabel(tr("Events type"), frame_filter);
    label_type->setObjectName("label_type");
    filter_layout->addWidget(label_type);
    combobox_type_ = new QComboBox(frame_filter);
    combobox_type_->setObjectName("combobox_type");
    combobox_type_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filter_layout->addWidget(combobox_type_);
    layout->addWidget(frame_filter);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName("tree");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(1);
    tree_->setSizePolicy(policy);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setDropIndicatorShown(false);
    tree_->setItemDelegate(new IsolatedCellDelegate(tree_));
    tree_->setHeaderLabels({ tr("Time"), tr("Level"), tr("Event ID"), tr("Source"), tr("Description") });

    auto* frame_description = new QFrame(splitter);
    frame_description->setObjectName("frame_description");
    frame_description->setFrameShape(QFrame::StyledPanel);
    frame_description->setFrameShadow(QFrame::Plain);
    auto* description_layout = new QVBoxLayout(frame_description);
    description_layout->setObjectName("verticalLayout");
    description_layout->setContentsMargins(5, 5, 5, 5);
    label_description_ = new QLabel(tr("Description"), frame_description);
    label_description_->setObjectName("label_description");
    edit_description_ = new QPlainTextEdit(frame_description);
    edit_description_->setObjectName("edit_description");
    edit_description_->setReadOnly(true);
    description_layout->addWidget(label_description_);
    description_layout->addWidget(edit_description_);
    splitter->addWidget(tree_);
    splitter->addWidget(frame_description);
    layout->addWidget(splitter);
}

std::string SysInfoWidgetEventLogs::category() const
{
    return si::kSystemInfo_EventLogs;
}

std::vector<si::SystemInfoRequest> SysInfoWidgetEventLogs::requests() const
{
    const auto type = static_cast<Event::Type>(combobox_type_->currentData().toInt());
    return { createRequest(type, request_cursor_, request_direction_) };
}

si::SystemInfoRequest SysInfoWidgetEventLogs::createRequest(Event::Type type, const QByteArray& cursor,
                                                            si::EventLogsData::Direction direction) const
{
    setPagingEnabled(false, false);
    combobox_type_->setEnabled(false);

    si::SystemInfoRequest request;
    request.set_category(si::kSystemInfo_EventLogs);
    si::EventLogsData* data = request.mutable_event_logs_data();
    data->set_type(type);
    data->set_record_count(kRecordCount);
    data->set_cursor(cursor.toStdString());
    data->set_direction(direction);
    return request;
}

// static
QString SysInfoWidgetEventLogs::levelToString(Event::Level level)
{
    switch (level)
    {
        case Event::LEVEL_INFORMATION: return tr("Information");
        case Event::LEVEL_WARNING: return tr("Warning");
        case Event::LEVEL_ERROR: return tr("Error");
        case Event::LEVEL_AUDIT_SUCCESS: return tr("Audit Success");
        case Event::LEVEL_AUDIT_FAILURE: return tr("Audit Failure");
        default: return tr("Unknown");
    }
}

void SysInfoWidgetEventLogs::page(const QByteArray& cursor, si::EventLogsData::Direction direction)
{
    request_cursor_ = cursor;
    request_direction_ = direction;
    emit sig_systemInfoRequest(requests().front());
}

void SysInfoWidgetEventLogs::setPagingEnabled(bool first_and_previous, bool next_and_last) const
{
    button_first_->setEnabled(first_and_previous);
    button_prev_->setEnabled(first_and_previous);
    button_next_->setEnabled(next_and_last);
    button_last_->setEnabled(next_and_last);
}

void SysInfoWidgetEventLogs::setSystemInfo(const si::SystemInfo& system_info)
{
    tree_->clear();
    combobox_type_->setEnabled(true);
    if (!system_info.has_event_logs())
    {
        tree_->setEnabled(false);
        setPagingEnabled(false, false);
        return;
    }

    const si::EventLogs& logs = system_info.event_logs();
    first_cursor_ = QByteArray::fromStdString(logs.first_cursor());
    last_cursor_ = QByteArray::fromStdString(logs.last_cursor());
    setPagingEnabled(!logs.at_newest(), !logs.at_oldest());
    LOG(INFO) << "Events count:" << logs.event_size();

    const QIcon error_icon = base::themeIcon(kHighImportanceIcon);
    const QIcon warning_icon = base::themeIcon(kBoxImportantIcon);
    const QIcon info_icon = base::themeIcon(kInfoIcon);
    for (const Event& event : logs.event())
    {
        auto* item = new EventItem(event.time());
        switch (event.level())
        {
            case Event::LEVEL_ERROR: item->setIcon(0, error_icon); break;
            case Event::LEVEL_WARNING:
            case Event::LEVEL_AUDIT_FAILURE: item->setIcon(0, warning_icon); break;
            default: item->setIcon(0, info_icon); break;
        }
        const QString description = QString::fromStdString(event.description());
        QString shown = description.simplified();
        if (shown.size() > kMaxDescriptionLength)
            shown = shown.left(kMaxDescriptionLength) + "...";

        item->setText(0, Formatter::timeToString(event.time()));
        item->setText(1, levelToString(event.level()));
        item->setText(2, QString::number(event.event_id()));
        item->setText(3, QString::fromStdString(event.source()));
        item->setText(4, shown);
        item->setData(4, Qt::UserRole, description);
        tree_->addTopLevelItem(item);
    }
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
    else
        showDescription();
}

void SysInfoWidgetEventLogs::showDescription()
{
    QTreeWidgetItem* current = tree_->currentItem();
    const QString text = current ? current->data(4, Qt::UserRole).toString() : QString();
    edit_description_->setPlainText(text);
    edit_description_->setEnabled(!text.isEmpty());
    label_description_->setEnabled(!text.isEmpty());
}

} // namespace common
