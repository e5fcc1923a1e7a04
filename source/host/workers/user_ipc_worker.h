#ifndef HOST_WORKERS_USER_IPC_WORKER_H
#define HOST_WORKERS_USER_IPC_WORKER_H

#include <QString>

#include "base/threading/worker.h"

namespace host {

// The tray interface's link to the service on the channel |channel_id|.
class UserIpcWorker final : public base::Worker
{
    Q_OBJECT

public:
    explicit UserIpcWorker(const QString& channel_id);
    ~UserIpcWorker() final;

    const QString& channelId() const { return channel_id_; }

public slots:
    // Opens the channel to the service; the service's side of it is not served yet.
    void onConnectToService();

protected:
    void onStart() final {}
    void onStop() final {}

private:
    const QString channel_id_;
};

} // namespace host

#endif // HOST_WORKERS_USER_IPC_WORKER_H
