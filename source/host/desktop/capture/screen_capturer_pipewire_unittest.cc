#include "host/desktop/capture/screen_capturer_pipewire.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <memory>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/desktop/region_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "host/desktop/input/input_event_test_support.h"
#include "host/desktop/input/input_injector_wayland.h"
#include "host/linux/mutter_screen_cast.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/mutter_session.h"
#include "testing/user_process.h"
#include "testing/wayland_test_client.h"

namespace host {

namespace {

using testing_support::WaylandTestClient;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

uint32_t rgbAt(const base::Frame& frame, int x, int y)
{
    uint32_t pixel;
    memcpy(&pixel, frame.frameDataAtPos(x, y), 4);
    return pixel & 0xFFFFFF;
}

// Mutter headless with PipeWire on the session of a test user, a window on it that shows a known
// picture, and the capturer on that user's session, started and streaming.
class ScreenCapturerPipeWireTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        runtime_dir_ = sandbox_.runtimeDir();
        session_ =
            std::make_unique<testing_support::MutterSession>(sandbox_.uid(), runtime_dir_, kWidth, kHeight);
        ASSERT_TRUE(session_->ready()) << session_->error();
        client_ = std::make_unique<WaylandTestClient>(sandbox_.uid(), runtime_dir_, "wayland-0");
        ASSERT_TRUE(client_->waitReady()) << client_->output().toStdString();
        ASSERT_EQ(client_->size(), QString("%1 %2").arg(kWidth).arg(kHeight));

        environment_before_ = qgetenv("XDG_RUNTIME_DIR");
        capturer_.reset(ScreenCapturerPipeWire::create(sandbox_.uid(), nullptr));
        ASSERT_NE(capturer_, nullptr);
        QObject::connect(capturer_.get(), &ScreenCapturerPipeWire::sig_started,
                         [this](bool ok) { started_.append(ok); });
        ASSERT_TRUE(
            test::processEventsUntil([this] { return !started_.isEmpty(); }, std::chrono::seconds(30)));
        ASSERT_EQ(started_, QList<bool>({ true })) << session_->log().toStdString();
    }

    void TearDown() override
    {
        capturer_.reset();
        // The source goes by deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first frame that shows the window fullscreen and settled: the quadrants meet exactly at
    // the centre. Mutter sends pictures only when something changed, so the window repaints a
    // pixel the same colour now and then.
    base::Frame* waitForWindowInPlace()
    {
        return waitForFrame(
            [](const base::Frame& frame) {
                const int cx = kWidth / 2;
                const int cy = kHeight / 2;
                return frame.size() == QSize(kWidth, kHeight) &&
                       rgbAt(frame, 0, 0) == WaylandTestClient::kTopLeft &&
                       rgbAt(frame, cx - 1, cy - 1) == WaylandTestClient::kTopLeft &&
                       rgbAt(frame, cx, cy - 1) == WaylandTestClient::kTopRight &&
                       rgbAt(frame, cx - 1, cy) == WaylandTestClient::kBottomLeft &&
                       rgbAt(frame, cx, cy) == WaylandTestClient::kBottomRight &&
                       rgbAt(frame, kWidth - 1, kHeight - 1) == WaylandTestClient::kBottomRight;
            },
            [this] { client_->fill(0, 0, 1, 1, WaylandTestClient::kTopLeft); });
    }

    // The next frame whose picture satisfies |condition|; |nudge| runs every second until then.
    base::Frame* waitForFrame(const std::function<bool(const base::Frame&)>& condition,
                              const std::function<void()>& nudge = {})
    {
        base::Frame* found = nullptr;
        auto last_nudge = std::chrono::steady_clock::now();
        test::processEventsUntil(
            [&] {
                ScreenCapturer::Error error;
                base::Frame* frame = capturer_->captureFrame(&error);
                if (frame && condition(*frame))
                    found = frame;
                if (!found && nudge &&
                    std::chrono::steady_clock::now() - last_nudge > std::chrono::seconds(1))
                {
                    nudge();
                    last_nudge = std::chrono::steady_clock::now();
                }
                return found != nullptr;
            },
            std::chrono::seconds(60));
        return found;
    }

    testing_support::LoginSandbox sandbox_;
    QString runtime_dir_;
    std::unique_ptr<testing_support::MutterSession> session_;
    std::unique_ptr<WaylandTestClient> client_;
    QByteArray environment_before_;
    QList<bool> started_;
    std::unique_ptr<ScreenCapturerPipeWire> capturer_;
};

} // namespace

