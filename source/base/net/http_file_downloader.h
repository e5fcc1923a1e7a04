#ifndef BASE_NET_HTTP_FILE_DOWNLOADER_H
#define BASE_NET_HTTP_FILE_DOWNLOADER_H

#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace base {

// Downloads one file over HTTP or HTTPS into a local file, on a thread of its own, writing the
// data as it arrives. A file that grows past its size limit, or a transfer that takes longer than
// 30 minutes, fails. Exactly one of sig_downloadCompleted and sig_downloadError ends a run;
// destroying the object cancels the transfer (no signal follows) and waits for the thread.
class HttpFileDownloader final : public QThread
{
    Q_OBJECT

public:
    // No package is larger; it also bounds a size that a caller names.
    static constexpr qint64 kMaxFileSize = 512LL * 1024 * 1024;
    static constexpr std::chrono::minutes kTransferTimeout { 30 };

    // |max_size| of 0 or more than kMaxFileSize means kMaxFileSize.
    HttpFileDownloader(const QString& url, const QString& file_path, qint64 max_size = 0,
                       QObject* parent = nullptr);
    ~HttpFileDownloader() final;

signals:
    // The share of the expected size in percent; 0 while the size is unknown.
    void sig_downloadProgress(int percentage);
    void sig_downloadCompleted();
    void sig_downloadError(const QString& error);

protected:
    void run() final;

private:
    static int progressCallback(HttpFileDownloader* self, int64_t total, int64_t downloaded, int64_t,
                                int64_t);
    static size_t writeDataCallback(void* data, size_t size, size_t nmemb, HttpFileDownloader* self);

    std::atomic<bool> interrupted_ { false };
    const QString url_;
    const QString file_path_;
    const qint64 max_size_;
    QFile file_;
    bool too_large_ = false;
};

} // namespace base

#endif // BASE_NET_HTTP_FILE_DOWNLOADER_H
