#include "base/update/update_server_test_support.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace base::update_test {

namespace {

constexpr char kUpdatesPath[] = "updates";

} // namespace

TestUpdateServer::TestUpdateServer(const QString& certificate_path, const QString& key_path)
    : http_(certificate_path, key_path)
{
}

QString TestUpdateServer::serverAddress(const QString& host) const
{
    return http_.url(kUpdatesPath, host);
}

bool TestUpdateServer::publishSigned(const QString& path, const QByteArray& document,
                                     const QByteArray& signature)
{
    const QString full_path = QString(kUpdatesPath) + "/" + path;
    return http_.putFile(full_path, document) &&
           http_.putFile(full_path + ".sig", signature.isNull() ? key_.signatureFile(document) : signature);
}

bool TestUpdateServer::publishRules(const QString& channel, const QVersionNumber& from,
                                    const QVersionNumber& to)
{
    const QJsonObject rules { { "format", 1 },
                              { "channel", channel },
                              { "updates", QJsonArray { QJsonObject { { "source", from.toString() },
                                                                      { "target", to.toString() } } } } };
    return publishSigned(channel + ".json", QJsonDocument(rules).toJson());
}

QByteArray TestUpdateServer::releaseManifest(const QVersionNumber& version, const QString& package_url,
                                             const QByteArray& package, const QString& format) const
{
    const qsizetype slash = package_url.lastIndexOf('/');
    const QJsonObject entry { { "file", package_url.mid(slash + 1) },
                              { "sha256",
                                QString::fromLatin1(
                                    QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()) },
                              { "format", format } };
    const QJsonObject manifest {
        { "format", 1 },
        { "version", version.toString() },
        { "description", "Test release " + version.toString() },
        { "path", package_url.left(slash) },
        { "packages",
          QJsonObject {
              { "host", QJsonObject { { "linux", QJsonObject { { "x86_64", QJsonArray { entry } } } } } } } }
    };
    return QJsonDocument(manifest).toJson();
}

QString TestUpdateServer::publishRelease(const QVersionNumber& version, const QByteArray& package,
                                         const QString& format)
{
    const QString file_path = QString("files/telvo-host_%1_amd64.%2").arg(version.toString(), format);
    if (!http_.putFile(file_path, package))
        return QString();
    const QString package_url = http_.url(file_path);
    if (!publishSigned("versions/" + version.toString() + ".json",
                       releaseManifest(version, package_url, package, format)))
    {
        return QString();
    }
    return package_url;
}

} // namespace base::update_test
