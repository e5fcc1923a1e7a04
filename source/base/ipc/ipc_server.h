#ifndef BASE_IPC_IPC_SERVER_H
#define BASE_IPC_IPC_SERVER_H

#include <QList>
#include <QObject>
#include <QString>

#include <asio/io_context.hpp>

#include <memory>

#include "base/logging/location.h"

namespace base {

class IpcChannel;

// Listens on one channel name and queues each admitted connection as an accepted, paused IpcChannel
// for its owner to take. Lives on the creating thread, which must run the asio event dispatcher.
class IpcServer final : public QObject
{
    Q_OBJECT

public:
    // Who may connect besides root and the server's own user.
    enum class AccessMode
    {
        INTERACTIVE_USER = 0, // seat0's active user and the server's own child processes.
        SPECIFIC_USER = 1,    // The account named by the user argument of start().
        SYSTEM_ONLY = 2       // Nobody else.
    };
    Q_ENUM(AccessMode)

    explicit IpcServer(QObject* parent = nullptr);
    ~IpcServer() override;

    // "<process id>.<counter>.<32 random hexadecimal digits>": a channel name nobody can guess. May
    // be called from any thread.
    static QString createUniqueId();

    // Called once per server object.
    bool start(const QString& name, AccessMode mode, const QString& user = QString());
    // Stops accepting for good; pending connections stay queued.
    void stop();

    bool hasPendingConnections() const { return !pending_.isEmpty(); }
    // The oldest pending channel, owned by the caller from now on; null when none is pending.
    IpcChannel* nextPendingConnection();

signals:
    void sig_newConnection();
    void sig_errorOccurred();

private:
    class Listener;

    bool runListener();
    void onNewConnection(IpcChannel* channel);
    void onErrorOccurred(const Location& location);

    asio::io_context& io_context_;
    QString channel_name_;
    AccessMode mode_ = AccessMode::SYSTEM_ONLY;
    QString user_;
    std::shared_ptr<Listener> listener_;
    QList<IpcChannel*> pending_;

    Q_DISABLE_COPY_MOVE(IpcServer)
};

} // namespace base

#endif // BASE_IPC_IPC_SERVER_H
