#include "base/desktop/region.h"

#include <algorithm>

namespace base {

Region& Region::operator=(const QRect& rect)
{
    clear();
    addRect(rect);
    return *this;
}

void Region::addRect(const QRect& rect)
{
    addRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
}

void Region::addRect(int left, int top, int right, int bottom)
{
    if (left >= right || top >= bottom)
        return;

    // Capturers and the differ add from top to bottom: appending below the last row and starting
    // inside it are tried before the search.
    size_t i;
    if (rows_.empty() || top >= rows_.back().bottom)
        i = rows_.size();
    else if (top < rows_.back().top)
        i = firstRowBelow(top);
    else
        i = rows_.size() - 1;

    int y = top;
    while (y < bottom)
    {
        if (i < rows_.size() && y >= rows_[i].top)
        {
            // y lies inside row i: split off the part above y, and below the rectangle.
            if (rows_[i].top < y)
            {
                Row upper { rows_[i].top, y, rows_[i].spans };
                rows_[i].top = y;
                rows_.insert(rows_.begin() + static_cast<ptrdiff_t>(i), std::move(upper));
                ++i;
            }
            if (bottom < rows_[i].bottom)
            {
                Row upper { rows_[i].top, bottom, rows_[i].spans };
                rows_[i].top = bottom;
                rows_.insert(rows_.begin() + static_cast<ptrdiff_t>(i), std::move(upper));
            }
            addSpanToRow(rows_[i], left, right);
        }
        else
        {
            // A new row above row i, or past the last one, holds just the new span.
            const int row_bottom = i < rows_.size() ? std::min(rows_[i].top, bottom) : bottom;
            rows_.insert(rows_.begin() + static_cast<ptrdiff_t>(i),
                         Row { y, row_bottom, { RowSpan { left, right } } });
        }

        y = rows_[i].bottom;

        // After a merge the row that followed already sits at i.
        if (!mergeWithPrecedingRow(i))
            ++i;
    }

    // The first row below the rectangle may now equal the last one that was touched.
    if (i < rows_.size())
        mergeWithPrecedingRow(i);
}

void Region::addRegion(const Region& other)
{
    for (const Row& row : other.rows_)
    {
        for (const RowSpan& span : row.spans)
            addRect(span.left, row.top, span.right, row.bottom);
    }
}

void Region::intersect(const QRect& rect)
{
    if (rect.isEmpty())
    {
        clear();
        return;
    }

    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right() + 1;
    const int bottom = rect.bottom() + 1;

    size_t kept = 0;
    for (size_t i = 0; i < rows_.size(); ++i)
    {
        Row& row = rows_[i];
        if (row.bottom <= top || row.top >= bottom)
            continue;

        size_t spans_kept = 0;
        for (const RowSpan& span : row.spans)
        {
            const RowSpan clipped { std::max(span.left, left), std::min(span.right, right) };
            if (clipped.left < clipped.right)
                row.spans[spans_kept++] = clipped;
        }
        if (spans_kept == 0)
            continue;
        row.spans.resize(spans_kept);

        row.top = std::max(row.top, top);
        row.bottom = std::min(row.bottom, bottom);

        if (kept > 0 && rows_[kept - 1].bottom == row.top && rows_[kept - 1].spans == row.spans)
        {
            rows_[kept - 1].bottom = row.bottom;
            continue;
        }
        if (kept != i)
            rows_[kept] = std::move(row);
        ++kept;
    }
    rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(kept), rows_.end());
}

Region Region::intersected(const QRect& rect) const
{
    Region result(*this);
    result.intersect(rect);
    return result;
}

void Region::translate(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;

    for (Row& row : rows_)
    {
        row.top += dy;
        row.bottom += dy;
        for (RowSpan& span : row.spans)
        {
            span.left += dx;
            span.right += dx;
        }
    }
}

RegionIterator Region::begin() const
{
    return RegionIterator(*this);
}

RegionIterator Region::end() const
{
    return RegionIterator(*this, RegionIterator::AtEndTag());
}

// static
void Region::addSpanToRow(Row& row, int left, int right)
{
    auto& spans = row.spans;
    if (spans.empty() || left > spans.back().right)
    {
        spans.push_back(RowSpan { left, right });
        return;
    }
    if (left == spans.back().right)
    {
        spans.back().right = right;
        return;
    }

    // The spans from |first| up to |last| touch or overlap [left, right).
    auto first = std::lower_bound(spans.begin(), spans.end(), left,
                                  [](const RowSpan& span, int value) { return span.right < value; });
    auto last = std::upper_bound(first, spans.end(), right,
                                 [](int value, const RowSpan& span) { return value < span.left; });
    if (first == last)
    {
        spans.insert(first, RowSpan { left, right });
        return;
    }

    first->left = std::min(left, first->left);
    first->right = std::max(right, (last - 1)->right);
    spans.erase(first + 1, last);
}

bool Region::mergeWithPrecedingRow(size_t index)
{
    if (index == 0 || index >= rows_.size())
        return false;

    Row& preceding = rows_[index - 1];
    Row& row = rows_[index];
    if (row.top != preceding.bottom || row.spans != preceding.spans)
        return false;

    row.top = preceding.top;
    rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(index - 1));
    return true;
}

size_t Region::firstRowBelow(int y) const
{
    auto it = std::upper_bound(rows_.begin(), rows_.end(), y,
                               [](int value, const Row& row) { return value < row.bottom; });
    return static_cast<size_t>(it - rows_.begin());
}

} // namespace base
