#ifndef BASE_NET_SCOPED_CURL_H
#define BASE_NET_SCOPED_CURL_H

#include <QByteArray>
#include <QStringList>

#include <curl/curl.h>

namespace base {

// Owns one libcurl easy handle for the length of one transfer. Every handle trusts the system's
// certificate authorities, whose bundle file is looked up once per process; peer and host-name
// verification stay on. The owner sets every other option.
class ScopedCURL
{
public:
    ScopedCURL();
    ~ScopedCURL();

    ScopedCURL(const ScopedCURL&) = delete;
    ScopedCURL& operator=(const ScopedCURL&) = delete;

    CURL* get() const { return handle_; }

    // The first of |candidates| that exists; empty when none does.
    static QByteArray systemCaBundlePath(const QStringList& candidates);

    // The bundle files of the common distributions, in the order they are tried.
    static const QStringList& caBundleCandidates();

private:
    CURL* const handle_;
};

} // namespace base

#endif // BASE_NET_SCOPED_CURL_H
