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
#include "proto/chat.pb.h"
#include "proto/desktop_audio.pb.h"
#include "proto/desktop_clipboard.pb.h"
#include "proto/desktop_control.h"
#include "proto/desktop_file.pb.h"
#include "proto/desktop_input.pb.h"
#include "proto/desktop_internal.pb.h"
#include "proto/desktop_power.pb.h"
#include "proto/desktop_screen.pb.h"
#include "proto/desktop_tools.pb.h"
#include "proto/desktop_video.pb.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "proto/router_host.pb.h"
#include "proto/stun.pb.h"
#include "proto/system_info.pb.h"
#include "proto/system_info_constants.h"
#include "proto/task_manager.pb.h"
#include "proto/terminal.pb.h"
#include "proto/user.pb.h"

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

    proto::peer::ClientToHost bad_port = reply;
    bad_port.mutable_udp_reply()->set_port(70000);
    proto::peer::ClientToHost unknown = reply;
    unknown.mutable_udp_reply()->set_request_id(77);

    const auto control = [](std::initializer_list<const proto::peer::ClientToHost*> messages) {
        QByteArray records;
        for (const proto::peer::ClientToHost* message : messages)
            records += fuzz::record(base::serialize(*message));
        return records;
    };
    return { { "udp-reply", control({ &reply, &ack, &udp_switch }) },
             { "probe-ack", control({ &ack, &rate }) },
             { "receive-rate", control({ &rate }) },
             { "udp-switch", control({ &udp_switch }) },
             { "reply-and-ack", control({ &both }) },
             { "refused-replies", control({ &bad_port, &unknown, &reply, &reply }) } };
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
    proto::stun::StunToPeer bad_address = ipv4;
    bad_address.mutable_endpoint()->set_ip_address("198.51.100");
    proto::stun::StunToPeer bad_port = ipv4;
    bad_port.mutable_endpoint()->set_port(70000);

    // The first byte: 1 gives the reply the request's transaction id, 2 sends it from another port.
    const auto datagram = [](char how, const proto::stun::StunToPeer& reply) {
        return QByteArray(1, how) + base::serialize(reply);
    };
    return { { "ipv4", datagram(1, ipv4) },
             { "ipv6", datagram(1, ipv6) },
             { "other-transaction", datagram(0, ipv4) },
             { "other-source", datagram(3, ipv4) },
             { "bad-address", datagram(1, bad_address) },
             { "bad-port", datagram(1, bad_port) } };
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

// Records (fuzz::record) of messages, each behind the selector byte its target reads first, when
// |selector| is set.
template <typename Message> QByteArray records(std::initializer_list<std::pair<int, Message>> messages)
{
    QByteArray result;
    for (const auto& [selector, message] : messages)
    {
        QByteArray bytes = base::serialize(message);
        if (selector >= 0)
            bytes.prepend(static_cast<char>(selector));
        result += fuzz::record(bytes);
    }
    return result;
}

QByteArray recordOf(int selector, const QByteArray& bytes)
{
    return fuzz::record(QByteArray(1, static_cast<char>(selector)) + bytes);
}

// The channel rules, a release's manifest and a detached signature, as an update server has them.
Seeds updateDocumentSeeds()
{
    const QByteArray rules = R"({"format": 1, "targets": {"current": "2.5.0"},
        "updates": [{"source": "2.3", "target": "2.4.0"}, {"source": "2.4", "target": "@current"}]})";
    const QByteArray manifest = R"({"format": 1, "version": "2.5.0", "description": "Release 2.5.0",
        "path": "https://updates.example.net/files/",
        "packages": {"host": {"linux": {"x86_64": [
            {"file": "telvo-host_2.5.0_amd64.rpm", "format": "rpm",
             "sha256": "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08"},
            {"file": "telvo-host_2.5.0_amd64.deb", "format": "deb",
             "sha256": "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"}]}}}})";
    const QByteArray signature = "1:" + QByteArray(64, 's').toBase64() + "\n";
    return { { "rules", bytes({ 0 }) + rules },
             { "manifest", bytes({ 1 }) + manifest },
             { "manifest-deb", bytes({ 5 }) + manifest },
             { "signature", bytes({ 2 }) + signature } };
}

