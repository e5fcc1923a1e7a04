#include "base/desktop/region_test_support.h"

#include "base/desktop/region.h"

namespace base {

QList<QRect> rectsOf(const Region& region)
{
    QList<QRect> rects;
    for (const QRect& rect : region)
        rects.append(rect);
    return rects;
}

} // namespace base
