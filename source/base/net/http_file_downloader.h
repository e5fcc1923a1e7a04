#ifndef BASE_NET_HTTP_FILE_DOWNLOADER_H
#define BASE_NET_HTTP_FILE_DOWNLOADER_H

#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>

namespace base {

// Downloads one file over HTTP or HTTPS into a local file, on a thread of its own, writing the
// data as it arrives. Exactly one of sig_downloadCompleted and sig_downloadError ends a run;
// destroying the object cancels the transfer (no signal follows) and waits for the thread.
class HttpFileDownloader final : public QThread
{
    Q_OBJECT

public:
    HttpFileDownloader(const QString& url, const QString& file_path, QObject* parent = nullptr);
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
    QFile file_;
};

} // namespace base

#endif // BASE_NET_HTTP_FILE_DOWNLOADER_H
