// telvo_console: a console of the repo's own for driving a running service by hand or from a test.
// It logs in to a host, directly over TCP or through a router and relay that it plays itself, asks
// for one session type and then follows a script read line by line from the standard input. The
// password is read from the environment variable TELVO_CONSOLE_PASSWORD, so that it shows in no
// process list.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "host/udp_attempt/udp_console_test_support.h"
#include "proto/peer.pb.h"
#include "testing/console/console_script.h"
#include "testing/console/router_path.h"
#include "testing/console/scripted_console.h"

namespace {

constexpr char kDescription[] =
    "Logs in to a Telvo host and runs a session script from stdin.\n"
    "\n"
    "Script lines, run in order once logged in:\n"
    "  send <channel> <hex bytes>   one session message\n"
    "  chat <text>                  one chat message (channel 0 of a chat session)\n"
    "  sleep <milliseconds>\n"
    "  pause                        stops reading what the host sends (resume: reads again)\n"
    "  close                        ends the connection and the program\n"
    "Output lines: \"authenticated\", \"recv <channel> <hex bytes>\" for every message, \"closed "
    "<error>\" when the connection ends, \"error <line>\" for a script line not understood.\n"
    "The password comes from the environment variable TELVO_CONSOLE_PASSWORD.\n"
    "\n"
    "Router path (--router-port): the console does not dial the host; it plays the router and the\n"
    "relay on 127.0.0.1 and prints \"router <port> <public key hex>\". The host must have the\n"
    "router enabled with that address and key (database settings router_enabled=1,\n"
    "router_address=127.0.0.1:<port>, router_public_key=<public key hex>). When the host links to\n"
    "the router it gets its identifier, is offered the relay (\"offered <host id>\") and dials it;\n"
    "the console then logs in through the relay and the script runs as on the direct path.\n"
    "\n"
    "UDP (--udp <address>): the console answers the host's direct UDP offer, prints \"udp offer "
    "<port>\",\n"
    "waits --udp-delay milliseconds, connects its UDP end to <address>:<port>, acknowledges the probe\n"
    "and follows the host's switch (\"udp switched\"); messages that come over UDP print\n"
    "as \"recv\" lines too.";

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

// The router's private key from |path|, made there (mode 0600) when the file does not exist, so
// that the host keeps trusting the same router key from one run to the next.
std::optional<base::SecureByteArray> routerKey(const QString& path)
{
    constexpr qsizetype kKeySize = 32;
    if (path.isEmpty())
        return base::SecureByteArray(base::Random::byteArray(kKeySize));

    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
    {
        base::SecureByteArray key(QByteArray::fromHex(file.readAll().trimmed()));
        if (key.size() != kKeySize)
            return std::nullopt;
        return key;
    }

    const base::SecureByteArray key(base::Random::byteArray(kKeySize));
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return std::nullopt;
    const QByteArray text = key.value().toHex() + '\n';
    const bool written = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    if (!written)
        return std::nullopt;
    return key;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher(nullptr));
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    const QCommandLineOption address_option("address", "Host address.", "address", "127.0.0.1");
    const QCommandLineOption port_option("port", "Host TCP port.", "port", "8050");
    const QCommandLineOption user_option("user", "User name.", "name");
    const QCommandLineOption session_option(
        "session", "desktop, file_transfer, system_info, chat, terminal or a number.", "type", "desktop");
    const QCommandLineOption display_option("display-name", "Display name announced.", "name", "console");
    const QCommandLineOption version_option("console-version", "Version announced, e.g. 3.0.35.", "version");
    const QCommandLineOption router_port_option(
        "router-port", "Play the router and relay on this port of 127.0.0.1 (0: a free one).", "port");
    const QCommandLineOption router_key_option(
        "router-key", "File with the router's private key (hex); made when missing.", "file");
    const QCommandLineOption host_id_option("host-id", "Identifier the router gives the host.", "id", "1");
    const QCommandLineOption legacy_option("relay-legacy", "Use the legacy framing through the relay.");
    const QCommandLineOption udp_option("udp", "Answer the host's direct UDP offer on this address.",
                                        "address");
    const QCommandLineOption udp_delay_option("udp-delay", "Wait this long before connecting over UDP.",
                                              "milliseconds", "0");
    parser.addOptions({ address_option, port_option, user_option, session_option, display_option,
                        version_option, router_port_option, router_key_option, host_id_option, legacy_option,
                        udp_option, udp_delay_option });
    parser.process(application);

    const std::optional<uint32_t> session_type =
        testing_support::parseSessionType(parser.value(session_option));
    if (!session_type)
    {
        print("error unknown session type");
        return 2;
    }

    testing_support::ScriptedConsole::Login login;
    login.user_name = parser.value(user_option);
    login.password = base::SecureString(qEnvironmentVariable("TELVO_CONSOLE_PASSWORD"));
    login.session_type = *session_type;
    login.display_name = parser.value(display_option);
    login.version = QVersionNumber::fromString(parser.value(version_option));

