#ifndef COMMON_DESKTOP_CHAT_BUBBLE_PARTS_H
#define COMMON_DESKTOP_CHAT_BUBBLE_PARTS_H

#include <QLabel>
#include <QPalette>

namespace common {

// Pieces that the message rows share.
namespace chat_bubble {

inline constexpr char kTimeStyle[] =
    "#label_time {\ncolor: gray;\nfont-family: Verdana;\npadding: 0px 0px 1px 0px;\n}";

// A label whose text can be selected and whose links can be followed, shown as plain text.
QLabel* createLabel(QWidget* parent, const char* object_name, const QString& text, const char* style_sheet);

// Sets |label| to the local time of |timestamp| ("HH:mm:ss") with the whole date and time as tool tip.
void setTimeLabel(QLabel* label, qint64 timestamp);

// The palette colour of |role| as "#AARRGGBB".
QString colorName(const QPalette& palette, QPalette::ColorRole role);

} // namespace chat_bubble

} // namespace common

#endif // COMMON_DESKTOP_CHAT_BUBBLE_PARTS_H
