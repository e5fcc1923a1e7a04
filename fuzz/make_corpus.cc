// Writes the seed corpus of every fuzz target: valid inputs made by the product's own code, one file
// per seed, as <directory>/<target>/seed-<name>. Inputs that a fuzzer found are kept beside the seeds
// under other names and are left alone.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "base/crypto/key_pair.h"
#include "base/ini_file.h"
#include "base/ipc/ipc_frame_header.h"
#include "base/net/address.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/strings/serialization.h"
#include "fuzz/channel_fuzz_support.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/handshake_fuzz_support.h"
#include "proto/desktop_screen.pb.h"
#include "proto/peer.pb.h"
#include "proto/router_host.pb.h"
#include "proto/stun.pb.h"

namespace {

using Seeds = std::vector<std::pair<const char*, QByteArray>>;

std::string filled(size_t size, char first)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(first + i);
    return bytes;
}

Seeds peerControlSeeds()
{
    proto::peer::ClientToHost reply;
    proto::peer::UdpReply* udp_reply = reply.mutable_udp_reply();
    udp_reply->set_request_id(1);
    udp_reply->set_encryption(2);
    udp_reply->set_public_key(filled(32, 'a'));
    udp_reply->set_iv(filled(12, 'A'));
    udp_reply->set_address("203.0.113.7");
    udp_reply->set_port(40000);

    proto::peer::ClientToHost ack;
    ack.mutable_bandwidth_probe_ack()->set_train_id(3);
    ack.mutable_bandwidth_probe_ack()->set_delta_us(25000);
    ack.mutable_bandwidth_probe_ack()->set_bytes(16384);

    proto::peer::ClientToHost rate;
    rate.mutable_receive_rate()->set_bytes(1 << 20);
    rate.mutable_receive_rate()->set_interval_ms(1000);

    proto::peer::ClientToHost udp_switch;
    udp_switch.mutable_udp_switch()->set_dummy(1);

    proto::peer::ClientToHost both = reply;
    both.mutable_bandwidth_probe_ack()->CopyFrom(ack.bandwidth_probe_ack());

    return { { "udp-reply", base::serialize(reply) },
             { "probe-ack", base::serialize(ack) },
             { "receive-rate", base::serialize(rate) },
             { "udp-switch", base::serialize(udp_switch) },
             { "reply-and-ack", base::serialize(both) } };
}

Seeds routerMessageSeeds()
{
    proto::router::RouterToHost id;
    id.mutable_host_id_response()->set_error_code("ok");
    id.mutable_host_id_response()->set_host_id(123456789);
    id.mutable_host_id_response()->set_host_key(filled(64, 'k'));

    proto::router::RouterToHost not_found;
    not_found.mutable_host_id_response()->set_error_code("not_found");

    proto::router::RouterToHost offer;
    proto::router::ConnectionOffer* connection_offer = offer.mutable_connection_offer();
    connection_offer->set_offer_id(77);
    connection_offer->set_error_code("ok");
    proto::router::RelayCredentials* relay = connection_offer->mutable_relay();
    relay->set_host("relay.example.net");
    relay->set_port(8060);
    relay->set_secret(filled(48, 's'));
    proto::router::RelayKey* key = relay->mutable_key();
    key->set_key_id(5);
    key->set_type(proto::router::RelayKey::TYPE_X25519);
    key->set_encryption(proto::router::RelayKey::ENCRYPTION_AES256_GCM);
    key->set_public_key(base::KeyPair::create(base::KeyPair::Type::X25519).publicKey().toStdString());
    key->set_iv(filled(12, 'i'));
    connection_offer->mutable_stun()->set_stun_version(1);
    connection_offer->mutable_stun()->set_host("stun.example.net");
    connection_offer->mutable_stun()->set_port(3478);
    connection_offer->mutable_peer_info()->set_legacy(true);

    proto::router::RouterToHost command;
    command.mutable_host_command()->set_command_name("telemetry");
    command.mutable_host_command()->set_params("{}");

    proto::router::RouterToHost chacha_offer = offer;
    chacha_offer.mutable_connection_offer()->mutable_relay()->mutable_key()->set_encryption(
        proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305);
    chacha_offer.mutable_connection_offer()->clear_stun();

    return { { "host-id", base::serialize(id) },
             { "not-found", base::serialize(not_found) },
             { "connection-offer", base::serialize(offer) },
             { "chacha-offer", base::serialize(chacha_offer) },
             { "host-command", base::serialize(command) } };
}

Seeds stunReplySeeds()
{
    proto::stun::StunToPeer ipv4;
    ipv4.mutable_endpoint()->set_transaction_id(0x12345678);
    ipv4.mutable_endpoint()->set_ip_address("198.51.100.20");
    ipv4.mutable_endpoint()->set_port(50123);

    proto::stun::StunToPeer ipv6 = ipv4;
    ipv6.mutable_endpoint()->set_ip_address("2001:db8::17");

    return { { "ipv4", base::serialize(ipv4) }, { "ipv6", base::serialize(ipv6) } };
}