    testing_support::ScriptedConsole console;
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_authenticated,
                     []() { print("authenticated"); });
    auto printMessage = [](quint8 channel_id, const QByteArray& data) {
        print(QString("recv %1 %2").arg(channel_id).arg(QString::fromLatin1(data.toHex())));
    };
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_messageReceived, printMessage);

    // The console's UDP end, made when the host offers a direct path.
    std::unique_ptr<host::UdpConsoleEnd> udp;
    if (parser.isSet(udp_option))
    {
        const QString udp_address = parser.value(udp_option);
        const int udp_delay = parser.value(udp_delay_option).toInt();
        QObject::connect(
            &console, &testing_support::ScriptedConsole::sig_messageReceived,
            [&, udp_address, udp_delay](quint8 channel_id, const QByteArray& data) {
                if (channel_id != proto::peer::CHANNEL_ID_CONTROL)
                    return;
                const proto::peer::HostToClient message = host::UdpConsoleEnd::parse(data);
                if (message.has_udp_switch())
                {
                    proto::peer::ClientToHost console_switch;
                    console_switch.mutable_udp_switch()->set_dummy(1);
                    console.send(proto::peer::CHANNEL_ID_CONTROL, base::serialize(console_switch));
                    print("udp switched");
                    return;
                }
                if (udp || !message.has_direct_udp_request())
                    return;
                const auto udp_port = static_cast<unsigned short>(message.direct_udp_request().port());
                print(QString("udp offer %1").arg(udp_port));
                udp = std::make_unique<host::UdpConsoleEnd>();
                QObject::connect(udp->channel(), &base::UdpChannel::sig_messageReceived, printMessage);
                proto::peer::ClientToHost reply;
                *reply.mutable_udp_reply() = udp->answer(message);
                console.send(proto::peer::CHANNEL_ID_CONTROL, base::serialize(reply));
                QTimer::singleShot(udp_delay, &console, [&udp, udp_address, udp_port]() {
                    udp->connectTo(udp_address, udp_port);
                    QObject::connect(udp->channel(), &base::UdpChannel::sig_ready,
                                     []() { print("udp connected"); });
                });
            });
    }
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_closed, [&console]() {
        print(QString("closed %1").arg(testing_support::errorName(console.error())));
        QCoreApplication::exit(console.isAuthenticated() ? 0 : 1);
    });

    testing_support::ConsoleScript script(&console);
    QObject::connect(&script, &testing_support::ConsoleScript::sig_error,
                     [](const QString& line) { print("error " + line); });
    QObject::connect(&script, &testing_support::ConsoleScript::sig_done, []() { QCoreApplication::exit(0); });

    // Lines are read on a thread of their own and run in order on the console's thread. The
    // reader may still wait for a line when the program ends, so it reaches the script only
    // through a hand-off that the end of main closes.
    struct LineHandOff
    {
        std::mutex mutex;
        testing_support::ConsoleScript* script = nullptr;

        bool post(const QString& line)
        {
            const std::scoped_lock lock(mutex);
            if (script)
                script->post(line);
            return script != nullptr;
        }
    };
    auto hand_off = std::make_shared<LineHandOff>();
    hand_off->script = &script;
    std::thread reader([hand_off]() {
        std::string line;
        while (std::getline(std::cin, line))
        {
            if (!hand_off->post(QString::fromStdString(line)))
                return;
        }
        hand_off->post(QString());
    });
    reader.detach();
    const auto close_hand_off = qScopeGuard([&hand_off]() {
        const std::scoped_lock lock(hand_off->mutex);
        hand_off->script = nullptr;
    });

    std::unique_ptr<testing_support::RouterPath> router_path;
    if (parser.isSet(router_port_option))
    {
        testing_support::RouterPath::Options options;
        bool port_ok = false;
        const uint port = parser.value(router_port_option).toUInt(&port_ok);
        bool id_ok = false;
        options.host_id = parser.value(host_id_option).toULongLong(&id_ok);
        if (!port_ok || port > 65535 || !id_ok || options.host_id == 0)
        {
            print("error bad router port or host id");
            return 2;
        }
        options.port = static_cast<uint16_t>(port);
        options.legacy = parser.isSet(legacy_option);
        options.display_name = login.display_name;
        options.version = login.version;
        std::optional<base::SecureByteArray> key = routerKey(parser.value(router_key_option));
        if (!key)
        {
            print("error unusable router key file");
            return 2;
        }
        options.private_key = std::move(*key);

        base::FakeConsole relayed_login;
        relayed_login.user_name = login.user_name;
        relayed_login.password = base::SecureString(login.password.value());
        relayed_login.session_type = login.session_type;
        try
        {
            router_path = std::make_unique<testing_support::RouterPath>(options, relayed_login, &console);
        }
        catch (const std::system_error& error)
        {
            print(QString("error router port: %1").arg(QString::fromLocal8Bit(error.what())));
            return 2;
        }
        QObject::connect(router_path.get(), &testing_support::RouterPath::sig_offered,
                         [](quint64 host_id) { print(QString("offered %1").arg(host_id)); });
        print(QString("router %1 %2")
                  .arg(router_path->port())
                  .arg(QString::fromLatin1(router_path->publicKey().toHex())));
    }
    else
    {
        console.connectTo(parser.value(address_option), parser.value(port_option).toUShort(), login);
    }
    return application.exec();
}
