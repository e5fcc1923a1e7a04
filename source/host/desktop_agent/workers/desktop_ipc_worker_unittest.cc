#include "host/desktop_agent/workers/desktop_ipc_worker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <mutex>

#include "base/ipc/ipc_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/strings/serialization.h"
#include "base/threading/worker_manager.h"
#include "host/service/workers/event_lines_test_support.h"
#include "proto/desktop_video.pb.h"
#include "testing/child_process.h"
#include "testing/core_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kSession = 1u << 16;

QByteArray command(const std::string& name)
{
    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name(name);
    return base::serialize(message);
}

QByteArray command(const std::string& name, bool value)
{
    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name(name);
    message.mutable_control()->set_boolean(value);
    return base::serialize(message);
}

QByteArray startClient(const QString& name)
{
    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name("start_client");
    message.mutable_control()->set_utf8_string(name.toStdString());
    return base::serialize(message);
}

QByteArray capabilities(std::initializer_list<const char*> names)
{
    proto::control::ClientToHost message;
    for (const char* name : names)
    {
        proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return base::serialize(message);
}

QByteArray config(bool audio, bool effects, bool lock_at_disconnect, int resolution_width = 0)
{
    proto::control::ClientToHost message;
    proto::control::Config* config = message.mutable_config();
    config->set_audio(audio);
    config->set_effects(effects);
    config->set_wallpaper(true);
    config->set_lock_at_disconnect(lock_at_disconnect);
    config->set_clipboard(true);
    if (resolution_width)
    {
        config->mutable_preferred_resolution()->set_width(resolution_width);
        config->mutable_preferred_resolution()->set_height(768);
    }
    return base::serialize(message);
}

QByteArray serviceNotice(proto::desktop::Overflow_State state)
{
    proto::desktop::ServiceToAgentClient message;
    message.mutable_overflow()->set_state(state);
    return base::serialize(message);
}

QByteArray bandwidthNotice(int64_t bandwidth)
{
    proto::desktop::ServiceToAgentClient message;
    message.mutable_bandwidth_change()->set_bandwidth(bandwidth);
    return base::serialize(message);
}

// The desktop IPC worker on a worker thread of its own, linked to a service played by the test on
// the IPC thread. What the worker signals is written down as short lines.
class DesktopIpcWorkerTest : public base::IpcTest
{
protected:
    void SetUp() override
    {
        base::IpcTest::SetUp();
        test::ensureCoreApplication();
    }

    void TearDown() override
    {
        manager_.reset();
        base::IpcTest::TearDown();
    }

    void startWorker()
    {
        auto worker = std::make_unique<DesktopIpcWorker>();
        DesktopIpcWorker* ipc = worker.get();
        manager_ = std::make_unique<base::WorkerManager>();
        manager_->add(std::move(worker));

        constexpr Qt::ConnectionType kDirect = Qt::DirectConnection;
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_configure, ipc,
            [this](const proto::control::Config& config, bool vp8, bool vp9) {
                record(
                    QString("configure vp8=%1 vp9=%2 audio=%3 effects=%4 wallpaper=%5 lock=%6 resolution=%7 "
                            "clipboard=%8")
                        .arg(vp8)
                        .arg(vp9)
                        .arg(config.audio())
                        .arg(config.effects())
                        .arg(config.wallpaper())
                        .arg(config.lock_at_disconnect())
                        .arg(config.preferred_resolution().width())
                        .arg(config.clipboard()));
            },
            kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_audioEnabled, ipc,
            [this](bool on) { record(QString("audio %1").arg(on)); }, kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_preferredSizeChanged, ipc,
            [this](const QSize& size) { record(QString("size %1x%2").arg(size.width()).arg(size.height())); },
            kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_bandwidthChanged, ipc,
            [this](qint64 bandwidth) { record(QString("bandwidth %1").arg(bandwidth)); }, kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_overflowStateChanged, ipc,
            [this](proto::desktop::Overflow_State state) { record(QString("overflow %1").arg(int(state))); },
            kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_injectKeyEvent, ipc,
            [this](const proto::input::KeyEvent& event) {
                record(QString("key %1 %2").arg(event.usb_keycode()).arg(event.flags()));
            },
            kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_stopCapture, ipc, [this]() { record("stop capture"); }, kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_paused, ipc,
            [this](bool on) { record(QString("paused %1").arg(on)); }, kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_mouseLocked, ipc,
            [this](bool on) { record(QString("mouse locked %1").arg(on)); }, kDirect);
        QObject::connect(
            ipc, &DesktopIpcWorker::sig_keyboardLocked, ipc,
            [this](bool on) { record(QString("keyboard locked %1").arg(on)); }, kDirect);
        manager_->start();
    }

    void record(const QString& line) { events_.record(line); }
    QStringList takeEvents() { return events_.take(); }
    bool waitForEvent(const QString& line, std::chrono::milliseconds timeout = 30s)
    {
        return events_.waitFor(line, timeout);
    }

    // The service's control channel, once the agent is on it.
    base::IpcChannel* serviceChannel() { return service_->channels.front().get(); }

    // The service listens, the worker starts and links to it.
    bool linkToService()
    {
        service_ =
            startServer(DesktopIpcWorker::kServiceChannelName, base::IpcServer::AccessMode::SYSTEM_ONLY);
        if (!service_)
            return false;
        startWorker();
        return waitOnIpc([&] { return !service_->channels.empty(); });
    }

    // A console session: its channel server in the service and the agent client on it.
    struct Console
    {
        base::RecordingServer* server = nullptr;
        base::IpcChannel* channel = nullptr;
        base::ChannelRecorder* recorder = nullptr;
    };

    Console attachConsole()
    {
        Console console;
        const QString name = base::IpcServer::createUniqueId();
        console.server = startServer(name, base::IpcServer::AccessMode::SYSTEM_ONLY);
        EXPECT_TRUE(console.server);
        if (!console.server)
            return console;
        onIpc([&] { serviceChannel()->send(0, startClient(name), true, false); });
        EXPECT_TRUE(waitOnIpc([&] { return !console.server->channels.empty(); }));
        if (console.server->channels.empty())
            return console;
        console.channel = console.server->channels.front().get();
        console.recorder = console.server->recorders.front().get();
        return console;
    }

    void send(const Console& console, uint8_t channel, const QByteArray& data)
    {
        onIpc([&] { console.channel->send(kSession | channel, data, true, false); });
    }

    void notify(const Console& console, const QByteArray& data)
    {
        onIpc([&] { console.channel->send(0, data, true, false); });
    }

    base::RecordingServer* service_ = nullptr;
    EventLines events_;
    std::unique_ptr<base::WorkerManager> manager_;
};

