#ifndef HOST_WORKERS_SERVICE_WORKER_H
#define HOST_WORKERS_SERVICE_WORKER_H

#include "base/threading/worker.h"

namespace host {

// The service's first worker: it takes the console connections through confirmation to their sessions.
class ServiceWorker final : public base::Worker
{
    Q_OBJECT

public:
    ServiceWorker();
    ~ServiceWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_SERVICE_WORKER_H
