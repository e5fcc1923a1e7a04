#include "host/sessions/chat_client.h"

#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "base/system_info/sys_info.h"

namespace host {

namespace {

constexpr uint8_t kChatChannel = 0;

// The start of |text| in at most |size| bytes, cut between UTF-8 characters.
void cutUtf8(std::string* text, size_t size)
{
    if (text->size() <= size)
        return;
    while (size > 0 && (static_cast<unsigned char>((*text)[size]) & 0xC0) == 0x80)
        --size;
    text->resize(size);
}

} // namespace

ChatClient::ChatClient(base::TcpChannel* tcp_channel, QObject* parent)
    : Client(tcp_channel, parent),
      to_console_([this]() { return excessPendingBytes(); },
                  [this](bool hold) { emit sig_holdSenders(hold); })
{
    connect(this, &Client::sig_bytesWritten, this, [this]() { to_console_.onWritten(); });
}

ChatClient::~ChatClient() = default;

QString ChatClient::name() const
{
    const QString display_name = displayName();
    return display_name.isEmpty() ? computerName() : display_name;
}

void ChatClient::onStart()
{
    emit sig_started();
}

void ChatClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    if (channel_id != kChatChannel)
    {
        LOG(WARNING) << log_ << "Chat message on channel" << channel_id << "dropped";
        return;
    }

    incoming_.Clear();
    if (!incoming_.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse chat message";
        return;
    }

    // The sender is the one who logged in on this connection.
    const std::string sender = name().toStdString();
    if (incoming_.has_chat_message())
    {
        incoming_.clear_chat_status();
        incoming_.mutable_chat_message()->set_source(sender);
        if (!fitToChannel(&incoming_))
            return;
    }
    else if (incoming_.has_chat_status())
    {
        if (incoming_.chat_status().code() != proto::chat::Status::CODE_TYPING)
        {
            LOG(WARNING) << log_ << "Chat status from the console refused:" << incoming_.chat_status().code();
            return;
        }
        incoming_.mutable_chat_status()->set_source(sender);
    }
    else
    {
        LOG(WARNING) << log_ << "Empty chat message";
        return;
    }

    emit sig_messageReceived(incoming_);
}

// static
bool ChatClient::fitToChannel(proto::chat::Chat* chat)
{
    const size_t size = chat->ByteSizeLong();
    const size_t limit = static_cast<size_t>(kMaxMessageSize);
    if (size <= limit)
        return true;
    // A shorter text never lengthens the fields around it.
    const size_t excess = size - limit;
    std::string* text = chat->has_chat_message() ? chat->mutable_chat_message()->mutable_text() : nullptr;
    if (!text || text->size() < excess)
    {
        LOG(WARNING) << "Chat message of" << size << "bytes refused: it does not fit a console's channel";
        return false;
    }
    const size_t original = text->size();
    cutUtf8(text, original - excess);
    LOG(WARNING) << "Chat message of" << size << "bytes cut to" << chat->ByteSizeLong()
                 << "bytes to fit a console's channel (text" << original << "to" << text->size() << "bytes)";
    return true;
}

void ChatClient::onSendChat(const proto::chat::Chat& chat)
{
    send(kChatChannel, base::serialize(chat), true);
    to_console_.onQueued();
}

void ChatClient::onSendStatus(proto::chat::Status_Code code)
{
    LOG(INFO) << log_ << "Send text chat status:" << code;
    // The host's own notices speak for the computer, as the host's user's lines do.
    proto::chat::Chat chat;
    chat.mutable_chat_status()->set_code(code);
    chat.mutable_chat_status()->set_source(base::SysInfo::computerName().toStdString());
    onSendChat(chat);
}

} // namespace host
