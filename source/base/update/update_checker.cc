#include "base/update/update_checker.h"

#include <QStandardPaths>

#include "base/crypto/signature.h"
#include "base/linux/linux_util.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/net/curl_transfer.h"
#include "base/net/scoped_curl.h"
#include "base/update/update_version.h"
#include "base/version_constants.h"

#ifndef TELVO_UPDATE_SERVER
#error "TELVO_UPDATE_SERVER must name the update service (set by the build)"
#endif
#ifndef TELVO_UPDATE_PUBLIC_KEY
#error "TELVO_UPDATE_PUBLIC_KEY must hold the release-signing key in hexadecimal (set by the build)"
#endif

namespace base {

namespace {

constexpr char kOs[] = "linux";
constexpr char kArch[] = "x86_64";
constexpr long kMaxDocumentSize = 1024 * 1024;
constexpr long kTransferTimeoutSeconds = 60;
constexpr std::chrono::milliseconds kPollInterval(1000);

// The limit holds as the bytes arrive: a length announced in advance is not needed (nor trusted).
size_t writeDataFunc(char* data, size_t size, size_t nmemb, QByteArray* buffer)
{
    const size_t count = size * nmemb;
    if (static_cast<size_t>(buffer->size()) + count > static_cast<size_t>(kMaxDocumentSize))
    {
        LOG(ERROR) << "Document larger than" << kMaxDocumentSize << "bytes";
        return 0;
    }
    buffer->append(data, static_cast<qsizetype>(count));
    return count;
}

int debugFunc(CURL* /* handle */, curl_infotype type, char* data, size_t size, void* /* user */)
{
    const QByteArray text = CurlTransfer::debugText(type, data, size);
    if (!text.isEmpty())
        LOG(TRACE) << text;
    return 0;
}

} // namespace

UpdateChecker::UpdateChecker(const QString& channel, const QString& component, QObject* parent)
    : QThread(parent),
      server_(defaultServer()),
      channel_(channel == kBetaUpdateChannel || channel == kAlphaUpdateChannel
                   ? channel
                   : QString(kStableUpdateChannel)),
      component_(component),
      public_keys_(builtInPublicKeys())
{
    LOG(TRACE) << "Ctor";
}

UpdateChecker::~UpdateChecker()
{
    LOG(TRACE) << "Dtor";
    interrupted_ = true;
    wait();
}

void UpdateChecker::setServer(const QString& server)
{
    QString trimmed = server.trimmed();
    while (trimmed.endsWith('/'))
        trimmed.chop(1);
    server_ = trimmed.isEmpty() ? defaultServer() : trimmed;
}

void UpdateChecker::setPublicKeys(const QList<QByteArray>& keys)
{
    if (!keys.isEmpty())
        public_keys_ = keys;
}

// static
QString UpdateChecker::defaultServer()
{
    return QStringLiteral(TELVO_UPDATE_SERVER);
}

// static
QList<QByteArray> UpdateChecker::builtInPublicKeys()
{
    const QByteArray key = QByteArray::fromHex(TELVO_UPDATE_PUBLIC_KEY);
    return key.isEmpty() ? QList<QByteArray>() : QList<QByteArray> { key };
}

// static
QString UpdateChecker::packageFormat()
{
    if (LinuxUtil::isAltLinux())
        return "rpm";
    if (!QStandardPaths::findExecutable("apt-get").isEmpty())
        return "deb";
    if (!QStandardPaths::findExecutable("dnf").isEmpty())
        return "rpm";
    return QString();
}

void UpdateChecker::run()
{
    interrupted_ = false;
    LOG(TRACE) << "run BEGIN";
    check();
    LOG(TRACE) << "run END";
}

void UpdateChecker::check()
{
    // Without a key nothing could be verified, and nothing unverified is ever offered.
    if (public_keys_.isEmpty())
    {
        LOG(WARNING) << "No update signing key is configured";
        emit sig_checkFailed();
        return;
    }

    const QString format = packageFormat();

    const QByteArray rules = downloadSigned(server_ + "/" + channel_ + ".json");
    if (interrupted_)
        return;
    if (rules.isEmpty())
    {
        emit sig_checkFailed();
        return;
    }

    const std::optional<QVersionNumber> target = UpdateInfo::targetVersion(rules, channel_, kCurrentVersion);
    if (!target)
    {
        emit sig_checkFailed();
        return;
    }
    if (!UpdateVersion::isNewer(*target, kCurrentVersion))
    {
        LOG(INFO) << "No updates for version" << kCurrentVersion.toString();
        emit sig_checkFinished(UpdateInfo());
        return;
    }

    const QByteArray manifest = downloadSigned(server_ + "/versions/" + target->toString() + ".json");
    if (interrupted_)
        return;
    if (manifest.isEmpty())
    {
        emit sig_checkFailed();
        return;
    }

    const std::optional<UpdateInfo> info = UpdateInfo::fromManifest(manifest, component_, kOs, kArch, format);
    if (!info)
    {
        emit sig_checkFailed();
        return;
    }
    if (info->valid && !UpdateVersion::isSameRelease(info->version, *target))
    {
        LOG(ERROR) << "Manifest of version" << target->toString() << "carries version"
                   << info->version.toString();
        emit sig_checkFailed();
        return;
    }

    emit sig_checkFinished(*info);
}

QByteArray UpdateChecker::downloadSigned(const QString& url)
{
    const QByteArray document = download(url);
    if (document.isEmpty())
        return QByteArray();

    const QByteArray signature = Signature::untagged(download(url + ".sig"));
    if (signature.isEmpty())
        return QByteArray();

    for (const QByteArray& key : std::as_const(public_keys_))
    {
        if (Signature::verify(key, document, signature))
            return document;
    }

    LOG(ERROR) << "File is not signed with a key we know:" << url;
    return QByteArray();
}

QByteArray UpdateChecker::download(const QString& url)
{
    LOG(INFO) << "Reading" << url;

    QByteArray body;
    char error_buffer[CURL_ERROR_SIZE + 1] = {};

    ScopedCURL curl;
    CURL* handle = curl.get();
    const QByteArray url_bytes = url.toUtf8();
    CurlTransfer::setWebOptions(handle, url_bytes, debugFunc);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE, kMaxDocumentSize);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeDataFunc);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

    const CurlTransfer::Outcome outcome = CurlTransfer::run(handle, kPollInterval, interrupted_);
    if (outcome.cancelled)
    {
        LOG(INFO) << "Update check canceled";
        return QByteArray();
    }
    if (outcome.multi_error != CURLM_OK)
        return QByteArray();
    if (outcome.result != CURLE_OK)
    {
        LOG(WARNING) << "Transfer failed:" << curl_easy_strerror(outcome.result)
                     << LogEscaped(QString("(%1)").arg(QString::fromUtf8(error_buffer)));
        return QByteArray();
    }
    if (outcome.response_code != 200)
    {
        LOG(WARNING) << "Unexpected response code:" << outcome.response_code;
        return QByteArray();
    }
    return body;
}

} // namespace base
