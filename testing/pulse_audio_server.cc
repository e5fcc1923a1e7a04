#include "testing/pulse_audio_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <grp.h>
#include <unistd.h>

#include "testing/unix_socket_probe.h"

namespace testing_support {

PulseAudioServer::PulseAudioServer(uint32_t uid, const QString& runtime_dir, const QString& home_dir,
                                   bool with_sink)
    : uid_(uid), runtime_dir_(runtime_dir), home_dir_(home_dir), with_sink_(with_sink)
{
}

PulseAudioServer::~PulseAudioServer()
{
    kill();
}

bool PulseAudioServer::start()
{
    error_.clear();

    QProcessEnvironment environment;
    environment.insert("HOME", home_dir_);
    environment.insert("XDG_RUNTIME_DIR", runtime_dir_);
    environment.insert("PATH", "/usr/bin:/bin");
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(home_dir_ + "/pulseaudio.log", QIODevice::Append);

    const uint32_t uid = uid_;
    process_.setChildProcessModifier([uid] {
        if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0))
            _exit(126);
    });

    // The sink before the protocol: once the socket answers, the sink is there.
    QStringList arguments = { "--daemonize=no",      "--system=false",  "-n",
                              "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
                              "--log-target=stderr" };
    if (with_sink_)
        arguments.append(
            QString("--load=module-null-sink sink_name=%1 rate=48000 channels=2").arg(kSinkName));
    arguments.append("--load=module-native-protocol-unix");

    process_.start("pulseaudio", arguments);
    if (!process_.waitForStarted(10000))
    {
        error_ = "pulseaudio did not start (scripts/install-deps.sh installs it): " +
                 process_.errorString().toStdString();
        return false;
    }
    return waitForSocket();
}

bool PulseAudioServer::waitForSocket()
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired())
    {
        if (process_.state() != QProcess::Running)
        {
            error_ = "pulseaudio ended: " + log().toStdString();
            return false;
        }
        if (acceptsConnections(socketPath()))
            return true;
        QThread::msleep(20);
    }
    error_ = "pulseaudio's socket " + socketPath().toStdString() + " did not answer: " + log().toStdString();
    return false;
}

void PulseAudioServer::kill()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(10000);
}

std::map<QString, QString> PulseAudioServer::clientEnvironment() const
{
    return { { "PULSE_SERVER", "unix:" + socketPath() }, { "PULSE_COOKIE", cookiePath() } };
}

bool PulseAudioServer::runClient(const QString& program, const QStringList& arguments, QString* output,
                                 int timeout_ms) const
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : clientEnvironment())
        environment.insert(name, value);
    client.setProcessEnvironment(environment);
    client.start(program, arguments);
    if (!client.waitForFinished(timeout_ms))
    {
        client.kill();
        client.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(client.readAllStandardOutput());
    return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

QString PulseAudioServer::log() const
{
    QFile file(home_dir_ + "/pulseaudio.log");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace testing_support