// A session in the target's home: browse, make, rename, remove, then a download and an upload
// packet by packet.
Seeds fileRequestSeeds()
{
    namespace ft = proto::file_transfer;
    auto request = [](int64_t id, const std::function<void(ft::Request*)>& fill) {
        ft::Request message;
        message.set_request_id(id);
        fill(&message);
        return std::pair<int, ft::Request>(-1, message);
    };
    const QByteArray browse = records<ft::Request>({
        request(1, [](ft::Request* r) { r->mutable_drive_list_request(); }),
        request(2, [](ft::Request* r) { r->mutable_file_list_request()->set_path("docs"); }),
        request(3, [](ft::Request* r) { r->mutable_create_directory_request()->set_path("docs/new"); }),
        request(4,
                [](ft::Request* r) {
                    r->mutable_rename_request()->set_old_name("docs/new");
                    r->mutable_rename_request()->set_new_name("docs/newer");
                }),
        request(5, [](ft::Request* r) { r->mutable_remove_request()->set_path("docs/newer"); }),
        request(6, [](ft::Request* r) { r->mutable_remove_request()->set_path("docs/link"); }),
    });
    const QByteArray download = records<ft::Request>({
        request(1, [](ft::Request* r) { r->mutable_download_request()->set_path("docs/report.txt"); }),
        request(2, [](ft::Request* r) { r->mutable_packet_request(); }),
        request(3, [](ft::Request* r) { r->mutable_packet_request(); }),
        request(4, [](ft::Request* r) { r->mutable_packet_request()->set_flags(1); }),
        request(5, [](ft::Request* r) { r->mutable_download_request()->set_path("docs/link"); }),
        request(6, [](ft::Request* r) { r->mutable_packet_request(); }),
    });
    const QByteArray upload = records<ft::Request>({
        request(1, [](ft::Request* r) { r->mutable_upload_request()->set_path("docs/up.bin"); }),
        request(2,
                [](ft::Request* r) {
                    r->mutable_packet()->set_flags(1);
                    r->mutable_packet()->set_file_size(10);
                    r->mutable_packet()->set_data("01234");
                }),
        request(3,
                [](ft::Request* r) {
                    r->mutable_packet()->set_flags(2);
                    r->mutable_packet()->set_data("56789");
                }),
        request(4,
                [](ft::Request* r) {
                    r->mutable_upload_request()->set_path("docs/report.txt");
                    r->mutable_upload_request()->set_overwrite(true);
                }),
        request(5, [](ft::Request* r) { r->mutable_packet()->set_flags(3); }),
    });
    return { { "browse", browse }, { "download", download }, { "upload", upload } };
}

