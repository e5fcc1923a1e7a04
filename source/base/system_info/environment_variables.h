#ifndef BASE_SYSTEM_INFO_ENVIRONMENT_VARIABLES_H
#define BASE_SYSTEM_INFO_ENVIRONMENT_VARIABLES_H

#include <QStringList>

#include "proto/system_info.pb.h"

namespace base {

// The environment of the answering process as a console may see it: values that look like
// credentials are masked and the host's own TELVO_ variables are left out.
class EnvironmentVariables
{
public:
    // |environment| holds "NAME=value" entries.
    static void fill(const QStringList& environment, proto::system_info::EnvironmentVariables* variables);
    static void fill(proto::system_info::EnvironmentVariables* variables);

    static bool looksSecret(const QString& name, const QString& value);

private:
    EnvironmentVariables() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_ENVIRONMENT_VARIABLES_H
