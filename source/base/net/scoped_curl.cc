#include "base/net/scoped_curl.h"

#include <QFile>

#include "base/logging/logging.h"

namespace base {

ScopedCURL::ScopedCURL() : handle_(curl_easy_init())
{
    CHECK(handle_);

    // Looked up once: a bundle that appears or goes later takes effect at the next start.
    static const QByteArray bundle_path = systemCaBundlePath(caBundleCandidates());
    if (!bundle_path.isEmpty())
        curl_easy_setopt(handle_, CURLOPT_CAINFO, bundle_path.constData());
    else
        LOG(ERROR) << "System has no known certificate authorities";
}

ScopedCURL::~ScopedCURL()
{
    curl_easy_cleanup(handle_);
}

// static
QByteArray ScopedCURL::systemCaBundlePath(const QStringList& candidates)
{
    for (const QString& path : candidates)
    {
        if (QFile::exists(path))
            return QFile::encodeName(path);
    }
    return QByteArray();
}

// static
const QStringList& ScopedCURL::caBundleCandidates()
{
    static const QStringList paths = { "/etc/ssl/certs/ca-certificates.crt",
                                       "/etc/pki/tls/certs/ca-bundle.crt", "/etc/ssl/ca-bundle.pem",
                                       "/etc/pki/tls/cacert.pem", "/etc/ssl/cert.pem" };
    return paths;
}

} // namespace base
