#include "common/desktop/chat_bubble_parts.h"

#include <QDateTime>
#include <QLocale>

namespace common::chat_bubble {

QLabel* createLabel(QWidget* parent, const char* object_name, const QString& text, const char* style_sheet)
{
    auto* label = new QLabel(parent);
    label->setObjectName(object_name);
    label->setStyleSheet(style_sheet);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    return label;
}

void setTimeLabel(QLabel* label, qint64 timestamp)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(timestamp);
    const QLocale locale = QLocale();
    label->setText(locale.toString(time.time(), "HH:mm:ss"));
    label->setToolTip(locale.toString(time, QLocale::LongFormat));
}

QString colorName(const QPalette& palette, QPalette::ColorRole role)
{
    return palette.color(role).name(QColor::HexArgb);
}

} // namespace common::chat_bubble
