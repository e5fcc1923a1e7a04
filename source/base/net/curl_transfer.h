#ifndef BASE_NET_CURL_TRANSFER_H
#define BASE_NET_CURL_TRANSFER_H

#include <QByteArray>

#include <curl/curl.h>

#include <atomic>
#include <chrono>

namespace base {

// Drives one prepared easy handle to its end through a multi handle of its own, waking at least
// once per poll interval so that the owner's cancel flag is noticed.
class CurlTransfer
{
public:
    struct Outcome
    {
        bool cancelled = false;
        CURLMcode multi_error = CURLM_OK;
        CURLcode result = CURLE_OK;
        long response_code = 0;
    };

    // The options every update transfer shares: the address (which must outlive the transfer), up
    // to 15 redirects followed within HTTP and HTTPS (within HTTPS alone when the address is one), a
    // 30 s connect time-out, verified peers and libcurl's informational text to |debug_function|.
    static void setWebOptions(CURL* easy, const QByteArray& url, curl_debug_callback debug_function);

    // A failure of the multi interface is logged here; the rest is for the caller to judge.
    static Outcome run(CURL* easy, std::chrono::milliseconds poll_interval, const std::atomic<bool>& cancel);

    // libcurl's informational text without its line end; empty for headers, data and the rest.
    static QByteArray debugText(curl_infotype type, const char* data, size_t size);

private:
    CurlTransfer() = delete;
};

} // namespace base

#endif // BASE_NET_CURL_TRANSFER_H
