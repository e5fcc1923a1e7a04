#include "base/peer/host_id.h"

namespace base {

namespace {

constexpr HostId kFirstTempHostId = 900000000;
constexpr HostId kLastTempHostId = 999999999;

} // namespace

bool isTempHostId(HostId id)
{
    // One unsigned comparison: ids below the range wrap around to huge values.
    return id - kFirstTempHostId <= kLastTempHostId - kFirstTempHostId;
}

QString hostIdToString(HostId id)
{
    if (id == kInvalidHostId)
        return QString();
    return QString::number(id);
}

} // namespace base
