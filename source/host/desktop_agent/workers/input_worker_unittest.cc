#include "host/desktop_agent/workers/input_worker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/logging/log_capture_test_support.h"
#include "base/threading/worker_manager.h"
#include "host/desktop_agent/workers/screen_worker.h"
#include "proto/desktop_input.pb.h"
#include "testing/core_application.h"

namespace host {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// What the injectors of one test were asked to do, in order, across the worker's thread and the
// test's; apart from it, which of them have been deleted (later, by the worker's loop).
class Journal
{
public:
    void add(std::string entry)
    {
        std::scoped_lock lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    std::vector<std::string> take()
    {
        std::scoped_lock lock(mutex_);
        return std::exchange(entries_, {});
    }
    void addDeleted(int number)
    {
        std::scoped_lock lock(mutex_);
        deleted_.insert(number);
    }
    std::set<int> deleted()
    {
        std::scoped_lock lock(mutex_);
        return deleted_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> entries_;
    std::set<int> deleted_;
};

// Writes each call into the journal under its own number, so a test sees which injector got it.
class RecordingInjector final : public InputInjector
{
public:
    RecordingInjector(Type type, QObject* parent, Journal* journal, int number)
        : InputInjector(type, parent), journal_(journal), number_(number), tag_(std::to_string(number) + " ")
    {
        journal_->add(tag_ + "created " +
                      (type == Type::X11      ? "X11"
                       : type == Type::UINPUT ? "uinput"
                                              : "?"));
    }
    ~RecordingInjector() final { journal_->addDeleted(number_); }

    void setScreenInfo(const QSize& size, const QPoint& offset) final
    {
        journal_->add(tag_ + "screen " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                      "+" + std::to_string(offset.x()) + "+" + std::to_string(offset.y()));
    }
    void setBlockInput(bool block) final { journal_->add(tag_ + "block " + std::to_string(block)); }
    void injectKeyEvent(const proto::input::KeyEvent& event) final
    {
        journal_->add(tag_ + "key " + std::to_string(event.usb_keycode()));
    }
    void injectTextEvent(const proto::input::TextEvent& event) final
    {
        journal_->add(tag_ + "text " + event.text());
    }
    void injectMouseEvent(const proto::input::MouseEvent& event) final
    {
        journal_->add(tag_ + "mouse " + std::to_string(event.x()) + "," + std::to_string(event.y()) +
                      " mask " + std::to_string(event.mask()));
    }
    void injectTouchEvent(const proto::input::TouchEvent& /* event */) final
    {
        journal_->add(tag_ + "touch");
    }
    void releaseAllInput() final { journal_->add(tag_ + "release"); }

private:
    Journal* const journal_;
    const int number_;
    const std::string tag_;
};

proto::input::MouseEvent mouse(int32_t x, int32_t y, uint32_t mask = 0)
{
    proto::input::MouseEvent event;
    event.set_x(x);
    event.set_y(y);
    event.set_mask(mask);
    return event;
}

proto::input::KeyEvent key(uint32_t usb_keycode)
{
    proto::input::KeyEvent event;
    event.set_usb_keycode(usb_keycode);
    event.set_flags(proto::input::KeyEvent::PRESSED);
    return event;
}

proto::input::TextEvent text(const std::string& value)
{
    proto::input::TextEvent event;
    event.set_text(value);
    return event;
}

// The input worker beside a screen worker in a manager of their own, with recording injectors. The
// screen worker's signals are emitted by the test, as the capture loop would.
class InputWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        auto screen = std::make_unique<ScreenWorker>();
        screen_ = screen.get();
        manager_->add(std::move(screen));
        auto input = std::make_unique<InputWorker>([this](InputInjector::Type type, QObject* parent) {
            const int number = ++created_;
            if (fail_creation_)
                return static_cast<InputInjector*>(nullptr);
            return static_cast<InputInjector*>(new RecordingInjector(type, parent, &journal_, number));
        });
        input_ = input.get();
        manager_->add(std::move(input));
        manager_->start();
    }

    void TearDown() override { manager_.reset(); }

    // Runs |call| on the input worker's thread, in order with the signals emitted before it.
    void onWorker(std::function<void(InputWorker*)> call)
    {
        InputWorker* worker = input_;
        worker->post([worker, call = std::move(call)] { call(worker); });
    }

    // Everything queued to the worker so far has run; then what the injectors recorded.
    std::vector<std::string> recorded()
    {
        std::promise<void> done;
        input_->post([&done] { done.set_value(); });
        EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
        return journal_.take();
    }

