#ifndef COMMON_DESKTOP_CHAT_INCOMING_MESSAGE_H
#define COMMON_DESKTOP_CHAT_INCOMING_MESSAGE_H

#include "common/desktop/chat_message.h"

class QLabel;

namespace common {

// A received message: the user icon, the sender, the text in a box, and the time beside the box.
class ChatIncomingMessage final : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatIncomingMessage(QWidget* parent = nullptr);

    void setMessageText(const QString& text) final;
    QString messageText() const final;
    QString messageTime() const final;

    void setSource(const QString& source);
    QString source() const;

    void applyStyles(const QPalette& palette);

private:
    QWidget* widget_message_;
    QLabel* label_icon_;
    QLabel* label_source_;
    QString source_;
    QLabel* label_message_;
    QLabel* label_time_;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_INCOMING_MESSAGE_H
