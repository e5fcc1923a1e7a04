#ifndef COMMON_DESKTOP_CHAT_STATUS_MESSAGE_H
#define COMMON_DESKTOP_CHAT_STATUS_MESSAGE_H

#include "common/desktop/chat_message.h"

class QLabel;

namespace common {

// A grey, centred status line; its time is part of its text.
class ChatStatusMessage final : public ChatMessage
{
    Q_OBJECT

public:
    explicit ChatStatusMessage(QWidget* parent = nullptr);

    void setMessageText(const QString& text) final;
    QString messageText() const final;
    QString messageTime() const final;

private:
    QLabel* label_message_;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_STATUS_MESSAGE_H
