#include "base/update/update_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/crypto/signature.h"
#include "base/crypto/signing_key_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/meta_types.h"
#include "base/update/update_version.h"

namespace base {
namespace {

using testing::HasSubstr;

const QVersionNumber kRunning(3, 0, 36);
const QString kDigest = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject entry(const QString& file, const QString& format, const QString& sha256 = kDigest)
{
    return QJsonObject { { "file", file }, { "sha256", sha256 }, { "format", format } };
}

// A manifest of 3.0.37 with the given host packages for linux/x86_64.
QJsonObject manifest(const QJsonArray& files)
{
    return QJsonObject {
        { "format", 1 },
        { "version", "3.0.37" },
        { "description", "Fixes" },
        { "path", "https://updates.example/files/" },
        { "packages",
          QJsonObject { { "host", QJsonObject { { "linux", QJsonObject { { "x86_64", files } } } } } } }
    };
}

std::optional<UpdateInfo> hostPackage(const QByteArray& document, const QString& format = "deb")
{
    return UpdateInfo::fromManifest(document, "host", "linux", "x86_64", format);
}

TEST(UpdateInfoTest, RulesNameTheTargetOfTheRunningVersion)
{
    struct Case
    {
        const char* name;
        QByteArray rules;
        std::optional<QVersionNumber> target;
        const char* log;
    };
    const Case cases[] = {
        { "array at the top", R"([{"format": 1}])", std::nullopt, "Unable to parse JSON:" },
        { "syntax error", R"({"format": 1, )", std::nullopt, "Unable to parse JSON:" },
        { "not JSON", "\x01\xff garbage", std::nullopt, "Unable to parse JSON:" },
        { "empty object", "{}", std::nullopt, "Unsupported schema format: 0" },
        { "format as text", R"({"format": "1"})", std::nullopt, "Unsupported schema format: 0" },
        { "format 2", R"({"format": 2})", std::nullopt, "Unsupported schema format: 2" },
        { "format not whole", R"({"format": 1.5})", std::nullopt, "Unsupported schema format: 0" },
        { "rules of another channel",
          R"({"format": 1, "channel": "beta", "updates": [{"source": "3.0.36", "target": "3.1"}]})",
          std::nullopt, "Rules of channel \"beta\" refused for channel \"stable\"" },
        { "rules naming no channel", R"({"format": 1, "updates": [{"source": "3.0.36", "target": "3.1"}]})",
          std::nullopt, "Rules of channel \"\" refused for channel \"stable\"" },
        { "no updates", R"({"format": 1, "channel": "stable"})", QVersionNumber(),
          "No rule for version \"3.0.36\"" },
        { "updates not an array",
          R"({"format": 1, "channel": "stable", "updates": {"source": "3.0.36", "target": "4"}})",
          QVersionNumber(), "No rule for version" },
        { "source with a zero segment",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36.0", "target": "3.0.37"}]})",
          QVersionNumber(3, 0, 37), "" },
        { "source with a build segment",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36.8370", "target": "3.0.37"}]})",
          QVersionNumber(3, 0, 37), "" },
        { "source of another release",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0", "target": "3.0.37"}]})",
          QVersionNumber(), "No rule for version" },
        { "later rule applies",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.35", "target": "9"}, {"source": "3.0.36", "target": "3.1"}]})",
          QVersionNumber(3, 1), "" },
        { "first rule decides even when broken",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "@next"}, {"source": "3.0.36", "target": "3.1"}],
             "targets": {"stable": "3.1"}})",
          std::nullopt, "Unknown label: \"next\"" },
        { "label",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "@stable"}], "targets": {"stable": "3.1.2"}})",
          QVersionNumber(3, 1, 2), "" },
        { "label of a number",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "@stable"}], "targets": {"stable": 3}})",
          std::nullopt, "Unknown label: \"stable\"" },
        { "target without a digit",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "latest"}]})",
          std::nullopt, "Invalid target version: \"latest\"" },
        { "missing target", R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36"}]})",
          std::nullopt, "Invalid target version: \"\"" },
        { "target with a suffix",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "3.1.2-beta"}]})",
          QVersionNumber(3, 1, 2), "" },
        // Returned as written; UpdateVersion::isNewer() then says that it is no update.
        { "older target",
          R"({"format": 1, "channel": "stable", "updates": [{"source": "3.0.36", "target": "3.0.30"}]})",
          QVersionNumber(3, 0, 30), "" },
    };

    ScopedLogCapture log(LOG_INFO);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<QVersionNumber> target = UpdateInfo::targetVersion(c.rules, "stable", kRunning);
        EXPECT_EQ(target, c.target);
        const std::string lines = log.take();
        if (*c.log)
            EXPECT_THAT(lines, HasSubstr(c.log));
        else
            EXPECT_EQ(lines, "");
    }
}

