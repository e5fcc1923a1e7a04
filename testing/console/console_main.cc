// telvo_console: a console of the repo's own for driving a running service by hand or from a test.
// It logs in over TCP, asks for one session type and then follows a script read line by line from
// the standard input:
//   send <channel> <hex bytes>   one session message
//   chat <text>                  one chat message (channel 0 of a chat session)
//   sleep <milliseconds>
//   close                        ends the connection and the program
// It prints "authenticated", "recv <channel> <hex bytes>" for every message that arrives and
// "closed <error>" when the host ends the connection. The password is read from the environment
// variable TELVO_CONSOLE_PASSWORD, so that it shows in no process list.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "base/threading/asio_event_dispatcher.h"
#include "testing/console/console_script.h"
#include "testing/console/scripted_console.h"

namespace {

void print(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher(nullptr));
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Logs in to a Telvo host and runs a session script from stdin.");
    parser.addHelpOption();
    const QCommandLineOption address_option("address", "Host address.", "address", "127.0.0.1");
    const QCommandLineOption port_option("port", "Host TCP port.", "port", "8050");
    const QCommandLineOption user_option("user", "User name.", "name");
    const QCommandLineOption session_option(
        "session", "desktop, file_transfer, system_info, chat, terminal or a number.", "type", "desktop");
    const QCommandLineOption display_option("display-name", "Display name announced.", "name", "console");
    const QCommandLineOption version_option("console-version", "Version announced, e.g. 3.0.35.", "version");
    parser.addOptions(
        { address_option, port_option, user_option, session_option, display_option, version_option });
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
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_messageReceived,
                     [](quint8 channel_id, const QByteArray& data) {
                         print(QString("recv %1 %2").arg(channel_id).arg(QString::fromLatin1(data.toHex())));
                     });
    QObject::connect(&console, &testing_support::ScriptedConsole::sig_closed, [&console]() {
        print(QString("closed %1").arg(testing_support::errorName(console.error())));
        QCoreApplication::exit(console.isAuthenticated() ? 0 : 1);
    });

    testing_support::ConsoleScript script(&console);
    QObject::connect(&script, &testing_support::ConsoleScript::sig_error,
                     [](const QString& line) { print("error " + line); });
    QObject::connect(&script, &testing_support::ConsoleScript::sig_done, []() { QCoreApplication::exit(0); });

    // Lines are read on a thread of their own and run in order on the console's thread.
    std::thread reader([&script]() {
        std::string line;
        while (std::getline(std::cin, line))
            script.post(QString::fromStdString(line));
        script.post(QString());
    });
    reader.detach();

    console.connectTo(parser.value(address_option), parser.value(port_option).toUShort(), login);
    return application.exec();
}
