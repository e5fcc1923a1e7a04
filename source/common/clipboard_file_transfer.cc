#include "common/clipboard_file_transfer.h"

#include "base/logging/logging.h"

namespace common {

namespace {

constexpr char kInvalidFileIndex[] = "invalid_file_index";
constexpr char kOpenFailed[] = "open_failed";
constexpr char kReadFailed[] = "read_failed";

} // namespace

ClipboardFileTransfer::ClipboardFileTransfer(QObject* parent)
    : QObject(parent), read_buffer_(kChunkSize, Qt::Uninitialized)
{
    LOG(INFO) << "Ctor";
}

ClipboardFileTransfer::~ClipboardFileTransfer()
{
    LOG(INFO) << "Dtor";
}

void ClipboardFileTransfer::onIncomingMessage(const QByteArray& buffer)
{
    if (!incoming_message_.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Unable to parse file message";
        return;
    }

    if (incoming_message_.has_request())
        onFileDataRequest(incoming_message_.request());
    else if (incoming_message_.has_data())
        onFileDataReceived(incoming_message_.data());
    else if (incoming_message_.has_cancel())
        onFileDataCancel(incoming_message_.cancel());
    else if (incoming_message_.has_error())
        onFileDataError(incoming_message_.error());
}

void ClipboardFileTransfer::setLocalFileList(const QList<LocalFileEntry>& files)
{
    outgoing_transfers_.clear();
    local_files_ = files;
}

void ClipboardFileTransfer::requestFileData(int file_index)
{
    outgoing_message_.Clear();
    proto::file::Request* request = outgoing_message_.mutable_request();
    request->set_transfer_id(next_transfer_id_++);
    request->set_file_index(file_index);
    request->set_offset(0);
    sendMessage();
}

void ClipboardFileTransfer::onFileDataRequest(const proto::file::Request& request)
{
    auto running = outgoing_transfers_.find(request.transfer_id());
    if (running != outgoing_transfers_.end())
    {
        // An acknowledgement of one chunk.
        OutgoingTransfer& transfer = running->second;
        --transfer.unacknowledged;
        if (transfer.last_sent && transfer.unacknowledged <= 0)
            outgoing_transfers_.erase(running);
        else
            fillWindow(request.transfer_id());
        return;
    }

    const int file_index = request.file_index();
    if (file_index < 0 || file_index >= local_files_.size())
    {
        LOG(ERROR) << "Invalid file_index:" << file_index;
        sendError(request.transfer_id(), file_index, kInvalidFileIndex);
        return;
    }

    const LocalFileEntry& entry = local_files_[file_index];
    if (entry.is_dir)
    {
        outgoing_message_.Clear();
        proto::file::Data* data = outgoing_message_.mutable_data();
        data->set_transfer_id(request.transfer_id());
        data->set_file_index(file_index);
        data->set_is_last(true);
        sendMessage();
        return;
    }

    auto file = std::make_unique<QFile>(entry.path);
    if (!file->open(QIODevice::ReadOnly))
    {
        LOG(ERROR) << "Failed to open file:" << entry.path;
        sendError(request.transfer_id(), file_index, kOpenFailed);
        return;
    }
    if (request.offset() != 0)
        file->seek(static_cast<qint64>(request.offset()));

    const qint64 size = file->size();
    outgoing_transfers_[request.transfer_id()] = {
        request.transfer_id(), file_index, std::move(file), size, 0, false
    };
    fillWindow(request.transfer_id());
}

void ClipboardFileTransfer::fillWindow(uint64_t transfer_id)
{
    while (true)
    {
        auto transfer = outgoing_transfers_.find(transfer_id);
        if (transfer == outgoing_transfers_.end() || transfer->second.last_sent ||
            transfer->second.unacknowledged >= kMaxUnacknowledgedChunks)
        {
            return;
        }
        if (!sendNextChunk(transfer_id))
            return;
    }
}

bool ClipboardFileTransfer::sendNextChunk(uint64_t transfer_id)
{
    auto it = outgoing_transfers_.find(transfer_id);
    OutgoingTransfer& transfer = it->second;

    const qint64 read = transfer.file->read(read_buffer_.data(), kChunkSize);
    if (read < 0 || (read == 0 && transfer.file->pos() < transfer.size_at_open))
    {
        // Reported as an error: a file cut short must not reach the console as a complete one.
        LOG(ERROR) << "Failed to read file:" << transfer.file->fileName() << "at" << transfer.file->pos();
        sendError(transfer_id, transfer.file_index, kReadFailed);
        outgoing_transfers_.erase(it);
        return false;
    }

    const bool is_last = read == 0 || transfer.file->atEnd();

    outgoing_message_.Clear();
    proto::file::Data* data = outgoing_message_.mutable_data();
    data->set_transfer_id(transfer_id);
    data->set_file_index(transfer.file_index);
    if (read > 0)
        data->set_data(read_buffer_.constData(), static_cast<size_t>(read));
    data->set_is_last(is_last);
    sendMessage();

    if (!is_last)
    {
        ++transfer.unacknowledged;
        return true;
    }
    transfer.last_sent = true;
    if (transfer.unacknowledged <= 0)
        outgoing_transfers_.erase(it);
    return false;
}

void ClipboardFileTransfer::sendError(uint64_t transfer_id, int file_index, const char* error_id)
{
    outgoing_message_.Clear();
    proto::file::Error* error = outgoing_message_.mutable_error();
    error->set_transfer_id(transfer_id);
    error->set_file_index(file_index);
    error->set_error_id(error_id);
    sendMessage();
}

void ClipboardFileTransfer::onFileDataReceived(const proto::file::Data& data)
{
    emit sig_fileDataChunk(data.file_index(), QByteArray::fromStdString(data.data()), data.is_last());
    if (data.is_last())
        return;

    outgoing_message_.Clear();
    proto::file::Request* request = outgoing_message_.mutable_request();
    request->set_transfer_id(data.transfer_id());
    request->set_file_index(data.file_index());
    sendMessage();
}

void ClipboardFileTransfer::onFileDataCancel(const proto::file::Cancel& cancel)
{
    LOG(INFO) << "Transfer cancelled:" << cancel;
    outgoing_transfers_.erase(cancel.transfer_id());
}

void ClipboardFileTransfer::onFileDataError(const proto::file::Error& error)
{
    LOG(ERROR) << "File transfer error:" << error;
    outgoing_transfers_.erase(error.transfer_id());
    emit sig_fileDataChunk(error.file_index(), QByteArray(), true);
}

void ClipboardFileTransfer::sendMessage()
{
    QByteArray& buffer = send_buffers_[next_send_buffer_];
    next_send_buffer_ = (next_send_buffer_ + 1) % send_buffers_.size();

    const size_t size = outgoing_message_.ByteSizeLong();
    if (size == 0)
    {
        emit sig_sendMessage(QByteArray());
        return;
    }
    // Reused when no receiver still holds it; resize() detaches otherwise.
    buffer.resize(static_cast<qsizetype>(size));
    outgoing_message_.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    emit sig_sendMessage(buffer);
}

} // namespace common