// What a console says on each channel of a desktop session, as the agent gets it.
Seeds desktopAgentSeeds()
{
    proto::control::ClientToHost capabilities;
    auto* flag = capabilities.mutable_capabilities()->add_flag();
    flag->set_name("vp9");
    flag->set_value(true);
    proto::control::ClientToHost config;
    config.mutable_config()->mutable_preferred_size()->set_width(1280);
    config.mutable_config()->mutable_preferred_size()->set_height(720);
    config.mutable_config()->set_clipboard(true);
    config.mutable_config()->set_cursor_shape(true);

    proto::screen::ClientToHost screen;
    screen.mutable_screen()->set_id(1);
    proto::video::ClientToHost key_frame;
    key_frame.mutable_key_frame();
    proto::video::ClientToHost size;
    size.mutable_preferred_size()->set_width(800);
    size.mutable_preferred_size()->set_height(600);
    proto::video::ClientToHost pause;
    pause.mutable_pause()->set_enable(true);

    proto::input::ClientToHost key;
    key.mutable_key()->set_usb_keycode(0x070004);
    key.mutable_key()->set_flags(proto::input::KeyEvent::PRESSED | proto::input::KeyEvent::CAPSLOCK);
    proto::input::ClientToHost mouse;
    mouse.mutable_mouse()->set_mask(proto::input::MouseEvent::LEFT_BUTTON);
    mouse.mutable_mouse()->set_x(100);
    mouse.mutable_mouse()->set_y(50);
    proto::input::ClientToHost text;
    text.mutable_text()->set_text("é");
    proto::input::ClientToHost touch;
    touch.mutable_touch()->set_event_type(proto::input::TouchEvent::TOUCH_POINT_START);
    touch.mutable_touch()->add_touch_points()->set_x(0.5f);

    proto::audio::ClientToHost audio;
    audio.mutable_pause()->set_enable(true);
    proto::power::ClientToHost lock;
    lock.mutable_power_control()->set_action(proto::power::Control::ACTION_LOCK);

    proto::desktop::ServiceToAgentClient overflow;
    overflow.mutable_overflow()->set_state(proto::desktop::Overflow::STATE_WARNING);
    proto::desktop::ServiceToAgentClient bandwidth;
    bandwidth.mutable_bandwidth_change()->set_bandwidth(1 << 20);

    const QByteArray session = recordOf(1, base::serialize(capabilities)) +
                               recordOf(1, base::serialize(config)) + recordOf(2, base::serialize(screen)) +
                               recordOf(3, base::serialize(key_frame)) + recordOf(3, base::serialize(size)) +
                               recordOf(3, base::serialize(pause)) + recordOf(7, base::serialize(audio)) +
                               recordOf(0x80, base::serialize(overflow)) +
                               recordOf(0x80, base::serialize(bandwidth));
    const QByteArray input = recordOf(5, base::serialize(key)) + recordOf(5, base::serialize(mouse)) +
                             recordOf(5, base::serialize(text)) + recordOf(5, base::serialize(touch));
    return { { "session", session }, { "input", input }, { "lock", recordOf(8, base::serialize(lock)) } };
}

// A console's desktop session in the service: configuration, clipboard, power, and the agent's
// answers going back.
Seeds desktopSessionSeeds()
{
    proto::control::ClientToHost config;
    config.mutable_config()->set_clipboard(true);
    proto::control::ClientToHost capabilities;
    capabilities.mutable_capabilities()->add_flag()->set_name("vp8");
    proto::control::ClientToHost feedback;
    feedback.mutable_feedback()->set_command_name("reliable");
    feedback.mutable_feedback()->set_boolean(true);
    proto::control::ClientToHost switch_session;
    switch_session.mutable_switch_session()->set_session_id(2);
    proto::control::ClientToHost credentials;
    credentials.mutable_credentials()->set_username("alice");
    credentials.mutable_credentials()->set_password("secret");

    proto::clipboard::ClientToHost clipboard;
    auto* format = clipboard.mutable_event()->add_format();
    format->set_mime_type("text/plain; charset=UTF-8");
    format->set_data("copied");
    proto::power::ClientToHost reboot;
    reboot.mutable_power_control()->set_action(proto::power::Control::ACTION_REBOOT);
    proto::power::ClientToHost logoff;
    logoff.mutable_power_control()->set_action(proto::power::Control::ACTION_LOGOFF);

    proto::video::HostToClient packet;
    packet.mutable_packet()->set_encoding(proto::video::ENCODING_VP8);
    packet.mutable_packet()->set_data("frame");

    const QByteArray control =
        recordOf(1, base::serialize(capabilities)) + recordOf(1, base::serialize(config)) +
        recordOf(1, base::serialize(feedback)) + recordOf(1, base::serialize(switch_session)) +
        recordOf(1, base::serialize(credentials)) + recordOf(6, base::serialize(clipboard)) +
        recordOf(0x80 | 3, base::serialize(packet)) + recordOf(0x80 | 6, base::serialize(clipboard));
    const QByteArray other = recordOf(5, "input") + recordOf(9, "user") + recordOf(11, "task manager") +
                             recordOf(12, "tools") + recordOf(127, udpSwitchMessage()) +
                             recordOf(0x80 | 0x7E, "control");
    return { { "control", control },
             { "power", recordOf(8, base::serialize(reboot)) + recordOf(8, base::serialize(logoff)) },
             { "other-channels", other } };
}

