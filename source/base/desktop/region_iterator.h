#ifndef BASE_DESKTOP_REGION_ITERATOR_H
#define BASE_DESKTOP_REGION_ITERATOR_H

#include <QRect>

#include <cstddef>

namespace base {

class Region;

// Walks a region as rectangles: row by row from the top, left to right within a row. The region
// must outlive the iterator and stay unchanged while it is walked.
class RegionIterator
{
public:
    struct AtEndTag
    {
    };

    explicit RegionIterator(const Region& region);
    RegionIterator(const Region& region, AtEndTag);

    void advance();
    const QRect& rect() const { return rect_; }

    bool operator==(const RegionIterator& other) const;

    // For range-based for loops.
    const QRect& operator*() const { return rect_; }
    RegionIterator& operator++()
    {
        advance();
        return *this;
    }

private:
    bool isAtEnd() const;
    void updateRect();

    const Region* region_;
    size_t row_index_ = 0;
    size_t span_index_ = 0;
    QRect rect_;
};

} // namespace base

#endif // BASE_DESKTOP_REGION_ITERATOR_H
