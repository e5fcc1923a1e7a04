#include "base/update/update_checker.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/meta_types.h"
#include "base/update/update_server_test_support.h"
#include "base/version_constants.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/service_sandbox.h"
#include "testing/test_certificates.h"

namespace base {
namespace {

using testing::HasSubstr;

const QVersionNumber kNext(3, 0, 37);

struct CheckOutcome
{
    bool finished = false;
    bool failed = false;
    UpdateInfo info;
};

// One check against |server| with |keys|, waited for on the test's thread.
CheckOutcome runCheck(const QString& server, const QList<QByteArray>& keys, const QString& channel = "stable")
{
    test::ensureCoreApplication();
    registerMetaTypes();

    CheckOutcome outcome;
    QObject receiver;
    UpdateChecker checker(channel, "host");
    checker.setServer(server);
    checker.setPublicKeys(keys);
    QObject::connect(&checker, &UpdateChecker::sig_checkFinished, &receiver, [&](const UpdateInfo& info) {
        outcome.finished = true;
        outcome.info = info;
    });
    QObject::connect(&checker, &UpdateChecker::sig_checkFailed, &receiver, [&] { outcome.failed = true; });
    checker.start();
    EXPECT_TRUE(test::processEventsUntil([&] { return outcome.finished || outcome.failed; },
                                         std::chrono::seconds(150)))
        << "no signal from the checker";
    // A second signal would be a fault too: give a stray one the time to arrive.
    checker.wait();
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(outcome.finished && outcome.failed);
    return outcome;
}

class UpdateCheckerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server_.ready()) << server_.error(); }

    CheckOutcome check() { return runCheck(server_.serverAddress(), { server_.publicKey() }); }

    update_test::TestUpdateServer server_;
};

TEST_F(UpdateCheckerTest, OffersANewerSignedRelease)
{
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    const QString package_url = server_.publishRelease(kNext, "package bytes");
    ASSERT_FALSE(package_url.isEmpty());
    ScopedLogCapture log;

    const CheckOutcome outcome = check();

    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.info.valid);
    EXPECT_EQ(outcome.info.version, kNext);
    EXPECT_EQ(outcome.info.url, package_url);
    EXPECT_EQ(outcome.info.format, "deb");
    EXPECT_EQ(outcome.info.sha256,
              QCryptographicHash::hash("package bytes", QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(server_.http().takeRequests(),
              QStringList({ "/updates/stable.json", "/updates/stable.json.sig",
                            "/updates/versions/3.0.37.json", "/updates/versions/3.0.37.json.sig" }));
    EXPECT_THAT(log.take(), HasSubstr("Reading"));
}

TEST_F(UpdateCheckerTest, TargetsThatAreNoUpdateEndWithoutFetchingAManifest)
{
    // Whatever trailing zero or build segment they carry, these name the running release or an
    // older one.
    const QVersionNumber targets[] = { kCurrentVersion, QVersionNumber({ 3, 0, 36, 0 }),
                                       QVersionNumber({ 3, 0, 36, 8400 }), QVersionNumber(3, 0, 35),
                                       QVersionNumber(2, 9) };
    for (const QVersionNumber& target : targets)
    {
        SCOPED_TRACE(target.toString().toStdString());
        ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, target));
        server_.http().takeRequests();
        ScopedLogCapture log;

        const CheckOutcome outcome = check();

        ASSERT_TRUE(outcome.finished);
        EXPECT_FALSE(outcome.info.valid);
        EXPECT_THAT(log.take(), HasSubstr("No updates for version \"3.0.36\""));
        EXPECT_EQ(server_.http().takeRequests().size(), 2);
    }
}

TEST_F(UpdateCheckerTest, ReleaseWithoutAPackageForThisComputerIsNoUpdate)
{
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    ASSERT_TRUE(
        server_.publishSigned("versions/3.0.37.json", R"({"format":1,"version":"3.0.37","packages":{}})"));

    const CheckOutcome outcome = check();

    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.info.valid);
}

