#include "host/desktop_agent/workers/screen_worker.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "base/codec/vpx_decoder_test_support.h"
#include "base/desktop/frame_aligned.h"
#include "base/desktop/mouse_cursor.h"
#include "base/logging/log_capture_test_support.h"
#include "base/threading/worker_manager.h"
#include "host/desktop/capture/screen_layout_serial.h"
#include "host/desktop/desktop_environment.h"
#include "host/desktop/input/input_injector.h"
#include "host/desktop_agent/workers/capture_backends.h"
#include "host/desktop_agent/workers/input_worker.h"
#include "host/linux/wayland_compositor_source.h"
#include "proto/desktop_cursor.pb.h"
#include "proto/desktop_screen.pb.h"
#include "proto/desktop_video.pb.h"
#include "testing/core_application.h"
#include "testing/desktop_portal_stand_in.h"
#include "testing/kwin_virtual_session.h"
#include "testing/login_sandbox.h"
#include "testing/mutter_session.h"
#include "testing/wayland_compositor.h"
#include "testing/wayland_test_client.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using SessionType = base::SessionUtil::SessionType;
using SessionClass = base::SessionUtil::SessionClass;

enum class Probe
{
    MUTTER,
    WLR,
    KMS,
    KWIN,
    PORTAL
};

// What the fake screen shows, shared between the test and the worker's thread.
struct FakeScreen
{
    std::mutex mutex;
    QSize size { 64, 48 };
    // Returned by every capture while it is not SUCCEEDED.
    ScreenCapturer::Error failure = ScreenCapturer::SUCCEEDED;
    // The next frames report their whole area as updated while this is set.
    bool changing = true;
    // Changing frames are noise, which no encoder predicts, instead of a moving gradient.
    bool noise = false;
    QPoint cursor_position;
    int frames = 0;
    // The next capture reports that another desktop is shown.
    bool desktop_change = false;

    // What the desktop environment switchers were asked to do.
    std::atomic<int> wallpaper_disabled { 0 };
    std::atomic<int> environments { 0 };

    // The compositor session's input, and the keys its injectors were given.
    bool compositor_input = true;
    std::atomic<int> wayland_keys { 0 };
    std::atomic<int> uinput_keys { 0 };
    // Keys of the input worker's own injector.
    std::atomic<int> x11_keys { 0 };
};

// A compositor session that only says whether it takes remote input.
class FakeCompositorSource final : public WaylandCompositorSource
{
public:
    FakeCompositorSource(bool supports_input, QObject* parent)
        : WaylandCompositorSource(parent), supports_input_(supports_input)
    {
    }

    void start() final {}
    bool supportsInput() const final { return supports_input_; }
    bool isStarted() const final { return true; }
    const StreamInfo& stream() const final { return stream_; }
    int pipeWireFd() const final { return -1; }
    void notifyPointerMotionAbsolute(double, double) final {}
    void notifyPointerButton(int, bool) final {}
    void notifyPointerAxis(double, double) final {}
    void notifyPointerAxisDiscrete(unsigned int, int) final {}
    void notifyKeyboardKeycode(int, bool) final {}
    void notifyKeyboardKeysym(int, bool) final {}

private:
    const bool supports_input_;
    StreamInfo stream_;
};

// Counts the keys it is given, in the shared state.
class FakeInjector final : public InputInjector
{
public:
    FakeInjector(Type type, std::atomic<int>* keys, QObject* parent)
        : InputInjector(type, parent), keys_(keys)
    {
    }

    void setScreenInfo(const QSize&, const QPoint&) final {}
    void setBlockInput(bool) final {}
    void injectKeyEvent(const proto::input::KeyEvent&) final { ++*keys_; }
    void injectTextEvent(const proto::input::TextEvent&) final {}
    void injectMouseEvent(const proto::input::MouseEvent&) final {}
    void injectTouchEvent(const proto::input::TouchEvent&) final {}
    void releaseAllInput() final {}

private:
    std::atomic<int>* const keys_;
};

class FakeDesktopEnvironment final : public DesktopEnvironment
{
public:
    FakeDesktopEnvironment(FakeScreen* screen, QObject* parent) : DesktopEnvironment(parent), screen_(screen)
    {
        ++screen_->environments;
    }
    ~FakeDesktopEnvironment() final { --screen_->environments; }

protected:
    void disableWallpaper() final { ++screen_->wallpaper_disabled; }
    void disableEffects() final {}
    void revertAll() final {}

private:
    FakeScreen* const screen_;
};

// A screen of one monitor that paints a new grey level into every changed frame.
class FakeScreenCapturer final : public ScreenCapturer
{
public:
    FakeScreenCapturer(Type type, FakeScreen* screen, QObject* parent)
        : ScreenCapturer(type, parent), screen_(screen)
    {
    }

    int screenCount() final { return 1; }
    uint64_t screenLayoutSerial() final
    {
        ScreenList list;
        screenList(&list);
        return layout_serial_.follow(list);
    }
    bool screenList(ScreenList* screens) final
    {
        Screen screen;
        screen.id = 7;
        screen.title = "fake";
        screen.resolution = size();
        screen.is_primary = true;
        screens->screens = { screen };
        return true;
    }
    bool selectScreen(int64_t screen_id) final { return screen_id == 7; }
    int64_t currentScreen() const final { return 7; }

    base::Frame* captureFrame(Error* error) final
    {
        std::unique_lock lock(screen_->mutex);
        if (std::exchange(screen_->desktop_change, false))
        {
            lock.unlock();
            emit sig_desktopChanged();
            lock.lock();
        }
        if (screen_->failure != SUCCEEDED)
        {
            *error = screen_->failure;
            return nullptr;
        }
        if (!frame_ || frame_->size() != screen_->size)
            frame_ = base::FrameAligned::create(screen_->size, 32);
        frame_->updatedRegion().clear();
        frame_->setCapturerType(type());
        if (screen_->changing)
        {
            ++screen_->frames;
            for (int y = 0; y < frame_->size().height() && screen_->noise; ++y)
            {
                auto* row = reinterpret_cast<uint32_t*>(frame_->frameDataAtPos(0, y));
                for (int x = 0; x < frame_->size().width(); ++x)
                {
                    noise_ ^= noise_ << 13;
                    noise_ ^= noise_ >> 17;
                    noise_ ^= noise_ << 5;
                    row[x] = noise_ | 0xff000000u;
                }
            }
            for (int y = 0; y < frame_->size().height() && !screen_->noise; ++y)
            {
                uint8_t* row = frame_->frameDataAtPos(0, y);
                for (int x = 0; x < frame_->size().width(); ++x)
                {
                    const uint8_t level = static_cast<uint8_t>((x * 4 + screen_->frames * 16) & 0xff);
                    row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = level;
                    row[x * 4 + 3] = 0xff;
                }
            }
            frame_->updatedRegion().addRect(QRect(QPoint(0, 0), frame_->size()));
        }
        return frame_.get();
    }

    const base::MouseCursor* captureCursor() final
    {
        if (cursor_sent_)
            return nullptr;
        cursor_sent_ = true;
        cursor_ = base::MouseCursor(QByteArray(8 * 8 * 4, '\x7f'), QSize(8, 8), QPoint(1, 1), QPoint(96, 96));
        return &cursor_;
    }
    QPoint cursorPosition() final
    {
        std::scoped_lock lock(screen_->mutex);
        return screen_->cursor_position;
    }
    void resetCursorCache() final { cursor_sent_ = false; }
    QRect desktopRect() const final { return QRect(QPoint(0, 0), size()); }
    QRect currentScreenRect() const final { return desktopRect(); }
    void reset() final {}

private:
    QSize size() const
    {
        std::scoped_lock lock(screen_->mutex);
        return screen_->size;
    }

    FakeScreen* const screen_;
    ScreenLayoutSerial layout_serial_;
    std::unique_ptr<base::FrameAligned> frame_;
    uint32_t noise_ = 2463534242u;
    base::MouseCursor cursor_;
    bool cursor_sent_ = false;
};

