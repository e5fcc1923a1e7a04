#ifndef TESTING_HTTP_TEST_SERVER_H
#define TESTING_HTTP_TEST_SERVER_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace testing_support {

// A web server of the test: /usr/bin/python3 with testing/http_test_server.py, serving the files of
// a temporary directory from a free port of 127.0.0.1, over HTTPS when a certificate is given.
// Besides the files it serves "/stall/<file>" (half the file, then silence), "/nolength/<file>"
// (no Content-Length), "/redirect?to=<address>" (302) and "/endless/<anything>" (a chunked body
// without end). Ended with the object.
class HttpTestServer
{
public:
    // Both empty: plain HTTP.
    explicit HttpTestServer(const QString& certificate_path = QString(), const QString& key_path = QString());
    ~HttpTestServer();

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // "http://127.0.0.1:<port>" (or https, or "https://localhost:<port>" with |host| "localhost").
    QString baseUrl(const QString& host = "127.0.0.1") const;
    QString url(const QString& path, const QString& host = "127.0.0.1") const;

    // Writes a file to be served at |path| (relative, directories made as needed).
    bool putFile(const QString& path, const QByteArray& content);
    bool removeFile(const QString& path);
    QString filePath(const QString& path) const;

    // The paths asked for since the start or the previous call, in order.
    QStringList takeRequests();

private:
    QTemporaryDir dir_;
    QProcess process_;
    bool tls_ = false;
    int port_ = 0;
    qsizetype requests_taken_ = 0;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_HTTP_TEST_SERVER_H