TEST(UpdateInfoTest, ManifestGivesTheHostPackage)
{
    const std::optional<UpdateInfo> info =
        hostPackage(toJson(manifest({ entry("telvo-host_3.0.37_amd64.deb", "deb", kDigest.toUpper()) })));
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->valid);
    EXPECT_EQ(info->version, QVersionNumber(3, 0, 37));
    EXPECT_EQ(info->description, "Fixes");
    EXPECT_EQ(info->url, "https://updates.example/files/telvo-host_3.0.37_amd64.deb");
    EXPECT_EQ(info->sha256, kDigest);
    EXPECT_EQ(info->format, "deb");
}

TEST(UpdateInfoTest, AskedFormatIsAPreference)
{
    const QByteArray document =
        toJson(manifest({ entry("telvo-host.rpm", "rpm"), entry("telvo-host.deb", "deb") }));
    struct Case
    {
        const char* asked;
        const char* chosen;
    };
    const Case cases[] = {
        { "deb", "deb" }, { "rpm", "rpm" }, { "DEB", "rpm" }, { "", "rpm" }, { "zip", "rpm" }
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        const std::optional<UpdateInfo> info = hostPackage(document, c.asked);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->valid);
        EXPECT_EQ(info->format, c.chosen);
        EXPECT_TRUE(info->url.endsWith(QString(".") + c.chosen));
    }
}

TEST(UpdateInfoTest, ReleaseWithoutHostFilesIsNoUpdate)
{
    QJsonObject no_packages = manifest({});
    no_packages.remove("packages");
    QJsonObject other_arch = manifest({});
    other_arch["packages"] = QJsonObject {
        { "host", QJsonObject { { "linux",
                                  QJsonObject { { "aarch64", QJsonArray { entry("a.deb", "deb") } } } } } }
    };
    QJsonObject router_only = manifest({});
    router_only["packages"] = QJsonObject {
        { "router",
          QJsonObject { { "linux", QJsonObject { { "x86_64", QJsonArray { entry("r.deb", "deb") } } } } } }
    };
    // Whatever else the manifest holds, no file for this computer means no update.
    QJsonObject no_version = manifest({});
    no_version.remove("version");

    ScopedLogCapture log(LOG_INFO);
    for (const QJsonObject& document : { no_packages, other_arch, router_only, no_version, manifest({}) })
    {
        SCOPED_TRACE(toJson(document).toStdString());
        const std::optional<UpdateInfo> info = hostPackage(toJson(document));
        ASSERT_TRUE(info.has_value());
        EXPECT_FALSE(info->valid);
        EXPECT_TRUE(info->version.isNull());
        EXPECT_TRUE(info->url.isEmpty());
        EXPECT_THAT(log.take(), HasSubstr(R"(Release has no files for "host" "linux" "x86_64")"));
    }
}

TEST(UpdateInfoTest, MalformedManifestsAreRefused)
{
    const QJsonArray deb = { entry("telvo-host.deb", "deb") };
    auto with = [&](const char* key, const QJsonValue& value, const QJsonArray& files) {
        QJsonObject document = manifest(files);
        if (value.isUndefined())
            document.remove(key);
        else
            document[key] = value;
        return toJson(document);
    };
    // "http://a" and "/" before the file name: 9 characters.
    auto withUrlLength = [&](qsizetype length) {
        return with("path", "http://a", { entry(QString(length - 9, u'f'), "deb") });
    };
    auto withSize = [&](const QJsonValue& size) {
        QJsonObject sized = entry("x.deb", "deb");
        sized["size"] = size;
        return with("path", "https://a/", { sized });
    };

    struct Case
    {
        const char* name;
        QByteArray document;
        const char* error; // empty: the manifest is accepted
    };
    const Case cases[] = {
        { "array at the top", "[]", "Unable to parse JSON:" },
        { "format 2", with("format", 2, deb), "Unsupported schema format: 2" },
        { "no version", with("version", QJsonValue::Undefined, deb), "Manifest without a version" },
        { "version without a digit", with("version", "next", deb), "Manifest without a version" },
        { "version as a number", with("version", 3, deb), "Manifest without a version" },
        { "description of 4096", with("description", QString(4096, u'x'), deb), "" },
        { "description of 4097", with("description", QString(4097, u'x'), deb),
          "Too many characters in description" },
        { "no path", with("path", QJsonValue::Undefined, deb), "Manifest without a path" },
        { "path of slashes", with("path", "///", deb), "Manifest without a path" },
        { "no file name",
          with("path", "https://a/", { QJsonObject { { "sha256", kDigest }, { "format", "deb" } } }),
          "Entry without a file name" },
        { "entry not an object", with("path", "https://a/", { QJsonValue("x.deb") }),
          "Entry without a file name" },
        { "url of 9", with("path", "https:/", { entry("a", "deb") }),
          "Incorrect number of characters in URL" },
        { "url of 10", withUrlLength(10), "" },
        { "url of 256", withUrlLength(256), "" },
        { "url of 257", withUrlLength(257), "Incorrect number of characters in URL" },
        { "digest of 63", with("path", "https://a/", { entry("x.deb", "deb", kDigest.chopped(1)) }),
          "Invalid sha256 of file \"https://a/x.deb\"" },
        { "digest with a g", with("path", "https://a/", { entry("x.deb", "deb", kDigest.chopped(1) + 'g') }),
          "Invalid sha256 of file" },
        { "no digest",
          with("path", "https://a/", { QJsonObject { { "file", "x.deb" }, { "format", "deb" } } }),
          "Invalid sha256 of file" },
        { "no format",
          with("path", "https://a/", { QJsonObject { { "file", "x.deb" }, { "sha256", kDigest } } }),
          "File without a format: \"https://a/x.deb\"" },
        { "size named", withSize(307200), "" },
        { "size of 0", withSize(0), "Invalid size of file \"https://a/x.deb\"" },
        { "size not whole", withSize(1.5), "Invalid size of file" },
        { "size as text", withSize("307200"), "Invalid size of file" },
        { "size past 2^53", withSize(1e300), "Invalid size of file" },
    };

    ScopedLogCapture log(LOG_INFO);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<UpdateInfo> info = hostPackage(c.document);
        const std::string lines = log.take();
        if (*c.error)
        {
            EXPECT_FALSE(info.has_value());
            EXPECT_THAT(lines, HasSubstr(c.error));
        }
        else
        {
            ASSERT_TRUE(info.has_value());
            EXPECT_TRUE(info->valid);
            EXPECT_EQ(lines, "");
        }
    }
    // The download stops past a named size; without one only the downloader's ceiling holds.
    EXPECT_EQ(hostPackage(withSize(307200))->size, 307200);
    EXPECT_EQ(hostPackage(with("path", "https://a/", deb))->size, 0);
}