// The platform as a test wants it: one session, the probes that answer (from a given moment of
// the synthetic clock on), and the capture modes whose capturer can be made. runAfter moves the
// clock on and runs at once.
class FakeCaptureBackends final : public CaptureBackends
{
public:
    struct Setup
    {
        bool has_session = true;
        SessionType type = SessionType::WAYLAND;
        SessionClass session_class = SessionClass::USER;
        bool x11_env = true;
        // Each answering probe with the time after the start from which it answers.
        std::map<Probe, std::chrono::milliseconds> answering;
        std::set<int> creatable { ScreenWorker::X11, ScreenWorker::KMS, ScreenWorker::COMPOSITOR,
                                  ScreenWorker::KWIN, ScreenWorker::WLR };
    };

    FakeCaptureBackends(const Setup& setup, FakeScreen* screen) : setup_(setup), screen_(screen) {}

    bool activeSession(QString* session_id, uint32_t* uid) final
    {
        if (!setup_.has_session)
            return false;
        *session_id = "c1";
        *uid = 1234;
        return true;
    }
    SessionType sessionType(const QString& /* session_id */) final { return setup_.type; }
    SessionClass sessionClass(const QString& /* session_id */) final { return setup_.session_class; }
    bool readX11Env(uint32_t /* uid */, const QString& /* session_id */, QString* display,
                    QString* xauthority) final
    {
        if (!setup_.x11_env)
            return false;
        *display = ":77";
        *xauthority = QString();
        return true;
    }

    bool isMutterAvailable(uint32_t /* uid */) final { return answers(Probe::MUTTER); }
    bool isWlrAvailable(uint32_t /* uid */) final { return answers(Probe::WLR); }
    bool isKmsAvailable() final { return answers(Probe::KMS); }
    bool isKwinAvailable(uint32_t /* uid */) final { return answers(Probe::KWIN); }
    bool isPortalAvailable(uint32_t /* uid */) final { return answers(Probe::PORTAL); }

    ScreenCapturer* createX11Capturer(QObject* parent) final
    {
        return make(ScreenWorker::X11, ScreenCapturer::LINUX_X11, parent);
    }
    ScreenCapturer* createKmsCapturer(QObject* parent) final
    {
        return make(ScreenWorker::KMS, ScreenCapturer::LINUX_KMS, parent);
    }
    ScreenCapturer* createPipeWireCapturer(uint32_t /* uid */, QObject* parent) final
    {
        return make(ScreenWorker::COMPOSITOR, ScreenCapturer::LINUX_WAYLAND, parent);
    }
    ScreenCapturer* createKwinCapturer(uint32_t /* uid */, QObject* parent) final
    {
        return make(ScreenWorker::KWIN, ScreenCapturer::LINUX_KWIN, parent);
    }
    ScreenCapturer* createWlrCapturer(uint32_t /* uid */, QObject* parent) final
    {
        return make(ScreenWorker::WLR, ScreenCapturer::LINUX_WLR, parent);
    }

    WaylandCompositorSource* compositorSourceOf(ScreenCapturer* capturer) final
    {
        if (capturer->type() != ScreenCapturer::LINUX_WAYLAND)
            return nullptr;
        if (!source_)
            source_ = std::make_unique<FakeCompositorSource>(screen_->compositor_input, nullptr);
        return source_.get();
    }
    InputInjector* createWaylandInjector(WaylandCompositorSource*, QObject* parent) final
    {
        return new FakeInjector(InputInjector::Type::WAYLAND, &screen_->wayland_keys, parent);
    }
    InputInjector* createUinputInjector(QObject* parent) final
    {
        return new FakeInjector(InputInjector::Type::UINPUT, &screen_->uinput_keys, parent);
    }

    DesktopEnvironment* createDesktopEnvironment(QObject* parent) final
    {
        return new FakeDesktopEnvironment(screen_, parent);
    }

    std::chrono::nanoseconds now() final
    {
        return CaptureBackends::now() + std::chrono::nanoseconds(offset_.load());
    }
    void runAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> then) final
    {
        advance(delay);
        QTimer::singleShot(0, context, std::move(then));
    }

    void advance(std::chrono::nanoseconds duration) { offset_ += duration.count(); }
    int created(int mode) const { return created_[mode].load(); }

private:
    bool answers(Probe probe)
    {
        if (!start_)
            start_ = now();
        const auto it = setup_.answering.find(probe);
        return it != setup_.answering.end() && now() - *start_ >= it->second;
    }

    ScreenCapturer* make(int mode, ScreenCapturer::Type type, QObject* parent)
    {
        if (!setup_.creatable.contains(mode))
            return nullptr;
        ++created_[mode];
        return new FakeScreenCapturer(type, screen_, parent);
    }

    const Setup setup_;
    FakeScreen* const screen_;
    std::optional<std::chrono::nanoseconds> start_;
    std::atomic<int64_t> offset_ { 0 };
    std::unique_ptr<FakeCompositorSource> source_;
    std::array<std::atomic<int>, 5> created_ {};
};

// The screen worker on its thread with fake capture back-ends; what it emits is collected.
class ScreenWorkerTest : public testing::Test
{
protected:
    void SetUp() override { test::ensureCoreApplication(); }

    void TearDown() override { manager_.reset(); }

    // |with_input|: an input worker beside the screen worker, as in the agent, whose own injector
    // counts its keys.
    void start(const FakeCaptureBackends::Setup& setup = FakeCaptureBackends::Setup(),
               bool with_input = false)
    {
        auto backends = std::make_unique<FakeCaptureBackends>(setup, &screen_);
        backends_ = backends.get();
        startWith(std::move(backends), with_input);
    }

    void startWith(std::unique_ptr<CaptureBackends> backends, bool with_input = false)
    {
        auto worker = std::make_unique<ScreenWorker>(std::move(backends));
        worker_ = worker.get();
        manager_ = std::make_unique<base::WorkerManager>();
        manager_->add(std::move(worker));
        if (with_input)
        {
            auto input = std::make_unique<InputWorker>([this](InputInjector::Type type, QObject* parent) {
                return static_cast<InputInjector*>(new FakeInjector(type, &screen_.x11_keys, parent));
            });
            input_ = input.get();
            manager_->add(std::move(input));
        }

        constexpr Qt::ConnectionType kDirect = Qt::DirectConnection;
        QObject::connect(
            worker_, &ScreenWorker::sig_videoData, worker_,
            [this](const QByteArray& buffer, bool key_frame) {
                proto::video::HostToClient message;
                EXPECT_TRUE(message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())));
                EXPECT_EQ(key_frame,
                          (message.packet().flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME) != 0);
                record([&] {
                    video_.push_back(message.packet());
                    video_times_.push_back(std::chrono::steady_clock::now());
                });
            },
            kDirect);
        QObject::connect(
            worker_, &ScreenWorker::sig_cursorShapeData, worker_,
            [this](const QByteArray&) { record([&] { ++cursor_shapes_; }); }, kDirect);
        QObject::connect(
            worker_, &ScreenWorker::sig_cursorPositionData, worker_,
            [this](const QByteArray& buffer) {
                proto::cursor::HostToClient message;
                EXPECT_TRUE(message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())));
                record([&] {
                    cursor_positions_.push_back(QPoint(message.position().x(), message.position().y()));
                });
            },
            kDirect);
        QObject::connect(
            worker_, &ScreenWorker::sig_screenListData, worker_,
            [this](const QByteArray& buffer) {
                proto::screen::HostToClient message;
                EXPECT_TRUE(message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())));
                record([&] {
                    ++screen_lists_;
                    last_screen_list_ = message.screen_list();
                    for (const proto::screen::Screen& screen : last_screen_list_.screen())
                    {
                        if (screen.resolution().width() <= 0 || screen.resolution().height() <= 0)
                            ++unsized_screen_lists_;
                    }
                });
            },
            kDirect);
        QObject::connect(
            worker_, &ScreenWorker::sig_scaleFactorChanged, worker_,
            [this](double x, double y) { record([&] {
                                             scale_ = { x, y };
                                         }); }, kDirect);
        manager_->start();
    }

    template <typename Change> void record(Change change)
    {
        std::scoped_lock lock(mutex_);
        change();
        changed_.notify_all();
    }

    template <typename Condition> bool waitFor(Condition condition, std::chrono::milliseconds timeout = 30s)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, condition);
    }

    // Runs |call| on the worker's thread, as the IPC worker's queued signals would.
    template <typename Call> void post(Call call)
    {
        ScreenWorker* worker = worker_;
        worker->post([worker, call] { call(worker); });
    }

    void configure(bool vp8, bool vp9, bool cursor_position = false)
    {
        proto::control::Config config;
        config.set_cursor_shape(true);
        config.set_cursor_position(cursor_position);
        post([config, vp8, vp9](ScreenWorker* worker) { worker->onConfigure(config, vp8, vp9); });
    }

    // The video packets with data that arrived after the first |skip|.
    std::vector<proto::video::Packet> framesAfter(size_t skip)
    {
        std::scoped_lock lock(mutex_);
        std::vector<proto::video::Packet> frames;
        for (size_t i = skip; i < video_.size(); ++i)
        {
            if (!video_[i].data().empty())
                frames.push_back(video_[i]);
        }
        return frames;
    }

    size_t videoCount()
    {
        std::scoped_lock lock(mutex_);
        return video_.size();
    }

    bool waitForFrames(size_t skip, size_t count)
    {
        return waitFor([&] {
            size_t frames = 0;
            for (size_t i = skip; i < video_.size(); ++i)
                frames += video_[i].data().empty() ? 0 : 1;
            return frames >= count;
        });
    }

    int errorsOf(proto::video::ErrorCode code)
    {
        std::scoped_lock lock(mutex_);
        int count = 0;
        for (const proto::video::Packet& packet : video_)
            count += packet.error_code() == code ? 1 : 0;
        return count;
    }

    bool waitForLine(const std::string& text, std::chrono::milliseconds timeout = 30s)
    {
        QDeadlineTimer deadline(timeout);
        while (true)
        {
            lines_ += log_.take();
            if (lines_.find(text) != std::string::npos)
                return true;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
    }

    int countOf(const std::string& text)
    {
        lines_ += log_.take();
        int count = 0;
        for (size_t at = lines_.find(text); at != std::string::npos; at = lines_.find(text, at + 1))
            ++count;
        return count;
    }

    // The state the worker's handlers use is declared before the worker's manager.
    FakeScreen screen_;
    base::ScopedLogCapture log_ { base::LOG_INFO };
    std::string lines_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<proto::video::Packet> video_;
    std::vector<std::chrono::steady_clock::time_point> video_times_;
    int cursor_shapes_ = 0;
    std::vector<QPoint> cursor_positions_;
    int screen_lists_ = 0;
    // Lists with a screen of no size.
    int unsized_screen_lists_ = 0;
    proto::screen::ScreenList last_screen_list_;
    std::pair<double, double> scale_ { 0, 0 };
    FakeCaptureBackends* backends_ = nullptr;
    std::unique_ptr<base::WorkerManager> manager_;
    ScreenWorker* worker_ = nullptr;
    InputWorker* input_ = nullptr;
};

