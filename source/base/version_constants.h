#ifndef BASE_VERSION_CONSTANTS_H
#define BASE_VERSION_CONSTANTS_H

#include <QVersionNumber>

namespace base {

extern const QVersionNumber kCurrentVersion;
extern const QVersionNumber kMinimumSupportedVersion;
extern const QVersionNumber kVersion_2_7_0;
extern const QVersionNumber kVersion_3_0_0;
extern const QVersionNumber kVersion_3_0_34;

// The build number sent as the revision of the host's version.
constexpr quint32 kBuildNumber = 8371;

// "3.0.36.8371".
QString fullVersionString();

} // namespace base

#endif // BASE_VERSION_CONSTANTS_H
