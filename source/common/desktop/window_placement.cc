#include "common/desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace common {

namespace {

// What the window manager's frame and title bar take, beyond the window's own area.
constexpr QSize kFrameRoom(16, 48);

} // namespace

void fitToScreen(QWidget* window, const QSize& wanted)
{
    const QWidget* anchor = window->parentWidget() ? window->parentWidget()->window() : window;
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
    {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - kFrameRoom;
    const QSize size = wanted.expandedTo(window->minimumSizeHint()).boundedTo(room);
    window->resize(size);
    if (!window->parentWidget())
        window->move(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size + kFrameRoom, available).topLeft());
}

} // namespace common
