#ifndef HOST_WORKERS_TOOLS_WORKER_H
#define HOST_WORKERS_TOOLS_WORKER_H

#include "base/threading/worker.h"

namespace host {

// Answers the tool requests of consoles.
class ToolsWorker final : public base::Worker
{
    Q_OBJECT

public:
    ToolsWorker();
    ~ToolsWorker() final;

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_TOOLS_WORKER_H
