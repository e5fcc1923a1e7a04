#ifndef COMMON_DESKTOP_CHAT_WIDGET_H
#define COMMON_DESKTOP_CHAT_WIDGET_H

#include <QList>
#include <QWidget>

#include "common/desktop/chat_history_file.h"
#include "proto/chat.h"

class QAction;
class QLabel;
class QListWidget;
class QTextEdit;
class QTimer;
class QToolButton;

namespace common {

// The text-chat window of the tray interface: the conversation as message rows, a typing notice,
// the edit field and the send and tools buttons. It knows nothing of connections: the owner hands
// it what arrives and sends on what its signals carry. The last 30 rows are kept in a history file
// per history id.
class ChatWidget : public QWidget
{
    Q_OBJECT

public:
    using HistoryMessage = ChatHistoryEntry;

    static constexpr int kMaxMessageLength = 2048;

    explicit ChatWidget(QWidget* parent = nullptr);
    ~ChatWidget() override;

    void readMessage(const proto::chat::Message& message);
    void readStatus(const proto::chat::Status& status);
    void setChatEnabled(bool enable);

    // Loads the history of |id| ("host_chat.json" of the data directory for the empty id) and keeps
    // it up to date from then on.
    void setHistoryId(const QString& id);

signals:
    void sig_sendMessage(const proto::chat::Message& message);
    void sig_sendStatus(const proto::chat::Status& status);
    void sig_textChatClosed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onMessageTextChanged();
    void onClearHistory();
    void onSaveChat();
    void onSendMessage();
    void onUpdateSize();

private:
    void setupForm();
    void retranslate();
    void showToolMenu();
    void sendStatus(proto::chat::Status_Code code);
    void addIncomingMessage(qint64 timestamp, const QString& source, const QString& text);
    void addOutgoingMessage(qint64 timestamp, const QString& text);
    void addStatusMessage(const QString& text);
    void addRow(QWidget* row);
    void clearMessages();
    void refreshStyles();

    void loadHistory();
    void saveHistory() const;
    void appendHistoryMessage(qint64 timestamp, const QString& source, const QString& text, bool outgoing);
    void appendHistoryStatus(const QString& text);
    void appendHistory(const HistoryMessage& message);
    void showHistoryEntry(const HistoryMessage& entry);

    QListWidget* list_messages_ = nullptr;
    QLabel* label_status_ = nullptr;
    QTextEdit* edit_message_ = nullptr;
    QToolButton* button_send_ = nullptr;
    QToolButton* button_tools_ = nullptr;

    QAction* action_save_;
    QAction* action_clear_;
    QString display_name_;
    QString history_id_;
    bool history_enabled_ = false;
    QList<HistoryMessage> history_;
    QTimer* status_timer_;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_WIDGET_H