    // Deletion is deferred to the worker's loop.
    bool waitDeleted(const std::set<int>& numbers)
    {
        for (int i = 0; i < 6000 && journal_.deleted() != numbers; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return journal_.deleted() == numbers;
    }

    void screenInfo(ScreenCapturer::Type type, const QSize& size = QSize(1920, 1080),
                    const QPoint& offset = {})
    {
        emit screen_->sig_screenInfoChanged(type, size, offset);
    }
    void scale(double x, double y) { emit screen_->sig_scaleFactorChanged(x, y); }

    void sendAllKinds()
    {
        onWorker([](InputWorker* worker) {
            worker->onInjectKeyEvent(key(4));
            worker->onInjectTextEvent(text("a"));
            worker->onInjectMouseEvent(mouse(10, 20));
            worker->onInjectTouchEvent(proto::input::TouchEvent());
        });
    }

    // State the worker's injectors use, declared before the manager that ends the worker.
    base::ScopedLogCapture log_ { base::LOG_INFO };
    Journal journal_;
    std::atomic<int> created_ { 0 };
    std::atomic<bool> fail_creation_ { false };
    std::unique_ptr<base::WorkerManager> manager_ = std::make_unique<base::WorkerManager>();
    ScreenWorker* screen_ = nullptr;
    InputWorker* input_ = nullptr;
};

using Strings = std::vector<std::string>;

int countOf(const std::string& lines, const std::string& text)
{
    int count = 0;
    for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1))
        ++count;
    return count;
}

TEST(InputWorkerCoordinateTest, ScalesBackTruncatesTowardZeroAndClamps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        int32_t picture;
        double scale;
        std::optional<int32_t> screen;
    };
    const Case cases[] = {
        { 100, 50, 200 },
        { 40, 50, 80 },
        { 100, 150, 66 },
        { -100, 150, -66 },
        { 7, 100, 7 },
        { kMax, 100, kMax },
        { kMax, 50, kMax },
        { kMin, 50, kMin },
        { kMin, 100, kMin },
        { 1, 1e-300, kMax },
        { -1, 1e-300, kMin },
        { 0, 1e-300, 0 },
        { 5, infinity, 0 },
        { 100, 0, std::nullopt },
        { 100, -50, std::nullopt },
        { 100, -infinity, std::nullopt },
        { 100, nan, std::nullopt },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(InputWorker::toScreenCoordinate(c.picture, c.scale), c.screen)
            << c.picture << " at " << c.scale << "%";
    }
}

TEST_F(InputWorkerTest, MousePositionsAreScaledPerAxisAndDroppedUntilBothScalesArePositive)
{
    screenInfo(ScreenCapturer::LINUX_X11);
    onWorker([](InputWorker* worker) { worker->onInjectMouseEvent(mouse(100, 40)); });
    EXPECT_EQ(recorded(), (Strings { "1 created X11", "1 screen 1920x1080+0+0" }));

    scale(50, 0);
    onWorker([](InputWorker* worker) { worker->onInjectMouseEvent(mouse(100, 40)); });
    scale(std::numeric_limits<double>::quiet_NaN(), 50);
    onWorker([](InputWorker* worker) { worker->onInjectMouseEvent(mouse(100, 40)); });
    EXPECT_EQ(recorded(), Strings {});

    scale(50, 25);
    onWorker([](InputWorker* worker) {
        worker->onInjectMouseEvent(mouse(100, 40, proto::input::MouseEvent::LEFT_BUTTON));
        worker->onInjectMouseEvent(mouse(kMax, -kMax));
    });
    EXPECT_EQ(recorded(), (Strings { "1 mouse 200,160 mask 1", "1 mouse 2147483647,-2147483648 mask 0" }));

    // Keys never depended on a scale.
    scale(0, 0);
    onWorker([](InputWorker* worker) { worker->onInjectKeyEvent(key(4)); });
    EXPECT_EQ(recorded(), (Strings { "1 key 4" }));
}