struct ProbeCase
{
    const char* name;
    FakeCaptureBackends::Setup setup;
    const char* mode_line;
    int capturer_mode;
};

void PrintTo(const ProbeCase& probe_case, std::ostream* os)
{
    *os << probe_case.name;
}

class ScreenWorkerProbeTest : public ScreenWorkerTest, public testing::WithParamInterface<ProbeCase>
{
};

FakeCaptureBackends::Setup waylandUser(std::map<Probe, std::chrono::milliseconds> answering)
{
    FakeCaptureBackends::Setup setup;
    setup.answering = std::move(answering);
    return setup;
}

FakeCaptureBackends::Setup greeter(std::map<Probe, std::chrono::milliseconds> answering)
{
    FakeCaptureBackends::Setup setup;
    setup.session_class = SessionClass::GREETER;
    setup.answering = std::move(answering);
    return setup;
}

FakeCaptureBackends::Setup x11Session(bool environment_readable)
{
    FakeCaptureBackends::Setup setup;
    setup.type = SessionType::X11;
    setup.x11_env = environment_readable;
    // An X11 session is never probed: a Mutter that answers does not count.
    setup.answering = { { Probe::MUTTER, 0ms } };
    return setup;
}

// The first probe that answers chooses the mode, and the first capture cycle makes that mode's
// capturer.
TEST_P(ScreenWorkerProbeTest, ChoosesTheFirstPathThatAnswers)
{
    const ProbeCase& probe_case = GetParam();
    start(probe_case.setup);
    ASSERT_TRUE(waitForLine(probe_case.mode_line)) << lines_;
    EXPECT_EQ(countOf("Capture mode:"), 1) << lines_;
    EXPECT_EQ(countOf("no capture path confirmed"), 0) << lines_;

    configure(true, true);
    ASSERT_TRUE(waitFor([&] { return backends_->created(probe_case.capturer_mode) == 1; }, 10s)) << lines_;
    for (int mode = ScreenWorker::X11; mode <= ScreenWorker::WLR; ++mode)
        EXPECT_EQ(backends_->created(mode), mode == probe_case.capturer_mode ? 1 : 0) << "mode " << mode;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScreenWorkerProbeTest,
    testing::Values(ProbeCase { "X11", x11Session(true), "Capture mode: X11", ScreenWorker::X11 },
                    ProbeCase { "MutterBeforeWlr",
                                waylandUser({ { Probe::WLR, 0ms }, { Probe::MUTTER, 0ms } }),
                                "Capture mode: compositor (Mutter)", ScreenWorker::COMPOSITOR },
                    ProbeCase { "WlrBeforeKms", waylandUser({ { Probe::WLR, 0ms }, { Probe::KMS, 0ms } }),
                                "Capture mode: wlr-screencopy", ScreenWorker::WLR },
                    ProbeCase { "KmsBeforeKwin", waylandUser({ { Probe::KWIN, 0ms }, { Probe::KMS, 0ms } }),
                                "Capture mode: KMS", ScreenWorker::KMS },
                    ProbeCase { "KwinBeforePortal",
                                waylandUser({ { Probe::KWIN, 0ms }, { Probe::PORTAL, 0ms } }),
                                "Capture mode: KWin ScreenShot2", ScreenWorker::KWIN },
                    ProbeCase { "PortalAlone", waylandUser({ { Probe::PORTAL, 0ms } }),
                                "Capture mode: compositor (portal)", ScreenWorker::COMPOSITOR },
                    ProbeCase { "GreeterMutter", greeter({ { Probe::MUTTER, 2s } }),
                                "Capture mode: compositor (Mutter, greeter)", ScreenWorker::COMPOSITOR },
                    ProbeCase { "GreeterWithoutMutter", greeter({ { Probe::KMS, 0ms }, { Probe::WLR, 0ms } }),
                                "Capture mode: KMS", ScreenWorker::KMS }),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenWorkerTest, WaitsFiveSecondsForAPathAndRetriesEveryQuarterSecond)
{
    // Nothing answers a user's session: 21 passes, 250 ms apart on the synthetic clock.
    start(waylandUser({}));
    ASSERT_TRUE(waitForLine("Capture mode: KMS (no capture path confirmed)")) << lines_;
    EXPECT_EQ(countOf("No Wayland capture path available yet; retrying"), 20) << lines_;

    // The greeter's Mutter that answers after two seconds: eight retries.
    manager_.reset();
    start(greeter({ { Probe::MUTTER, 2s } }));
    ASSERT_TRUE(waitForLine("Capture mode: compositor (Mutter, greeter)")) << lines_;
    EXPECT_EQ(countOf("Greeter compositor not ready yet; retrying"), 8) << lines_;
}