TEST_F(DesktopIpcWorkerTest, MergesTheConsolesAndTurnsAwayOneWithoutACommonCodec)
{
    ASSERT_TRUE(linkToService());

    Console first = attachConsole();
    Console second = attachConsole();
    ASSERT_TRUE(first.channel && second.channel);

    // Every console has its answer to the capabilities.
    send(first, 1, capabilities({ "vp8", "vp9", "opus" }));
    send(first, 1, config(true, true, false));
    ASSERT_TRUE(
        waitForEvent("configure vp8=1 vp9=1 audio=1 effects=1 wallpaper=1 lock=0 resolution=0 clipboard=0"));
    EXPECT_TRUE(waitForEvent("audio 1"));

    // Configured but silent about its codecs: not in the merge yet.
    takeEvents();
    send(second, 1, config(false, false, true, 1024));
    send(second, 1, capabilities({ "vp8", "opus" }));
    ASSERT_TRUE(waitForEvent(
        "configure vp8=1 vp9=0 audio=1 effects=0 wallpaper=1 lock=1 resolution=1024 clipboard=0"));
    EXPECT_EQ(
        takeEvents().filter("configure"),
        QStringList(
            { "configure vp8=1 vp9=1 audio=1 effects=1 wallpaper=1 lock=0 resolution=0 clipboard=0",
              "configure vp8=1 vp9=0 audio=1 effects=0 wallpaper=1 lock=1 resolution=1024 clipboard=0" }));

    // A third one that decodes only VP9 has nothing in common with the second: it alone is told
    // and then closed; the others keep the merge they had.
    Console third = attachConsole();
    ASSERT_TRUE(third.channel);
    send(third, 1, capabilities({ "vp9" }));
    send(third, 1, config(true, true, false));
    ASSERT_TRUE(waitOnIpc([&] { return third.recorder->disconnected == 1; }));
    bool told = false;
    onIpc([&] {
        for (const base::ChannelRecorder::Message& message : third.recorder->messages)
        {
            proto::video::HostToClient video;
            if (message.channel_id == (kSession | 3) &&
                video.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())))
                told = video.packet().error_code() == proto::video::ERROR_CODE_PERMANENT;
        }
    });
    EXPECT_TRUE(told);
    ASSERT_TRUE(waitForEvent(
        "configure vp8=1 vp9=0 audio=1 effects=0 wallpaper=1 lock=1 resolution=1024 clipboard=0"));
    for (const QString& line : takeEvents().filter("configure"))
        EXPECT_TRUE(line.startsWith("configure vp8=1 vp9=0")) << line.toStdString();
    EXPECT_EQ(second.recorder->disconnected, 0);
}

