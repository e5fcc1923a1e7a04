#ifndef COMMON_DESKTOP_CHAT_OUTGOING_MESSAGE_H
#define COMMON_DESKTOP_CHAT_OUTGOING_MESSAGE_H

#include "common/desktop/chat_message.h"

class QLabel;

namespace common {

// A sent message: the time, then the text in a box.
class ChatOutgoingMessage final : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatOutgoingMessage(QWidget* parent = nullptr);

    void setMessageText(const QString& text) final;
    QString messageText() const final;
    QString messageTime() const final;

    void applyStyles(const QPalette& palette);

protected:
    void resizeEvent(QResizeEvent* event) final;

private:
    QLabel* label_time_;
    QLabel* label_message_;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_OUTGOING_MESSAGE_H