// The platform's own probes on a user's sway session: only wlroots screencopy answers, and its
// frames arrive as video of the output.
TEST_F(ScreenWorkerTest, SwaySessionIsCapturedThroughScreencopy)
{
    testing_support::SwaySandbox session(
        [](const QString&) { return QString("output HEADLESS-1 resolution 640x480 position 0,0\n"); }, 1);
    ASSERT_EQ(session.error(), "");
    session.sandbox().addSession("c3", { { "UID", QString::number(session.uid()) },
                                         { "USER", session.sandbox().userName() },
                                         { "TYPE", "wayland" },
                                         { "CLASS", "user" },
                                         { "STATE", "active" },
                                         { "VTNR", "3" },
                                         { "SEAT", "seat0" } });
    session.sandbox().setActiveSession("c3", session.uid());

    startWith(std::make_unique<CaptureBackends>());
    ASSERT_TRUE(waitForLine("Capture mode: wlr-screencopy")) << lines_;
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;

    const std::vector<proto::video::Packet> frames = framesAfter(0);
    EXPECT_EQ(frames.front().format().capturer_type(), proto::video::SCREEN_CAPTURER_TYPE_LINUX_WLR);
    base::VpxDecoderForTest decoder(false);
    ASSERT_TRUE(decoder.decode(frames.front().data()));
    EXPECT_EQ(decoder.width(), 640);
    EXPECT_EQ(decoder.height(), 480);
    const auto listed = [&](int width, int height) {
        return waitFor([&] {
            return last_screen_list_.screen_size() == 1 &&
                   last_screen_list_.screen(0).resolution().width() == width &&
                   last_screen_list_.screen(0).resolution().height() == height;
        });
    };
    EXPECT_TRUE(listed(640, 480)) << last_screen_list_.DebugString();

    // The output's mode changes: the console's list follows the picture to the new size.
    const QStringList ipc = QDir(session.runtimeDir()).entryList({ "sway-ipc.*.sock" }, QDir::System);
    ASSERT_EQ(ipc.size(), 1);
    std::string error;
    session.sway().runClient(
        "swaymsg",
        { "-s", session.runtimeDir() + '/' + ipc.first(), "output", "HEADLESS-1", "resolution", "800x600" },
        &error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(listed(800, 600)) << last_screen_list_.DebugString() << lines_;
    // The worker goes before the compositor it captures.
    manager_.reset();
}

// GNOME's compositor side made anew under a running capture (Mutter, its bus and PipeWire gone and
// started again, now with another monitor size): the pictures come back, and the console's list
// follows the new monitor instead of keeping the old one or none.
TEST_F(ScreenWorkerTest, AMutterSessionMadeAnewIsCapturedAndListedAgain)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    sandbox.addActiveSession("c4", "wayland", "4");
    auto session =
        std::make_unique<testing_support::MutterSession>(sandbox.uid(), sandbox.runtimeDir(), 640, 480);
    ASSERT_TRUE(session->ready()) << session->error();
    auto client = std::make_unique<testing_support::WaylandTestClient>(sandbox.uid(), sandbox.runtimeDir(),
                                                                       "wayland-0");
    ASSERT_TRUE(client->waitReady()) << client->output().toStdString();

    startWith(std::make_unique<CaptureBackends>());
    ASSERT_TRUE(waitForLine("Capture mode: compositor (Mutter)")) << lines_;
    configure(true, false);
    // Mutter sends pictures on damage only: the window repaints until the condition holds.
    uint32_t colour = 0;
    const auto captured = [&](int width, int height) {
        const size_t before = videoCount();
        const QDeadlineTimer deadline(60s);
        while (!deadline.hasExpired())
        {
            client->fill(0, 0, 32, 32, (colour += 0x101010) & 0xFFFFFF);
            const bool listed = waitFor(
                [&] {
                    size_t frames = 0;
                    for (size_t i = before; i < video_.size(); ++i)
                        frames += video_[i].data().empty() ? 0 : 1;
                    return frames >= 2 && last_screen_list_.screen_size() == 1 &&
                           last_screen_list_.screen(0).resolution().width() == width &&
                           last_screen_list_.screen(0).resolution().height() == height;
                },
                500ms);
            if (listed)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(captured(640, 480)) << last_screen_list_.DebugString() << lines_;

    client.reset();
    session.reset();
    session = std::make_unique<testing_support::MutterSession>(sandbox.uid(), sandbox.runtimeDir(), 800, 600);
    ASSERT_TRUE(session->ready()) << session->error();
    client = std::make_unique<testing_support::WaylandTestClient>(sandbox.uid(), sandbox.runtimeDir(),
                                                                  "wayland-0");
    ASSERT_TRUE(client->waitReady()) << client->output().toStdString();
    EXPECT_TRUE(captured(800, 600)) << last_screen_list_.DebugString() << lines_;
    // Nor did the console meanwhile get a screen of no size, from a capturer that did not know yet.
    EXPECT_EQ(unsized_screen_lists_, 0) << lines_;
    // The worker goes before the compositor it captures.
    manager_.reset();
}

// A stopped sway cannot answer the wlroots probe: the probe rounds do not wait for it, so the worker
// answers its console every cycle, and once sway runs again a later round takes it.
TEST_F(ScreenWorkerTest, AStoppedSwayHoldsNoProbeRound)
{
    testing_support::SwaySandbox session(
        [](const QString&) { return QString("output HEADLESS-1 resolution 640x480 position 0,0\n"); }, 1);
    ASSERT_EQ(session.error(), "");
    session.sandbox().addActiveSession("c3", "wayland", "3");
    const auto sway = static_cast<pid_t>(session.sway().processId());
    ASSERT_EQ(kill(sway, SIGSTOP), 0);

    startWith(std::make_unique<CaptureBackends>());
    configure(true, true);
    const bool answered = waitFor([&] { return video_.size() >= 16; });
    ASSERT_EQ(kill(sway, SIGCONT), 0);
    ASSERT_TRUE(answered) << lines_;
    std::chrono::steady_clock::duration longest {};
    {
        std::scoped_lock lock(mutex_);
        for (size_t i = 1; i < 16; ++i)
            longest = std::max(longest, video_times_[i] - video_times_[i - 1]);
    }
    // A probe that waits for sway holds the worker for its 3 s deadline.
    EXPECT_LT(longest, 2s) << lines_;
    EXPECT_TRUE(waitForLine("Capture mode: wlr-screencopy", 60s)) << lines_;
    EXPECT_EQ(countOf("wlr-screencopy: no answer from the compositor"), 0) << lines_;
    // The worker goes before the compositor it captures.
    manager_.reset();
}

// A user's KWin session with the platform's own probes in their order; no graphics card.
class KwinSessionBackends : public CaptureBackends
{
public:
    explicit KwinSessionBackends(uint32_t uid) : uid_(uid) {}

    bool activeSession(QString* session_id, uint32_t* uid) final
    {
        *session_id = "c1";
        *uid = uid_;
        return true;
    }
    SessionType sessionType(const QString& /* session_id */) final { return SessionType::WAYLAND; }
    SessionClass sessionClass(const QString& /* session_id */) final { return SessionClass::USER; }
    bool isKmsAvailable() final { return false; }
    ScreenCapturer* createKmsCapturer(QObject* /* parent */) final { return nullptr; }

private:
    const uint32_t uid_;
};

// The same session as the platform shows it to KWin's probe alone: KWin's screenshots are the only
// path there.
class KwinOnlyBackends final : public KwinSessionBackends
{
public:
    using KwinSessionBackends::KwinSessionBackends;

    bool isMutterAvailable(uint32_t /* uid */) final { return false; }
    bool isWlrAvailable(uint32_t /* uid */) final { return false; }
    bool isPortalAvailable(uint32_t /* uid */) final { return false; }
};

// A KWin that does not answer while the agent starts holds neither the start nor the screen
// worker: the start is over before KWin's probe has had its answer or its deadline, the worker
// answers its console meanwhile, and once KWin answers again the picture comes through KWin.
TEST_F(ScreenWorkerTest, AStoppedKwinHoldsNeitherTheAgentsStartNorItsScreenWorker)
{
    testing_support::KwinVirtualSession session(true);
    ASSERT_TRUE(session.ready()) << session.error();
    ASSERT_TRUE(session.waitForScreenShot()) << "KWin offered no ScreenShot2 on its session bus";
    const pid_t kwin = session.kwinPid();
    ASSERT_GT(kwin, 0);

    ASSERT_EQ(kill(kwin, SIGSTOP), 0);
    startWith(std::make_unique<KwinOnlyBackends>(session.uid()));
    lines_ += log_.take();
    const bool probe_over_at_start = lines_.find("KWin did not answer") != std::string::npos ||
                                     lines_.find("Capture mode:") != std::string::npos;
    configure(true, true);
    const bool worker_answered = waitFor([&] { return !video_.empty(); });
    const bool probe_deadline = waitForLine("KWin did not answer the screenshot probe");
    ASSERT_EQ(kill(kwin, SIGCONT), 0);
    EXPECT_FALSE(probe_over_at_start) << lines_;
    EXPECT_TRUE(worker_answered) << lines_;
    ASSERT_TRUE(probe_deadline) << lines_;
    const size_t unanswered_at = lines_.find("KWin did not answer the screenshot probe");
    EXPECT_EQ(lines_.find("KWin ScreenShot2 throughput:"), std::string::npos) << lines_;

    // Measured once it answers; whether this machine is fast enough is its own matter.
    ASSERT_TRUE(waitForLine("KWin ScreenShot2 throughput:", 60s)) << lines_;
    EXPECT_GT(lines_.find("KWin ScreenShot2 throughput:"), unanswered_at);
    if (lines_.find("-> usable") != std::string::npos)
    {
        ASSERT_TRUE(waitFor(
            [&] {
                return std::any_of(video_.begin(), video_.end(), [](const proto::video::Packet& packet) {
                    return packet.format().capturer_type() == proto::video::SCREEN_CAPTURER_TYPE_LINUX_KWIN;
                });
            },
            60s))
            << lines_;
    }
    // The worker goes before the compositor it captures.
    manager_.reset();
}

// A user's session where only the desktop portal answers, on a clock that moves a second at every
// look, so that persistent failures re-run the capture path selection within a few cycles.
class PortalOnlyBackends final : public CaptureBackends
{
public:
    explicit PortalOnlyBackends(uint32_t uid) : uid_(uid) {}

    bool activeSession(QString* session_id, uint32_t* uid) final
    {
        *session_id = "c1";
        *uid = uid_;
        return true;
    }
    SessionType sessionType(const QString& /* session_id */) final { return SessionType::WAYLAND; }
    SessionClass sessionClass(const QString& /* session_id */) final { return SessionClass::USER; }
    // Asked first in every selection: the number of selections.
    bool isMutterAvailable(uint32_t /* uid */) final
    {
        ++selections;
        return false;
    }
    bool isWlrAvailable(uint32_t /* uid */) final { return false; }
    bool isKmsAvailable() final { return false; }
    bool isKwinAvailable(uint32_t /* uid */) final { return false; }
    ScreenCapturer* createKmsCapturer(QObject* /* parent */) final { return nullptr; }
    std::chrono::nanoseconds now() final { return CaptureBackends::now() + (offset_ += 1s); }

    std::atomic<int> selections { 0 };

private:
    const uint32_t uid_;
    std::chrono::nanoseconds offset_ { 0 };
};

// The portal sessions asked for so far: each is a consent dialog on a real desktop.
long createSessionRequests(const testing_support::DesktopPortalStandIn& portal)
{
    const QList<QJsonObject> calls = portal.calls();
    return std::count_if(calls.begin(), calls.end(), [](const QJsonObject& call) {
        return call.value("method").toString() == "CreateSession";
    });
}

// The user says no in the portal's dialog, or the portal denies the request itself: the console is
// told once, and the portal is not asked again (each request would be another dialog) while the
// capture keeps failing and re-runs the capture path selection.
TEST_F(ScreenWorkerTest, APortalRefusalIsToldOnceAndNotAskedAgain)
{
    const struct
    {
        const char* name;
        QJsonObject parameters;
        const char* line;
    } refusals[] = {
        { "cancelled in the dialog",
          { { "responses", QJsonObject({ { "Start", 1 } }) } },
          "Portal request rejected (step: 4 response: 1 )" },
        { "ended before the dialog",
          { { "responses", QJsonObject({ { "CreateSession", 2 } }) } },
          "Portal request rejected (step: 1 response: 2 )" },
        { "not allowed",
          { { "error", "Start" }, { "error_name", "org.freedesktop.portal.Error.NotAllowed" } },
          "Start failed: refused by the test" },
        { "access denied",
          { { "error", "SelectSources" }, { "error_name", "org.freedesktop.DBus.Error.AccessDenied" } },
          "SelectSources failed: refused by the test" },
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(refusal.name);
        testing_support::LoginSandbox sandbox;
        ASSERT_TRUE(sandbox.ready()) << sandbox.error();
        testing_support::DesktopPortalStandIn portal(sandbox.uid(), sandbox.runtimeDir(), refusal.parameters);
        ASSERT_TRUE(portal.ready()) << portal.error();

        auto backends = std::make_unique<PortalOnlyBackends>(sandbox.uid());
        PortalOnlyBackends* platform = backends.get();
        startWith(std::move(backends));
        ASSERT_TRUE(waitForLine("Capture mode: compositor (portal)")) << lines_;
        configure(true, true);
        ASSERT_TRUE(waitForLine(refusal.line)) << lines_;
        const int refused_at = platform->selections;
        ASSERT_TRUE(waitFor([&] { return platform->selections >= refused_at + 4; })) << lines_;

        EXPECT_EQ(createSessionRequests(portal), 1) << lines_;
        EXPECT_EQ(errorsOf(proto::video::ERROR_CODE_PERMANENT), 1) << lines_;
        EXPECT_EQ(countOf("screen sharing was refused"), 1) << lines_;
        // The worker goes before its portal.
        manager_.reset();
        lines_ += log_.take();
        lines_.clear();
        std::scoped_lock lock(mutex_);
        video_.clear();
        video_times_.clear();
    }
}

// A portal that fails without saying no may work again, so it is asked again, but less and less
// often: once it works, every request is a consent dialog.
TEST_F(ScreenWorkerTest, APortalThatFailsIsAskedLessAndLessOften)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    testing_support::DesktopPortalStandIn portal(sandbox.uid(), sandbox.runtimeDir(),
                                                 { { "error", "Start" } });
    ASSERT_TRUE(portal.ready()) << portal.error();

    auto backends = std::make_unique<PortalOnlyBackends>(sandbox.uid());
    PortalOnlyBackends* platform = backends.get();
    startWith(std::move(backends));
    configure(true, true);
    ASSERT_TRUE(waitFor([&] { return createSessionRequests(portal) >= 2; })) << lines_;
    const int asked_again_at = platform->selections;
    ASSERT_TRUE(waitFor([&] { return platform->selections >= asked_again_at + 30; })) << lines_;

    // Every selection re-runs the path after about 4 s of the clock: 30 of them asked the portal
    // 30 times before, and the doubling waits of 12, 24, 48 and 60 s allow at most 4 more.
    EXPECT_LE(createSessionRequests(portal), 2 + 4) << lines_;
    EXPECT_EQ(errorsOf(proto::video::ERROR_CODE_PERMANENT), 0) << lines_;
    manager_.reset();
}

// The same stopped KWin with every probe of the platform in its order: wlroots' probe, which comes
// before KWin's and connects to the same socket, does not wait for KWin either, so the worker answers
// its console every cycle while KWin is stopped.
TEST_F(ScreenWorkerTest, AStoppedKwinHoldsNoProbeOfThePlatformsOrder)
{
    testing_support::KwinVirtualSession session(true);
    ASSERT_TRUE(session.ready()) << session.error();
    const pid_t kwin = session.kwinPid();
    ASSERT_GT(kwin, 0);

    ASSERT_EQ(kill(kwin, SIGSTOP), 0);
    startWith(std::make_unique<KwinSessionBackends>(session.uid()));
    configure(true, true);
    const bool answered = waitFor([&] { return video_.size() >= 12; });
    ASSERT_EQ(kill(kwin, SIGCONT), 0);
    ASSERT_TRUE(answered) << lines_;
    std::chrono::steady_clock::duration longest {};
    {
        std::scoped_lock lock(mutex_);
        for (size_t i = 1; i < video_times_.size() && i < 12; ++i)
            longest = std::max(longest, video_times_[i] - video_times_[i - 1]);
    }
    // A probe that waits for KWin holds the worker for its 3 s deadline.
    EXPECT_LT(longest, 2s) << lines_;
    lines_ += log_.take();
    EXPECT_EQ(lines_.find("wlr-screencopy: no answer from the compositor"), std::string::npos) << lines_;
    // Every round connects the probes again; the log says it once per connection name and process
    // (a test before may have said it already).
    for (const char* probe : { "as telvo-mutter-", "as telvo-kwin-probe-", "as telvo-portal-probe-" })
        EXPECT_LE(countOf(probe), 1) << probe << "\n" << lines_;
    // The worker goes once its choice is made, before the compositor it captures.
    EXPECT_TRUE(waitForLine("Capture mode:", 60s)) << lines_;
    manager_.reset();
}

// A Wayland session where nothing can be captured, with the platform's own probes: the probe
// rounds of the first seconds and the re-runs after them say only what they found, once.
TEST_F(ScreenWorkerTest, ProbeRoundsOfASessionWithoutCaptureRepeatNoLine)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    sandbox.addActiveSession("c5", "wayland", "5");
    startWith(std::make_unique<CaptureBackends>());
    configure(true, true);
    ASSERT_TRUE(waitForLine("Capture mode: KMS (no capture path confirmed)")) << lines_;
    ASSERT_TRUE(waitForLine("No Wayland capture path available; keeping the current one")) << lines_;
    // Two more re-runs.
    const size_t answered = videoCount();
    ASSERT_TRUE(waitFor([&] { return video_.size() >= answered + 24; }, 30s)) << lines_;
    EXPECT_EQ(countOf("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), 0) << lines_;
    EXPECT_EQ(countOf("Unable to create KMS screen capturer"), 1) << lines_;
    EXPECT_EQ(countOf("keeping the current one"), 1) << lines_;
}

TEST_F(ScreenWorkerTest, X11SessionWithoutReadableEnvironmentStillCapturesX11)
{
    start(x11Session(false));
    ASSERT_TRUE(waitForLine("Capture mode: X11")) << lines_;
    EXPECT_EQ(countOf("Unable to read the X11 session environment"), 1) << lines_;
    configure(true, true);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;
    EXPECT_EQ(backends_->created(ScreenWorker::X11), 1);
}

TEST_F(ScreenWorkerTest, PersistentFailuresReprobeOnlyOnTheirOwnPaths)
{
    // A wlroots capturer that keeps failing: after more than three seconds of failed cycles the
    // paths are probed again and the capturer is replaced, though the same path answers.
    start(waylandUser({ { Probe::WLR, 0ms } }));
    ASSERT_TRUE(waitForLine("Capture mode: wlr-screencopy")) << lines_;
    {
        std::scoped_lock lock(screen_.mutex);
        screen_.failure = ScreenCapturer::TEMPORARY;
    }
    configure(true, true);
    ASSERT_TRUE(waitFor([&] { return !video_.empty(); })) << lines_;
    backends_->advance(3100ms);
    ASSERT_TRUE(waitForLine("Persistent capture failures; re-running the capture path selection")) << lines_;
    ASSERT_TRUE(waitFor([&] { return backends_->created(ScreenWorker::WLR) == 2; })) << lines_;
    EXPECT_GE(errorsOf(proto::video::ERROR_CODE_TEMPORARY), 2);

    // The same failures on X11 never lead there.
    manager_.reset();
    lines_ += log_.take();
    lines_.clear();
    start(x11Session(true));
    configure(true, true);
    ASSERT_TRUE(waitForLine("Selected screen capturer:")) << lines_;
    backends_->advance(10s);
    QThread::msleep(300);
    EXPECT_EQ(countOf("Persistent capture failures"), 0) << lines_;
    EXPECT_EQ(backends_->created(ScreenWorker::X11), 1);
}

TEST_F(ScreenWorkerTest, FailedCompositorSourceFallsBackToKms)
{
    start(waylandUser({ { Probe::MUTTER, 0ms } }));
    configure(true, true);
    ASSERT_TRUE(waitFor([&] { return backends_->created(ScreenWorker::COMPOSITOR) == 1; })) << lines_;
    post([](ScreenWorker* worker) { worker->onCompositorSourceStarted(false); });
    ASSERT_TRUE(waitForLine("Compositor capture source failed to start, falling back to KMS")) << lines_;
    ASSERT_TRUE(waitFor([&] { return backends_->created(ScreenWorker::KMS) == 1; })) << lines_;
    const size_t before = videoCount();
    ASSERT_TRUE(waitForFrames(before, 1)) << lines_;
}

// A compositor source that fails to start, capturer after capturer as the capture path selection
// brings it back, is one failure until a source starts.
TEST_F(ScreenWorkerTest, ACompositorThatKeepsFailingIsReportedOncePerEpisode)
{
    FakeCaptureBackends::Setup setup = waylandUser({ { Probe::MUTTER, 0ms } });
    setup.creatable.erase(ScreenWorker::KMS);
    start(setup);
    configure(true, true);
    const auto attempt = [&](int number, bool success) {
        // Without a KMS capturer, failed cycles lead back to the compositor on the moved clock.
        for (int i = 0; i < 600 && backends_->created(ScreenWorker::COMPOSITOR) < number; ++i)
        {
            backends_->advance(1s);
            QThread::msleep(50);
        }
        ASSERT_EQ(backends_->created(ScreenWorker::COMPOSITOR), number) << lines_;
        post([success](ScreenWorker* worker) { worker->onCompositorSourceStarted(success); });
    };
    const std::string line = "Compositor capture source failed to start, falling back to KMS";

    for (int number = 1; number <= 4; ++number)
        attempt(number, false);
    ASSERT_TRUE(waitForLine("Persistent capture failures")) << lines_;
    EXPECT_EQ(countOf(line), 1) << lines_;
    // Each fallback to KMS and each re-run of the selection is the same episode of failures.
    EXPECT_EQ(countOf("Unable to create KMS screen capturer"), 1) << lines_;
    EXPECT_EQ(countOf("Persistent capture failures"), 1) << lines_;
    // The start's choice and the first re-run's.
    EXPECT_EQ(countOf("Capture mode: compositor (Mutter)"), 2) << lines_;

    attempt(5, true);
    ASSERT_TRUE(waitForLine("Compositor capture source started")) << lines_;
    ASSERT_TRUE(waitForLine("Capture after a re-run of the path selection failed")) << lines_;
    post([](ScreenWorker* worker) { worker->onCompositorSourceStarted(false); });
    ASSERT_TRUE(waitFor([&] { return countOf(line) == 2; }, 10s)) << lines_;
}

// Once the compositor session has started, input goes through it, or through uinput when it
// refuses remote input; before, input is dropped.
TEST_F(ScreenWorkerTest, StartedCompositorSourceTakesTheInput)
{
    for (const bool compositor_input : { true, false })
    {
        manager_.reset();
        lines_ += log_.take();
        lines_.clear();
        screen_.compositor_input = compositor_input;
        screen_.wayland_keys = 0;
        screen_.uinput_keys = 0;
        start(waylandUser({ { Probe::MUTTER, 0ms } }));
        configure(true, true);
        ASSERT_TRUE(waitFor([&] { return backends_->created(ScreenWorker::COMPOSITOR) == 1; })) << lines_;

        post([](ScreenWorker* worker) { worker->injectKeyEvent(proto::input::KeyEvent()); });
        post([](ScreenWorker* worker) {
            worker->onCompositorSourceStarted(true);
            worker->injectKeyEvent(proto::input::KeyEvent());
        });
        std::atomic<int>& used = compositor_input ? screen_.wayland_keys : screen_.uinput_keys;
        ASSERT_TRUE(waitFor([&] { return used.load() == 1; })) << lines_;
        EXPECT_EQ((compositor_input ? screen_.uinput_keys : screen_.wayland_keys).load(), 0);
        EXPECT_EQ(countOf("Compositor input inhibited; using uinput"), compositor_input ? 0 : 1) << lines_;
    }
}

proto::input::KeyEvent keyEvent(bool pressed)
{
    proto::input::KeyEvent event;
    event.set_usb_keycode(0x070004);
    event.set_flags(pressed ? proto::input::KeyEvent::PRESSED : 0);
    return event;
}

proto::input::MouseEvent mouseEvent(uint32_t mask)
{
    proto::input::MouseEvent event;
    event.set_x(10);
    event.set_y(10);
    event.set_mask(mask);
    return event;
}

// A key press, text or a button of a console is followed by a capture at once, not at the next
// cycle: at one cycle a second, the frame after each comes well within half a second of the last
// cycle's. A key release and a pointer that only moves wait for the cycle.
TEST_F(ScreenWorkerTest, InputThatMakesApplicationsDrawIsCapturedBeforeTheNextCycle)
{
    for (const char* variable : { "TELVO_DEFAULT_FPS", "TELVO_MIN_FPS", "TELVO_MAX_FPS" })
        qputenv(variable, "1");
    start(x11Session(true), true);
    for (const char* variable : { "TELVO_DEFAULT_FPS", "TELVO_MIN_FPS", "TELVO_MAX_FPS" })
        qunsetenv(variable);
    configure(true, false);
    // The first frame is a cycle's, and gives the input worker its injector and the scale.
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;

    proto::input::TextEvent text;
    text.set_text("a");
    struct Input
    {
        const char* name;
        std::function<void(InputWorker*)> inject;
        bool captured_at_once;
    };
    const std::vector<Input> inputs = {
        { "key press", [](InputWorker* worker) { worker->onInjectKeyEvent(keyEvent(true)); }, true },
        { "key release", [](InputWorker* worker) { worker->onInjectKeyEvent(keyEvent(false)); }, false },
        { "text", [text](InputWorker* worker) { worker->onInjectTextEvent(text); }, true },
        { "move", [](InputWorker* worker) { worker->onInjectMouseEvent(mouseEvent(0)); }, false },
        { "button press",
          [](InputWorker* worker) {
              worker->onInjectMouseEvent(mouseEvent(proto::input::MouseEvent::LEFT_BUTTON));
          },
          true },
        { "button release", [](InputWorker* worker) { worker->onInjectMouseEvent(mouseEvent(0)); }, true },
    };
    for (const Input& input : inputs)
    {
        SCOPED_TRACE(input.name);
        const size_t cycle_frame = videoCount() - 1;
        InputWorker* worker = input_;
        worker->post([worker, inject = input.inject] { inject(worker); });
        ASSERT_TRUE(waitForFrames(cycle_frame + 1, 1)) << lines_;
        {
            // A frame that waited for the next cycle comes about a second after the cycle's;
            // one captured at once comes after the post, the capture and the encode, which a
            // loaded machine under the address checker has been seen to stretch past 500 ms.
            std::scoped_lock lock(mutex_);
            EXPECT_EQ(video_times_[cycle_frame + 1] - video_times_[cycle_frame] < 800ms,
                      input.captured_at_once);
        }
        // The cycles keep their times: the next input follows a cycle's frame again.
        if (input.captured_at_once)
        {
            ASSERT_TRUE(waitForFrames(cycle_frame + 1, 2)) << lines_;
        }
    }
    EXPECT_EQ(screen_.x11_keys.load(), 2);
}

TEST_F(ScreenWorkerTest, NoCapturerSendsTemporaryErrorsEveryQuarterSecond)
{
    FakeCaptureBackends::Setup setup = waylandUser({ { Probe::KWIN, 0ms } });
    setup.creatable.clear();
    start(setup);
    configure(true, true);
    ASSERT_TRUE(waitFor([&] { return video_.size() >= 6; })) << lines_;
    EXPECT_EQ(errorsOf(proto::video::ERROR_CODE_TEMPORARY), static_cast<int>(videoCount()));
    // The console hears of every cycle; the log of the first.
    EXPECT_EQ(countOf("Unable to create KWin screen capturer"), 1) << lines_;
    EXPECT_EQ(countOf("Unable to create screen capturer"), 1) << lines_;
    EXPECT_EQ(countOf("Selecting screen capturer"), 1) << lines_;
}

// Frames arrive as video that libvpx decodes to the picture; an unchanged screen sends nothing
// until a key frame is asked for.
TEST_F(ScreenWorkerTest, FramesArriveAsDecodableVideoAndAnUnchangedScreenIsQuiet)
{
    start(x11Session(true));
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 3)) << lines_;

    std::vector<proto::video::Packet> frames = framesAfter(0);
    ASSERT_TRUE(frames.front().flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME);
    EXPECT_EQ(frames.front().format().screen_size().width(), 64);
    EXPECT_EQ(frames.front().format().capturer_type(), proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11);
    base::VpxDecoderForTest decoder(false);
    for (const proto::video::Packet& packet : frames)
    {
        EXPECT_EQ(packet.encoding(), proto::video::ENCODING_VP8);
        ASSERT_TRUE(decoder.decode(packet.data()));
    }
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 48);
    {
        std::scoped_lock lock(mutex_);
        EXPECT_EQ(screen_lists_, 1);
        EXPECT_EQ(cursor_shapes_, 1);
    }

    {
        std::scoped_lock lock(screen_.mutex);
        screen_.changing = false;
    }
    QThread::msleep(200);
    const size_t quiet_from = videoCount();
    QThread::msleep(400);
    EXPECT_TRUE(framesAfter(quiet_from).empty());

    post([](ScreenWorker* worker) { worker->onKeyFrameRequested(); });
    ASSERT_TRUE(waitForFrames(quiet_from, 1));
    std::vector<proto::video::Packet> key = framesAfter(quiet_from);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_TRUE(key.front().flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME);
}

