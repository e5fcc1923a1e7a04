#ifndef HOST_WORKERS_TOOLS_WORKER_H
#define HOST_WORKERS_TOOLS_WORKER_H

#include <QByteArray>

#include <functional>

#include "base/threading/worker.h"

namespace host {

// Answers the tool requests of consoles.
class ToolsWorker final : public base::Worker
{
    Q_OBJECT

public:
    ToolsWorker();
    ~ToolsWorker() final;

    // Answers a serialized tools request on this worker's thread; |session| is the VT number of the
    // session in which tools start (-1 for none). |reply| runs on the calling worker's thread with
    // the answer (possibly empty), unless |caller| is gone by then.
    void query(QObject* caller, int session, const QByteArray& request,
               std::function<void(QByteArray)> reply);
    // The serialized tool and script list for |session|, delivered the same way.
    void requestToolList(QObject* caller, int session, std::function<void(QByteArray)> reply);

private:
    // Empty while no tool is offered.
    QByteArray answer(int session, const QByteArray& request);
    QByteArray toolList(int session);

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_TOOLS_WORKER_H