TEST_F(DesktopIpcWorkerTest, SizeBandwidthAndOverflowComeFromAllConsoles)
{
    ASSERT_TRUE(linkToService());
    Console first = attachConsole();
    Console second = attachConsole();
    ASSERT_TRUE(first.channel && second.channel);

    proto::video::ClientToHost size;
    size.mutable_preferred_size()->set_width(0);
    size.mutable_preferred_size()->set_height(0);
    send(second, 3, base::serialize(size));
    // The console that asked for nothing (-1 x -1, area 1) outweighs 0 x 0.
    ASSERT_TRUE(waitForEvent("size -1x-1"));
    size.mutable_preferred_size()->set_width(1280);
    size.mutable_preferred_size()->set_height(720);
    send(second, 3, base::serialize(size));
    ASSERT_TRUE(waitForEvent("size 1280x720"));

    notify(first, bandwidthNotice(5000));
    ASSERT_TRUE(waitForEvent("bandwidth 5000"));
    notify(second, bandwidthNotice(3000));
    ASSERT_TRUE(waitForEvent("bandwidth 3000"));

    // The worst state goes out every tick.
    takeEvents();
    notify(second, serviceNotice(proto::desktop::Overflow::STATE_WARNING));
    notify(first, serviceNotice(proto::desktop::Overflow::STATE_CRITICAL));
    ASSERT_TRUE(waitForEvent("overflow 3"));
    notify(first, serviceNotice(proto::desktop::Overflow::STATE_NONE));
    ASSERT_TRUE(waitForEvent("overflow 2"));

    // A console leaves holding a key: its key goes up, and the minimum is taken again.
    proto::input::ClientToHost key;
    key.mutable_key()->set_usb_keycode(0x70004);
    key.mutable_key()->set_flags(4 | 2);
    send(second, 5, base::serialize(key));
    ASSERT_TRUE(waitForEvent("key 458756 6"));
    takeEvents();
    onIpc([&] { second.server->channels.clear(); });
    ASSERT_TRUE(waitForEvent("key 458756 2"));
    ASSERT_TRUE(waitForEvent("bandwidth 5000"));
    EXPECT_FALSE(takeEvents().contains("stop capture"));
}

TEST_F(DesktopIpcWorkerTest, CommandsAndTheEndOfTheLastConsole)
{
    ASSERT_TRUE(linkToService());

    base::ScopedLogCapture log;
    onIpc([&] {
        serviceChannel()->send(0, command("pause", true), true, false);
        serviceChannel()->send(0, command("lock_mouse", true), true, false);
        serviceChannel()->send(0, command("lock_keyboard", false), true, false);
        serviceChannel()->send(0, command("pause"), true, false);
        serviceChannel()->send(0, command("start_client"), true, false);
        serviceChannel()->send(0, command("reboot"), true, false);
        serviceChannel()->send(0, "\xff\xff", true, false);
        serviceChannel()->send(0, QByteArray(), true, false);
        // Nobody configured yet: no merge to send.
        serviceChannel()->send(0, command("channel_changed"), true, false);
    });
    ASSERT_TRUE(waitForEvent("keyboard locked 0"));
    EXPECT_EQ(takeEvents(), QStringList({ "paused 1", "mouse locked 1", "keyboard locked 0" }));
    std::string lines;
    ASSERT_TRUE(test::waitUntil(
        [&] { return (lines += log.take()).find("Command: \"channel_changed\"") != std::string::npos; },
        30s));
    for (const char* line : { "Command \"pause\" without a boolean value",
                              "Command start_client without a channel name", "Unhandled command: \"reboot\"",
                              "Unable to parse message from service", "Unhandled message from service" })
        EXPECT_NE(lines.find(line), std::string::npos) << line;

    Console console = attachConsole();
    ASSERT_TRUE(console.channel);
    send(console, 1, capabilities({ "vp8" }));
    send(console, 1, config(false, true, true));
    ASSERT_TRUE(waitForEvent("audio 0"));
    takeEvents();
    onIpc([&] { serviceChannel()->send(0, command("channel_changed"), true, false); });
    ASSERT_TRUE(
        waitForEvent("configure vp8=1 vp9=0 audio=0 effects=1 wallpaper=1 lock=1 resolution=0 clipboard=0"));

    takeEvents();
    onIpc([&] { console.server->channels.clear(); });
    ASSERT_TRUE(waitForEvent("keyboard locked 0"));
    const QStringList end = takeEvents().filter(QRegularExpression("^(stop|paused|mouse|keyboard)"));
    EXPECT_EQ(end, QStringList({ "stop capture", "paused 0", "mouse locked 0", "keyboard locked 0" }));

    // No logind here: the lock that the configuration asked for fails, and says so.
    ASSERT_TRUE(test::waitUntil(
        [&] { return log.take().find("Unable to lock user session") != std::string::npos; }, 30s));
}

TEST_F(DesktopIpcWorkerTest, ServerThatIsNotTheServiceIsNotObeyed)
{
    base::ScopedLogCapture log;
    // Root's program, but not the service's executable, listening under the service's name.
    std::future<testing_support::ChildResult> stranger =
        startChild("echo-server", DesktopIpcWorker::kServiceChannelName, { "2" });
    ASSERT_TRUE(test::waitUntil(
        [&] { return QFile::exists(directory_.namePrefix() + DesktopIpcWorker::kServiceChannelName); }, 30s));
    startWorker();

    const testing_support::ChildResult result = stranger.get();
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "received=0\n");
    EXPECT_NE(log.take().find("IPC server is not the service"), std::string::npos);
}

} // namespace
} // namespace host
