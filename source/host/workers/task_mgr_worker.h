#ifndef HOST_WORKERS_TASK_MGR_WORKER_H
#define HOST_WORKERS_TASK_MGR_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Answers the task-manager requests of consoles.
class TaskMgrWorker final : public base::Worker
{
    Q_OBJECT

public:
    TaskMgrWorker();
    ~TaskMgrWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_TASK_MGR_WORKER_H
