#ifndef COMMON_FILE_TRANSFER_FILE_REQUEST_HANDLER_H
#define COMMON_FILE_TRANSFER_FILE_REQUEST_HANDLER_H

#include <QByteArray>
#include <QObject>

#include <memory>
#include <string_view>

#include "proto/file_transfer.pb.h"

namespace common {

class FileDepacketizer;
class FilePacketizer;
struct InPlacePacket;

// Carries out a console's file-transfer requests with the rights of the running process, one reply
// per request; holds at most one download and one upload, independent of each other.
class FileRequestHandler final : public QObject
{
    Q_OBJECT

public:
    explicit FileRequestHandler(QObject* parent = nullptr);
    ~FileRequestHandler() final;

    // |reply| must be empty. Serves the first request field present.
    void doRequest(const proto::file_transfer::Request& request, proto::file_transfer::Reply* reply);
    // The same for a request as it came; false (and |reply| untouched) when it does not parse. A
    // download's packet read ahead is answered in |ready_reply|, as the reply's bytes, and |reply|
    // stays empty.
    bool doSerializedRequest(std::string_view request, proto::file_transfer::Reply* reply,
                             QByteArray* ready_reply);

    // Reads ahead the next packet of the download under way, if any, for its request to come.
    void readAhead();

    // Whether a mounted volume is one a user would browse (no pseudo or system file systems).
    static bool isUserVisibleVolume(const QString& mount_point, const QByteArray& file_system_type);

private:
    void doDriveListRequest(proto::file_transfer::Reply* reply);
    void doFileListRequest(const proto::file_transfer::ListRequest& request,
                           proto::file_transfer::Reply* reply);
    void doCreateDirectoryRequest(const proto::file_transfer::CreateDirectoryRequest& request,
                                  proto::file_transfer::Reply* reply);
    void doRenameRequest(const proto::file_transfer::RenameRequest& request,
                         proto::file_transfer::Reply* reply);
    void doRemoveRequest(const proto::file_transfer::RemoveRequest& request,
                         proto::file_transfer::Reply* reply);
    void doDownloadRequest(const proto::file_transfer::DownloadRequest& request,
                           proto::file_transfer::Reply* reply);
    void doUploadRequest(const proto::file_transfer::UploadRequest& request,
                         proto::file_transfer::Reply* reply);
    void doPacketRequest(const proto::file_transfer::PacketRequest& request,
                         proto::file_transfer::Reply* reply);
    void doPacket(const InPlacePacket& packet, proto::file_transfer::Reply* reply);

    std::unique_ptr<FilePacketizer> packetizer_;
    std::unique_ptr<FileDepacketizer> depacketizer_;
    // Kept between requests, so that what it holds is allocated once and not for each request.
    proto::file_transfer::Request request_;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_FILE_REQUEST_HANDLER_H
