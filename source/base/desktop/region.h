#ifndef BASE_DESKTOP_REGION_H
#define BASE_DESKTOP_REGION_H

#include <QRect>

#include <absl/container/inlined_vector.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/desktop/region_iterator.h"

namespace base {

// A set of pixels kept as horizontal bands, each with sorted, disjoint spans. The form is canonical:
// one set of pixels has exactly one representation, so equal regions have equal rows. Intervals are
// half-open inside; QRects (inclusive corners) are converted on the way in and out.
class Region
{
public:
    struct RowSpan
    {
        int32_t left;
        int32_t right;

        bool operator==(const RowSpan& other) const = default;
    };

    struct Row
    {
        int32_t top;
        int32_t bottom;
        // Screen damage is mostly one span per band: that one needs no allocation.
        absl::InlinedVector<RowSpan, 1> spans;

        bool operator==(const Row& other) const = default;
    };

    Region() = default;
    Region(const Region& other) = default;
    Region& operator=(const Region& other) = default;
    Region(Region&& other) noexcept = default;
    Region& operator=(Region&& other) noexcept = default;

    Region& operator=(const QRect& rect);

    // Half-open: left <= x < right, top <= y < bottom. An empty rectangle is ignored.
    void addRect(int left, int top, int right, int bottom);
    void addRect(const QRect& rect);
    void addRegion(const Region& other);

    void intersect(const QRect& rect);
    Region intersected(const QRect& rect) const;
    void translate(int dx, int dy);

    RegionIterator begin() const;
    RegionIterator end() const;

    bool isEmpty() const { return rows_.empty(); }
    void clear() { rows_.clear(); }

    const std::vector<Row>& rows() const { return rows_; }

    bool operator==(const Region& other) const = default;

private:
    static void addSpanToRow(Row& row, int left, int right);
    bool mergeWithPrecedingRow(size_t index);
    size_t firstRowBelow(int y) const;

    std::vector<Row> rows_;
};

} // namespace base

#endif // BASE_DESKTOP_REGION_H
