// A logged-in console's desktop session in the service, with a fake desktop agent on the session's
// IPC channel. One message per record: its first byte says who sends it, the console (bit 7 clear:
// the session channel in bits 0-6 or, for 127, the connection's control channel 254) or the agent
// (bit 7 set: the IPC message's session channel in bits 0-6), the rest is the message. Control,
// power, clipboard and the others are read or relayed as the service does; task-manager and tools
// requests find no worker in this process. The target asks no one to power off: the system bus is
// out of reach.
#include "base/ipc/ipc_channel.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/sessions/desktop_client.h"
#include "host/sessions/desktop_session_channels.h"
#include "proto/peer.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::isolateFromSystemBus();
    fuzz::useTemporaryIpcDirectory();

    fuzz::ConsoleLink link;
    auto* client = new host::DesktopClient(link.channel(), nullptr);
    client->start(QString(), 0);
    const QString name = client->attach();
    if (name.isEmpty())
        fuzz::fail("the session's IPC server does not start");

    base::IpcChannel agent;
    bool connected = false;
    QObject::connect(&agent, &base::IpcChannel::sig_connected, [&] {
        connected = true;
        agent.setPaused(false);
    });
    agent.connectTo(name);
    if (!fuzz::serveUntil([&] { return connected; }))
        fuzz::fail("the fake agent does not reach the session");
    link.serve();

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        const uint8_t selector = record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]);
        const QByteArray message = record.mid(1);
        if (selector & 0x80)
        {
            agent.send(host::desktop_channel::sessionMessageId(selector & 0x7F), message, true, false);
        }
        else
        {
            const uint8_t channel_id = (selector & 0x7F) == 0x7F ? uint8_t(proto::peer::CHANNEL_ID_CONTROL)
                                                                 : uint8_t(selector & 0x7F);
            link.deliver(channel_id, message);
        }
        link.serve();
    }
    link.serve();
    delete client;
    link.serve();
    return 0;
}
