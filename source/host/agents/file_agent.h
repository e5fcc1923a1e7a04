#ifndef HOST_AGENTS_FILE_AGENT_H
#define HOST_AGENTS_FILE_AGENT_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

#include "base/back_pressure.h"

#include "proto/file_transfer.pb.h"

namespace base {
class IpcChannel;
class PowerSaveBlocker;
} // namespace base

namespace common {
class FileRequestHandler;
} // namespace common

namespace host {

// The file-transfer agent of one console session, run as the session's user: answers each request
// arriving on the service's channel and ends the application with the channel.
class FileAgent final : public QObject
{
    Q_OBJECT

public:
    explicit FileAgent(QObject* parent = nullptr);
    ~FileAgent() final;

    // Connects to the service's channel |channel_id|.
    void start(const QString& channel_id);

private slots:
    void onIpcConnected();
    void onIpcDisconnected();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool reliable);

private:
    // Sends |reply| and reads the download's next packet ahead.
    void sendReply(const QByteArray& reply);

    base::IpcChannel* ipc_channel_ = nullptr;
    common::FileRequestHandler* request_handler_;
    base::PowerSaveBlocker* power_save_blocker_;

    // Sent buffers stay queued without a copy; the ring lets them be reused once written.
    std::array<QByteArray, 8> buffers_;
    size_t buffer_index_ = 0;
    proto::file_transfer::Reply reply_;
    // Requests wait in the channel while the service has not taken enough of the replies, so a
    // console that asks and never reads costs no more than the bound.
    base::BackPressure reply_pressure_;
};

} // namespace host

#endif // HOST_AGENTS_FILE_AGENT_H
