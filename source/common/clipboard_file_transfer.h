#ifndef COMMON_CLIPBOARD_FILE_TRANSFER_H
#define COMMON_CLIPBOARD_FILE_TRANSFER_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "common/clipboard.h"
#include "proto/desktop_file.h"

namespace common {

// Moves the contents of files offered through the clipboard over the console's file channel:
// serves the local file list in 256 KiB chunks with at most eight unacknowledged per transfer, and
// requests the console's files, acknowledging every chunk.
class ClipboardFileTransfer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kChunkSize = 262144;
    static constexpr int kMaxUnacknowledgedChunks = 8;

    explicit ClipboardFileTransfer(QObject* parent);
    ~ClipboardFileTransfer() override;

    void onIncomingMessage(const QByteArray& buffer);
    // Ends every transfer of the previous list.
    void setLocalFileList(const QList<LocalFileEntry>& files);
    void requestFileData(int file_index);

signals:
    // A serialised file message for the console.
    void sig_sendMessage(const QByteArray& buffer);
    // A piece of a file the console sent; an empty last piece also ends a file that failed.
    void sig_fileDataChunk(int file_index, const QByteArray& data, bool is_last);

private:
    struct OutgoingTransfer
    {
        uint64_t transfer_id;
        int file_index;
        std::unique_ptr<QFile> file;
        // A file that ends before this size was cut short while it was read.
        qint64 size_at_open;
        int unacknowledged;
        bool last_sent;
    };

    void onFileDataRequest(const proto::file::Request& request);
    void onFileDataReceived(const proto::file::Data& data);
    void onFileDataCancel(const proto::file::Cancel& cancel);
    void onFileDataError(const proto::file::Error& error);
    void fillWindow(uint64_t transfer_id);
    // False once the transfer has ended.
    bool sendNextChunk(uint64_t transfer_id);
    void sendError(uint64_t transfer_id, int file_index, const char* error_id);
    void sendMessage();

    QList<LocalFileEntry> local_files_;
    std::map<uint64_t, OutgoingTransfer> outgoing_transfers_;
    uint64_t next_transfer_id_ = 1;
    QByteArray read_buffer_;
    proto::file::Message incoming_message_;
    std::array<QByteArray, 8> send_buffers_;
    size_t next_send_buffer_ = 0;
    proto::file::Message outgoing_message_;
};

} // namespace common

#endif // COMMON_CLIPBOARD_FILE_TRANSFER_H
