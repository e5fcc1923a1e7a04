#ifndef BASE_DESKTOP_REGION_TEST_SUPPORT_H
#define BASE_DESKTOP_REGION_TEST_SUPPORT_H

#include <QList>
#include <QRect>

namespace base {

class Region;

// The rectangles of a region in iteration order.
QList<QRect> rectsOf(const Region& region);

} // namespace base

#endif // BASE_DESKTOP_REGION_TEST_SUPPORT_H