TEST_F(ScreenWorkerTest, PreferredSizeIsEvenAndNeverScalesUp)
{
    start(x11Session(true));
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;

    struct SizeCase
    {
        QSize preferred;
        int width;
        int height;
    };
    for (const SizeCase& size_case :
         { SizeCase { QSize(33, 25), 32, 24 }, SizeCase { QSize(128, 24), 64, 48 },
           SizeCase { QSize(64, 48), 64, 48 } })
    {
        const size_t before = videoCount();
        post([size = size_case.preferred](ScreenWorker* worker) { worker->onSetPreferredSize(size); });
        ASSERT_TRUE(waitFor([&] {
            for (size_t i = before; i < video_.size(); ++i)
            {
                if (video_[i].format().video_rect().width() == size_case.width &&
                    video_[i].format().video_rect().height() == size_case.height)
                    return true;
            }
            return false;
        })) << size_case.preferred.width()
            << "x" << size_case.preferred.height();
    }
    std::scoped_lock lock(mutex_);
    EXPECT_EQ(scale_.first, 100);
}

// A size the console asks for before the first picture (as a compositor's stream starts well after
// the console's wishes) holds for the first picture and after; a screen of another size drops it.
TEST_F(ScreenWorkerTest, APreferredSizeAskedBeforeTheFirstPictureHolds)
{
    start(x11Session(true));
    post([](ScreenWorker* worker) { worker->onSetPreferredSize(QSize(32, 24)); });
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 2)) << lines_;
    for (const proto::video::Packet& frame : framesAfter(0))
    {
        if (frame.has_format())
        {
            EXPECT_EQ(frame.format().video_rect().width(), 32);
        }
    }

    const size_t before = videoCount();
    {
        std::scoped_lock lock(screen_.mutex);
        screen_.size = QSize(96, 64);
    }
    ASSERT_TRUE(waitFor([&] {
        for (size_t i = before; i < video_.size(); ++i)
        {
            if (video_[i].format().video_rect().width() == 96)
                return true;
        }
        return false;
    })) << lines_;
}