Seeds chatSeeds()
{
    proto::chat::Chat message;
    message.mutable_chat_message()->set_source("someone else");
    message.mutable_chat_message()->set_text("hello");
    proto::chat::Chat typing;
    typing.mutable_chat_status()->set_code(proto::chat::Status::CODE_TYPING);
    proto::chat::Chat both = message;
    both.mutable_chat_status()->set_code(proto::chat::Status::CODE_TYPING);
    proto::chat::Chat notice;
    notice.mutable_chat_status()->set_code(static_cast<proto::chat::Status_Code>(1));
    return { { "chat", records<proto::chat::Chat>(
                           { { 0, message }, { 0, typing }, { 0, both }, { 0, notice }, { 1, message } }) } };
}

Seeds terminalSessionSeeds()
{
    proto::terminal::ClientToHost resize;
    resize.mutable_resize()->set_columns(120);
    resize.mutable_resize()->set_rows(40);
    proto::terminal::ClientToHost login;
    login.mutable_credentials()->set_user_name("alice");
    login.mutable_credentials()->set_password("secret");
    proto::terminal::ClientToHost typed;
    typed.mutable_data()->set_data("ls\n");
    proto::terminal::ClientToHost nameless = login;
    nameless.mutable_credentials()->clear_user_name();
    return { { "login", records<proto::terminal::ClientToHost>(
                            { { 0, resize }, { 0, login }, { 0, typed }, { 0, login }, { 0, nameless } }) } };
}

Seeds terminalRelaySeeds()
{
    proto::terminal::ClientToHost login;
    login.mutable_credentials()->set_user_name("alice");
    login.mutable_credentials()->set_password("secret");
    proto::terminal::ClientToHost sized;
    sized.mutable_resize()->set_columns(120);
    sized.mutable_resize()->set_rows(40);
    sized.mutable_data()->set_data("ls -l\n");
    proto::terminal::ClientToHost resize;
    resize.mutable_resize()->set_columns(4000);
    resize.mutable_resize()->set_rows(0);
    // Credentials again, with input beside them and alone.
    proto::terminal::ClientToHost again = login;
    again.mutable_data()->set_data("\x03");
    proto::terminal::HostToClient output;
    output.mutable_data()->set_data(std::string("\x28\xb5\x2f\xfd", 4));
    const QByteArray session = recordOf(0, base::serialize(login)) + recordOf(0, base::serialize(sized)) +
                               recordOf(0, base::serialize(resize)) + recordOf(0, base::serialize(again)) +
                               recordOf(0, base::serialize(login)) + recordOf(0x80, base::serialize(output)) +
                               recordOf(0, "\xff not a message");
    // A failed try first: what follows stays with the console until the failure's delay ends.
    proto::terminal::ClientToHost no_password = login;
    no_password.mutable_credentials()->clear_password();
    // Typed before the agent's channel is there: the client holds it until then.
    const QByteArray early = recordOf(0x40, base::serialize(login)) + recordOf(0x40, base::serialize(sized)) +
                             recordOf(0x40, base::serialize(again)) + recordOf(0, base::serialize(resize));
    return { { "session", session },
             { "typed-before-the-agent", early },
             { "failed-then-typed",
               recordOf(0, base::serialize(no_password)) + recordOf(0, base::serialize(sized)) } };
}

Seeds systemInfoRequestSeeds()
{
    Seeds seeds;
    QByteArray all;
    for (const char* category : proto::system_info::kSystemInfoCategories)
    {
        proto::system_info::SystemInfoRequest request;
        request.set_category(category);
        all += fuzz::record(base::serialize(request));
    }
    proto::system_info::SystemInfoRequest page;
    page.set_category(proto::system_info::kSystemInfo_EventLogs);
    page.mutable_event_logs_data()->set_record_count(20);
    page.mutable_event_logs_data()->set_cursor("s=0;i=1");
    page.mutable_event_logs_data()->set_direction(proto::system_info::EventLogsData::DIRECTION_NEWER);
    return { { "every-category", all }, { "event-log-page", fuzz::record(base::serialize(page)) } };
}

