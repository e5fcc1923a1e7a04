#ifndef COMMON_DESKTOP_PAGE_SCROLL_AREA_H
#define COMMON_DESKTOP_PAGE_SCROLL_AREA_H

#include <QScrollArea>

namespace common {

// A page of a dialog that scrolls only when the screen is smaller than the page (1024x768 at
// scale 2): it asks for the page's whole size, where a plain scroll area asks for a fixed part of
// it, and needs little room at the least, so the dialog around it fits the screen with its buttons
// in reach.
class PageScrollArea final : public QScrollArea
{
    Q_OBJECT

public:
    explicit PageScrollArea(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const final;
};

} // namespace common

#endif // COMMON_DESKTOP_PAGE_SCROLL_AREA_H