TEST_F(ScreenWorkerTest, CursorPositionsOfTwoPixelsOrMoreAreSentScaled)
{
    start(x11Session(true));
    configure(true, false, true);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;
    post([](ScreenWorker* worker) { worker->onSetPreferredSize(QSize(32, 24)); });
    ASSERT_TRUE(waitFor([&] { return scale_.first == 50; })) << lines_;

    auto moveTo = [&](const QPoint& position) {
        std::scoped_lock lock(screen_.mutex);
        screen_.cursor_position = position;
    };
    moveTo(QPoint(1, 1));
    QThread::msleep(300);
    moveTo(QPoint(10, 21));
    ASSERT_TRUE(waitFor([&] { return !cursor_positions_.empty(); }));
    moveTo(QPoint(11, 22));
    QThread::msleep(300);
    moveTo(QPoint(11, 23));
    ASSERT_TRUE(waitFor([&] { return cursor_positions_.size() == 2; }));
    QThread::msleep(200);
    std::scoped_lock lock(mutex_);
    EXPECT_EQ(cursor_positions_, (std::vector<QPoint> { QPoint(5, 10), QPoint(5, 11) }));
}

TEST_F(ScreenWorkerTest, PausedCyclesSendOnlyPausedPackets)
{
    start(x11Session(true));
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;
    post([](ScreenWorker* worker) { worker->onSetPaused(true); });
    ASSERT_TRUE(waitFor(
        [&] { return !video_.empty() && video_.back().error_code() == proto::video::ERROR_CODE_PAUSED; }));
    const size_t paused_from = videoCount();
    QThread::msleep(300);
    EXPECT_TRUE(framesAfter(paused_from).empty());
    EXPECT_GE(errorsOf(proto::video::ERROR_CODE_PAUSED), 2);

    post([](ScreenWorker* worker) { worker->onSetPaused(false); });
    ASSERT_TRUE(waitForFrames(paused_from, 1));
}

