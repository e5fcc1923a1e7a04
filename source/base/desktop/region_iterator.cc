#include "base/desktop/region_iterator.h"

#include "base/desktop/region.h"

namespace base {

RegionIterator::RegionIterator(const Region& region) : region_(&region)
{
    if (!region.isEmpty())
        updateRect();
}

RegionIterator::RegionIterator(const Region& region, AtEndTag)
    : region_(&region), row_index_(region.rows().size())
{
}

void RegionIterator::advance()
{
    const auto& rows = region_->rows();
    if (isAtEnd())
        return;

    if (++span_index_ >= rows[row_index_].spans.size())
    {
        span_index_ = 0;
        ++row_index_;
    }
    if (!isAtEnd())
        updateRect();
}

bool RegionIterator::operator==(const RegionIterator& other) const
{
    const bool at_end = isAtEnd();
    if (at_end || other.isAtEnd())
        return at_end == other.isAtEnd();
    return row_index_ == other.row_index_ && span_index_ == other.span_index_;
}

bool RegionIterator::isAtEnd() const
{
    return row_index_ >= region_->rows().size();
}

void RegionIterator::updateRect()
{
    const Region::Row& row = region_->rows()[row_index_];
    const Region::RowSpan& span = row.spans[span_index_];
    rect_.setCoords(span.left, row.top, span.right - 1, row.bottom - 1);
}

} // namespace base
