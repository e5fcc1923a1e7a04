#include "common/desktop/chat_status_message.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/desktop/chat_bubble_parts.h"

namespace common {

ChatStatusMessage::ChatStatusMessage(QWidget* parent) : ChatMessage(STATUS, parent)
{
    setObjectName("ChatStatusMessage");
    resize(397, 21);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    label_message_ = chat_bubble::createLabel(
        this, "label_message", "Message",
        "#label_message {\ncolor: gray;\nfont-family: Verdana;\npadding: 3px 0px 3px 0px;\n}");
    label_message_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label_message_->setAlignment(Qt::AlignCenter);
    label_message_->setWordWrap(true);
    label_message_->setOpenExternalLinks(true);
    layout->addWidget(label_message_);
}

void ChatStatusMessage::setMessageText(const QString& text)
{
    label_message_->setText(text);
}

QString ChatStatusMessage::messageText() const
{
    return label_message_->text();
}

QString ChatStatusMessage::messageTime() const
{
    return QString();
}

} // namespace common