// A console only ever gets a codec that every console announced: the configuration and each
// bandwidth change put the allowed one in place.
TEST_F(ScreenWorkerTest, EncodingFollowsBandwidthButOnlyWithinTheAnnouncedCodecs)
{
    start(x11Session(true));

    struct CodecCase
    {
        const char* what;
        bool vp8;
        bool vp9;
        // 0: a configuration only.
        qint64 bandwidth;
        proto::video::Encoding expected;
    };
    const CodecCase cases[] = {
        { "configured with both", true, true, 0, proto::video::ENCODING_VP8 },
        { "at the threshold", true, true, 1572863, proto::video::ENCODING_VP9 },
        { "one above it", true, true, 1572864, proto::video::ENCODING_VP8 },
        { "a console that decodes VP9 only joins", false, true, 0, proto::video::ENCODING_VP9 },
        { "fast link, VP8 not announced", false, true, 4000000, proto::video::ENCODING_VP9 },
        { "VP8 only, slow link", true, false, 0, proto::video::ENCODING_VP8 },
        { "VP8 only, slower still", true, false, 100000, proto::video::ENCODING_VP8 },
    };

    for (const CodecCase& codec_case : cases)
    {
        const size_t before = videoCount();
        if (codec_case.bandwidth == 0)
            configure(codec_case.vp8, codec_case.vp9);
        else
            post([bandwidth = codec_case.bandwidth](ScreenWorker* worker) {
                worker->onBandwidthChanged(bandwidth);
            });
        ASSERT_TRUE(waitForFrames(before, 4)) << codec_case.what << lines_;

        // Delta frames of the encoder before the change may still come first; a new encoder
        // starts with a key frame.
        const std::vector<proto::video::Packet> frames = framesAfter(before);
        EXPECT_EQ(frames.back().encoding(), codec_case.expected) << codec_case.what;
        auto from = std::find_if(frames.begin(), frames.end(), [](const proto::video::Packet& packet) {
            return (packet.flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME) != 0;
        });
        if (from == frames.end())
            from = frames.begin();
        for (auto it = from; it != frames.end(); ++it)
        {
            EXPECT_TRUE((it->encoding() == proto::video::ENCODING_VP8 && codec_case.vp8) ||
                        (it->encoding() == proto::video::ENCODING_VP9 && codec_case.vp9))
                << codec_case.what;
        }
    }
    EXPECT_EQ(countOf("Switching video encoding:"), 4) << lines_;
}

