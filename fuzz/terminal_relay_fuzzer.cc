// A console's terminal session after its login: the service's terminal client between the
// console's channel and a stand-in agent in this process, on a real IPC channel. The client's login
// checks run as they are, but PAM and the agent's start are stood in for, so that no shell ever runs
// the fuzzed bytes. One message per record: its first byte says who sends it, the console (bit 7
// clear: the session channel in bits 0-5) or the agent (bit 7 set), the rest is the message. Events
// are served after each record but a console's with bit 6 set, so that what follows a login may
// come before the agent's channel.
// The stand-in agent checks what reaches it: every message the console sent after its login, in
// order and whole, with credentials taken out, so that the agent never sees a password.
#include <optional>
#include <utility>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/sessions/terminal_client.h"
#include "proto/terminal.pb.h"

namespace {

// What the agent is to get of |message|, sent by the console after its login; nothing when the
// message held credentials alone.
std::optional<QByteArray> relayedToAgent(const QByteArray& message)
{
    proto::terminal::ClientToHost parsed;
    if (!parsed.ParseFromArray(message.constData(), static_cast<int>(message.size())) ||
        !parsed.has_credentials())
        return message;
    parsed.clear_credentials();
    if (parsed.ByteSizeLong() == 0)
        return std::nullopt;
    return base::serialize(parsed);
}

bool holdsCredentials(const QByteArray& message)
{
    proto::terminal::ClientToHost parsed;
    return parsed.ParseFromArray(message.constData(), static_cast<int>(message.size())) &&
           parsed.has_credentials();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::useTemporaryIpcDirectory();

    // The agent's channel, connected before the session starts; the login takes the service's end.
    base::IpcServer server;
    const QString name = base::IpcServer::createUniqueId();
    if (!server.start(name, base::IpcServer::AccessMode::SYSTEM_ONLY))
        fuzz::fail("the stand-in agent's IPC server does not start");
    base::IpcChannel agent;
    bool connected = false;
    QList<QByteArray> received;
    QObject::connect(&agent, &base::IpcChannel::sig_connected, [&] {
        connected = true;
        agent.setPaused(false);
    });
    QObject::connect(&agent, &base::IpcChannel::sig_messageReceived,
                     [&](uint32_t, const QByteArray& message, bool) {
                         if (holdsCredentials(message))
                             fuzz::fail("credentials reached the terminal agent");
                         received.append(message);
                     });
    agent.connectTo(name);
    if (!fuzz::serveUntil([&] { return connected && server.hasPendingConnections(); }))
        fuzz::fail("the stand-in agent does not reach its server");
    base::IpcChannel* service_end = server.nextPendingConnection();
    bool logged_in = false;
    fuzz::ConsoleLink link;
    auto* client = new host::TerminalClient(
        link.channel(),
        [&](const QString&) {
            logged_in = true;
            return std::exchange(service_end, nullptr);
        },
        nullptr);
    client->start(QString(), 0);
    link.serve();

    QList<QByteArray> expected;
    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        const uint8_t selector = record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]);
        const QByteArray message = record.mid(1);
        if (selector & 0x80)
        {
            agent.send(0, message, true, false);
        }
        else
        {
            const bool after_login = logged_in;
            link.deliver(selector & 0x3F, message);
            if (after_login && !client->isFinished())
            {
                if (std::optional<QByteArray> relayed = relayedToAgent(message))
                    expected.append(*relayed);
            }
            if (selector & 0x40)
                continue;
        }
        link.serve();
    }

    if (!fuzz::serveUntil([&] { return received.size() >= expected.size() || client->isFinished(); }))
        fuzz::fail("the console's messages do not all reach the agent");
    if (received.size() > expected.size() || received != expected.mid(0, received.size()))
        fuzz::fail("the agent got other messages than the console sent");

    delete client;
    link.serve();
    delete service_end;
    return 0;
}
