// A logged-in console's terminal session before its login: one message per record on the
// session's channel (the first byte the channel id, the rest the message), read by the service's
// terminal session. The credentials' account names are made ones that no account has, so that PAM
// refuses each try and no shell ever starts as root: what is fuzzed is how the session reads,
// counts and holds the tries.
#include "base/strings/serialization.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/sessions/terminal_client.h"
#include "proto/terminal.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ConsoleLink link;
    auto* client = new host::TerminalClient(link.channel(), nullptr);
    client->start(QString(), 0);
    link.serve();

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        QByteArray message = record.mid(1);
        proto::terminal::ClientToHost parsed;
        if (parsed.ParseFromArray(message.constData(), static_cast<int>(message.size())) &&
            parsed.has_credentials())
        {
            // An empty name stays empty: the session refuses it before PAM.
            const std::string& name = parsed.credentials().user_name();
            if (!name.empty())
                parsed.mutable_credentials()->set_user_name("telvo-fuzz-no-such-account-" + name);
            message = base::serialize(parsed);
        }
        link.deliver(record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]), message);
        link.serve();
    }
    delete client;
    return 0;
}
