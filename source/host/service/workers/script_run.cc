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

ScriptRun::ScriptRun(const QString& text, const Viewer& viewer, const SeatUser& user,
                     const ConsoleIdentity& console)
    : text_(text), viewer_(viewer), user_(user), console_(console)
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
    const QString pkexec = QStandardPaths::findExecutable("pkexec");
    if (pkexec.isEmpty())
    {
        LOG(ERROR) << "pkexec is not installed; no script runs";
        logConsoleAction(console_, "run script", viewer_.title, "failed: pkexec is not installed", true);
        return false;
    }
    // pkexec takes the process that started it as the one asking: a shell of the user's in the
    // session's reach, which stays its parent ("; exit" keeps the shell from replacing itself). pkexec passes
    // no environment on, so the script learns the user from its arguments.
    const QString script = "SESSION_USER=$1\nSESSION_HOME=$2\nexport SESSION_USER SESSION_HOME\n" + text_;
    user_.prepare(&process_, "/bin/sh",
                  { "-c", "\"$1\" /bin/bash -c \"$2\" bash \"$3\" \"$4\"; exit $?", "sh", pkexec, script,
                    viewer_.user_name, viewer_.home },
                  std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(kTimeoutMs)));
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardInputFile(QProcess::nullDevice());
    if (!SeatUser::start(&process_) || !process_.waitForStarted())
    {
        LOG(ERROR) << "Unable to start" << process_.program() << ":" << process_.errorString();
        logConsoleAction(console_, "run script", viewer_.title, "failed: not started", true);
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
    // pkexec's own codes: 126 the policy said no or the dialog was dismissed, 127 no authentication.
    const int code = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    QString outcome = code == 0
                          ? "done through pkexec for " + user_.name
                          : QString("exit code %1 (run through pkexec for %2)").arg(code).arg(user_.name);
    if (code == 126 || code == 127)
        outcome =
            QString("refused by the system's policy for %1 (pkexec exit code %2)").arg(user_.name).arg(code);
    logConsoleAction(console_, "run script", viewer_.title, outcome, code == 126 || code == 127);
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
