#ifndef HOST_SERVICE_WORKERS_TASK_MGR_WORKER_H
#define HOST_SERVICE_WORKERS_TASK_MGR_WORKER_H

#include <QByteArray>

#include <functional>
#include <memory>

#include "base/threading/worker.h"
#include "host/service/workers/console_action_log.h"
#include "host/system/process_monitor.h"
#include "proto/task_manager.pb.h"

namespace host {

// Answers the task-manager requests of a console's desktop session: the processes with their CPU
// and memory use, the systemd services and the login sessions; ends a process, starts or stops a
// service and logs a session off. Every request runs on this worker's own thread, one at a time.
// The actions run with the rights of the user at the computer (never the service's own), and each
// of them, carried out or refused, goes to the security log.
class TaskMgrWorker final : public base::Worker
{
    Q_OBJECT

public:
    TaskMgrWorker();
    ~TaskMgrWorker() final;

    // From another worker's thread: |callback| gets the serialized answer there later, only while
    // |caller| lives; an empty answer means that nothing is to be sent. |console| is who asks.
    void query(QObject* caller, const ConsoleIdentity& console, const QByteArray& bytes,
               std::function<void(QByteArray)> callback);

    QByteArray readMessage(const ConsoleIdentity& console, const proto::task_manager::ClientToHost& message);
    QByteArray processList(uint32_t flags);
    QByteArray serviceList();
    QByteArray userList();

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;

private:
    void endProcess(const ConsoleIdentity& console, uint32_t pid);
    QByteArray serviceCommand(const ConsoleIdentity& console,
                              const proto::task_manager::ServiceRequest& request);
    void userCommand(const ConsoleIdentity& console, const proto::task_manager::UserRequest& request);

    std::unique_ptr<ProcessMonitor> process_monitor_;
    bool last_list_cut_ = false;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_TASK_MGR_WORKER_H
