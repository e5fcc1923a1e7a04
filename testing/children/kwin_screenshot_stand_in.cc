// A stand-in for KWin's screenshot service on the session bus of DBUS_SESSION_BUS_ADDRESS:
// "org.kde.KWin.ScreenShot2" at "/org/kde/KWin/ScreenShot2" answers CaptureWorkspace and
// CaptureScreen with the metadata of its arguments (width height stride format) and then writes
// <bytes> bytes to the pipe it was given: byte k of a workspace image is k % 251, of a screen
// image (k + the name's length) % 251. Prints "ready" once it owns its name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

struct Answer
{
    uint width = 0;
    uint height = 0;
    uint stride = 0;
    uint format = 0;
    long bytes = 0;
};

class ScreenShot : public QDBusVirtualObject
{
public:
    explicit ScreenShot(const Answer& answer) : answer_(answer) {}

    // Nothing to introspect: the capturer calls the methods by name.
    QString introspect(const QString&) const override { return QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const bool workspace = message.member() == "CaptureWorkspace" && message.arguments().size() == 2;
        const bool screen = message.member() == "CaptureScreen" && message.arguments().size() == 3;
        if (message.interface() != "org.kde.KWin.ScreenShot2" || (!workspace && !screen))
            return false;

        const QDBusUnixFileDescriptor pipe = message.arguments().last().value<QDBusUnixFileDescriptor>();
        if (!pipe.isValid())
            return false;
        const long seed = screen ? message.arguments().at(0).toString().size() : 0;

        QVariantMap results { { "width", answer_.width },   { "height", answer_.height },
                              { "stride", answer_.stride }, { "format", answer_.format },
                              { "type", QString("raw") },   { "scale", 1.0 } };
        if (screen)
            results.insert("screen", message.arguments().at(0).toString());
        connection.send(message.createReply(QVariant(results)));

        // After the reply, as KWin does: the reader drains the pipe only once it has the answer.
        const int fd = dup(pipe.fileDescriptor());
        std::thread([fd, seed, bytes = answer_.bytes] {
            std::vector<unsigned char> data(static_cast<size_t>(bytes));
            for (long k = 0; k < bytes; ++k)
                data[static_cast<size_t>(k)] = static_cast<unsigned char>((k + seed) % 251);
            size_t done = 0;
            while (done < data.size())
            {
                const ssize_t written = write(fd, data.data() + done, data.size() - done);
                if (written <= 0)
                    break;
                done += static_cast<size_t>(written);
            }
            close(fd);
        }).detach();
        return true;
    }

private:
    const Answer answer_;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 6)
    {
        fprintf(stderr, "usage: %s width height stride format bytes\n", argv[0]);
        return 2;
    }
    Answer answer;
    answer.width = static_cast<uint>(atol(argv[1]));
    answer.height = static_cast<uint>(atol(argv[2]));
    answer.stride = static_cast<uint>(atol(argv[3]));
    answer.format = static_cast<uint>(atol(argv[4]));
    answer.bytes = atol(argv[5]);

    QDBusConnection bus = QDBusConnection::sessionBus();
    ScreenShot screenshot(answer);
    if (!bus.registerVirtualObject("/org/kde/KWin/ScreenShot2", &screenshot) ||
        !bus.registerService("org.kde.KWin.ScreenShot2"))
    {
        return 1;
    }

    printf("ready\n");
    fflush(stdout);
    return application.exec();
}