Seeds messageValueSeeds()
{
    proto::peer::Version version;
    version.set_major(3);
    version.set_minor(0);
    version.set_patch(36);
    version.set_revision(8370);

    proto::screen::Size size;
    size.set_width(1920);
    size.set_height(1080);

    proto::screen::Size negative;
    negative.set_width(-1);
    negative.set_height(-1);

    return { { "version", base::serialize(version) },
             { "size", base::serialize(size) },
             { "negative-size", base::serialize(negative) } };
}

Seeds addressSeeds()
{
    const base::Address addresses[] = {
        { "myrouter", 8061, 8061 },    { "myrouter", 443, 8061 },     { "10.1.2.3", 8062, 8061 },
        { "2001:db8::1", 8061, 8061 }, { "2001:db8::1", 9000, 8061 }, { "fe80::1%eth0", 8061, 8061 },
    };
    Seeds seeds;
    for (const base::Address& address : addresses)
        seeds.emplace_back(nullptr, address.toString().toUtf8());
    return seeds;
}

QByteArray bytes(std::initializer_list<uint8_t> values)
{
    QByteArray result;
    for (uint8_t value : values)
        result += static_cast<char>(value);
    return result;
}

QByteArray udpSwitchMessage()
{
    proto::peer::ClientToHost message;
    message.mutable_udp_switch()->set_dummy(1);
    return base::serialize(message);
}

Seeds ngChannelSeeds()
{
    using fuzz::ChannelInput;
    const QByteArray counter(4, '\0');
    // type, param, then the payload of a sealed frame.
    const QByteArray control = bytes({ base::TcpChannelNG::USER_DATA, 254 }) + udpSwitchMessage();
    const QByteArray user_data = bytes({ base::TcpChannelNG::USER_DATA, 0 }) + "session data";
    const QByteArray keep_alive_request = bytes({ base::TcpChannelNG::KEEP_ALIVE, 1 }) + counter;
    const QByteArray keep_alive_reply = bytes({ base::TcpChannelNG::KEEP_ALIVE, 0 }) + counter;
    const QByteArray empty_frame = bytes({ base::TcpChannelNG::USER_DATA, 0, 0, 0, 0, 0, 0, 0 });

    return {
        { "handshake", ChannelInput(false).raw(fuzz::consoleHandshake(fuzz::Framing::NG)).bytes() },
        { "user-data", ChannelInput(true).sealed(control).sealed(user_data).bytes() },
        { "keep-alive", ChannelInput(true).sealed(keep_alive_request).sealed(keep_alive_reply).bytes() },
        { "empty-frame", ChannelInput(true).raw(empty_frame).sealed(user_data).bytes() },
        { "unknown-type", ChannelInput(true).sealed(bytes({ 4, 0, 'x' })).sealed(user_data).bytes() },
        { "held-message", ChannelInput(true).pause().sealed(user_data).sealed(control).resume().bytes() },
        { "backed-up-keep-alives", ChannelInput(true, true)
                                       .ownerSends(2, QByteArray(60000, 'q'))
                                       .tick(31)
                                       .sealed(keep_alive_request)
                                       .tick(31)
                                       .sealed(keep_alive_request)
                                       .tick(31)
                                       .bytes() },
    };
}

QByteArray legacyServiceMessage(uint8_t flags)
{
    base::TcpChannelLegacy::ServiceHeader header;
    header.type = base::TcpChannelLegacy::kServiceKeepAlive;
    header.param = flags;
    header.length = 4;
    QByteArray message(1 + static_cast<qsizetype>(base::TcpChannelLegacy::ServiceHeader::kSize), '\0');
    header.write(reinterpret_cast<uint8_t*>(message.data()) + 1);
    return message + QByteArray(4, '\0');
}

Seeds legacyChannelSeeds()
{
    using fuzz::ChannelInput;
    // The channel id, then the payload of a sealed frame.
    const QByteArray control = bytes({ 254 }) + udpSwitchMessage();
    const QByteArray user_data = bytes({ 2 }) + "session data";
    const QByteArray handshake = fuzz::consoleHandshake(fuzz::Framing::LEGACY);

    return {
        { "handshake", ChannelInput(false).raw(handshake).bytes() },
        { "user-data", ChannelInput(true).sealed(control).sealed(user_data).bytes() },
        { "keep-alive",
          ChannelInput(true).raw(legacyServiceMessage(1)).raw(legacyServiceMessage(0)).bytes() },
        { "keep-alive-first", ChannelInput(false).raw(legacyServiceMessage(1)).raw(handshake).bytes() },
        { "held-message", ChannelInput(true).pause().sealed(user_data).sealed(control).resume().bytes() },
        { "backed-up-keep-alives", ChannelInput(true, true)
                                       .ownerSends(2, QByteArray(60000, 'q'))
                                       .tick(31)
                                       .raw(legacyServiceMessage(1))
                                       .tick(31)
                                       .raw(legacyServiceMessage(1))
                                       .tick(31)
                                       .bytes() },
    };
}

