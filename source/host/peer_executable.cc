#include "host/peer_executable.h"

#include <QCoreApplication>
#include <QFileInfo>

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

} // namespace host
