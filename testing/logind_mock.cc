#include "testing/logind_mock.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QThread>

namespace testing_support {

namespace {

constexpr int kStartTimeoutMs = 30000;
const char kConnectionName[] = "telvo-logind-mock-control";

} // namespace

LogindMock::LogindMock()
{
    if (!dir_.isValid())
    {
        fail("no temporary directory");
        return;
    }

    bus_.start("/usr/bin/dbus-daemon", { "--session", "--nofork", "--print-address=1",
                                         "--address=unix:path=" + dir_.filePath("system_bus_socket") });
    if (!bus_.waitForReadyRead(kStartTimeoutMs))
    {
        fail("dbus-daemon did not start (Debian package dbus-daemon)");
        return;
    }
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address_);
    mock_.setProcessEnvironment(environment);
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start("/usr/bin/python3",
                { "-m", "dbusmock", "--template", "logind", "-l", dir_.filePath("calls.log") });

    QDBusConnection connection = QDBusConnection::connectToBus(address_, kConnectionName);
    for (int waited = 0; waited < kStartTimeoutMs; waited += 50)
    {
        if (connection.interface()->isServiceRegistered("org.freedesktop.login1"))
            return;
        if (mock_.state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    fail("the logind mock did not appear (Debian package python3-dbusmock)");
}

LogindMock::~LogindMock()
{
    QDBusConnection::disconnectFromBus(kConnectionName);
    for (QProcess* process : { &mock_, &bus_ })
    {
        if (process->state() != QProcess::NotRunning)
        {
            process->kill();
            process->waitForFinished(kStartTimeoutMs);
        }
    }
}

bool LogindMock::fail(const std::string& what)
{
    error_ = "logind mock: " + what;
    return false;
}

bool LogindMock::control(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                       "org.freedesktop.DBus.Mock", method);
    call.setArguments(arguments);
    return QDBusConnection(kConnectionName).call(call).type() == QDBusMessage::ReplyMessage;
}

QStringList LogindMock::takeCalls()
{
    // The mock keeps writing to the file, so it is read on from where the last look ended.
    QFile file(dir_.filePath("calls.log"));
    QStringList calls;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(log_offset_))
        return calls;
    const QByteArray content = file.readAll();
    const qsizetype complete = content.lastIndexOf('\n') + 1;
    log_offset_ += complete;

    // Each line: a time stamp, the method and its arguments.
    for (const QByteArray& line : content.left(complete).split('\n'))
    {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            calls.append(QString::fromUtf8(line.mid(space + 1)).trimmed());
    }
    return calls;
}

} // namespace testing_support
