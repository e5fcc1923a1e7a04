#ifndef BASE_UPDATE_UPDATE_SERVER_TEST_SUPPORT_H
#define BASE_UPDATE_UPDATE_SERVER_TEST_SUPPORT_H

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

#include "base/crypto/signing_key_test_support.h"
#include "testing/http_test_server.h"

namespace base::update_test {

// An update service of the test: a local web server (HTTP, or HTTPS with a certificate) publishing
// channel rules, version manifests and packages under "/updates", each document signed with a
// fresh test key whose public half is publicKey(). Point a checker at serverAddress() and give it
// publicKey().
class TestUpdateServer
{
public:
    explicit TestUpdateServer(const QString& certificate_path = QString(),
                              const QString& key_path = QString());

    bool ready() const { return http_.ready(); }
    const std::string& error() const { return http_.error(); }

    testing_support::HttpTestServer& http() { return http_; }
    const crypto_test::SigningKey& signingKey() const { return key_; }
    QByteArray publicKey() const { return key_.publicKey(); }

    // The update server address, without a trailing "/".
    QString serverAddress(const QString& host = "127.0.0.1") const;

    // A signed rules document of |channel| that moves |from| to |to|.
    bool publishRules(const QString& channel, const QVersionNumber& from, const QVersionNumber& to);
    // A signed release |version| with one host package for linux/x86_64 of |format| holding
    // |package|. Returns the package's address, empty on failure.
    QString publishRelease(const QVersionNumber& version, const QByteArray& package,
                           const QString& format = "deb");

    // A document (relative to the server address, such as "stable.json") with a signature by the
    // test key; |signature| replaces the signature file when given.
    bool publishSigned(const QString& path, const QByteArray& document,
                       const QByteArray& signature = QByteArray());

    // The manifest publishRelease() writes, for tests that change it before publishing.
    QByteArray releaseManifest(const QVersionNumber& version, const QString& package_url,
                               const QByteArray& package, const QString& format) const;

private:
    testing_support::HttpTestServer http_;
    crypto_test::SigningKey key_;
};

} // namespace base::update_test

#endif // BASE_UPDATE_UPDATE_SERVER_TEST_SUPPORT_H
