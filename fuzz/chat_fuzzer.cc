// A logged-in console's chat messages: one message per record on the session's channel, its first
// byte the channel id (the chat's own, or 254, the connection's control channel), the rest the
// message. The chat session reads them; whatever the console wrote, what it passes on names the
// console it came from and is never a notice of the service's own.
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/sessions/chat_client.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ConsoleLink link;
    host::ChatClient client(link.channel(), nullptr);
    QObject::connect(
        &client, &host::ChatClient::sig_messageReceived, [&client](const proto::chat::Chat& chat) {
            const std::string name = client.name().toStdString();
            if (chat.has_chat_message() == chat.has_chat_status())
                fuzz::fail("a chat passed on with neither or both of a message and a status");
            if (chat.has_chat_message() && chat.chat_message().source() != name)
                fuzz::fail("a chat message passed on under a name the console chose");
            if (chat.has_chat_status() && (chat.chat_status().source() != name ||
                                           chat.chat_status().code() != proto::chat::Status::CODE_TYPING))
                fuzz::fail("a chat status passed on that a console may not send");
        });
    client.start(QString(), 0);
    link.serve();

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        link.deliver(record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]), record.mid(1));
        link.serve();
    }
    return 0;
}
