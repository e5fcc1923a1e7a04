#ifndef COMMON_DESKTOP_SESSION_TYPE_H
#define COMMON_DESKTOP_SESSION_TYPE_H

#include <QIcon>
#include <QString>

#include "proto/peer.pb.h"

namespace common {

// The translated name of one session type; empty for a combination or an unknown value.
QString sessionName(proto::peer::SessionType session_type);
// The icon of one session type; a null icon for a combination or an unknown value.
QIcon sessionIcon(proto::peer::SessionType session_type);

} // namespace common

#endif // COMMON_DESKTOP_SESSION_TYPE_H