TEST_F(UpdateCheckerTest, AManifestCarryingABuildNumberOfTheTargetIsAccepted)
{
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    const QString url = server_.http().url("files/p.deb");
    ASSERT_TRUE(
        server_.publishSigned("versions/3.0.37.json",
                              server_.releaseManifest(QVersionNumber({ 3, 0, 37, 8400 }), url, "p", "deb")));

    const CheckOutcome outcome = check();

    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.info.valid);
}

// Every way a document can be wrong ends in a failed check, never in an offered package.
TEST_F(UpdateCheckerTest, RefusesDocumentsThatAreNotAuthentic)
{
    const QByteArray package = "package bytes";
    struct Case
    {
        const char* name;
        std::function<void(update_test::TestUpdateServer&)> spoil;
        const char* log;
    };
    const Case cases[] = {
        { "rules signed by another key",
          [](update_test::TestUpdateServer& server) {
              const crypto_test::SigningKey other;
              const QByteArray rules =
                  R"({"format":1,"channel":"stable","updates":[{"source":"3.0.36","target":"3.0.37"}]})";
              server.publishSigned("stable.json", rules, other.signatureFile(rules));
          },
          "File is not signed with a key we know: \"http" },
        { "rules signed for another channel",
          [](update_test::TestUpdateServer& server) {
              server.publishSigned(
                  "stable.json",
                  R"({"format":1,"channel":"beta","updates":[{"source":"3.0.36","target":"3.0.37"}]})");
          },
          "Rules of channel \"beta\" refused for channel \"stable\"" },
        { "rules changed after signing",
          [](update_test::TestUpdateServer& server) {
              server.http().putFile(
                  "updates/stable.json",
                  R"({"format":1,"channel":"stable","updates":[{"source":"3.0.36","target":"3.0.99"}]})");
          },
          "File is not signed with a key we know:" },
        { "signature of the manifest served for the rules",
          [](update_test::TestUpdateServer& server) {
              QFile manifest_sig(server.http().filePath("updates/versions/3.0.37.json.sig"));
              ASSERT_TRUE(manifest_sig.open(QIODevice::ReadOnly));
              server.http().putFile("updates/stable.json.sig", manifest_sig.readAll());
          },
          "File is not signed with a key we know:" },
        { "digest of the package changed in the manifest",
          [](update_test::TestUpdateServer& server) {
              QFile file(server.http().filePath("updates/versions/3.0.37.json"));
              ASSERT_TRUE(file.open(QIODevice::ReadOnly));
              QByteArray text = file.readAll();
              const QByteArray digest =
                  QCryptographicHash::hash("package bytes", QCryptographicHash::Sha256).toHex();
              text.replace(digest, QByteArray(64, 'a'));
              server.http().putFile("updates/versions/3.0.37.json", text);
          },
          "File is not signed with a key we know:" },
        { "manifest of another version under the target's name",
          [&](update_test::TestUpdateServer& server) {
              server.publishSigned("versions/3.0.37.json",
                                   server.releaseManifest(QVersionNumber(3, 0, 38),
                                                          server.http().url("files/p.deb"), package, "deb"));
          },
          "Manifest of version \"3.0.37\" carries version \"3.0.38\"" },
        { "rules signature missing",
          [](update_test::TestUpdateServer& server) { server.http().removeFile("updates/stable.json.sig"); },
          "Unexpected response code: 404" },
        { "manifest missing",
          [](update_test::TestUpdateServer& server) {
              server.http().removeFile("updates/versions/3.0.37.json");
          },
          "Unexpected response code: 404" },
        { "signature file without a tag",
          [](update_test::TestUpdateServer& server) {
              server.http().putFile("updates/stable.json.sig", "AAAA");
          },
          "Signature without a version" },
        { "rules over 1 MiB",
          [](update_test::TestUpdateServer& server) {
              QByteArray big =
                  R"({"format":1,"channel":"stable","updates":[{"source":"3.0.36","target":"3.0.37"}],"pad":")";
              big.append(QByteArray(2 * 1024 * 1024, 'x')).append("\"}");
              server.publishSigned("stable.json", big);
          },
          "Transfer failed:" },
        { "rules not JSON",
          [](update_test::TestUpdateServer& server) { server.publishSigned("stable.json", "{format: 1"); },
          "Unable to parse JSON:" },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
        ASSERT_FALSE(server_.publishRelease(kNext, package).isEmpty());
        test_case.spoil(server_);
        ScopedLogCapture log;

        const CheckOutcome outcome = check();

        EXPECT_TRUE(outcome.failed);
        EXPECT_FALSE(outcome.finished);
        EXPECT_THAT(log.take(), HasSubstr(test_case.log));
    }
}

