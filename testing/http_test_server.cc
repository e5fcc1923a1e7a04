#include "testing/http_test_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "testing/child_process.h"

namespace testing_support {

namespace {

constexpr char kPython[] = "/usr/bin/python3";
constexpr int kStartTimeoutMs = 30000;

} // namespace

HttpTestServer::HttpTestServer(const QString& certificate_path, const QString& key_path)
    : tls_(!certificate_path.isEmpty())
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir("files"))
    {
        error_ = "no temporary directory for the web server";
        return;
    }
    if (!QFileInfo(kPython).isExecutable())
    {
        error_ = "/usr/bin/python3 is missing (scripts/install-deps.sh installs python3)";
        return;
    }

    QStringList arguments = { QString::fromStdString(testingSourcePath("http_test_server.py")), "--directory",
                              dir_.filePath("files"), "--log", dir_.filePath("requests") };
    if (tls_)
        arguments << "--cert" << certificate_path << "--key" << key_path;

    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(kPython, arguments);
    if (!process_.waitForStarted(kStartTimeoutMs))
    {
        error_ = "the web server did not start: " + process_.errorString().toStdString();
        return;
    }

    // The first line names the port; the server accepts connections from then on.
    while (!process_.canReadLine())
    {
        if (!process_.waitForReadyRead(kStartTimeoutMs))
        {
            error_ = "the web server did not announce its port";
            return;
        }
    }
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("PORT "))
    {
        error_ = "unexpected first line of the web server: " + line.toStdString();
        return;
    }
    port_ = line.mid(5).toInt();
}

HttpTestServer::~HttpTestServer()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(kStartTimeoutMs);
    }
}

QString HttpTestServer::baseUrl(const QString& host) const
{
    return QString("%1://%2:%3").arg(tls_ ? "https" : "http", host).arg(port_);
}

QString HttpTestServer::url(const QString& path, const QString& host) const
{
    return baseUrl(host) + (path.startsWith('/') ? path : "/" + path);
}

QString HttpTestServer::filePath(const QString& path) const
{
    return dir_.filePath("files/" + path);
}

bool HttpTestServer::putFile(const QString& path, const QByteArray& content)
{
    const QString full_path = filePath(path);
    if (!QDir().mkpath(QFileInfo(full_path).path()))
        return false;
    QFile file(full_path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool HttpTestServer::removeFile(const QString& path)
{
    return QFile::remove(filePath(path));
}

QStringList HttpTestServer::takeRequests()
{
    QFile file(dir_.filePath("requests"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    const QStringList all = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList fresh = all.mid(requests_taken_);
    requests_taken_ = all.size();
    return fresh;
}

} // namespace testing_support