// Documents written by the INI writer itself.
Seeds iniFileSeeds()
{
    auto written = [](const std::function<void(base::IniFile*)>& fill) {
        base::IniFile ini("/nonexistent/seed.ini", QFileDevice::Permissions());
        fill(&ini);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ini.generate(&buffer);
        return buffer.data();
    };

    const QByteArray unit = written([](base::IniFile* ini) {
        ini->setStringValue("Unit", "Description", "Telvo Host");
        ini->setStringValue("Unit", "After", "network.target");
        ini->setStringValue("Service", "ExecStart", "/opt/telvo/telvo_host --service");
        ini->setStringValue("Service", "Environment", "A=1 B=2");
        ini->setStringValue("Install", "WantedBy", "multi-user.target");
    });
    const QByteArray top_keys = written([](base::IniFile* ini) {
        ini->setStringValue("", "key", "value; not a comment");
        ini->setStringValue("Section", "empty", "");
    });
    // The longest line that is read: 65,535 bytes with its line feed.
    const QByteArray long_line =
        written([](base::IniFile* ini) { ini->setRawValue("Long", "k", QByteArray(65535 - 3, 'v')); });

    return { { "unit", unit },
             { "top-keys", top_keys },
             // Forms that the reader takes and the writer never makes.
             { "comments-and-bom", "\xEF\xBB\xBF; comment\r\n# comment\n  [ Unit ]  \nA = b = c \n" },
             { "long-line", long_line } };
}

QByteArray ipcFrame(uint32_t channel_id, const QByteArray& payload, bool reliable, bool wipe)
{
    const base::IpcFrameHeader header =
        base::IpcFrameHeader::make(channel_id, static_cast<uint32_t>(payload.size()), reliable, wipe);
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + payload;
}

// A flags byte (see runIpcChannel), then frames as the local channel writes them.
Seeds ipcChannelSeeds()
{
    // The upper 16 bits name the kind of message, the lower ones a session channel.
    const QByteArray frames = ipcFrame(0x00000000, udpSwitchMessage(), true, false) +
                              ipcFrame(0x00010003, "session message", false, false) +
                              ipcFrame(0x00000000, "secret", true, true) +
                              ipcFrame(0x00010000, "", true, false);
    return { { "frames", bytes({ 0 }) + frames },
             { "kept", bytes({ 1 }) + frames },
             { "paused-in-slot", bytes({ 2 }) + frames } };
}

// Every message that one side sends in a real handshake, for the other side's authenticator.
Seeds authenticatorSeeds(bool server)
{
    Seeds seeds;
    for (const bool anonymous : { false, true })
    {
        const fuzz::HandshakeMessages messages = fuzz::recordHandshake(anonymous);
        seeds.emplace_back(
            anonymous ? "anonymous" : "srp",
            fuzz::handshakeInput(anonymous ? 1 : 0, server ? messages.client : messages.server));
    }
    return seeds;
}

const std::map<QString, std::function<Seeds()>> kTargets = {
    { "server_authenticator", [] { return authenticatorSeeds(true); } },
    { "client_authenticator", [] { return authenticatorSeeds(false); } },
    { "ipc_channel", ipcChannelSeeds },
    { "ini_file", iniFileSeeds },
    { "address", addressSeeds },
    { "ng_channel", ngChannelSeeds },
    { "legacy_channel", legacyChannelSeeds },
    { "peer_control", peerControlSeeds },
    { "router_message", routerMessageSeeds },
    // The link's dispatch reads the same messages.
    { "router_link", routerMessageSeeds },
    { "stun_reply", stunReplySeeds },
    { "message_value", messageValueSeeds },
};

bool writeSeeds(const QString& directory, const Seeds& seeds)
{
    if (!QDir().mkpath(directory))
        return false;
    int index = 0;
    for (const auto& [name, bytes] : seeds)
    {
        // Seeds without a name of their own are numbered.
        const QString file_name = name ? QString::fromLatin1(name) : QString::number(++index);
        QFile file(directory + "/seed-" + file_name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    // The console's handshake runs an authenticator, which needs an application and its dispatcher.
    fuzz::ensureApplication();
    for (const auto& [target, seeds] : kTargets)
    {
        const QString directory = QString::fromLocal8Bit(argv[1]) + "/" + target;
        if (!writeSeeds(directory, seeds()))
        {
            std::fprintf(stderr, "Cannot write the seeds of %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
