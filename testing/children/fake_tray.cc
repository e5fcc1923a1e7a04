// A tray interface as the service's tray link meets it: it connects to the link's IPC channel and
// speaks its messages, so the tests can check what the service tells the tray and answer it.
//   fake_tray <name prefix> <channel> [--drop-to=UID] [--answer=accept|reject|none]
// Standard output, one line each: "connected", "service <hex>" for every ServiceToUser payload,
// "network <session channel> <hex>" for every relayed message, "disconnected" (then it exits 0).
// Standard input, one line each: "send <message id> <hex payload>", "reply <id> <0|1>", "quit".
// With --answer, every confirmation request is answered at once. Exit codes: 1 no connection,
// 2 bad arguments, 3 the user id could not be changed.

#include <QCoreApplication>

#include <grp.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <thread>

#include "base/ipc/ipc_channel.h"
#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "proto/user.pb.h"

namespace {

void print(const std::string& line)
{
    std::cout << line << std::endl;
}

void sendReply(base::IpcChannel* channel, uint32_t id, bool accept)
{
    proto::user::UserToService message;
    message.mutable_confirmation_reply()->set_id(id);
    message.mutable_confirmation_reply()->set_accept(accept);
    channel->send(0, base::serialize(message), true, true);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    QString answer = "none";
    long drop_to = -1;
    for (int i = 3; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--drop-to=", 0) == 0)
            drop_to = std::stol(argument.substr(10));
        else if (argument.rfind("--answer=", 0) == 0)
            answer = QString::fromStdString(argument.substr(9));
        else
            return 2;
    }
    if (drop_to >= 0)
    {
        const auto id = static_cast<uid_t>(drop_to);
        if (setgroups(0, nullptr) != 0 || setgid(id) != 0 || setuid(id) != 0)
            return 3;
    }

    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher(nullptr));
    QCoreApplication application(argc, argv);
    base::IpcChannel::setNamePrefixForTesting(QString::fromLocal8Bit(argv[1]));

    base::IpcChannel channel;
    QObject::connect(&channel, &base::IpcChannel::sig_connected, [&channel]() {
        print("connected");
        channel.setPaused(false);
    });
    QObject::connect(&channel, &base::IpcChannel::sig_errorOccurred, []() { QCoreApplication::exit(1); });
    QObject::connect(&channel, &base::IpcChannel::sig_disconnected, []() {
        print("disconnected");
        QCoreApplication::exit(0);
    });
    QObject::connect(
        &channel, &base::IpcChannel::sig_messageReceived,
        [&channel, answer](uint32_t id, const QByteArray& buffer, bool /* reliable */) {
            if ((id >> 16) == proto::user::CHANNEL_ID_NETWORK)
            {
                print("network " + std::to_string(id & 0xFFFF) + " " + buffer.toHex().toStdString());
                return;
            }
            print("service " + buffer.toHex().toStdString());
            proto::user::ServiceToUser message;
            if (answer == "none" || !message.ParseFromArray(buffer.constData(), int(buffer.size())) ||
                !message.has_confirmation_request())
            {
                return;
            }
            sendReply(&channel, message.confirmation_request().id(), answer == "accept");
        });

    std::thread reader([&channel]() {
        std::string line;
        while (std::getline(std::cin, line))
        {
            QMetaObject::invokeMethod(&channel, [&channel, line]() {
                const QStringList words = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
                if (words.size() == 3 && words[0] == "send")
                    channel.send(words[1].toUInt(), QByteArray::fromHex(words[2].toLatin1()), true, true);
                else if (words.size() == 3 && words[0] == "reply")
                    sendReply(&channel, words[1].toUInt(), words[2] == "1");
                else if (words.size() == 1 && words[0] == "quit")
                    QCoreApplication::exit(0);
            });
        }
    });
    reader.detach();

    channel.connectTo(QString::fromLocal8Bit(argv[2]));
    return application.exec();
}
