#ifndef COMMON_DESKTOP_WINDOW_PLACEMENT_H
#define COMMON_DESKTOP_WINDOW_PLACEMENT_H

#include <QSize>

class QWidget;

namespace common {

// Gives |window| the size |wanted|, or what its content needs if that is more, but never more than
// the screen it opens on has room for (a small screen, a large scale factor); a window without a
// parent opens in the middle of that screen, a dialog over its parent as the toolkit places it.
void fitToScreen(QWidget* window, const QSize& wanted);

} // namespace common

#endif // COMMON_DESKTOP_WINDOW_PLACEMENT_H
