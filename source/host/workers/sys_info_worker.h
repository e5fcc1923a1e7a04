#ifndef HOST_WORKERS_SYS_INFO_WORKER_H
#define HOST_WORKERS_SYS_INFO_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Answers the system-information requests of consoles and of the local system-information window.
class SysInfoWorker final : public base::Worker
{
    Q_OBJECT

public:
    SysInfoWorker();
    ~SysInfoWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_SYS_INFO_WORKER_H
