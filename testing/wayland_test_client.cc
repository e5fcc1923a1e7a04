#include "testing/wayland_test_client.h"

#include <QCoreApplication>

#include <grp.h>
#include <unistd.h>

#include "testing/child_process.h"

namespace testing_support {

WaylandTestClient::WaylandTestClient(uint32_t uid, const QString& runtime_dir, const QString& socket_name,
                                     const QSize& window)
{
    QProcessEnvironment environment;
    environment.insert("XDG_RUNTIME_DIR", runtime_dir);
    environment.insert("WAYLAND_DISPLAY", socket_name);
    environment.insert("PATH", "/usr/bin:/bin");
    process_.setProcessEnvironment(environment);
    process_.setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    QStringList arguments;
    if (window.isValid())
        arguments << "--window" << QString::number(window.width()) << QString::number(window.height());
    process_.start(QString::fromStdString(childProgramPath("wayland_pattern_client")), arguments);
}

WaylandTestClient::~WaylandTestClient()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(10000);
}

void WaylandTestClient::readLines()
{
    pending_.append(process_.readAllStandardOutput());
    errors_.append(process_.readAllStandardError());
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0)
    {
        lines_.append(QString::fromUtf8(pending_.left(end)));
        pending_.remove(0, end + 1);
    }
}

bool WaylandTestClient::waitForLine(const QString& line, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true)
    {
        readLines();
        if (lines_.removeOne(line))
            return true;
        if (std::chrono::steady_clock::now() >= deadline || process_.state() == QProcess::NotRunning)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        process_.waitForReadyRead(20);
    }
}

bool WaylandTestClient::waitReady()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && process_.state() != QProcess::NotRunning)
    {
        readLines();
        for (qsizetype i = 0; i < lines_.size(); ++i)
        {
            if (lines_[i].startsWith("ready "))
            {
                size_ = lines_[i].mid(6);
                lines_.remove(i);
                return true;
            }
        }
        process_.waitForReadyRead(50);
    }
    return false;
}

bool WaylandTestClient::fill(int x, int y, int width, int height, uint32_t rgb)
{
    process_.write(QString("fill %1 %2 %3 %4 %5\n")
                       .arg(x)
                       .arg(y)
                       .arg(width)
                       .arg(height)
                       .arg(0xFF000000u | rgb, 8, 16, QChar('0'))
                       .toLatin1());
    return waitForLine("filled");
}

QString WaylandTestClient::output() const
{
    return lines_.join('\n') + '\n' + QString::fromUtf8(errors_);
}

} // namespace testing_support
