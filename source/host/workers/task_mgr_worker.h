#ifndef HOST_WORKERS_TASK_MGR_WORKER_H
#define HOST_WORKERS_TASK_MGR_WORKER_H

#include <QByteArray>

#include <functional>

#include "base/threading/worker.h"

namespace host {

// Answers the task-manager requests of consoles.
class TaskMgrWorker final : public base::Worker
{
    Q_OBJECT

public:
    TaskMgrWorker();
    ~TaskMgrWorker() final;

    // Answers a serialized task-manager request on this worker's thread; |reply| runs on the
    // calling worker's thread with the answer (possibly empty), unless |caller| is gone by then.
    void query(QObject* caller, const QByteArray& request, std::function<void(QByteArray)> reply);

private:
    // The answer to one request; empty while no request is served.
    QByteArray answer(const QByteArray& request);

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_TASK_MGR_WORKER_H
