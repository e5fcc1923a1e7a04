#ifndef HOST_WORKERS_DESKTOP_IPC_WORKER_H
#define HOST_WORKERS_DESKTOP_IPC_WORKER_H

#include "base/threading/worker.h"

namespace host {

// The desktop agent's link to the service: it serves the service's desktop clients.
class DesktopIpcWorker final : public base::Worker
{
    Q_OBJECT

public:
    DesktopIpcWorker();
    ~DesktopIpcWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_DESKTOP_IPC_WORKER_H
