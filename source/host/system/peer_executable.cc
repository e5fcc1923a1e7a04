#include "host/system/peer_executable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"

namespace host {

namespace {

QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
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
    result.peer_path = pid == 0 ? QString() : canonical(base::ProcessUtil::filePath(pid));
    return result;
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

bool isParentServiceAtOtherEnd(const base::IpcChannel& channel)
{
    const uint32_t parent = static_cast<uint32_t>(getppid());
    if (channel.peerUserId() != 0 || channel.peerProcessId() != parent)
    {
        LOG(ERROR) << "IPC server is not the service that started this process (pid:"
                   << channel.peerProcessId() << "uid:" << channel.peerUserId() << "parent:" << parent << ")";
        return false;
    }
    return true;
}

} // namespace host