Seeds taskManagerRequestSeeds()
{
    namespace tm = proto::task_manager;
    tm::ClientToHost processes;
    processes.mutable_process_list_request()->set_flags(tm::ProcessListRequest::RESET_CACHE);
    tm::ClientToHost end;
    end.mutable_end_process_request()->set_pid(2);
    tm::ClientToHost end_init;
    end_init.mutable_end_process_request()->set_pid(1);
    tm::ClientToHost services;
    services.mutable_service_list_request();
    tm::ClientToHost start;
    start.mutable_service_request()->set_name("nginx");
    start.mutable_service_request()->set_command(tm::ServiceRequest::COMMAND_START);
    tm::ClientToHost stop = start;
    stop.mutable_service_request()->set_name("bad name;");
    stop.mutable_service_request()->set_command(tm::ServiceRequest::COMMAND_STOP);
    tm::ClientToHost users;
    users.mutable_user_list_request();
    tm::ClientToHost logoff;
    logoff.mutable_user_request()->set_session_id(3);
    logoff.mutable_user_request()->set_command(tm::UserRequest::COMMAND_LOGOFF);
    return { { "processes", records<tm::ClientToHost>(
                                { { -1, processes }, { -1, end }, { -1, end_init }, { -1, processes } }) },
             { "services", records<tm::ClientToHost>({ { -1, services }, { -1, start }, { -1, stop } }) },
             { "users", records<tm::ClientToHost>({ { -1, users }, { -1, logoff } }) } };
}

// Tools requests under each seat (selector bits 0-2: X11 user, Wayland user, text console, greeter,
// nobody at the computer).
Seeds toolsRequestSeeds()
{
    namespace tools = proto::tools;
    tools::ClientToHost list;
    list.mutable_tool_list_request();
    tools::ClientToHost tool;
    tool.mutable_execute_tool()->set_tool_id(0);
    tools::ClientToHost unknown_tool;
    unknown_tool.mutable_execute_tool()->set_tool_id(-1);
    tools::ClientToHost script;
    script.mutable_execute_script()->set_script_id(2);
    tools::ClientToHost destructive;
    destructive.mutable_execute_script()->set_script_id(5);
    tools::ClientToHost unknown_script;
    unknown_script.mutable_execute_script()->set_script_id(6);
    tools::ClientToHost empty;
    return { { "list", records<tools::ClientToHost>({ { 0, list }, { 1, list }, { 2, list }, { 4, list } }) },
             { "tools", records<tools::ClientToHost>(
                            { { 0, tool }, { 0, tool }, { 0, unknown_tool }, { 2, tool }, { 3, tool } }) },
             { "scripts", records<tools::ClientToHost>({ { 1, script },
                                                         { 1, destructive },
                                                         { 0, unknown_script },
                                                         { 0, script },
                                                         { 0, script },
                                                         { 3, script },
                                                         { 4, script } }) },
             { "unhandled", records<tools::ClientToHost>({ { 0, empty } }) + recordOf(0, "\xff\xff") } };
}