TEST(UpdateInfoTest, TrailingSlashesOfThePathCollapseToOne)
{
    const std::optional<UpdateInfo> info = hostPackage(toJson([] {
        QJsonObject document = manifest({ entry("pkg.deb", "deb") });
        document["path"] = "https://updates.example/v//";
        return document;
    }()));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->url, "https://updates.example/v/pkg.deb");
}

TEST(UpdateInfoTest, TravelsThroughQueuedSignals)
{
    UpdateInfo info;
    info.valid = true;
    info.version = QVersionNumber(3, 0, 37);
    info.url = "https://a/x.deb";
    const QVariant copy = QVariant::fromValue(info);
    registerMetaTypes();
    EXPECT_EQ(QMetaType::fromName("UpdateInfo"), QMetaType::fromType<UpdateInfo>());
    EXPECT_EQ(copy.value<UpdateInfo>().version, info.version);
    EXPECT_EQ(copy.value<UpdateInfo>().url, info.url);
}

// The road of a check without the transfers: signed bytes are verified, then read. A changed
// target in a signed rules document never gets as far as the rules.
TEST(UpdateInfoTest, SignedDocumentsLeadToOnePackage)
{
    const crypto_test::SigningKey key;
    const QByteArray rules = R"({"format": 1, "channel": "stable",
        "updates": [{"source": "3.0.35", "target": "3.0.36"}, {"source": "3.0.36", "target": "@stable"}],
        "targets": {"stable": "3.0.37.8400"}})";
    const QByteArray manifest_document =
        toJson(manifest({ entry("telvo-host.deb", "deb") })).replace("\"3.0.37\"", "\"3.0.37.8400\"");

    ASSERT_TRUE(Signature::verify(key.publicKey(), rules, Signature::untagged(key.signatureFile(rules))));
    const std::optional<QVersionNumber> target = UpdateInfo::targetVersion(rules, "stable", kRunning);
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(UpdateVersion::isNewer(*target, kRunning));

    ASSERT_TRUE(Signature::verify(key.publicKey(), manifest_document,
                                  Signature::untagged(key.signatureFile(manifest_document))));
    const std::optional<UpdateInfo> info = hostPackage(manifest_document);
    ASSERT_TRUE(info.has_value() && info->valid);
    EXPECT_EQ(info->version, *target);
    // Once installed, the running program reports 3.0.37: the build number must not make the
    // install look failed.
    EXPECT_TRUE(UpdateVersion::isSameRelease(info->version, QVersionNumber(3, 0, 37)));
    EXPECT_FALSE(UpdateVersion::isNewer(info->version, QVersionNumber(3, 0, 37)));

    QByteArray tampered = rules;
    tampered.replace("3.0.37.8400", "3.0.99.8400");
    EXPECT_FALSE(Signature::verify(key.publicKey(), tampered, Signature::untagged(key.signatureFile(rules))));
}

} // namespace
} // namespace base
