#include "host/system/peer_executable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>

#include "base/ipc/ipc_channel.h"
#include "base/linux/process_files.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"

namespace host {

namespace {

QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const QByteArray& path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity { info.st_dev, info.st_ino };
}

// The first argument of |pid|'s command line as a canonical path; empty when there is none.
QString startedProgram(uint32_t pid)
{
    QFile file(QString("/proc/%1/cmdline").arg(pid));
    if (pid == 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray program = file.read(4096).split('\0').value(0);
    if (!program.startsWith('/'))
        return QString();
    return canonical(QFile::decodeName(program));
}

} // namespace

// static
PeerExecutable PeerExecutable::of(uint32_t pid, const QString& own_path)
{
    PeerExecutable result;
    result.pid = pid;
    result.own_path = canonical(own_path.isEmpty() ? QCoreApplication::applicationFilePath() : own_path);
    result.peer_path = executableOf(pid);
    return result;
}

// static
QString PeerExecutable::executableOf(uint32_t pid)
{
    if (pid == 0)
        return QString();
    const QByteArray link = QString("/proc/%1/exe").arg(pid).toLocal8Bit();
    const std::optional<FileIdentity> before = identityOf(link);
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof(buffer));
    const std::optional<FileIdentity> after = identityOf(link);
    if (!before || !after || *before != *after || length < 1 || static_cast<size_t>(length) >= sizeof(buffer))
        return QString();
    return canonical(QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(length))));
}

bool isServiceAtOtherEnd(const base::IpcChannel& channel, const QString& service_path)
{
    PeerExecutable peer = PeerExecutable::of(channel.peerProcessId(), service_path);
    // A process of another user may not read the link to a root process's executable; the program
    // it was started as is all it can see. Only root can listen where the service does, so this is
    // a check against a mix-up of programs, not against a hostile root.
    if (peer.peer_path.isEmpty() && channel.peerUserId() == 0)
        peer.peer_path = startedProgram(peer.pid);
    if (channel.peerUserId() != 0 || !peer.isOwn())
    {
        LOG(ERROR) << "IPC server is not the service (pid:" << peer.pid << "uid:" << channel.peerUserId()
                   << "path:" << peer.peer_path << "expected:" << peer.own_path << ")";
        return false;
    }
    return true;
}

namespace {

// A terminal agent's parent is its login session: a root process that the service started from its
// own executable. A process of the user's never runs with root's real user id, and the link to a
// root process's executable is closed to the user: the program it was started as must do.
bool isLoginSession(uint32_t pid)
{
    bool root = false;
    for (const QByteArray& line : base::ProcessFiles::read(static_cast<pid_t>(pid), "/status").split('\n'))
    {
        if (line.startsWith("Uid:"))
            root = line.mid(4).simplified().split(' ').value(0) == "0";
    }
    return root && startedProgram(pid) == canonical(QCoreApplication::applicationFilePath());
}

} // namespace

bool isParentServiceAtOtherEnd(const base::IpcChannel& channel)
{
    const uint32_t parent = static_cast<uint32_t>(getppid());
    const bool started_by_peer =
        channel.peerProcessId() == parent ||
        (channel.peerProcessId() == base::ProcessUtil::parentProcessId(parent) && isLoginSession(parent));
    if (channel.peerUserId() != 0 || !started_by_peer)
    {
        LOG(ERROR) << "IPC server is not the service that started this process (pid:"
                   << channel.peerProcessId() << "uid:" << channel.peerUserId() << "parent:" << parent << ")";
        return false;
    }
    return true;
}

} // namespace host