// A slow link is usually measured before the first configuration arrives: the first frames
// already use the codec the rule gives.
TEST_F(ScreenWorkerTest, BandwidthBeforeTheFirstConfigurationChoosesTheFirstCodec)
{
    start(x11Session(true));
    post([](ScreenWorker* worker) { worker->onBandwidthChanged(1000000); });
    configure(true, true);
    ASSERT_TRUE(waitForFrames(0, 2)) << lines_;
    for (const proto::video::Packet& packet : framesAfter(0))
        EXPECT_EQ(packet.encoding(), proto::video::ENCODING_VP9);
}

// A VP9 encoder that keeps the capture rate stays; one that cannot gives way to VP8 for the rest of
// the capture, and a later estimate of the link does not bring VP9 back.
TEST_F(ScreenWorkerTest, Vp9ThatCannotKeepTheRateGivesWayToVp8)
{
    for (const char* variable : { "TELVO_DEFAULT_FPS", "TELVO_MAX_FPS" })
        qputenv(variable, "60");
    start(x11Session(true));
    for (const char* variable : { "TELVO_DEFAULT_FPS", "TELVO_MAX_FPS" })
        qunsetenv(variable);
    post([](ScreenWorker* worker) { worker->onBandwidthChanged(1000000); });
    configure(true, true);

    // A small screen costs VP9 next to nothing.
    ASSERT_TRUE(waitForFrames(0, 3 * EncodePace::kRunFrames)) << lines_;
    for (const proto::video::Packet& packet : framesAfter(0))
        ASSERT_EQ(packet.encoding(), proto::video::ENCODING_VP9);
    EXPECT_EQ(countOf("VP9 cannot keep"), 0) << lines_;

    // Noise over 1920 x 1080 at 60 frames a second is more than VP9 encodes in real time.
    {
        std::scoped_lock lock(screen_.mutex);
        screen_.size = QSize(1920, 1080);
        screen_.noise = true;
    }
    const size_t large_from = videoCount();
    ASSERT_TRUE(waitFor(
        [&] {
            for (size_t i = large_from; i < video_.size(); ++i)
            {
                if (video_[i].encoding() == proto::video::ENCODING_VP8 && !video_[i].data().empty())
                    return true;
            }
            return false;
        },
        60s))
        << lines_;
    EXPECT_EQ(countOf("VP9 cannot keep"), 1) << lines_;
    // Each of those frames took several intervals: the rule knew it after a few of them, not
    // after a whole run.
    int large_vp9_pictures = 0;
    for (const proto::video::Packet& packet : framesAfter(large_from))
    {
        if (packet.encoding() != proto::video::ENCODING_VP9)
            break;
        ++large_vp9_pictures;
    }
    EXPECT_LT(large_vp9_pictures, EncodePace::kRunFrames / 2) << lines_;

    {
        std::scoped_lock lock(screen_.mutex);
        screen_.size = QSize(64, 48);
        screen_.noise = false;
    }
    post([](ScreenWorker* worker) { worker->onBandwidthChanged(800000); });
    const size_t after_estimate = videoCount();
    ASSERT_TRUE(waitForFrames(after_estimate, 10)) << lines_;
    const std::vector<proto::video::Packet> frames = framesAfter(after_estimate);
    EXPECT_EQ(frames.back().encoding(), proto::video::ENCODING_VP8);
}

// The wallpaper goes while consoles watch, comes off again on another desktop, and is back when
// capture stops.
TEST_F(ScreenWorkerTest, DesktopEnvironmentFollowsTheWishesAndTheDesktop)
{
    start(x11Session(true));
    proto::control::Config config;
    config.set_wallpaper(false);
    config.set_effects(true);
    post([config](ScreenWorker* worker) { worker->onConfigure(config, true, false); });
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;
    EXPECT_EQ(screen_.wallpaper_disabled.load(), 1);
    EXPECT_EQ(screen_.environments.load(), 1);

    {
        std::scoped_lock lock(screen_.mutex);
        screen_.desktop_change = true;
    }
    ASSERT_TRUE(waitFor([&] { return screen_.wallpaper_disabled.load() == 2; })) << lines_;

    post([](ScreenWorker* worker) { worker->onStopCapture(); });
    ASSERT_TRUE(waitFor([&] { return screen_.environments.load() == 0; })) << lines_;
}

TEST_F(ScreenWorkerTest, WishesBeforeAnyEncoderDoNothing)
{
    start(x11Session(true));
    post([](ScreenWorker* worker) {
        worker->onSetPreferredSize(QSize(101, 75));
        worker->onKeyFrameRequested();
        worker->onBandwidthChanged(100000);
        worker->onSelectScreen(proto::screen::Screen());
    });
    ASSERT_TRUE(waitForLine("Screen capturer not initialized")) << lines_;
    EXPECT_TRUE(video_.empty());
    EXPECT_EQ(countOf("Switching video encoding:"), 0) << lines_;
}

TEST_F(ScreenWorkerTest, AVp8ThatCannotBeMadeReportsAPermanentErrorOnce)
{
    // Wider than VP8 can encode: the codec cannot be created for this screen.
    {
        std::scoped_lock lock(screen_.mutex);
        screen_.size = QSize(16400, 2);
    }
    start(x11Session(true));
    configure(true, false);
    ASSERT_TRUE(waitFor([&] { return !video_.empty(); })) << lines_;
    QThread::msleep(500);
    EXPECT_EQ(countOf("Unable to create VP8 codec"), 1) << lines_;
    EXPECT_EQ(errorsOf(proto::video::ERROR_CODE_PERMANENT), 1);
    EXPECT_TRUE(framesAfter(0).empty());

    // A new configuration tries once more: a screen that VP8 can take now gets its picture.
    {
        std::scoped_lock lock(screen_.mutex);
        screen_.size = QSize(64, 48);
    }
    configure(true, false);
    ASSERT_TRUE(waitForFrames(0, 1)) << lines_;
}

} // namespace
} // namespace host
