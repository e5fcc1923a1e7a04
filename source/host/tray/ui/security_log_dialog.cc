#include "host/tray/ui/security_log_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/logging/logging.h"
#include "base/logging/security_log_message.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/window_placement.h"
#include "host/storage/user_settings.h"
#include "host/tray/ui/flat_selection_delegate.h"
#include "host/tray/ui/security_log_filter_model.h"

namespace host {

namespace {

// The kinds as the log file stores them, in the order of their codes.
const char* const kEventWords[] = { "CONNECT", "DISCONNECT", "ERROR", "WARNING", "INFO" };
// What the window shows for them.
const char* const kEventNames[] = { QT_TRANSLATE_NOOP("host::SecurityLogDialog", "Connection"),
                                    QT_TRANSLATE_NOOP("host::SecurityLogDialog", "Disconnection"),
                                    QT_TRANSLATE_NOOP("host::SecurityLogDialog", "Error"),
                                    QT_TRANSLATE_NOOP("host::SecurityLogDialog", "Warning"),
                                    QT_TRANSLATE_NOOP("host::SecurityLogDialog", "Information") };
static_assert(std::size(kEventNames) == std::size(kEventWords));

int eventCode(const QString& word)
{
    for (int code = 0; code < int(std::size(kEventWords)); ++code)
    {
        if (word == QLatin1String(kEventWords[code]))
            return code;
    }
    return -1;
}

const QRegularExpression& lineExpression()
{
    static const QRegularExpression expression(R"re(^"([^"]+)"\s+([A-Z]+)\s+(.*)$)re");
    return expression;
}

QCheckBox* newCheck(QWidget* parent, const char* name)
{
    auto* check = new QCheckBox(parent);
    check->setObjectName(name);
    check->setChecked(true);
    return check;
}

QToolButton* newToolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

SecurityLogDialog::SecurityLogDialog(QWidget* parent)
    : QDialog(parent), directory_(base::securityLogDirectory())
{
    LOG(INFO) << "Ctor";
    setupUi();

    model_ = new QStandardItemModel(0, 3, this);
    filter_ = new SecurityLogFilterModel(this);
    filter_->setSourceModel(model_);
    table_->setModel(filter_);
    table_->setItemDelegate(new FlatSelectionDelegate(table_));
    retranslateUi();

    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setColumnWidth(0, 180);
    table_->setColumnWidth(1, 100);
    label_directory_->setText(base::leftToRight(directory_));

    connect(combo_file_, &QComboBox::currentIndexChanged, this, &SecurityLogDialog::onFileSelected);
    connect(button_refresh_, &QToolButton::clicked, this, &SecurityLogDialog::onRefresh);
    connect(button_open_directory_, &QToolButton::clicked, this, &SecurityLogDialog::onOpenDirectory);
    connect(edit_search_, &QLineEdit::textChanged, this, &SecurityLogDialog::onFilterChanged);
    for (QCheckBox* check : eventChecks())
        connect(check, &QCheckBox::toggled, this, &SecurityLogDialog::onFilterChanged);
    connect(model_, &QStandardItemModel::rowsInserted, this, &SecurityLogDialog::updateStatusBar);
    connect(model_, &QStandardItemModel::modelReset, this, &SecurityLogDialog::updateStatusBar);
    connect(filter_, &SecurityLogFilterModel::rowsInserted, this, &SecurityLogDialog::updateStatusBar);
    connect(filter_, &SecurityLogFilterModel::rowsRemoved, this, &SecurityLogDialog::updateStatusBar);
    connect(filter_, &SecurityLogFilterModel::modelReset, this, &SecurityLogDialog::updateStatusBar);

    onFilterChanged();
    reloadFileList();
    updateStatusBar();

    const QByteArray state = UserSettings().securityLogDialogState();
    if (!state.isEmpty())
    {
        QDataStream stream(state);
        QByteArray geometry;
        QByteArray header;
        qint32 mask = 0;
        stream >> geometry >> header >> mask;
        if (stream.status() == QDataStream::Ok)
        {
            restoreGeometry(geometry);
            table_->horizontalHeader()->restoreState(header);
            const QList<QCheckBox*> checks = eventChecks();
            for (int bit = 0; bit < checks.size(); ++bit)
                checks[bit]->setChecked(mask & (1 << bit));
        }
    }
}

SecurityLogDialog::~SecurityLogDialog()
{
    LOG(INFO) << "Dtor";
}

void SecurityLogDialog::setupUi()
{
    setObjectName("SecurityLogDialog");
    common::fitToScreen(this, QSize(800, 500));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* file_row = new QHBoxLayout();
    label_file_ = new QLabel(this);
    label_file_->setObjectName("label_file");
    file_row->addWidget(label_file_);
    combo_file_ = new QComboBox(this);
    combo_file_->setObjectName("combo_file");
    combo_file_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo_file_->setMinimumWidth(180);
    combo_file_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    file_row->addWidget(combo_file_);
    button_refresh_ = newToolButton(this, "button_refresh");
    file_row->addWidget(button_refresh_);
    file_row->addStretch();
    edit_search_ = new QLineEdit(this);
    edit_search_->setObjectName("edit_search");
    // It grows into the row's room; its least width keeps the dialog within a small screen at scale 2.
    edit_search_->setMinimumWidth(120);
    edit_search_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    edit_search_->setClearButtonEnabled(true);
    file_row->addWidget(edit_search_);
    layout->addLayout(file_row);

    auto* filter_row = new QHBoxLayout();
    label_filters_ = new QLabel(this);
    label_filters_->setObjectName("label_filters");
    filter_row->addWidget(label_filters_, 0, Qt::AlignTop);
    check_connect_ = newCheck(this, "check_connect");
    check_disconnect_ = newCheck(this, "check_disconnect");
    check_error_ = newCheck(this, "check_error");
    check_warning_ = newCheck(this, "check_warning");
    check_info_ = newCheck(this, "check_info");
    // Two rows of kinds: five in one row made the dialog wider than a small screen at scale 2.
    auto* checks = new QGridLayout();
    const QList<QCheckBox*> kinds = eventChecks();
    constexpr int kKindsPerRow = 3;
    for (int i = 0; i < kinds.size(); ++i)
        checks->addWidget(kinds[i], i / kKindsPerRow, i % kKindsPerRow);
    filter_row->addLayout(checks);
    filter_row->addStretch();
    layout->addLayout(filter_row);

    table_ = new QTableView(this);
    table_->setObjectName("table");
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setDropIndicatorShown(false);
    table_->setAlternatingRowColors(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setShowGrid(false);
    table_->setSortingEnabled(true);
    table_->setCornerButtonEnabled(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setVisible(false);
    layout->addWidget(table_);

    auto* status_row = new QHBoxLayout();
    label_count_ = new QLabel("0 / 0", this);
    label_count_->setObjectName("label_count");
    status_row->addWidget(label_count_);
    status_row->addStretch();
    label_directory_ = new QLabel(this);
    label_directory_->setObjectName("label_directory");
    label_directory_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_row->addWidget(label_directory_);
    button_open_directory_ = newToolButton(this, "button_open_directory");
    status_row->addWidget(button_open_directory_);
    layout->addLayout(status_row);
}

void SecurityLogDialog::retranslateUi()
{
    setWindowTitle(tr("Security Log"));
    label_file_->setText(tr("File:"));
    button_refresh_->setText(tr("Refresh"));
    edit_search_->setPlaceholderText(tr("Search..."));
    label_filters_->setText(tr("Events:"));
    button_open_directory_->setText(tr("Open Directory"));
    model_->setHorizontalHeaderLabels({ tr("Time"), tr("Event"), tr("Details") });
    const QList<QCheckBox*> checks = eventChecks();
    for (int code = 0; code < checks.size(); ++code)
        checks[code]->setText(eventName(code));
    for (int row = 0; row < model_->rowCount(); ++row)
    {
        QStandardItem* item = model_->item(row, 1);
        const int code = item->data(SecurityLogFilterModel::kEventRole).toInt();
        if (code >= 0)
            item->setText(eventName(code));
    }
}

// static
QString SecurityLogDialog::eventName(int code)
{
    return tr(kEventNames[code]);
}

QList<QCheckBox*> SecurityLogDialog::eventChecks() const
{
    return { check_connect_, check_disconnect_, check_error_, check_warning_, check_info_ };
}

void SecurityLogDialog::reloadFileList()
{
    const QFileInfoList files =
        QDir(directory_)
            .entryInfoList({ "*.log" }, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                           QDir::Name | QDir::Reversed);
    const QString remembered = current_file_;

    const QSignalBlocker blocker(combo_file_);
    combo_file_->clear();
    for (const QFileInfo& file : files)
        combo_file_->addItem(base::leftToRight(file.completeBaseName()), file.absoluteFilePath());

    if (files.isEmpty())
    {
        switchToFile(QString());
        return;
    }

    int index = combo_file_->findData(remembered);
    if (index < 0)
        index = 0;
    combo_file_->setCurrentIndex(index);
    const QString path = combo_file_->itemData(index).toString();
    if (path != current_file_)
        switchToFile(path);
}

void SecurityLogDialog::switchToFile(const QString& path)
{
    model_->removeRows(0, model_->rowCount());
    current_file_ = path;
    if (current_file_.isEmpty())
        updateStatusBar();
    else
        tailCurrentFile();
}

void SecurityLogDialog::tailCurrentFile()
{
    if (current_file_.isEmpty())
        return;

    QFile file(current_file_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        LOG(WARNING) << "Failed to open security log file:" << current_file_
                     << "error:" << file.errorString();
        return;
    }

    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line))
    {
        if (!line.isEmpty())
            appendLine(line);
    }
}

void SecurityLogDialog::appendLine(const QString& line)
{
    const QRegularExpressionMatch match = lineExpression().match(line);
    if (!match.hasMatch())
    {
        LOG(WARNING) << "Unparseable security log line:" << line;
        return;
    }

    QDateTime time = QDateTime::fromString(match.captured(1), Qt::ISODateWithMs);
    if (!time.isValid())
    {
        LOG(WARNING) << "Invalid timestamp in security log line:" << line;
        return;
    }
    time = QDateTime(time.date(), time.time(), Qt::UTC);

    const QString word = match.captured(2);
    const int code = eventCode(word);

    auto* time_item = new QStandardItem(time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss.zzz"));
    time_item->setToolTip(time.toString(Qt::ISODateWithMs));
    auto* event_item = new QStandardItem(code >= 0 ? eventName(code) : word);
    event_item->setData(code, SecurityLogFilterModel::kEventRole);
    auto* details_item = new QStandardItem(match.captured(3));

    const QList<QStandardItem*> row = { time_item, event_item, details_item };
    if (code == int(base::SecurityLogType::ERROR) || code == int(base::SecurityLogType::WARNING))
    {
        const QBrush brush(code == int(base::SecurityLogType::ERROR) ? Qt::red : Qt::darkYellow);
        for (QStandardItem* item : row)
            item->setForeground(brush);
    }
    model_->appendRow(row);
}

void SecurityLogDialog::onFileSelected(int index)
{
    if (index < 0)
        return;
    const QString path = combo_file_->itemData(index).toString();
    if (!path.isEmpty() && path != current_file_)
        switchToFile(path);
}

void SecurityLogDialog::onRefresh()
{
    LOG(INFO) << "[ACTION] Refresh";
    reloadFileList();
    if (!current_file_.isEmpty())
        switchToFile(current_file_);
}

void SecurityLogDialog::onOpenDirectory()
{
    LOG(INFO) << "[ACTION] Open directory:" << directory_;
    QDesktopServices::openUrl(QUrl::fromLocalFile(directory_));
}

uint32_t SecurityLogDialog::checkedEventMask() const
{
    uint32_t mask = 0;
    const QList<QCheckBox*> checks = eventChecks();
    for (int bit = 0; bit < checks.size(); ++bit)
    {
        if (checks[bit]->isChecked())
            mask |= 1u << bit;
    }
    return mask;
}

void SecurityLogDialog::onFilterChanged()
{
    filter_->setEventMask(checkedEventMask());
    filter_->setSearchText(edit_search_->text().trimmed());
    updateStatusBar();
}

void SecurityLogDialog::updateStatusBar()
{
    // Shown over all: "3 / 4" read from the right would be "4 / 3".
    label_count_->setText(
        base::leftToRight(QString("%1 / %2").arg(filter_->rowCount()).arg(model_->rowCount())));
}

void SecurityLogDialog::saveState()
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << saveGeometry() << table_->horizontalHeader()->saveState() << qint32(checkedEventMask());
    UserSettings().setSecurityLogDialogState(state);
}

void SecurityLogDialog::closeEvent(QCloseEvent* event)
{
    saveState();
    QDialog::closeEvent(event);
}

void SecurityLogDialog::done(int result)
{
    // Escape and the dialog's own buttons end it without a close event.
    saveState();
    QDialog::done(result);
}

void SecurityLogDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && model_)
    {
        retranslateUi();
        updateStatusBar();
    }
    QDialog::changeEvent(event);
}

} // namespace host
