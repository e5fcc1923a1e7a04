#ifndef HOST_SESSIONS_FILE_TRANSFER_CONSOLE_TEST_SUPPORT_H
#define HOST_SESSIONS_FILE_TRANSFER_CONSOLE_TEST_SUPPORT_H

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "proto/file_transfer.pb.h"
#include "testing/console/scripted_console.h"

namespace host {

// The console's side of a file-transfer session over a logged-in scripted console: one request,
// one reply, as the protocol goes; uploads and downloads walk their packets.
class FileTransferConsole
{
public:
    static constexpr std::chrono::seconds kTimeout { 60 };

    explicit FileTransferConsole(testing_support::ScriptedConsole* console) : console_(console) {}

    // The reply to |request| (its id is set here); none when the connection ended or nothing came.
    std::optional<proto::file_transfer::Reply> request(proto::file_transfer::Request request);
    // Shorthands that fill one field of the request.
    std::optional<proto::file_transfer::Reply>
    request(const std::function<void(proto::file_transfer::Request*)>& fill);
    // The halves of request(), for a console that does its own work while the reply is on its way.
    void send(proto::file_transfer::Request request);
    std::optional<proto::file_transfer::Reply> reply();

    // Sends |data| in packets of |packet_size| bytes; the first error code that is not success, or
    // success.
    proto::file_transfer::ErrorCode upload(const QString& path, const QByteArray& data,
                                           bool overwrite = false, qsizetype packet_size = 262144);
    // The whole file; none on an error. |packets| counts the packets received.
    std::optional<QByteArray> download(const QString& path, int* packets = nullptr);

private:
    testing_support::ScriptedConsole* console_;
    int64_t next_id_ = 1;
    int64_t sent_id_ = 0;
};

} // namespace host

#endif // HOST_SESSIONS_FILE_TRANSFER_CONSOLE_TEST_SUPPORT_H
