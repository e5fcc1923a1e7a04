#ifndef BASE_UPDATE_UPDATE_VERSION_H
#define BASE_UPDATE_UPDATE_VERSION_H

#include <QStringView>
#include <QVersionNumber>

namespace base {

// How versions of update documents are read and compared. The running program knows its version
// only to the patch level, so every comparison is made between releases: major, minor and patch
// with trailing zeros dropped. A build segment (3.0.37.8400) or a zero one (3.0.37.0) therefore
// never makes a version look newer than the same release, and never makes an installed release
// look like a different one.
class UpdateVersion
{
public:
    // The leading run of dot-separated decimal numbers of |text|; whatever follows it is ignored
    // (3.1.0-rc reads as 3.1.0). A text that does not begin with a digit, or a number too large for
    // a segment, gives a version without segments, which no comparison below accepts.
    static QVersionNumber fromString(QStringView text);

    // The release that |version| names: at most three segments, without trailing zeros.
    static QVersionNumber release(const QVersionNumber& version);

    // False when either version has no segments.
    static bool isSameRelease(const QVersionNumber& first, const QVersionNumber& second);

    // True only when |target| names a later release than |current|: a target without segments, or
    // at or below the running release, is no update.
    static bool isNewer(const QVersionNumber& target, const QVersionNumber& current);

private:
    UpdateVersion() = delete;
};

} // namespace base

#endif // BASE_UPDATE_UPDATE_VERSION_H
