#include "base/net/http_file_downloader.h"

#include <QScopeGuard>

#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/net/curl_transfer.h"
#include "base/net/scoped_curl.h"
#include "base/threading/race_annotations.h"

namespace base {

namespace {

// A transfer slower than this for the whole period fails.
constexpr long kLowSpeedLimitBytes = 1024;
constexpr long kLowSpeedTimeSeconds = 60;
constexpr std::chrono::milliseconds kPollInterval(100);

int debugFunc(CURL* /* handle */, curl_infotype type, char* data, size_t size, void* /* user */)
{
    const QByteArray text = CurlTransfer::debugText(type, data, size);
    if (!text.isEmpty())
        LOG(INFO) << LogEscaped(QString::fromUtf8(text));
    return 0;
}

} // namespace

HttpFileDownloader::HttpFileDownloader(const QString& url, const QString& file_path, qint64 max_size,
                                       QObject* parent)
    : QThread(parent),
      url_(url),
      file_path_(file_path),
      max_size_(max_size > 0 && max_size < kMaxFileSize ? max_size : kMaxFileSize)
{
    LOG(INFO) << "Ctor";
}

HttpFileDownloader::~HttpFileDownloader()
{
    LOG(INFO) << "Dtor";
    interrupted_ = true;
    wait();
    // The thread's end reaches this thread through Qt's own wait, which the race checker cannot see.
    TELVO_HAPPENS_AFTER(this);
}

void HttpFileDownloader::run()
{
    const auto ended = qScopeGuard([this] { TELVO_HAPPENS_BEFORE(this); });
    LOG(INFO) << "Starting http file downloader:" << url_;

    file_.setFileName(file_path_);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        LOG(ERROR) << "Unable to open file:" << file_.errorString();
        emit sig_downloadError(file_.errorString());
        return;
    }

    ScopedCURL curl;
    CURL* handle = curl.get();
    const QByteArray url_bytes = url_.toUtf8();
    CurlTransfer::setWebOptions(handle, url_bytes, debugFunc);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedLimitBytes);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kLowSpeedTimeSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(std::chrono::seconds(kTransferTimeout).count()));
    // Refuses an announced length at once; the write callback holds the limit when none comes.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_size_));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeDataCallback);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);

    const CurlTransfer::Outcome outcome = CurlTransfer::run(handle, kPollInterval, interrupted_);
    if (outcome.cancelled)
        LOG(INFO) << "Downloading canceled";

    file_.close();
    const qint64 size = file_.size();
    const bool file_failed = file_.error() != QFileDevice::NoError;

    if (interrupted_)
    {
        // The owner is going: nobody waits for a signal.
    }
    else if (too_large_ || outcome.result == CURLE_FILESIZE_EXCEEDED)
    {
        LOG(ERROR) << "The file is larger than" << max_size_ << "bytes";
        emit sig_downloadError(QString("The file is larger than %1 bytes").arg(max_size_));
    }
    else if (outcome.multi_error != CURLM_OK)
    {
        emit sig_downloadError(QString::fromUtf8(curl_multi_strerror(outcome.multi_error)));
    }
    else if (outcome.result != CURLE_OK)
    {
        emit sig_downloadError(QString::fromUtf8(curl_easy_strerror(outcome.result)));
    }
    else if (outcome.response_code != 200)
    {
        emit sig_downloadError(QString("HTTP %1").arg(outcome.response_code));
    }
    else if (file_failed)
    {
        emit sig_downloadError(file_.errorString());
    }
    else
    {
        LOG(INFO) << "Download is finished:" << size << "bytes";
        emit sig_downloadCompleted();
    }

    LOG(INFO) << "run END";
}

// static
int HttpFileDownloader::progressCallback(HttpFileDownloader* self, int64_t total, int64_t downloaded,
                                         int64_t /* upload_total */, int64_t /* uploaded */)
{
    if (!self || self->interrupted_)
        return 0;
    const int64_t percentage = total > 0 ? downloaded * 100 / total : 0;
    emit self->sig_downloadProgress(static_cast<int>(percentage));
    return 0;
}

// static
size_t HttpFileDownloader::writeDataCallback(void* data, size_t size, size_t nmemb, HttpFileDownloader* self)
{
    if (!self)
        return 0;
    if (self->interrupted_)
    {
        LOG(INFO) << "Interrupted by user";
        return 0;
    }

    const qint64 count = static_cast<qint64>(size * nmemb);
    if (self->file_.pos() + count > self->max_size_)
    {
        self->too_large_ = true;
        return 0;
    }
    if (self->file_.write(static_cast<const char*>(data), count) != count)
    {
        LOG(ERROR) << "Unable to write file:" << self->file_.errorString();
        return 0;
    }
    return static_cast<size_t>(count);
}

} // namespace base