TEST_F(ScreenCapturerPipeWireTest, ShowsTheWindowAndItsRepaints)
{
    base::Frame* frame = waitForWindowInPlace();
    ASSERT_NE(frame, nullptr) << session_->log().toStdString();
    EXPECT_EQ(frame->capturerType(), ScreenCapturer::LINUX_WAYLAND);
    EXPECT_EQ(capturer_->desktopRect(), QRect(0, 0, kWidth, kHeight));
    // The user's PipeWire is reached by its path: the process environment, which the agent's
    // other threads read, stays as it was.
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), environment_before_);

    // A repainted rectangle arrives as changed.
    const QRect repainted(100, 60, 40, 30);
    ASSERT_TRUE(client_->fill(repainted.x(), repainted.y(), repainted.width(), repainted.height(), 0x123456));
    base::Region changed;
    frame = waitForFrame([&](const base::Frame& frame) {
        changed.addRegion(frame.updatedRegion());
        return rgbAt(frame, 110, 70) == 0x123456;
    });
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(rgbAt(*frame, 99, 70), WaylandTestClient::kTopLeft);
    // This Mutter sends no damage with its buffers: then the whole picture counts as changed.
    EXPECT_EQ(base::rectsOf(changed.intersected(repainted)), QList<QRect>({ repainted }))
        << "the changed area misses the repaint";

    // Nothing new: the same picture with nothing changed.
    ScreenCapturer::Error error;
    base::Frame* quiet = nullptr;
    ASSERT_TRUE(test::processEventsUntil([&] {
        quiet = capturer_->captureFrame(&error);
        return quiet && quiet->updatedRegion().isEmpty();
    }));
    EXPECT_EQ(rgbAt(*quiet, 110, 70), 0x123456u);
}

TEST_F(ScreenCapturerPipeWireTest, ListsMutterMonitorsAsScreens)
{
    ScreenCapturer::ScreenList screens;
    ASSERT_TRUE(capturer_->screenList(&screens));
    ASSERT_EQ(screens.screens.size(), 1);
    const ScreenCapturer::Screen& screen = screens.screens.constFirst();
    EXPECT_EQ(screen.resolution, QSize(kWidth, kHeight));
    EXPECT_TRUE(screen.is_primary);
    EXPECT_EQ(screen.id, capturer_->currentScreen());
    EXPECT_TRUE(capturer_->selectScreen(screen.id));
    EXPECT_FALSE(capturer_->selectScreen(screen.id + 1));
    EXPECT_EQ(capturer_->compositorSource()->pipeWireFd(), -1);
    EXPECT_EQ(capturer_->compositorSource()->pipeWireUid(), sandbox_.uid());
}

