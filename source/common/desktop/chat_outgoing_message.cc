#include "common/desktop/chat_outgoing_message.h"

#include <QHBoxLayout>
#include <QLabel>

#include "common/desktop/chat_bubble_parts.h"

namespace common {

ChatOutgoingMessage::ChatOutgoingMessage(QWidget* parent) : ChatMessage(OUTGOING, parent)
{
    setObjectName("ChatOutgoingMessage");
    resize(400, 48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setContentsMargins(12, 6, 12, 6);

    label_time_ = chat_bubble::createLabel(this, "label_time", tr("Time"), chat_bubble::kTimeStyle);
    label_time_->setTextFormat(Qt::AutoText);
    label_time_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    label_time_->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    label_message_ = chat_bubble::createLabel(this, "label_message", "Message", "");
    label_message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label_message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_message_->setWordWrap(true);
    label_message_->setOpenExternalLinks(true);

    layout->addWidget(label_time_);
    layout->addWidget(label_message_);

    applyStyles(palette());
}

void ChatOutgoingMessage::setMessageText(const QString& text)
{
    label_message_->setText(text);
    adjustSize();
    chat_bubble::setTimeLabel(label_time_, timestamp());
}

QString ChatOutgoingMessage::messageText() const
{
    return label_message_->text();
}

QString ChatOutgoingMessage::messageTime() const
{
    return label_time_->text();
}

void ChatOutgoingMessage::applyStyles(const QPalette& palette)
{
    label_message_->setStyleSheet(
        QString("#label_message { color: %1; background-color: %2; border: 1px solid "
                "%2; border-radius: 4px; font-family: Verdana; padding: 6px; }")
            .arg(chat_bubble::colorName(palette, QPalette::Text),
                 chat_bubble::colorName(palette, QPalette::Midlight)));
}

void ChatOutgoingMessage::resizeEvent(QResizeEvent* event)
{
    ChatMessage::resizeEvent(event);
    adjustSize();
}

} // namespace common
