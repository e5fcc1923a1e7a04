#ifndef HOST_WORKERS_UPDATE_WORKER_H
#define HOST_WORKERS_UPDATE_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Checks for host updates and installs them.
class UpdateWorker final : public base::Worker
{
    Q_OBJECT

public:
    UpdateWorker();
    ~UpdateWorker() final;

public slots:
    // Until the update checker exists a check finishes at once with nothing found.
    void onCheckUpdates();

signals:
    void sig_updateCheckFinished();

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_UPDATE_WORKER_H
