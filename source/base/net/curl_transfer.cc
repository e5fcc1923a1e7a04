#include "base/net/curl_transfer.h"

#include "base/logging/logging.h"
#include "base/net/scoped_curlm.h"

namespace base {

namespace {

constexpr long kMaxRedirects = 15;
constexpr long kConnectTimeoutSeconds = 30;

} // namespace

// static
void CurlTransfer::setWebOptions(CURL* easy, const QByteArray& url, curl_debug_callback debug_function)
{
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked for over TLS is never handed on in the clear.
    const bool secure = url.left(8).compare("https://", Qt::CaseInsensitive) == 0;
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, debug_function);
}

// static
CurlTransfer::Outcome CurlTransfer::run(CURL* easy, std::chrono::milliseconds poll_interval,
                                        const std::atomic<bool>& cancel)
{
    Outcome outcome;
    ScopedCURLM multi;
    curl_multi_add_handle(multi.get(), easy);

    int running = 1;
    while (true)
    {
        outcome.multi_error = curl_multi_perform(multi.get(), &running);
        // A finished transfer ends the loop at once instead of after another full wait.
        if (outcome.multi_error != CURLM_OK || running == 0)
            break;
        outcome.multi_error =
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(poll_interval.count()), nullptr);
        if (outcome.multi_error != CURLM_OK)
            break;
        if (cancel.load())
        {
            outcome.cancelled = true;
            break;
        }
    }

    if (outcome.multi_error != CURLM_OK)
    {
        LOG(ERROR) << "curl_multi_poll failed:" << curl_multi_strerror(outcome.multi_error)
                   << ("(" + QByteArray::number(outcome.multi_error) + ")").constData();
    }

    int queued = 0;
    if (CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        message && message->msg == CURLMSG_DONE)
        outcome.result = message->data.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.response_code);
    curl_multi_remove_handle(multi.get(), easy);
    return outcome;
}

// static
QByteArray CurlTransfer::debugText(curl_infotype type, const char* data, size_t size)
{
    if (type != CURLINFO_TEXT || !data)
        return QByteArray();
    QByteArray text(data, static_cast<qsizetype>(size));
    if (text.endsWith("\r\n"))
        text.chop(2);
    else if (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

} // namespace base
