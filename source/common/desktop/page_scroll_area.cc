#include "common/desktop/page_scroll_area.h"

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
    return page ? page->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

} // namespace common
