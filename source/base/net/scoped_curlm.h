#ifndef BASE_NET_SCOPED_CURLM_H
#define BASE_NET_SCOPED_CURLM_H

#include <curl/curl.h>

namespace base {

// Owns one libcurl multi handle for the length of one transfer. The owner removes its easy handle
// before this object goes.
class ScopedCURLM
{
public:
    ScopedCURLM();
    ~ScopedCURLM();

    ScopedCURLM(const ScopedCURLM&) = delete;
    ScopedCURLM& operator=(const ScopedCURLM&) = delete;

    CURLM* get() const { return handle_; }

private:
    CURLM* const handle_;
};

} // namespace base

#endif // BASE_NET_SCOPED_CURLM_H
