#ifndef HOST_WORKERS_INPUT_WORKER_H
#define HOST_WORKERS_INPUT_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Injects the consoles' input into the desktop agent's session.
class InputWorker final : public base::Worker
{
    Q_OBJECT

public:
    InputWorker();
    ~InputWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_INPUT_WORKER_H
