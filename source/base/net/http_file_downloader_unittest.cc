#include "base/net/http_file_downloader.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "testing/core_application.h"
#include "testing/http_test_server.h"
#include "testing/qt_gtest_printers.h"

namespace base {
namespace {

using testing::HasSubstr;

struct DownloadOutcome
{
    bool completed = false;
    bool failed = false;
    QString error;
    QList<int> progress;
};

class HttpFileDownloaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(server_.ready()) << server_.error();
        // Large enough for many progress reports.
        for (int i = 0; i < 300 * 1024; ++i)
            package_.append(static_cast<char>(i * 7 % 251));
        ASSERT_TRUE(server_.putFile("files/package.deb", package_));
    }

    DownloadOutcome download(const QString& url, const QString& file_path, qint64 max_size = 0)
    {
        DownloadOutcome outcome;
        QObject receiver;
        HttpFileDownloader downloader(url, file_path, max_size);
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadProgress, &receiver,
                         [&](int percentage) { outcome.progress.append(percentage); });
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadCompleted, &receiver,
                         [&] { outcome.completed = true; });
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadError, &receiver,
                         [&](const QString& error) {
                             outcome.failed = true;
                             outcome.error = error;
                         });
        downloader.start();
        EXPECT_TRUE(test::processEventsUntil([&] { return outcome.completed || outcome.failed; },
                                             std::chrono::seconds(120)))
            << "no terminal signal";
        downloader.wait();
        test::processEventsUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_FALSE(outcome.completed && outcome.failed);
        return outcome;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QByteArray package_;
    testing_support::HttpTestServer server_;
};

TEST_F(HttpFileDownloaderTest, WritesTheFileAndReportsProgress)
{
    const QString path = dir_.filePath("package.deb");
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); // Old content is replaced.
    ScopedLogCapture log;

    const DownloadOutcome outcome = download(server_.url("files/package.deb"), path);

    ASSERT_TRUE(outcome.completed) << outcome.error.toStdString();
    EXPECT_EQ(readFile(path), package_);
    ASSERT_FALSE(outcome.progress.isEmpty());
    EXPECT_EQ(outcome.progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
    EXPECT_THAT(log.take(), HasSubstr("Download is finished: 307200 bytes"));
}

TEST_F(HttpFileDownloaderTest, WithoutAContentLengthProgressStaysAtZero)
{
    const QString path = dir_.filePath("package.deb");

    const DownloadOutcome outcome = download(server_.url("nolength/files/package.deb"), path);

    ASSERT_TRUE(outcome.completed) << outcome.error.toStdString();
    EXPECT_EQ(readFile(path), package_);
    EXPECT_THAT(outcome.progress, testing::Each(0));
}

TEST_F(HttpFileDownloaderTest, ReportsEachKindOfFailure)
{
    const struct
    {
        const char* name;
        QString url;
        QString file;
        QString error;
        const char* log;
    } cases[] = {
        { "missing file", server_.url("files/missing.deb"), dir_.filePath("a.deb"), "HTTP 404", "" },
        { "redirect to another protocol", server_.url("redirect?to=ftp://127.0.0.1/package.deb"),
          dir_.filePath("b.deb"), curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL), "" },
        { "nobody listening", "http://127.0.0.1:1/package.deb", dir_.filePath("c.deb"),
          curl_easy_strerror(CURLE_COULDNT_CONNECT), "" },
        { "output directory missing", server_.url("files/package.deb"), dir_.filePath("none/d.deb"),
          "No such file or directory", "Unable to open file:" },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        server_.takeRequests();
        ScopedLogCapture log;

        const DownloadOutcome outcome = download(test_case.url, test_case.file);

        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.error, test_case.error);
        EXPECT_THAT(log.take(), HasSubstr(test_case.log));
    }
    // The file is opened before anything is fetched.
    EXPECT_TRUE(server_.takeRequests().isEmpty());
}

TEST_F(HttpFileDownloaderTest, AFileStopsAtItsSizeLimitWithOrWithoutALength)
{
    const qint64 size = package_.size();
    const struct
    {
        const char* name;
        QString path;
        qint64 max_size;
        bool completes;
    } cases[] = {
        { "length announced, one byte too many", "files/package.deb", size - 1, false },
        { "no length, one byte too many", "nolength/files/package.deb", size - 1, false },
        { "body without end", "endless/package.deb", size, false },
        { "exactly the limit, no length", "nolength/files/package.deb", size, true },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ScopedLogCapture log;

        const DownloadOutcome outcome =
            download(server_.url(test_case.path), dir_.filePath("package.deb"), test_case.max_size);

        EXPECT_EQ(outcome.completed, test_case.completes) << outcome.error.toStdString();
        if (!test_case.completes)
        {
            EXPECT_EQ(outcome.error, QString("The file is larger than %1 bytes").arg(test_case.max_size));
            EXPECT_LE(QFileInfo(dir_.filePath("package.deb")).size(), test_case.max_size);
        }
    }
}

TEST_F(HttpFileDownloaderTest, FollowsRedirectsToWebAddresses)
{
    const QString path = dir_.filePath("package.deb");

    const DownloadOutcome outcome =
        download(server_.url("redirect?to=" + server_.url("files/package.deb")), path);

    ASSERT_TRUE(outcome.completed) << outcome.error.toStdString();
    EXPECT_EQ(readFile(path), package_);
}

TEST_F(HttpFileDownloaderTest, DestroyingTheDownloaderCancelsAStalledTransfer)
{
    ScopedLogCapture log;
    bool signalled = false;
    QList<int> progress;
    QObject receiver;
    QElapsedTimer timer;
    {
        HttpFileDownloader downloader(server_.url("stall/files/package.deb"), dir_.filePath("package.deb"));
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadProgress, &receiver,
                         [&](int percentage) { progress.append(percentage); });
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadCompleted, &receiver,
                         [&] { signalled = true; });
        QObject::connect(&downloader, &HttpFileDownloader::sig_downloadError, &receiver,
                         [&] { signalled = true; });
        downloader.start();
        // Half the file arrives, then the server goes silent.
        ASSERT_TRUE(test::processEventsUntil([&] { return !progress.isEmpty() && progress.last() == 50; },
                                             std::chrono::seconds(60)));
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 20000);
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(signalled);
    EXPECT_THAT(log.take(), HasSubstr("Downloading canceled"));
}

} // namespace
} // namespace base