// The service's messages to the tray (selector 0) and a desktop console's relayed ones (0x80 | channel).
Seeds serviceToTraySeeds()
{
    proto::user::ServiceToUser connect;
    connect.mutable_connect_event()->set_client_id(5);
    connect.mutable_connect_event()->set_computer_name("laptop");
    connect.mutable_connect_event()->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    proto::user::ServiceToUser confirmation;
    confirmation.mutable_confirmation_request()->set_id(9);
    confirmation.mutable_confirmation_request()->set_user_name("alice");
    proto::user::ServiceToUser credentials;
    credentials.mutable_credentials()->set_host_id(123456789);
    credentials.mutable_credentials()->set_password("one-time");
    proto::user::ServiceToUser router;
    router.mutable_router_state()->set_host_name("router.example.net");
    router.mutable_router_state()->set_state(proto::user::RouterState::CONNECTED);
    proto::user::ServiceToUser chat;
    chat.mutable_chat()->mutable_chat_message()->set_text("hi");
    proto::user::ServiceToUser disconnect;
    disconnect.mutable_disconnect_event()->set_client_id(5);

    proto::clipboard::ClientToHost clipboard;
    auto* text = clipboard.mutable_event()->add_format();
    text->set_mime_type("text/plain; charset=UTF-8");
    text->set_data("copied");
    auto* html = clipboard.mutable_event()->add_format();
    html->set_mime_type("text/html");
    html->set_data("<b>copied</b>");
    proto::file::Message file_request;
    file_request.mutable_request()->set_transfer_id(1);
    file_request.mutable_request()->set_file_index(0);
    proto::file::Message file_data;
    file_data.mutable_data()->set_transfer_id(2);
    file_data.mutable_data()->set_data("chunk");
    file_data.mutable_data()->set_is_last(true);

    const QByteArray service = records<proto::user::ServiceToUser>({ { 0, connect },
                                                                     { 0, confirmation },
                                                                     { 0, credentials },
                                                                     { 0, router },
                                                                     { 0, chat },
                                                                     { 0, disconnect } });
    const QByteArray relayed =
        records<proto::user::ServiceToUser>({ { 0, connect } }) +
        recordOf(0x80 | 6, base::serialize(clipboard)) + recordOf(0x80 | 10, base::serialize(file_request)) +
        recordOf(0x80 | 10, base::serialize(file_data)) + recordOf(0x80 | 9, "\x0a\x02\x08\x01");
    return { { "service", service }, { "relayed", relayed } };
}

// The tray's messages to the service (selector 0) and for a desktop console (0x80 | channel).
Seeds trayToServiceSeeds()
{
    proto::user::UserToService password;
    password.mutable_credentials_request()->set_type(proto::user::CredentialsRequest::NEW_PASSWORD);
    proto::user::UserToService sessions;
    sessions.mutable_one_time_sessions()->set_sessions(3);
    proto::user::UserToService reply;
    reply.mutable_confirmation_reply()->set_id(9);
    reply.mutable_confirmation_reply()->set_accept(true);
    proto::user::UserToService stop;
    stop.mutable_control()->set_command_name("stop_client");
    stop.mutable_control()->set_unsigned_integer(5);
    proto::user::UserToService pause;
    pause.mutable_control()->set_command_name("pause");
    pause.mutable_control()->set_boolean(true);
    proto::user::UserToService malformed = pause;
    malformed.mutable_control()->set_utf8_string("yes");
    proto::user::UserToService chat;
    chat.mutable_chat()->mutable_chat_message()->set_text("hi");
    return { { "service", records<proto::user::UserToService>({ { 0, password },
                                                                { 0, sessions },
                                                                { 0, reply },
                                                                { 0, stop },
                                                                { 0, pause },
                                                                { 0, malformed },
                                                                { 0, chat } }) },
             { "relayed", recordOf(0x80 | 6, "clipboard") + recordOf(0x80 | 10, "file") +
                              recordOf(0x80 | 3, "video") } };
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
    { "update_document", updateDocumentSeeds },
    { "file_request", fileRequestSeeds },
    { "desktop_agent", desktopAgentSeeds },
    { "desktop_session", desktopSessionSeeds },
    { "chat", chatSeeds },
    { "terminal_session", terminalSessionSeeds },
    { "terminal_relay", terminalRelaySeeds },
    { "system_info_request", systemInfoRequestSeeds },
    { "task_manager_request", taskManagerRequestSeeds },
    { "tools_request", toolsRequestSeeds },
    { "service_to_tray", serviceToTraySeeds },
    { "tray_to_service", trayToServiceSeeds },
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
