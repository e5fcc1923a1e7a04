#include "host/sessions/file_transfer_console_test_support.h"

#include "base/strings/serialization.h"

namespace host {

namespace ft = proto::file_transfer;

namespace {

constexpr uint32_t kFirstPacket = 1;
constexpr uint32_t kLastPacket = 2;

} // namespace

std::optional<ft::Reply> FileTransferConsole::request(ft::Request request)
{
    send(std::move(request));
    return reply();
}

void FileTransferConsole::send(ft::Request request)
{
    sent_id_ = next_id_++;
    request.set_request_id(sent_id_);
    console_->takeMessages();
    console_->send(0, base::serialize(request));
}

std::optional<ft::Reply> FileTransferConsole::reply()
{
    // The service's own messages on other channels (bandwidth, UDP) may come in between.
    QByteArray data;
    bool replied = false;
    while (!replied)
    {
        if (!console_->waitMessages(1, kTimeout))
            return std::nullopt;
        for (const testing_support::ScriptedConsole::Message& message : console_->takeMessages())
        {
            if (message.channel_id == 0 && !replied)
            {
                data = message.data;
                replied = true;
            }
        }
    }
    ft::Reply reply;
    if (!reply.ParseFromArray(data.constData(), static_cast<int>(data.size())) ||
        reply.request_id() != sent_id_)
    {
        return std::nullopt;
    }
    return reply;
}

std::optional<ft::Reply> FileTransferConsole::request(const std::function<void(ft::Request*)>& fill)
{
    ft::Request message;
    fill(&message);
    return request(std::move(message));
}

ft::ErrorCode FileTransferConsole::upload(const QString& path, const QByteArray& data, bool overwrite,
                                          qsizetype packet_size)
{
    std::optional<ft::Reply> reply = request([&](ft::Request* r) {
        r->mutable_upload_request()->set_path(path.toStdString());
        r->mutable_upload_request()->set_overwrite(overwrite);
    });
    if (!reply)
        return ft::ERROR_CODE_UNKNOWN;
    if (reply->error_code() != ft::ERROR_CODE_SUCCESS)
        return reply->error_code();

    qsizetype offset = 0;
    do
    {
        const qsizetype size = std::min(packet_size, data.size() - offset);
        ft::Request packet;
        uint32_t flags = 0;
        if (offset == 0)
        {
            flags |= kFirstPacket;
            packet.mutable_packet()->set_file_size(static_cast<uint64_t>(data.size()));
        }
        if (offset + size == data.size())
            flags |= kLastPacket;
        packet.mutable_packet()->set_flags(flags);
        packet.mutable_packet()->set_data(data.constData() + offset, static_cast<size_t>(size));
        reply = request(std::move(packet));
        if (!reply)
            return ft::ERROR_CODE_UNKNOWN;
        if (reply->error_code() != ft::ERROR_CODE_SUCCESS)
            return reply->error_code();
        offset += size;
    } while (offset < data.size());
    return ft::ERROR_CODE_SUCCESS;
}

std::optional<QByteArray> FileTransferConsole::download(const QString& path, int* packets)
{
    std::optional<ft::Reply> reply =
        request([&](ft::Request* r) { r->mutable_download_request()->set_path(path.toStdString()); });
    if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
        return std::nullopt;

    QByteArray data;
    int count = 0;
    for (;;)
    {
        reply = request([](ft::Request* r) { r->mutable_packet_request()->set_flags(0); });
        if (!reply || reply->error_code() != ft::ERROR_CODE_SUCCESS)
            return std::nullopt;
        ++count;
        if (count == 1)
            data.reserve(static_cast<qsizetype>(reply->packet().file_size()));
        const std::string& piece = reply->packet().data();
        data.append(piece.data(), static_cast<qsizetype>(piece.size()));
        if (reply->packet().flags() & kLastPacket)
            break;
    }
    if (packets)
        *packets = count;
    return data;
}

} // namespace host
