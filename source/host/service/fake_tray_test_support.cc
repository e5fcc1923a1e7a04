#include "host/service/fake_tray_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include "base/strings/serialization.h"
#include "testing/child_process.h"

namespace host {

FakeTray::FakeTray(uint32_t uid, const QString& name_prefix, const QString& channel, Answer answer,
                   const QString& program)
{
    QStringList arguments = { name_prefix, channel, QString("--drop-to=%1").arg(uid) };
    if (answer == Answer::ACCEPT)
        arguments.append("--answer=accept");
    else if (answer == Answer::REJECT)
        arguments.append("--answer=reject");
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this]() { readLines(); });
    process_.start(program.isEmpty() ? QString::fromStdString(testing_support::childProgramPath("fake_tray"))
                                     : program,
                   arguments);
    process_.waitForStarted(30000);
}

FakeTray::~FakeTray()
{
    process_.disconnect();
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

qint64 FakeTray::pid() const
{
    return process_.processId();
}

void FakeTray::readLines()
{
    pending_output_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_output_.indexOf('\n')) >= 0)
    {
        const QList<QByteArray> words = pending_output_.left(end).split(' ');
        pending_output_.remove(0, end + 1);
        if (words.value(0) == "connected")
        {
            connected_ = true;
        }
        else if (words.value(0) == "disconnected")
        {
            disconnected_ = true;
        }
        else if (words.value(0) == "service" && words.size() == 2)
        {
            const QByteArray payload = QByteArray::fromHex(words[1]);
            proto::user::ServiceToUser message;
            if (message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
                service_.append(message);
        }
        else if (words.value(0) == "network" && words.size() == 3)
        {
            network_.append({ static_cast<uint8_t>(words[1].toUInt()), QByteArray::fromHex(words[2]) });
        }
    }
}

bool FakeTray::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!condition() && !deadline.hasExpired())
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (process_.state() == QProcess::NotRunning)
        {
            readLines();
            break;
        }
    }
    return condition();
}

bool FakeTray::waitConnected(std::chrono::milliseconds timeout)
{
    return waitFor([this]() { return connected_; }, timeout);
}

bool FakeTray::waitDisconnected(std::chrono::milliseconds timeout)
{
    return waitFor([this]() { return disconnected_ || process_.state() == QProcess::NotRunning; }, timeout);
}

std::optional<proto::user::ServiceToUser>
FakeTray::waitService(const std::function<bool(const proto::user::ServiceToUser&)>& match,
                      std::chrono::milliseconds timeout)
{
    std::optional<proto::user::ServiceToUser> found;
    waitFor(
        [&]() {
            for (qsizetype i = 0; i < service_.size(); ++i)
            {
                if (match(service_[i]))
                {
                    found = service_.takeAt(i);
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

std::optional<QByteArray> FakeTray::waitNetwork(uint8_t channel_id, std::chrono::milliseconds timeout)
{
    std::optional<QByteArray> found;
    waitFor(
        [&]() {
            for (qsizetype i = 0; i < network_.size(); ++i)
            {
                if (network_[i].first == channel_id)
                {
                    found = network_.takeAt(i).second;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

void FakeTray::send(uint32_t id, const QByteArray& payload)
{
    process_.write(QString("send %1 %2\n").arg(id).arg(QString::fromLatin1(payload.toHex())).toLatin1());
    // The caller may wait on another process next, without serving this one's events: all of a
    // large message has to be in the pipe before it returns.
    while (process_.bytesToWrite() > 0 && process_.waitForBytesWritten(30000))
    {
    }
}

void FakeTray::send(const proto::user::UserToService& message)
{
    send(0, base::serialize(message));
}

void FakeTray::reply(uint32_t id, bool accept)
{
    process_.write(QString("reply %1 %2\n").arg(id).arg(accept ? 1 : 0).toLatin1());
    process_.waitForBytesWritten(30000);
}

LauncherStandIn::LauncherStandIn()
{
    QFile script(dir_.filePath("runuser"));
    if (script.open(QIODevice::WriteOnly))
    {
        script.write(QString("#!/bin/sh\necho \"$@\" >> %1/calls\n").arg(dir_.path()).toUtf8());
        script.close();
    }
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment LauncherStandIn::environment() const
{
    QProcessEnvironment environment;
    environment.insert("PATH", dir_.path() + ":" + qEnvironmentVariable("PATH"));
    return environment;
}

QStringList LauncherStandIn::calls() const
{
    QFile file(dir_.filePath("calls"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace host
