#ifndef BASE_SYSTEM_INFO_SYSTEM_SERVICES_H
#define BASE_SYSTEM_INFO_SYSTEM_SERVICES_H

#include <QDBusConnection>

#include "proto/system_info.pb.h"

namespace base {

// The loaded service units of systemd's manager on the system bus, with their state, start mode,
// command line and account.
class SystemServices
{
public:
    static void fill(const QDBusConnection& bus, proto::system_info::Services* services);

private:
    SystemServices() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_SYSTEM_SERVICES_H
