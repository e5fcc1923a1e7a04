#include "base/update/update_version.h"

namespace base {

namespace {

// Major, minor and patch; anything after them is a build number.
constexpr qsizetype kReleaseSegments = 3;

} // namespace

// static
QVersionNumber UpdateVersion::fromString(QStringView text)
{
    // QVersionNumber also takes leading blanks and a plus sign, which no version of ours has.
    if (text.isEmpty() || text.front() < u'0' || text.front() > u'9')
        return QVersionNumber();
    return QVersionNumber::fromString(text);
}

// static
QVersionNumber UpdateVersion::release(const QVersionNumber& version)
{
    QList<int> segments = version.segments();
    if (segments.size() > kReleaseSegments)
        segments.resize(kReleaseSegments);
    return QVersionNumber(std::move(segments)).normalized();
}

// static
bool UpdateVersion::isSameRelease(const QVersionNumber& first, const QVersionNumber& second)
{
    if (first.isNull() || second.isNull())
        return false;
    return release(first) == release(second);
}

// static
bool UpdateVersion::isNewer(const QVersionNumber& target, const QVersionNumber& current)
{
    if (target.isNull() || current.isNull())
        return false;
    return release(target) > release(current);
}

} // namespace base