// Mutter may end the session itself (here the owner's Stop, as GNOME's "stop sharing" does): the
// capture learns it from Mutter's announcement and reports the source as failed.
TEST_F(ScreenCapturerPipeWireTest, ASessionThatMutterClosesFailsTheSource)
{
    ASSERT_NE(waitForWindowInPlace(), nullptr) << session_->log().toStdString();
    // The source's own connection, so that Mutter takes the call from the session's owner.
    QDBusConnection connection(QString("telvo-mutter-%1").arg(sandbox_.uid()));
    ASSERT_TRUE(connection.isConnected());
    const QString parent = "/org/gnome/Mutter/RemoteDesktop/Session";
    const QDBusMessage introspection = connection.call(QDBusMessage::createMethodCall(
        "org.gnome.Mutter.RemoteDesktop", parent, "org.freedesktop.DBus.Introspectable", "Introspect"));
    const QRegularExpressionMatch node =
        QRegularExpression("<node name=\"([^\"]+)\"").match(introspection.arguments().value(0).toString());
    ASSERT_TRUE(node.hasMatch()) << introspection.errorMessage().toStdString();

    base::ScopedLogCapture log;
    connection.call(QDBusMessage::createMethodCall("org.gnome.Mutter.RemoteDesktop",
                                                   parent + '/' + node.captured(1),
                                                   "org.gnome.Mutter.RemoteDesktop.Session", "Stop"));
    ASSERT_TRUE(test::processEventsUntil([this] { return started_.size() > 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(started_, QList<bool>({ true, false }));
    EXPECT_FALSE(capturer_->compositorSource()->isStarted());
    EXPECT_NE(log.take().find("Mutter closed the screen cast session"), std::string::npos);
}

// The user's process named |comm|; 0 when there is none.
pid_t processOf(uint32_t uid, const QByteArray& comm)
{
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool is_number = false;
        const pid_t pid = static_cast<pid_t>(entry.fileName().toUInt(&is_number));
        QFile file(entry.filePath() + "/comm");
        if (is_number && entry.ownerId() == uid && file.open(QIODevice::ReadOnly) &&
            file.readAll().trimmed() == comm)
            return pid;
    }
    return 0;
}

// A Mutter that does not answer while a screen cast starts: the start asks and returns, its
// monitor query waits on the loop, and the cast starts once Mutter answers again.
TEST_F(ScreenCapturerPipeWireTest, AScreenCastStartedWhileMutterDoesNotAnswerStartsWhenItDoes)
{
    const pid_t mutter = processOf(sandbox_.uid(), "mutter");
    ASSERT_NE(mutter, 0);
    MutterScreenCast cast(sandbox_.uid(), nullptr);
    QList<bool> cast_started;
    QObject::connect(&cast, &MutterScreenCast::sig_started, [&](bool ok) { cast_started.append(ok); });
    ASSERT_TRUE(cast.isAvailable());

    ASSERT_EQ(kill(mutter, SIGSTOP), 0);
    cast.start();
    EXPECT_TRUE(cast.monitors().isEmpty());
    ASSERT_EQ(kill(mutter, SIGCONT), 0);
    ASSERT_TRUE(test::processEventsUntil([&] { return !cast_started.isEmpty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(cast_started, QList<bool>({ true }));
    EXPECT_EQ(cast.monitors().size(), 1);
}

// A capture that starts while Mutter is slow lists a screen of no size until Mutter names its
// monitors; that they are known then is a new layout, though there is one screen before and after.
// A capturer made anew after Mutter or PipeWire restarted starts the same way.
TEST_F(ScreenCapturerPipeWireTest, MonitorsLearntAfterASlowStartAreANewLayout)
{
    const pid_t mutter = processOf(sandbox_.uid(), "mutter");
    ASSERT_NE(mutter, 0);
    std::unique_ptr<ScreenCapturerPipeWire> late(ScreenCapturerPipeWire::create(sandbox_.uid(), nullptr));
    ASSERT_NE(late, nullptr);
    QList<bool> started;
    QObject::connect(late.get(), &ScreenCapturerPipeWire::sig_started, [&](bool ok) { started.append(ok); });

    ASSERT_EQ(kill(mutter, SIGSTOP), 0);
    QCoreApplication::processEvents();
    ScreenCapturer::ScreenList unknown;
    ASSERT_TRUE(late->screenList(&unknown));
    const uint64_t serial = late->screenLayoutSerial();
    ASSERT_EQ(kill(mutter, SIGCONT), 0);
    ASSERT_EQ(unknown.screens.size(), 1);
    EXPECT_TRUE(unknown.screens.constFirst().resolution.isEmpty());

    ASSERT_TRUE(test::processEventsUntil([&] { return !started.isEmpty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(started, QList<bool>({ true }));
    ScreenCapturer::ScreenList known;
    ASSERT_TRUE(late->screenList(&known));
    ASSERT_EQ(known.screens.size(), 1);
    EXPECT_EQ(known.screens.constFirst().resolution, QSize(kWidth, kHeight));
    EXPECT_NE(late->screenLayoutSerial(), serial);
    late.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Mutter without a session manager: nothing links the capturer's stream to Mutter's node.
class ScreenCapturerPipeWireUnlinkedTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();
        session = std::make_unique<testing_support::MutterSession>(sandbox.uid(), sandbox.runtimeDir(),
                                                                   kWidth, kHeight, false);
        ASSERT_TRUE(session->ready()) << session->error();
        capturer.reset(ScreenCapturerPipeWire::create(sandbox.uid(), nullptr));
        ASSERT_NE(capturer, nullptr);
        QObject::connect(capturer.get(), &ScreenCapturerPipeWire::sig_started,
                         [this](bool ok) { started.append(ok); });
    }

    void TearDown() override
    {
        capturer.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    testing_support::LoginSandbox sandbox;
    std::unique_ptr<testing_support::MutterSession> session;
    base::ScopedLogCapture log;
    std::unique_ptr<ScreenCapturerPipeWire> capturer;
    QList<bool> started;
    std::string lines;
};

// Without a session manager nothing links the stream to Mutter's node: that is said as it is, not
// taken for a locked screen, and new sessions follow at growing intervals.
TEST_F(ScreenCapturerPipeWireUnlinkedTest, AStreamThatNothingLinksIsRetriedLaterAndLater)
{
    const auto retried = [&] {
        ScreenCapturer::Error error;
        capturer->captureFrame(&error);
        lines += log.take();
        return lines.find("new compositor session in 2000 ms") != std::string::npos;
    };
    EXPECT_TRUE(test::processEventsUntil(retried, std::chrono::seconds(30))) << lines;
    EXPECT_NE(
        lines.find("was never linked (is a session manager running?); new compositor session in 1000 ms"),
        std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("session likely locked"), std::string::npos) << lines;
    EXPECT_FALSE(started.contains(false));
}

// A session manager that comes while a new compositor session is due for the unlinked stream: the
// stream links and streams, and the time of the retry passes without ending it.
TEST_F(ScreenCapturerPipeWireUnlinkedTest, AStreamThatLinksBeforeItsRetryKeepsStreaming)
{
    base::Frame* frame = nullptr;
    const auto capture = [&] {
        ScreenCapturer::Error error;
        frame = capturer->captureFrame(&error);
        lines += log.take();
    };
    // Long enough for WirePlumber to start and link the stream before the retry is due.
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            capture();
            return lines.find("new compositor session in 4000 ms") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << lines;
    const qsizetype sessions = started.size();

    testing_support::UserProcess session_manager(sandbox.uid(), "/bin/sh",
                                                 { "-c", "echo starting; exec wireplumber" },
                                                 { { "XDG_RUNTIME_DIR", sandbox.runtimeDir() },
                                                   { "HOME", sandbox.runtimeDir() },
                                                   { "PATH", "/usr/bin:/bin" },
                                                   { "DBUS_SESSION_BUS_ADDRESS", session->busAddress() } });
    ASSERT_TRUE(session_manager.ready());
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            capture();
            return frame != nullptr;
        },
        std::chrono::seconds(30)))
        << lines;
    EXPECT_NE(lines.find("the new compositor session set for it is not needed"), std::string::npos) << lines;

    // Past the time the retry was set for, frames still come from the same session.
    const auto retry_passed = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int frames = 0;
    test::processEventsUntil(
        [&] {
            capture();
            frames += frame != nullptr;
            return std::chrono::steady_clock::now() > retry_passed;
        },
        std::chrono::seconds(10));
    EXPECT_GT(frames, 0);
    EXPECT_EQ(started.size(), sessions) << lines;
    ScreenCapturer::Error error;
    EXPECT_TRUE(test::processEventsUntil([&] { return capturer->captureFrame(&error) != nullptr; },
                                         std::chrono::seconds(10)))
        << lines;
}

TEST_F(ScreenCapturerPipeWireTest, InputReachesTheWindowThroughTheRemoteDesktop)
{
    WaylandCompositorSource* source = capturer_->compositorSource();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->supportsInput());
    ASSERT_NE(waitForWindowInPlace(), nullptr);
    std::unique_ptr<InputInjectorWayland> injector(InputInjectorWayland::create(source, nullptr));
    injector->setScreenInfo(QSize(kWidth, kHeight), QPoint(0, 0));

    injector->injectMouseEvent(mouseEvent(200, 150));
    ASSERT_TRUE(client_->waitForLine("enter 200 150") || client_->waitForLine("motion 200 150"))
        << client_->output().toStdString();
    injector->injectMouseEvent(mouseEvent(201, 150, proto::input::MouseEvent::LEFT_BUTTON));
    ASSERT_TRUE(client_->waitForLine("button 272 1")) << client_->output().toStdString();
    injector->injectMouseEvent(mouseEvent(201, 150));
    ASSERT_TRUE(client_->waitForLine("button 272 0")) << client_->output().toStdString();
    injector->injectMouseEvent(mouseEvent(201, 150, proto::input::MouseEvent::WHEEL_DOWN));
    ASSERT_TRUE(client_->waitForLine("discrete 0 1")) << client_->output().toStdString();

    // Mutter's seat offers a keyboard once a key has come from the remote desktop; the window,
    // clicked before, then has its focus.
    constexpr uint32_t kUsbLeftShift = 0x0700e1;
    injector->injectKeyEvent(keyEvent(kUsbLeftShift, true));
    injector->injectKeyEvent(keyEvent(kUsbLeftShift, false));
    ASSERT_TRUE(client_->waitForLine("focus")) << client_->output().toStdString();
    constexpr uint32_t kUsbA = 0x070004;
    injector->injectKeyEvent(keyEvent(kUsbA, true));
    ASSERT_TRUE(client_->waitForLine("key 30 1")) << client_->output().toStdString();
    // What is still held goes up when the injector goes.
    injector.reset();
    ASSERT_TRUE(client_->waitForLine("key 30 0")) << client_->output().toStdString();
}

// Mutter sends a shape only while the pointer shows one: over a window that set no cursor it
// announces none (an empty bitmap), which the console gets as a transparent pixel; when the pointer
// leaves a window for the bare desktop Mutter's own arrow arrives. (A window that goes away under
// the pointer is no test of the arrow: Mutter may then announce no new shape at all.)
TEST_F(ScreenCapturerPipeWireTest, CursorShapesFollowWhatThePointerShows)
{
    ASSERT_NE(waitForWindowInPlace(), nullptr);
    std::unique_ptr<InputInjectorWayland> injector(
        InputInjectorWayland::create(capturer_->compositorSource(), nullptr));
    injector->setScreenInfo(QSize(kWidth, kHeight), QPoint(0, 0));
    // Moves the pointer a pixel at a time to the right of |from| until a shape that |wanted|
    // accepts arrives.
    const auto nextShape = [&](QPoint from, const std::function<bool(const base::MouseCursor&)>& wanted) {
        const base::MouseCursor* cursor = nullptr;
        for (int move = 0; move < 100 && !cursor; ++move)
        {
            injector->injectMouseEvent(mouseEvent(from.x() + move, from.y()));
            test::processEventsUntil(
                [&] {
                    ScreenCapturer::Error error;
                    capturer_->captureFrame(&error);
                    cursor = capturer_->captureCursor();
                    if (cursor && !wanted(*cursor))
                        cursor = nullptr;
                    return cursor != nullptr;
                },
                std::chrono::milliseconds(50));
        }
        return cursor;
    };
    const auto any = [](const base::MouseCursor&) { return true; };

    const base::MouseCursor* cursor = nextShape(QPoint(100, 150), any);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->size(), QSize(1, 1));
    EXPECT_EQ(cursor->image(), QByteArray(4, '\0'));

    // A small window where Mutter places it: its red quadrant is the only red on the screen. As
    // with the first window, a repaint now and then makes Mutter send a picture it may have missed.
    constexpr QSize kWindow(200, 150);
    client_.reset();
    client_ = std::make_unique<WaylandTestClient>(sandbox_.uid(), runtime_dir_, "wayland-0", kWindow);
    ASSERT_TRUE(client_->waitReady()) << client_->output().toStdString();
    QRect window;
    ASSERT_NE(waitForFrame(
                  [&](const base::Frame& frame) {
                      for (int y = 0; y < frame.size().height(); ++y)
                      {
                          for (int x = 0; x < frame.size().width(); ++x)
                          {
                              if (rgbAt(frame, x, y) != WaylandTestClient::kTopLeft)
                                  continue;
                              window = QRect(QPoint(x, y), kWindow);
                              return QRect(0, 0, kWidth, kHeight).contains(window) &&
                                     rgbAt(frame, window.right(), window.bottom()) ==
                                         WaylandTestClient::kBottomRight;
                          }
                      }
                      return false;
                  },
                  [this] { client_->fill(0, 0, 1, 1, WaylandTestClient::kTopLeft); }),
              nullptr);

    // The pointer may be over the window already when it appears: then the move is a motion.
    injector->injectMouseEvent(mouseEvent(window.x() + 10, window.y() + 10));
    bool over_window = false;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         !over_window && std::chrono::steady_clock::now() < deadline;)
    {
        over_window = client_->waitForLine("enter 10 10", std::chrono::milliseconds(100)) ||
                      client_->waitForLine("motion 10 10", std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(over_window) << client_->output().toStdString();
    // Out to the corner of the screen farthest from the window.
    const QPoint desktop(window.center().x() < kWidth / 2 ? kWidth - 120 : 10,
                         window.center().y() < kHeight / 2 ? kHeight - 10 : 10);
    cursor = nextShape(desktop, [](const base::MouseCursor& shape) { return shape.size().width() > 1; });
    ASSERT_NE(cursor, nullptr);
    EXPECT_GT(cursor->size().height(), 1);
}

} // namespace host
