#ifndef COMMON_DESKTOP_CHAT_MESSAGE_H
#define COMMON_DESKTOP_CHAT_MESSAGE_H

#include <QWidget>

namespace common {

// One row of the chat list: a received or sent message or a status line.
class ChatMessage : public QWidget
{
    Q_OBJECT

public:
    enum Type
    {
        INCOMING = 0,
        OUTGOING = 1,
        STATUS = 2
    };

    Type type() const { return type_; }

    qint64 timestamp() const { return timestamp_; }
    // Before setMessageText(), which renders the time.
    void setTimestamp(qint64 timestamp) { timestamp_ = timestamp; }

    virtual void setMessageText(const QString& text) = 0;
    virtual QString messageText() const = 0;
    // "HH:mm:ss"; empty for a status line, whose time is part of its text.
    virtual QString messageTime() const = 0;

protected:
    ChatMessage(Type type, QWidget* parent);

private:
    const Type type_;
    qint64 timestamp_ = 0;
};

} // namespace common

#endif // COMMON_DESKTOP_CHAT_MESSAGE_H
