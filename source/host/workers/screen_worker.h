#ifndef HOST_WORKERS_SCREEN_WORKER_H
#define HOST_WORKERS_SCREEN_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Captures and encodes the screen of the desktop agent's session.
class ScreenWorker final : public base::Worker
{
    Q_OBJECT

public:
    ScreenWorker();
    ~ScreenWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_SCREEN_WORKER_H
