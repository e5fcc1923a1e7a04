#include "base/ipc/ipc_stale_sockets.h"

#include <QDir>
#include <QFileInfo>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_socket_directory.h"
#include "base/logging/logging.h"

namespace base {

namespace {

bool isRunning(pid_t process_id)
{
    return process_id == getpid() || kill(process_id, 0) == 0 || errno == EPERM;
}

} // namespace

// static
int IpcStaleSockets::removeOfEndedProcesses()
{
    // Channel paths are the prefix and the name; the prefix may end inside a file name.
    const QFileInfo prefix(IpcChannel::channelPath(QString()));
    const QString name_prefix = prefix.fileName();
    const QDir directory(prefix.path());

    int removed = 0;
    const QStringList entries =
        directory.entryList({ name_prefix + "*" }, QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
    {
        bool ok = false;
        const QString name = entry.mid(name_prefix.size());
        const qsizetype dot = name.indexOf('.');
        const pid_t process_id = dot > 0 ? name.left(dot).toInt(&ok) : 0;
        if (!ok || process_id <= 0 || isRunning(process_id))
            continue;

        const IpcSocketDirectory socket_directory(directory.filePath(entry).toLocal8Bit());
        if (socket_directory.isValid() && socket_directory.freeSocketName())
            ++removed;
    }
    if (removed > 0)
        LOG(INFO) << "Removed" << removed << "sockets of ended processes";
    return removed;
}

} // namespace base
