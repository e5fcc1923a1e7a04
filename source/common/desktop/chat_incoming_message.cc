#include "common/desktop/chat_incoming_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/application/gui_application.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/chat_bubble_parts.h"

namespace common {

ChatIncomingMessage::ChatIncomingMessage(QWidget* parent) : ChatMessage(INCOMING, parent)
{
    setObjectName("ChatIncomingMessage");
    resize(397, 67);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout_2");
    layout->setContentsMargins(0, 6, 6, 6);

    widget_message_ = new QWidget(this);
    widget_message_->setObjectName("widget_message");
    widget_message_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* message_layout = new QHBoxLayout(widget_message_);
    message_layout->setObjectName("horizontalLayout");
    message_layout->setSpacing(0);
    message_layout->setContentsMargins(0, 0, 0, 0);

    auto* widget_left = new QWidget(widget_message_);
    widget_left->setObjectName("widget_left");
    widget_left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* left_layout = new QVBoxLayout(widget_left);
    left_layout->setObjectName("verticalLayout");
    label_icon_ = new QLabel(widget_left);
    label_icon_->setObjectName("label_icon");
    label_icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    left_layout->addWidget(label_icon_);
    left_layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* widget_right = new QWidget(widget_message_);
    widget_right->setObjectName("widget_right");
    widget_right->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* right_layout = new QVBoxLayout(widget_right);
    right_layout->setObjectName("verticalLayout_2");
    label_source_ = chat_bubble::createLabel(widget_right, "label_source", "Source",
                                             "#label_source {\ncolor: gray;\nfont-family: Verdana;\n}");
    label_source_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label_message_ = chat_bubble::createLabel(widget_right, "label_message", "Message", "");
    label_message_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    label_message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_message_->setWordWrap(true);
    label_message_->setOpenExternalLinks(true);
    right_layout->addWidget(label_source_);
    right_layout->addWidget(label_message_);

    message_layout->addWidget(widget_left);
    message_layout->addWidget(widget_right);

    label_time_ = chat_bubble::createLabel(this, "label_time", tr("Time"), chat_bubble::kTimeStyle);
    label_time_->setTextFormat(Qt::AutoText);
    label_time_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    label_time_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    layout->addWidget(widget_message_);
    layout->addWidget(label_time_);

    label_icon_->setPixmap(base::GuiApplication::svgPixmap(":/img/user.svg", QSize(24, 24)));
    applyStyles(palette());
}

void ChatIncomingMessage::setMessageText(const QString& text)
{
    label_message_->setText(text);
    chat_bubble::setTimeLabel(label_time_, timestamp());
}

QString ChatIncomingMessage::messageText() const
{
    return label_message_->text();
}

QString ChatIncomingMessage::messageTime() const
{
    return label_time_->text();
}

void ChatIncomingMessage::setSource(const QString& source)
{
    source_ = source;
    // A name from the console: its brackets and digits stay where they are in a right-to-left chat.
    label_source_->setText(base::isolate(source));
}

QString ChatIncomingMessage::source() const
{
    return source_;
}

void ChatIncomingMessage::applyStyles(const QPalette& palette)
{
    widget_message_->setStyleSheet(
        QString("#widget_message { background-color: %1; border: 1px solid %1; border-radius: 3px; }")
            .arg(chat_bubble::colorName(palette, QPalette::AlternateBase)));
    label_message_->setStyleSheet(QString("#label_message { color: %1; font-family: Verdana; }")
                                      .arg(chat_bubble::colorName(palette, QPalette::Text)));
}

} // namespace common
