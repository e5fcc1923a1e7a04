#ifndef BASE_PEER_HOST_ID_H
#define BASE_PEER_HOST_ID_H

#include <QString>

namespace base {

// The identifier that the router gives a host.
using HostId = unsigned long long;

inline constexpr HostId kInvalidHostId = 0;

// Identifiers with nine digits starting with 9 are handed out for a while only.
bool isTempHostId(HostId id);

// Decimal digits; a null string for kInvalidHostId.
QString hostIdToString(HostId id);

} // namespace base

#endif // BASE_PEER_HOST_ID_H