TEST_F(UpdateCheckerTest, RedirectsAreFollowedOnlyToWebAddresses)
{
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    ASSERT_FALSE(server_.publishRelease(kNext, "p").isEmpty());

    // The checker appends the document's path to the server address, so it lands in the target.
    EXPECT_TRUE(
        runCheck(server_.http().url("redirect?to=" + server_.serverAddress()), { server_.publicKey() })
            .finished);

    ScopedLogCapture log;
    const CheckOutcome outcome =
        runCheck(server_.http().url("redirect?to=ftp://127.0.0.1/updates"), { server_.publicKey() });
    EXPECT_TRUE(outcome.failed);
    EXPECT_THAT(log.take(), HasSubstr("Transfer failed:"));
}

TEST_F(UpdateCheckerTest, ADocumentWithoutEndIsCutAtOneMebibyte)
{
    ScopedLogCapture log;
    QElapsedTimer timer;
    timer.start();

    const CheckOutcome outcome = runCheck(server_.http().url("endless"), { server_.publicKey() });

    EXPECT_TRUE(outcome.failed);
    EXPECT_THAT(log.take(), HasSubstr("Document larger than 1048576 bytes"));
    // Long before the transfer's time limit.
    EXPECT_LT(timer.elapsed(), 30000);
}

TEST_F(UpdateCheckerTest, AcceptsDocumentsOfAnyConfiguredKey)
{
    const crypto_test::SigningKey first;
    const crypto_test::SigningKey unknown;
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    ASSERT_FALSE(server_.publishRelease(kNext, "p").isEmpty());

    EXPECT_TRUE(runCheck(server_.serverAddress(), { first.publicKey(), server_.publicKey() }).finished);
    EXPECT_TRUE(runCheck(server_.serverAddress(), { first.publicKey(), unknown.publicKey() }).failed);
}

TEST_F(UpdateCheckerTest, WithoutAnyKeyNothingIsAccepted)
{
    ASSERT_TRUE(server_.publishRules("stable", kCurrentVersion, kNext));
    ASSERT_FALSE(server_.publishRelease(kNext, "p").isEmpty());
    ScopedLogCapture log;

    // No key of our own: the built-in one, which never signed the test's documents.
    EXPECT_TRUE(runCheck(server_.serverAddress(), {}).failed);

    if (UpdateChecker::builtInPublicKeys().isEmpty())
    {
        EXPECT_THAT(log.take(), HasSubstr("No update signing key is configured"));
        EXPECT_TRUE(server_.http().takeRequests().isEmpty());
    }
}

TEST_F(UpdateCheckerTest, DestroyingTheCheckerCancelsAStalledTransfer)
{
    ASSERT_TRUE(server_.http().putFile("stable.json", QByteArray(64 * 1024, ' ')));
    test::ensureCoreApplication();
    ScopedLogCapture log;

    bool signalled = false;
    QObject receiver;
    QElapsedTimer timer;
    {
        UpdateChecker checker("stable", "host");
        checker.setServer(server_.http().url("stall"));
        checker.setPublicKeys({ server_.publicKey() });
        QObject::connect(&checker, &UpdateChecker::sig_checkFinished, &receiver, [&] { signalled = true; });
        QObject::connect(&checker, &UpdateChecker::sig_checkFailed, &receiver, [&] { signalled = true; });
        checker.start();
        ASSERT_TRUE(test::waitUntil([&] { return !server_.http().takeRequests().isEmpty(); },
                                    std::chrono::seconds(60)));
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 30000);
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(signalled);
    EXPECT_THAT(log.take(), HasSubstr("Update check canceled"));
}

