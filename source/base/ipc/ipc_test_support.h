#ifndef BASE_IPC_IPC_TEST_SUPPORT_H
#define BASE_IPC_IPC_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/threading/threading_test_support.h"
#include "testing/child_process.h"

namespace base {

constexpr std::chrono::milliseconds kIpcTestTimeout = std::chrono::seconds(60);

// A socket directory of one test, in place of the service's: channel names of this process resolve
// into it while it lives. Like the real one it belongs to root and only root writes to it.
class IpcTestDirectory
{
public:
    IpcTestDirectory();
    ~IpcTestDirectory();

    bool isValid() const { return valid_; }
    QString path() const { return directory_.path(); }
    QString namePrefix() const { return directory_.path() + "/telvo_"; }

private:
    QTemporaryDir directory_;
    bool valid_ = false;
};

// What a channel delivered and signalled, recorded on the channel's thread.
class ChannelRecorder : public QObject
{
public:
    struct Message
    {
        uint32_t channel_id = 0;
        QByteArray data;
        bool reliable = false;
    };

    enum class Delivery
    {
        EACH,   // sig_messageReceived
        BATCHES // sig_messagesReceived
    };

    // |resume_when_connected|: a client channel starts delivering as soon as it is connected.
    ChannelRecorder(IpcChannel* channel, bool resume_when_connected, Delivery delivery = Delivery::EACH);

    QList<Message> messages;
    // Counted on the channel's thread, looked at by the test's.
    std::atomic<int> connected = 0;
    std::atomic<int> disconnected = 0;
    std::atomic<int> errors = 0;
    // Runs inside the delivery, with the channel's own buffer.
    std::function<void(const QByteArray& buffer)> on_message;
    // With batches: the most a call takes before it returns (0: all it is given).
    int taken_per_batch = 0;

private:
    void record(uint32_t channel_id, const QByteArray& buffer, bool reliable);
};

// A client channel with its recorder; lives on the IPC thread.
struct RecordingClient
{
    explicit RecordingClient(bool resume_when_connected = true,
                             ChannelRecorder::Delivery delivery = ChannelRecorder::Delivery::EACH)
        : recorder(&channel, resume_when_connected, delivery)
    {
    }

    IpcChannel channel;
    ChannelRecorder recorder;
};

// A server that keeps and records every channel it accepts; lives on the IPC thread.
class RecordingServer
{
public:
    explicit RecordingServer(bool resume_accepted = true,
                             ChannelRecorder::Delivery delivery = ChannelRecorder::Delivery::EACH);

    bool start(const QString& name, IpcServer::AccessMode mode, const QString& user = QString());

    IpcServer server;
    std::vector<std::unique_ptr<IpcChannel>> channels;
    std::vector<std::unique_ptr<ChannelRecorder>> recorders;
    int new_connection_signals = 0;
};

// A plain Unix socket driven by the test's own thread: it writes exactly the bytes a test gives.
class RawUnixSocket
{
public:
    RawUnixSocket() = default;
    ~RawUnixSocket();
    RawUnixSocket(const RawUnixSocket&) = delete;
    RawUnixSocket& operator=(const RawUnixSocket&) = delete;

    bool connect(const QString& path);
    // True when the connection was made at once; false also when the server's backlog is full.
    bool connectWithoutWaiting(const QString& path);
    void close();
    bool listen(const QString& path, int backlog = 8);
    bool accept(RawUnixSocket* connection, std::chrono::milliseconds timeout = kIpcTestTimeout);
    bool write(const QByteArray& bytes);
    void shutdownWrite();
    // The bytes the kernel holds for this end to read.
    qsizetype unreadBytes() const;
    // Everything that arrives until the other end closes; nothing when it does not close in time.
    std::optional<QByteArray> readUntilClosed(std::chrono::milliseconds timeout = kIpcTestTimeout);
    // |size| bytes; nothing when they do not arrive in time or the other end closes first.
    std::optional<QByteArray> readExactly(qsizetype size,
                                          std::chrono::milliseconds timeout = kIpcTestTimeout);

private:
    std::optional<QByteArray> readUpTo(qsizetype size, std::chrono::milliseconds timeout);

    int fd_ = -1;
};

// Runs IPC objects on an asio thread of their own; the test drives them from the main thread.
class IpcTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Function> auto onIpc(Function function)
    {
        return ipc_thread_.call(std::move(function));
    }
    // Tests |condition| on the IPC thread until it holds.
    bool waitOnIpc(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = kIpcTestTimeout);

    // Made on the IPC thread and destroyed there at the end of the test.
    RecordingServer* startServer(const QString& name, IpcServer::AccessMode mode,
                                 const QString& user = QString(), bool resume_accepted = true);
    RecordingClient* connectClient(const QString& name, bool resume_when_connected = true);

    // Runs "ipc_child <mode> <name prefix> <channel> <more...>" in the background.
    std::future<testing_support::ChildResult> startChild(const std::string& mode, const QString& channel,
                                                         const std::vector<std::string>& more = {});

    // How the recorders of the servers and clients started from now on take their messages.
    ChannelRecorder::Delivery delivery_ = ChannelRecorder::Delivery::EACH;
    IpcTestDirectory directory_;
    TestThread ipc_thread_;
    std::vector<std::unique_ptr<RecordingServer>> servers_;
    std::vector<std::unique_ptr<RecordingClient>> clients_;
};

} // namespace base

#endif // BASE_IPC_IPC_TEST_SUPPORT_H
