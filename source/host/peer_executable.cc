#include "host/peer_executable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/ipc/ipc_channel.h"
#include "base/logging.h"
#include "base/process_util.h"

namespace host {

namespace {

QString canonical(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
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
    const PeerExecutable peer = PeerExecutable::of(channel.peerProcessId(), service_path);
    if (channel.peerUserId() != 0 || !peer.isOwn())
    {
        LOG(ERROR) << "IPC server is not the service (pid:" << peer.pid << "uid:" << channel.peerUserId()
                   << "path:" << peer.peer_path << "expected:" << peer.own_path << ")";
        return false;
    }
    return true;
}

} // namespace host