// The system's authorities are the test's authority, inside a private mount namespace.
class UpdateCheckerTlsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(certificates.ready()) << certificates.error();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        ASSERT_TRUE(sandbox_.bind(certificates.authorityCertificate(), "/etc/ssl/certs/ca-certificates.crt"))
            << sandbox_.error();
    }

    const testing_support::TestCertificates certificates;

private:
    testing_support::ServiceSandbox sandbox_;
};

// A check that began over HTTPS follows redirects within HTTPS, never to plain HTTP.
TEST_F(UpdateCheckerTlsTest, RedirectsNeverLeaveHttps)
{

    update_test::TestUpdateServer secure(certificates.localhostCertificate(), certificates.serverKey());
    update_test::TestUpdateServer plain;
    for (update_test::TestUpdateServer* server : { &secure, &plain })
    {
        ASSERT_TRUE(server->ready()) << server->error();
        ASSERT_TRUE(server->publishRules("stable", kCurrentVersion, kNext));
        ASSERT_FALSE(server->publishRelease(kNext, "p").isEmpty());
    }
    // The scheme is case-insensitive: however the address spells it, the check began over TLS.
    for (const QString scheme : { "https", "HTTPS", "Https", "hTtPs" })
    {
        SCOPED_TRACE(scheme.toStdString());
        const auto redirectTo = [&](const QString& target) {
            QString url = secure.http().url("redirect?to=" + target, "localhost");
            return url.replace(0, url.indexOf(':'), scheme);
        };

        EXPECT_TRUE(runCheck(redirectTo(secure.serverAddress("localhost")), { secure.publicKey() }).finished);

        ScopedLogCapture log;
        const CheckOutcome outcome = runCheck(redirectTo(plain.serverAddress()), { plain.publicKey() });
        EXPECT_TRUE(outcome.failed);
        EXPECT_THAT(log.take(), HasSubstr("Transfer failed:"));
        EXPECT_TRUE(plain.http().takeRequests().isEmpty());
    }
}

// The system's authorities are trusted and nothing else.
TEST_F(UpdateCheckerTlsTest, TrustsOnlyCertificatesOfTheSystemAuthoritiesForTheRightHost)
{

    const struct
    {
        const char* name;
        QString certificate;
        bool accepted;
    } cases[] = {
        { "issued for localhost", certificates.localhostCertificate(), true },
        { "issued for another host", certificates.otherHostCertificate(), false },
        { "self-signed", certificates.selfSignedCertificate(), false },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        update_test::TestUpdateServer server(test_case.certificate, certificates.serverKey());
        ASSERT_TRUE(server.ready()) << server.error();
        ASSERT_TRUE(server.publishRules("stable", kCurrentVersion, kNext));
        ASSERT_FALSE(server.publishRelease(kNext, "p").isEmpty());
        ScopedLogCapture log;

        const CheckOutcome outcome = runCheck(server.serverAddress("localhost"), { server.publicKey() });

        EXPECT_EQ(outcome.finished, test_case.accepted);
        if (!test_case.accepted)
        {
            EXPECT_THAT(log.take(), HasSubstr("Transfer failed:"));
        }
    }
}

TEST(UpdateCheckerSettingsTest, NormalisesChannelAndServer)
{
    const struct
    {
        const char* given;
        const char* channel;
    } channels[] = { { "beta", "beta" },     { "alpha", "alpha" },  { "stable", "stable" },
                     { "Beta", "stable" },   { "ALPHA", "stable" }, { "", "stable" },
                     { "nightly", "stable" } };
    for (const auto& channel : channels)
        EXPECT_EQ(UpdateChecker(channel.given, "host").channel(), channel.channel) << channel.given;

    UpdateChecker checker("stable", "host");
    EXPECT_EQ(checker.server(), UpdateChecker::defaultServer());
    checker.setServer("  https://example.test/updates// ");
    EXPECT_EQ(checker.server(), "https://example.test/updates");
    checker.setServer(" // ");
    EXPECT_EQ(checker.server(), UpdateChecker::defaultServer());
    EXPECT_TRUE(UpdateChecker::defaultServer().startsWith("https://"));
    EXPECT_TRUE(UpdateChecker::defaultServer().endsWith("/updates"));
}

} // namespace
} // namespace base
