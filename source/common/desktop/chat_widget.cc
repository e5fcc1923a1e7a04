#include "common/desktop/chat_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/chat_bubble_parts.h"
#include "common/desktop/chat_incoming_message.h"
#include "common/desktop/chat_outgoing_message.h"
#include "common/desktop/chat_status_message.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/window_placement.h"

namespace common {

namespace {

constexpr int kMinEditHeight = 32;
constexpr int kMaxEditHeight = 120;
constexpr int kStatusTimeoutMs = 1000;

QString currentTime()
{
    return QLocale().toString(QTime::currentTime(), "HH:mm:ss");
}

} // namespace

ChatWidget::ChatWidget(QWidget* parent)
    : QWidget(parent),
      action_save_(new QAction(base::themeIcon(":/img/save.svg"), tr("Save chat..."), this)),
      action_clear_(new QAction(base::themeIcon(":/img/clean.svg"), tr("Clear chat"), this)),
      display_name_(QHostInfo::localHostName()),
      status_timer_(new QTimer(this))
{
    LOG(INFO) << "Ctor";
    ChatHistoryFile::removeOldFiles();

    setupForm();
    label_status_->setTextFormat(Qt::PlainText);
    edit_message_->document()->setDocumentMargin(2);
    edit_message_->setFixedHeight(kMinEditHeight);
    edit_message_->installEventFilter(this);
    list_messages_->verticalScrollBar()->installEventFilter(this);
    list_messages_->horizontalScrollBar()->installEventFilter(this);
    refreshStyles();

    connect(action_save_, &QAction::triggered, this, &ChatWidget::onSaveChat);
    connect(action_clear_, &QAction::triggered, this, &ChatWidget::onClearHistory);
    connect(status_timer_, &QTimer::timeout, label_status_, &QLabel::clear);
    connect(edit_message_, &QTextEdit::textChanged, this, &ChatWidget::onMessageTextChanged);
    connect(button_send_, &QToolButton::clicked, this, &ChatWidget::onSendMessage);
    connect(button_tools_, &QToolButton::clicked, this, &ChatWidget::showToolMenu);

    edit_message_->setFocus(Qt::OtherFocusReason);
}

ChatWidget::~ChatWidget()
{
    LOG(INFO) << "Dtor";
}

void ChatWidget::setupForm()
{
    setObjectName("ChatWidget");
    setMinimumSize(400, 300);
    // The message field stays on a small screen (1024x768 at scale 2): the history gives way.
    fitToScreen(this, QSize(450, 500));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_3");
    outer->setContentsMargins(0, 0, 0, 0);

    auto* widget_2 = new QWidget(this);
    widget_2->setObjectName("widget_2");
    auto* list_layout = new QVBoxLayout(widget_2);
    list_layout->setObjectName("verticalLayout_2");
    list_layout->setSpacing(0);
    list_layout->setContentsMargins(0, 0, 0, 0);

    list_messages_ = new QListWidget(widget_2);
    list_messages_->setObjectName("list_messages");
    list_messages_->setFocusPolicy(Qt::NoFocus);
    list_messages_->setSelectionMode(QAbstractItemView::NoSelection);
    list_messages_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_messages_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_messages_->setStyleSheet("#list_messages {\nborder: 0;\noutline: 0;\n}\n"
                                  "#list_messages::item:hover {\nbackground: transparent;\n}\n"
                                  "#list_messages::item:selected {\nbackground: transparent;\n}\n"
                                  "#list_messages::item:focus {\nbackground: transparent;\noutline: 0;\n}");
    label_status_ = new QLabel(widget_2);
    label_status_->setObjectName("label_status");
    label_status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    list_layout->addWidget(list_messages_);
    list_layout->addWidget(label_status_);
    outer->addWidget(widget_2);

    auto* edit_row = new QHBoxLayout();
    edit_row->setObjectName("horizontalLayout_2");
    const QMargins margins = edit_row->contentsMargins();
    edit_row->setContentsMargins(6, margins.top(), 6, 6);

    edit_message_ = new QTextEdit(this);
    edit_message_->setObjectName("edit_message");
    edit_message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    edit_message_->setMinimumSize(0, kMinEditHeight);
    edit_message_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit_message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_message_->setTabChangesFocus(true);
    edit_message_->setAcceptRichText(false);
    edit_row->addWidget(edit_message_);

    auto* buttons_column = new QVBoxLayout();
    buttons_column->setObjectName("verticalLayout");
    buttons_column->setSpacing(0);
    auto* filler = new QWidget(this);
    filler->setObjectName("widget");
    buttons_column->addWidget(filler);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName("horizontalLayout");
    buttons->setSpacing(6);
    button_send_ = new QToolButton(this);
    button_send_->setObjectName("button_send");
    button_send_->setMinimumSize(32, 32);
    button_send_->setIcon(base::themeIcon(":/img/send.svg"));
    button_tools_ = new QToolButton(this);
    button_tools_->setObjectName("button_tools");
    button_tools_->setFixedSize(32, 32);
    buttons->addWidget(button_send_);
    buttons->addWidget(button_tools_);
    buttons_column->addLayout(buttons);
    edit_row->addLayout(buttons_column);
    outer->addLayout(edit_row);

    retranslate();
}

void ChatWidget::retranslate()
{
    setWindowTitle(tr("Telvo Chat"));
    button_send_->setToolTip(tr("Send message"));
    button_send_->setText(QString());
    button_tools_->setToolTip(tr("Tools"));
    button_tools_->setText(QString::fromUtf8("\u00B7\u00B7\u00B7"));
    action_save_->setText(tr("Save chat..."));
    action_clear_->setText(tr("Clear chat"));
}

void ChatWidget::readMessage(const proto::chat::Message& message)
{
    const QString source = QString::fromStdString(message.source());
    const QString text = QString::fromStdString(message.text());
    addIncomingMessage(message.timestamp(), source, text);
    appendHistoryMessage(message.timestamp(), source, text, false);
}

void ChatWidget::readStatus(const proto::chat::Status& status)
{
    status_timer_->stop();
    // The name and the time keep their own order inside the sentence.
    const QString source = base::isolate(QString::fromStdString(status.source()));
    const QString time = base::isolate(currentTime());

    QString line;
    switch (status.code())
    {
        case proto::chat::Status::CODE_STARTED:
            line = tr("User %1 has joined the chat (%2)").arg(source, time);
            break;
        case proto::chat::Status::CODE_STOPPED:
            line = tr("User %1 has left the chat (%2)").arg(source, time);
            break;
        case proto::chat::Status::CODE_TYPING:
            label_status_->setText(tr("%1 is typing...").arg(source));
            break;
        case proto::chat::Status::CODE_USER_DISCONNECTED:
            line = tr("User %1 is not logged in (%2)").arg(source, time);
            break;
        case proto::chat::Status::CODE_USER_CONNECTED:
            line = tr("User %1 is logged in (%2)").arg(source, time);
            break;
        case proto::chat::Status::CODE_NO_USERS:
            line = tr("There are no connected users (%1)").arg(time);
            break;
        default: LOG(ERROR) << "Unhandled status code:" << status.code(); return;
    }

    if (!line.isEmpty())
    {
        addStatusMessage(line);
        appendHistoryStatus(line);
    }
    status_timer_->start(kStatusTimeoutMs);
}

void ChatWidget::setChatEnabled(bool enable)
{
    edit_message_->setEnabled(enable);
    button_send_->setEnabled(enable);
    // A disabled field gave its focus away; the user expects to type as soon as chat is possible.
    if (enable)
        edit_message_->setFocus(Qt::OtherFocusReason);
}

void ChatWidget::setHistoryId(const QString& id)
{
    history_id_ = id;
    history_enabled_ = true;
    loadHistory();
}

bool ChatWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == edit_message_ && event->type() == QEvent::KeyPress)
    {
        const auto* key_event = static_cast<QKeyEvent*>(event);
        const bool enter = key_event->key() == Qt::Key_Return || key_event->key() == Qt::Key_Enter;
        if (enter && !key_event->modifiers().testFlag(Qt::ShiftModifier))
        {
            onSendMessage();
            return true;
        }
        sendStatus(proto::chat::Status::CODE_TYPING);
    }
    else if ((object == list_messages_->verticalScrollBar() ||
              object == list_messages_->horizontalScrollBar()) &&
             (event->type() == QEvent::Show || event->type() == QEvent::Hide))
    {
        onUpdateSize();
    }
    return QWidget::eventFilter(object, event);
}

void ChatWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    onUpdateSize();
}

void ChatWidget::closeEvent(QCloseEvent* event)
{
    LOG(INFO) << "Close event detected";
    emit sig_textChatClosed();
    QWidget::closeEvent(event);
}

void ChatWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (edit_message_->isEnabled())
        edit_message_->setFocus(Qt::ActiveWindowFocusReason);
    QTimer::singleShot(0, this, &ChatWidget::onUpdateSize);
}

void ChatWidget::changeEvent(QEvent* event)
{
    switch (event->type())
    {
        case QEvent::ApplicationPaletteChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange: refreshStyles(); break;
        case QEvent::LanguageChange: retranslate(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

void ChatWidget::onMessageTextChanged()
{
    const QScrollBar* scroll_bar = list_messages_->verticalScrollBar();
    const bool at_end = scroll_bar->value() == scroll_bar->maximum();

    const QMargins margins = edit_message_->contentsMargins();
    int height =
        static_cast<int>(edit_message_->document()->size().height()) + margins.top() + margins.bottom();
    height = std::max(std::min(height, kMaxEditHeight), kMinEditHeight);
    edit_message_->setFixedHeight(height);

    if (at_end)
        QTimer::singleShot(0, list_messages_, &QListWidget::scrollToBottom);
}

void ChatWidget::onClearHistory()
{
    LOG(INFO) << "[ACTION] Clear history";
    clearMessages();
    history_.clear();
    saveHistory();
}

void ChatWidget::onSaveChat()
{
    LOG(INFO) << "[ACTION] Save chat";

    QString selected_filter;
    const QString file_path = QFileDialog::getSaveFileName(this, tr("Save File"), QString(),
                                                           tr("TXT files (*.txt)"), &selected_filter);
    if (file_path.isEmpty() || selected_filter.isEmpty())
    {
        LOG(INFO) << "File path not selected";
        return;
    }

    LOG(INFO) << "Selected file path:" << file_path;
    QSaveFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        LOG(ERROR) << "Unable to open file:" << file.errorString();
        MsgBox::warning(this, tr("Could not open file for writing."), QMessageBox::Ok);
        return;
    }

    QTextStream stream(&file);
    for (int i = 0; i < list_messages_->count(); ++i)
    {
        auto* row = qobject_cast<ChatMessage*>(list_messages_->itemWidget(list_messages_->item(i)));
        if (!row)
            continue;
        switch (row->type())
        {
            case ChatMessage::INCOMING:
                stream << '[' << row->messageTime() << "] "
                       << static_cast<ChatIncomingMessage*>(row)->source() << '\n'
                       << row->messageText() << '\n';
                break;
            case ChatMessage::OUTGOING:
                stream << '[' << row->messageTime() << "] \n" << row->messageText() << '\n';
                break;
            case ChatMessage::STATUS: stream << row->messageText() << '\n'; break;
        }
        stream << '\n';
    }
    stream.flush();

    if (!file.commit())
    {
        LOG(ERROR) << "Unable to write file:" << file.errorString();
        MsgBox::warning(this, tr("Unable to write file."), QMessageBox::Ok);
    }
}

void ChatWidget::onSendMessage()
{
    const QString text = edit_message_->toPlainText();
    if (text.isEmpty())
        return;

    if (text.size() > kMaxMessageLength)
    {
        LOG(ERROR) << "Too long message:" << text.size();
        MsgBox::warning(this,
                        tr("The message is too long. The maximum message length is %n characters.", "",
                           kMaxMessageLength),
                        QMessageBox::Ok);
        return;
    }

    const qint64 time = QDateTime::currentSecsSinceEpoch();
    addOutgoingMessage(time, text);
    appendHistoryMessage(time, display_name_, text, true);
    edit_message_->clear();
    edit_message_->setFocus();

    proto::chat::Message message;
    message.set_timestamp(time);
    message.set_source(display_name_.toStdString());
    message.set_text(text.toStdString());
    emit sig_sendMessage(message);
}

void ChatWidget::onUpdateSize()
{
    const int width = list_messages_->viewport()->width();
    if (width <= 0)
        return;

    for (int i = 0; i < list_messages_->count(); ++i)
    {
        QListWidgetItem* item = list_messages_->item(i);
        QWidget* row = list_messages_->itemWidget(item);
        if (!row)
            continue;
        row->setFixedWidth(width);
        row->setFixedHeight(row->heightForWidth(width));
        item->setSizeHint(row->size());
    }
    list_messages_->scrollToBottom();
}

void ChatWidget::showToolMenu()
{
    LOG(INFO) << "[ACTION] Show tool menu";
    AutoQPointer<QMenu> menu(new QMenu(this));
    menu->addAction(action_save_);
    menu->addAction(action_clear_);
    menu->show();
    const QPoint corner = button_tools_->mapToGlobal(button_tools_->rect().topRight());
    menu->exec(corner - QPoint(menu->width(), menu->height()));
}

void ChatWidget::sendStatus(proto::chat::Status_Code code)
{
    proto::chat::Status status;
    status.set_timestamp(QDateTime::currentSecsSinceEpoch());
    status.set_source(display_name_.toStdString());
    status.set_code(code);
    emit sig_sendStatus(status);
}

void ChatWidget::addIncomingMessage(qint64 timestamp, const QString& source, const QString& text)
{
    auto* row = new ChatIncomingMessage(list_messages_);
    row->setTimestamp(timestamp);
    row->setSource(source);
    row->setMessageText(text);
    addRow(row);
}

void ChatWidget::addOutgoingMessage(qint64 timestamp, const QString& text)
{
    auto* row = new ChatOutgoingMessage(list_messages_);
    row->setTimestamp(timestamp);
    row->setMessageText(text);
    addRow(row);
}

void ChatWidget::addStatusMessage(const QString& text)
{
    auto* row = new ChatStatusMessage(list_messages_);
    row->setMessageText(text);
    addRow(row);
}

void ChatWidget::addRow(QWidget* row)
{
    auto* item = new QListWidgetItem(list_messages_);
    list_messages_->setItemWidget(item, row);
    onUpdateSize();
}

void ChatWidget::clearMessages()
{
    for (int i = list_messages_->count() - 1; i >= 0; --i)
        delete list_messages_->takeItem(i);
}

void ChatWidget::refreshStyles()
{
    const QPalette palette = this->palette();
    edit_message_->setStyleSheet(
        QString("#edit_message { border: 1px solid %1; border-radius: 3px; background: %2; color: %3; "
                "padding: 4px; }")
            .arg(chat_bubble::colorName(palette, QPalette::Mid),
                 chat_bubble::colorName(palette, QPalette::Midlight),
                 chat_bubble::colorName(palette, QPalette::Text)));
    label_status_->setStyleSheet(
        QString("#label_status { color: %1; font-style: italic; font-size: 10px; padding: 2px; }")
            .arg(chat_bubble::colorName(palette, QPalette::PlaceholderText)));
    const QString buttons_style =
        QString("QToolButton { color: %1; font: bold 11px; background-color: %2; border: 1px solid %3; "
                "border-radius: 3px; padding: 2px 2px 2px 2px; } QToolButton:hover { background: %4; border: "
                "1px solid %5; border-radius: 2px; } QToolButton:pressed { background: %5; border: 1px solid "
                "%6; border-radius: 2px; }")
            .arg(chat_bubble::colorName(palette, QPalette::ButtonText),
                 chat_bubble::colorName(palette, QPalette::Button),
                 chat_bubble::colorName(palette, QPalette::Mid),
                 chat_bubble::colorName(palette, QPalette::Midlight),
                 chat_bubble::colorName(palette, QPalette::Dark),
                 chat_bubble::colorName(palette, QPalette::Shadow));
    button_send_->setStyleSheet(buttons_style);
    button_tools_->setStyleSheet(buttons_style);

    for (int i = 0; i < list_messages_->count(); ++i)
    {
        QWidget* row = list_messages_->itemWidget(list_messages_->item(i));
        if (!row)
            continue;
        if (row->metaObject() == &ChatIncomingMessage::staticMetaObject)
            static_cast<ChatIncomingMessage*>(row)->applyStyles(palette);
        else if (row->metaObject() == &ChatOutgoingMessage::staticMetaObject)
            static_cast<ChatOutgoingMessage*>(row)->applyStyles(palette);
    }
}

void ChatWidget::loadHistory()
{
    clearMessages();
    history_.clear();
    history_ = ChatHistoryFile(history_id_).load();
    for (const HistoryMessage& entry : std::as_const(history_))
        showHistoryEntry(entry);
}

void ChatWidget::showHistoryEntry(const HistoryMessage& entry)
{
    if (entry.status)
        addStatusMessage(entry.text);
    else if (entry.outgoing)
        addOutgoingMessage(entry.timestamp, entry.text);
    else
        addIncomingMessage(entry.timestamp, entry.source, entry.text);
}

void ChatWidget::saveHistory() const
{
    if (!history_enabled_)
        return;
    ChatHistoryFile(history_id_).save(history_);
}

void ChatWidget::appendHistoryMessage(qint64 timestamp, const QString& source, const QString& text,
                                      bool outgoing)
{
    appendHistory({ timestamp, source, text, outgoing, false });
}

void ChatWidget::appendHistoryStatus(const QString& text)
{
    appendHistory({ 0, QString(), text, false, true });
}

void ChatWidget::appendHistory(const HistoryMessage& message)
{
    history_.append(message);
    while (history_.size() > ChatHistoryFile::kMaxEntries)
        history_.removeFirst();
    saveHistory();
}

} // namespace common
