#include "base/update/update_version.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UpdateVersionTest, ReadsTheLeadingRunOfNumbers)
{
    struct Case
    {
        const char16_t* text;
        QVersionNumber version;
    };
    const Case cases[] = {
        { u"3.0.36", QVersionNumber(3, 0, 36) },
        { u"3.0.36.8370", QVersionNumber({ 3, 0, 36, 8370 }) },
        { u"3.1.0-rc", QVersionNumber(3, 1, 0) },
        { u"3.1.2-beta", QVersionNumber(3, 1, 2) },
        { u"4", QVersionNumber(4) },
        { u"3..1", QVersionNumber(3) },
        // Malformed: no digit in front, or a segment beyond any int. None has segments, and no
        // comparison of UpdateVersion accepts such a version.
        { u"", QVersionNumber() },
        { u"v3.0.37", QVersionNumber() },
        { u" 3.0.37", QVersionNumber() },
        { u"+3.0.37", QVersionNumber() },
        { u"-3.0.37", QVersionNumber() },
        { u".3.0.37", QVersionNumber() },
        { u"\u0663.0.37", QVersionNumber() }, // an Arabic-Indic three
        { u"99999999999999999999.1", QVersionNumber() },
    };
    for (const Case& c : cases)
    {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(UpdateVersion::fromString(text), c.version);
    }
}

TEST(UpdateVersionTest, ComparesReleasesNotBuilds)
{
    const QVersionNumber current(3, 0, 36);
    struct Case
    {
        const char* target;
        bool same_release;
        bool newer;
    };
    const Case cases[] = {
        { "3.0.36", true, false },
        // Zero and build segments name the running release: installed, it must not look like
        // another version, and offered, it must not be installed again and again.
        { "3.0.36.0", true, false },
        { "3.0.36.0.0", true, false },
        { "3.0.36.8370", true, false },
        { "3.0.36.9999", true, false },
        { "3.0.37", false, true },
        { "3.0.37.0", false, true },
        { "3.0.37.1", false, true },
        { "3.1", false, true },
        { "4", false, true },
        // At or below the running release is no update.
        { "3.0.35", false, false },
        { "3.0.35.99999", false, false },
        { "3.0", false, false },
        { "3", false, false },
        { "2.99.99", false, false },
        // Malformed targets are never an update, and never the running release.
        { "", false, false },
        { "latest", false, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        const QVersionNumber target = UpdateVersion::fromString(QString::fromUtf8(c.target));
        EXPECT_EQ(UpdateVersion::isSameRelease(target, current), c.same_release);
        EXPECT_EQ(UpdateVersion::isSameRelease(current, target), c.same_release);
        EXPECT_EQ(UpdateVersion::isNewer(target, current), c.newer);
        EXPECT_FALSE(c.newer && UpdateVersion::isNewer(current, target));
    }
}

TEST(UpdateVersionTest, ReleaseDropsBuildAndTrailingZeros)
{
    EXPECT_EQ(UpdateVersion::release(QVersionNumber({ 3, 0, 36, 8370 })), QVersionNumber(3, 0, 36));
    EXPECT_EQ(UpdateVersion::release(QVersionNumber({ 3, 0, 0, 5 })), QVersionNumber(3));
    EXPECT_EQ(UpdateVersion::release(QVersionNumber(3, 1, 0)), QVersionNumber(3, 1));
    // A running version of 0.0.0 still compares: only a version without segments is refused.
    EXPECT_TRUE(UpdateVersion::isSameRelease(QVersionNumber(0, 0), QVersionNumber(0, 0, 0)));
    EXPECT_TRUE(UpdateVersion::isNewer(QVersionNumber(0, 0, 1), QVersionNumber(0, 0, 0)));
}

} // namespace
} // namespace base
