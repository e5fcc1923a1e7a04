#include "common/desktop/page_scroll_area.h"

#include <QScrollBar>

namespace common {

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(page->objectName() + "_scroll");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
}

QSize PageScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QWidget* page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    // Room for the vertical scroll bar: a page that scrolls down then needs no scrolling sideways.
    return page->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

} // namespace common
