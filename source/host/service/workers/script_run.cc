#include "host/service/workers/script_run.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/crypto/random.h"
#include "base/logging/logging.h"
#include "base/system_error.h"

namespace host {

namespace {

// Output beyond this is cut; a script that prints more is broken.
constexpr qint64 kMaxOutput = 4 * 1024 * 1024;

} // namespace

ScriptRun::ScriptRun(const QString& text, const Viewer& viewer) : text_(text), viewer_(viewer)
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        LOG(ERROR) << "Script did not finish in time:" << viewer_.title;
        if (process_.processId() > 0)
            ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &ScriptRun::onOutput);
    connect(&process_, &QProcess::finished, this, &ScriptRun::onFinished);
}

ScriptRun::~ScriptRun()
{
    if (process_.state() != QProcess::NotRunning)
    {
        ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(1000);
    }
}

bool ScriptRun::start()
{
    const QString systemd_run = QStandardPaths::findExecutable("systemd-run");
    // The unit's standard streams are systemd-run's: the output comes back on them.
    process_.setProgram(systemd_run);
    process_.setArguments({ "--quiet", "--collect", "--wait", "--pipe",
                            "--setenv=SESSION_USER=" + viewer_.user_name,
                            "--setenv=SESSION_HOME=" + viewer_.home, "--", "/bin/bash", "-c", text_ });
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setChildProcessModifier([] { setpgid(0, 0); });
    process_.start();
    if (!process_.waitForStarted())
    {
        LOG(ERROR) << "Unable to start" << systemd_run << ":" << process_.errorString();
        return false;
    }
    deadline_.start(kTimeoutMs);
    return true;
}

// static
QStringList ScriptRun::viewerArguments(const Viewer& viewer, const QString& file)
{
    QStringList arguments = { "-u",
                              viewer.user_name,
                              "--",
                              "env",
                              "-i",
                              "PATH=/usr/local/bin:/usr/bin:/bin",
                              "HOME=" + viewer.home,
                              "USER=" + viewer.user_name,
                              "LOGNAME=" + viewer.user_name,
                              "LANG=" + qEnvironmentVariable("LANG", "C.UTF-8") };
    for (auto it = viewer.display.cbegin(); it != viewer.display.cend(); ++it)
        arguments.append(it.key() + '=' + it.value());
    // The pager offers no shell, no editor and no other file.
    arguments.append("LESSSECURE=1");
    arguments.append(viewer.terminal);
    arguments += viewer.terminal_options;
    arguments += { "less", "--", file };
    return arguments;
}

void ScriptRun::onOutput()
{
    const QByteArray chunk = process_.readAll();
    if (output_cut_)
        return;
    const qint64 room = kMaxOutput - output_.size();
    output_.append(chunk.left(room));
    if (chunk.size() <= room)
        return;

    // Held as it arrives, so a script that never stops printing cannot fill the service's memory.
    output_cut_ = true;
    LOG(WARNING) << "Script output passed" << kMaxOutput << "bytes, the script is ended:" << viewer_.title;
    if (process_.processId() > 0)
        ::kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    // Whatever still writes into the pipe gets a broken pipe.
    process_.closeReadChannel(QProcess::StandardOutput);
}

void ScriptRun::onFinished()
{
    deadline_.stop();
    finished_ = true;
    onOutput();
    QByteArray output = output_;
    if (output_cut_)
        output += "\n[the output passed 4 MiB: the script was ended]\n";
    else if (process_.exitStatus() != QProcess::NormalExit)
        output += "\n[the script was ended]\n";
    const QString file = writeOutput(output + "\n");
    if (!file.isEmpty())
    {
        const QStringList arguments = viewerArguments(viewer_, file);
        if (!QProcess::startDetached(QStandardPaths::findExecutable("runuser"), arguments))
            LOG(ERROR) << "Unable to start" << viewer_.terminal << "for the output of" << viewer_.title;
    }
    emit sig_finished();
}

QString ScriptRun::writeOutput(const QByteArray& output) const
{
    // Only a real directory of the user's: never through a link, never somebody else's.
    const int directory =
        open(viewer_.runtime_dir.toLocal8Bit().constData(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {
    };
    if (directory < 0 || fstat(directory, &info) != 0 || info.st_uid != viewer_.uid)
    {
        LOG(ERROR) << "No runtime directory of the user for the output of" << viewer_.title;
        if (directory >= 0)
            close(directory);
        return QString();
    }
    const QString name = QStringLiteral("Telvo - %1 - %2.txt")
                             .arg(viewer_.title, QString::fromLatin1(base::Random::byteArray(4).toHex()));
    const int file = openat(directory, name.toLocal8Bit().constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const int error = errno;
    close(directory);
    if (file < 0)
    {
        LOG(ERROR) << "Unable to write the output of" << viewer_.title << ":"
                   << base::SystemError(error).toString();
        return QString();
    }
    bool written = fchown(file, viewer_.uid, info.st_gid) == 0;
    for (qint64 offset = 0; written && offset < output.size();)
    {
        const ssize_t count =
            write(file, output.constData() + offset, static_cast<size_t>(output.size() - offset));
        written = count > 0;
        offset += count;
    }
    close(file);
    if (!written)
    {
        LOG(ERROR) << "Unable to write the output of" << viewer_.title;
        return QString();
    }
    return viewer_.runtime_dir + '/' + name;
}

} // namespace host
