// A service on the session bus of DBUS_SESSION_BUS_ADDRESS, named "org.telvo.Test.Echo": the method
// "Swap" of "/echo" writes "written by <uid>" to the descriptor it is given and answers with the
// read end of a pipe that holds "from the bus". Prints "ready" once it owns its name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

class Echo : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != "Swap" || message.arguments().size() != 1)
            return false;

        const QDBusUnixFileDescriptor given = message.arguments().at(0).value<QDBusUnixFileDescriptor>();
        const std::string text = "written by " + std::to_string(getuid());
        if (!given.isValid() || write(given.fileDescriptor(), text.data(), text.size()) < 0)
            return false;

        int reply_pipe[2];
        if (pipe(reply_pipe) != 0 || write(reply_pipe[1], "from the bus", 12) != 12)
            return false;
        close(reply_pipe[1]);
        const QDBusUnixFileDescriptor answer(reply_pipe[0]);
        close(reply_pipe[0]);
        connection.send(message.createReply(QVariant::fromValue(answer)));
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Echo echo;
    if (!bus.registerVirtualObject("/echo", &echo) || !bus.registerService("org.telvo.Test.Echo"))
        return 1;

    printf("ready\n");
    fflush(stdout);
    return application.exec();
}