TEST_F(InputWorkerTest, TheInjectorFollowsTheCaptureType)
{
    // KMS, KWin and wlroots share one virtual device.
    screenInfo(ScreenCapturer::LINUX_KMS);
    screenInfo(ScreenCapturer::LINUX_WLR, QSize(800, 600), QPoint(800, 0));
    screenInfo(ScreenCapturer::LINUX_KWIN);
    EXPECT_EQ(recorded(), (Strings { "1 created uinput", "1 screen 1920x1080+0+0", "1 screen 800x600+800+0",
                                     "1 screen 1920x1080+0+0" }));

    // An unexpected type keeps the injector.
    screenInfo(ScreenCapturer::FAKE);
    screenInfo(ScreenCapturer::ANDROID_MEDIA);
    EXPECT_EQ(recorded(), (Strings { "1 screen 1920x1080+0+0", "1 screen 1920x1080+0+0" }));
    std::string lines = log_.take();
    EXPECT_EQ(countOf(lines, "Unexpected capture type: FAKE"), 1);
    EXPECT_EQ(countOf(lines, "Unexpected capture type: ANDROID_MEDIA"), 1);

    // A capturer replacement in between gives a new device; X11 gets an X11 injector.
    screenInfo(ScreenCapturer::UNKNOWN, QSize(-1, -1));
    screenInfo(ScreenCapturer::LINUX_KMS);
    screenInfo(ScreenCapturer::LINUX_X11);
    EXPECT_EQ(recorded(), (Strings { "2 created uinput", "2 screen 1920x1080+0+0", "3 created X11",
                                     "3 screen 1920x1080+0+0" }));
    EXPECT_TRUE(waitDeleted({ 1, 2 }));

    // On the compositor path the screen worker injects: the worker's own injector goes and gets nothing.
    screenInfo(ScreenCapturer::LINUX_WAYLAND);
    scale(100, 100);
    sendAllKinds();
    onWorker([](InputWorker* worker) {
        worker->onSetBlockInput(true);
        worker->onSetPaused(true);
    });
    EXPECT_EQ(recorded(), Strings {});
    EXPECT_TRUE(waitDeleted({ 1, 2, 3 }));

    // Failed creations leave the worker without an injector, until a later one works.
    fail_creation_ = true;
    screenInfo(ScreenCapturer::LINUX_X11);
    screenInfo(ScreenCapturer::LINUX_WLR);
    onWorker([](InputWorker* worker) { worker->onSetPaused(false); });
    sendAllKinds();
    EXPECT_EQ(recorded(), Strings {});
    lines = log_.take();
    EXPECT_EQ(countOf(lines, "Unable to create X11 input injector"), 1);
    EXPECT_EQ(countOf(lines, "Unable to create uinput input injector"), 1);
    fail_creation_ = false;
    screenInfo(ScreenCapturer::LINUX_WLR);
    onWorker([](InputWorker* worker) { worker->onSetBlockInput(false); });
    EXPECT_EQ(recorded(), (Strings { "6 created uinput", "6 screen 1920x1080+0+0", "6 block 0" }));
}

TEST_F(InputWorkerTest, PauseAndLocksDropTheirKindsOfInputAndReleaseWhatIsHeld)
{
    screenInfo(ScreenCapturer::LINUX_X11);
    scale(100, 100);
    sendAllKinds();
    EXPECT_EQ(recorded(), (Strings { "1 created X11", "1 screen 1920x1080+0+0", "1 key 4", "1 text a",
                                     "1 mouse 10,20 mask 0", "1 touch" }));

    struct Case
    {
        const char* state;
        std::function<void(InputWorker*, bool)> set;
        Strings passed;
    };
    const Case cases[] = {
        { "paused", &InputWorker::onSetPaused, {} },
        { "keyboard locked", &InputWorker::onSetKeyboardLocked, { "1 mouse 10,20 mask 0" } },
        { "mouse locked", &InputWorker::onSetMouseLocked, { "1 key 4", "1 text a" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        onWorker([set = c.set](InputWorker* worker) { set(worker, true); });
        sendAllKinds();
        Strings expected = { "1 release" };
        expected.insert(expected.end(), c.passed.begin(), c.passed.end());
        EXPECT_EQ(recorded(), expected);

        // Setting it again releases again; clearing it releases nothing and lets all through.
        onWorker([set = c.set](InputWorker* worker) {
            set(worker, true);
            set(worker, false);
        });
        sendAllKinds();
        EXPECT_EQ(recorded(),
                  (Strings { "1 release", "1 key 4", "1 text a", "1 mouse 10,20 mask 0", "1 touch" }));
    }
}

TEST(InputWorkerAloneTest, WithoutAScreenWorkerItSaysSoAndDropsInput)
{
    test::ensureCoreApplication();
    base::ScopedLogCapture log(base::LOG_INFO);
    std::atomic<int> created { 0 };
    {
        base::WorkerManager manager;
        auto input = std::make_unique<InputWorker>([&created](InputInjector::Type, QObject*) {
            ++created;
            return nullptr;
        });
        InputWorker* worker = input.get();
        manager.add(std::move(input));
        manager.start();
        std::promise<void> done;
        worker->post([worker, &done] {
            worker->onInjectKeyEvent(key(4));
            worker->onSetBlockInput(true);
            done.set_value();
        });
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    }
    const std::string lines = log.take();
    EXPECT_EQ(countOf(lines, "Screen worker not found"), 1);
    EXPECT_EQ(countOf(lines, "Input worker stopped"), 1);
    EXPECT_EQ(created, 0);
}

} // namespace
} // namespace host
