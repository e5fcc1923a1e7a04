#include "base/version_constants.h"

namespace base {

const QVersionNumber kCurrentVersion(3, 0, 36);
const QVersionNumber kMinimumSupportedVersion(2, 6, 0);
const QVersionNumber kVersion_2_7_0(2, 7, 0);
const QVersionNumber kVersion_3_0_0(3, 0, 0);
const QVersionNumber kVersion_3_0_34(3, 0, 34);

QString fullVersionString()
{
    return QString("%1.%2").arg(kCurrentVersion.toString()).arg(kBuildNumber);
}

} // namespace base
