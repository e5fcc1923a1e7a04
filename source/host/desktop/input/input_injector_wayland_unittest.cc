#include "host/desktop/input/input_injector_wayland.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/logging/log_capture_test_support.h"
#include "host/desktop/input/input_event_test_support.h"
#include "host/linux/wayland_compositor_source.h"
#include "proto/desktop_input.pb.h"

namespace host {

namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

constexpr uint32_t kUsbA = 0x070004;
constexpr uint32_t kUsbB = 0x070005;
constexpr int kEvdevA = 30;
constexpr int kEvdevB = 48;

// A compositor session that writes down every input call it gets.
class RecordingSource final : public WaylandCompositorSource
{
public:
    RecordingSource() : WaylandCompositorSource(nullptr) {}

    void start() final {}
    bool isStarted() const final { return true; }
    const StreamInfo& stream() const final { return stream_; }
    int pipeWireFd() const final { return -1; }

    void notifyPointerMotionAbsolute(double x, double y) final { record("motion", x, y); }
    void notifyPointerButton(int button, bool pressed) final { record("button", button, pressed); }
    void notifyPointerAxis(double dx, double dy) final { record("axis", dx, dy); }
    void notifyPointerAxisDiscrete(unsigned int axis, int steps) final { record("discrete", axis, steps); }
    void notifyKeyboardKeycode(int keycode, bool pressed) final { record("key", keycode, pressed); }
    void notifyKeyboardKeysym(int keysym, bool pressed) final { record("keysym", keysym, pressed); }

    StreamInfo stream_;
    QStringList calls;

private:
    void record(const char* what, double a, double b)
    {
        calls.append(QString("%1 %2 %3").arg(what).arg(a, 0, 'f', 1).arg(b, 0, 'f', 1));
    }
};

class InputInjectorWaylandTest : public testing::Test
{
protected:
    QStringList take()
    {
        QStringList calls = source_.calls;
        source_.calls.clear();
        return calls;
    }

    RecordingSource source_;
    std::unique_ptr<InputInjectorWayland> injector_ { InputInjectorWayland::create(&source_, nullptr) };
};

} // namespace

TEST_F(InputInjectorWaylandTest, ScalesPositionsFromTheCapturedPictureToTheStream)
{
    struct Case
    {
        QSize screen;
        QPoint offset;
        QSize stream;
        QPoint event;
        const char* motion;
    } cases[] = {
        { { 1920, 1080 }, { 0, 0 }, { 3840, 2160 }, { 960, 540 }, "motion 1920.0 1080.0" },
        { { 1920, 1080 }, { 0, 0 }, { 3840, 2160 }, { 1919, 1079 }, "motion 3838.0 2158.0" },
        // Before the source has read its stream: the clamped position, unscaled.
        { { 1920, 1080 }, { 0, 0 }, { -1, -1 }, { 5000, -20 }, "motion 1919.0 0.0" },
        { { 1920, 1080 }, { 100, 50 }, { 960, 540 }, { 20, 10 }, "motion 60.0 30.0" },
        // Before setScreenInfo: no upper bound and nothing to scale by; the sum does not wrap.
        { { -1, -1 }, { 2147483647, 0 }, { 3840, 2160 }, { 2147483647, 7 }, "motion 2147483647.0 7.0" },
    };
    for (const Case& c : cases)
    {
        source_.stream_.size = c.stream;
        injector_->setScreenInfo(c.screen, c.offset);
        injector_->injectMouseEvent(mouseEvent(c.event.x(), c.event.y()));
        EXPECT_EQ(take(), QStringList({ c.motion })) << c.motion;
    }
}

TEST_F(InputInjectorWaylandTest, SendsButtonChangesAndWheelSteps)
{
    injector_->setScreenInfo(QSize(100, 100), QPoint(0, 0));
    injector_->injectMouseEvent(mouseEvent(1, 2, MouseEvent::LEFT_BUTTON | MouseEvent::RIGHT_BUTTON));
    EXPECT_EQ(take(), QStringList({ "motion 1.0 2.0", "button 272.0 1.0", "button 273.0 1.0" }));

    injector_->injectMouseEvent(mouseEvent(1, 2,
                                           MouseEvent::RIGHT_BUTTON | MouseEvent::BACK_BUTTON |
                                               MouseEvent::WHEEL_UP | MouseEvent::WHEEL_DOWN |
                                               MouseEvent::WHEEL_LEFT));
    EXPECT_EQ(take(), QStringList({ "motion 1.0 2.0", "button 272.0 0.0", "button 275.0 1.0",
                                    "discrete 0.0 -1.0", "discrete 1.0 -1.0" }));

    injector_->injectMouseEvent(mouseEvent(1, 2,
                                           MouseEvent::MIDDLE_BUTTON | MouseEvent::FORWARD_BUTTON |
                                               MouseEvent::WHEEL_DOWN | MouseEvent::WHEEL_RIGHT));
    EXPECT_EQ(take(),
              QStringList({ "motion 1.0 2.0", "button 274.0 1.0", "button 273.0 0.0", "button 275.0 0.0",
                            "button 276.0 1.0", "discrete 0.0 1.0", "discrete 1.0 1.0" }));

    // Held buttons are let go of in their fixed order, once.
    injector_->releaseAllInput();
    EXPECT_EQ(take(), QStringList({ "button 274.0 0.0", "button 276.0 0.0" }));
    injector_->releaseAllInput();
    EXPECT_TRUE(take().isEmpty());
}

TEST_F(InputInjectorWaylandTest, SendsKernelKeyCodesAndReleasesHeldKeys)
{
    base::ScopedLogCapture log(base::LOG_ERROR);
    injector_->injectKeyEvent(keyEvent(kUsbA, true));
    injector_->injectKeyEvent(keyEvent(kUsbA, true));
    injector_->injectKeyEvent(keyEvent(kUsbB, false));
    injector_->injectKeyEvent(keyEvent(0x07ffff, true));
    EXPECT_EQ(log.takeCount("Invalid key code: 524287"), 1);
    EXPECT_EQ(take(),
              QStringList({ QString("key %1.0 1.0").arg(kEvdevA), QString("key %1.0 1.0").arg(kEvdevA),
                            QString("key %1.0 0.0").arg(kEvdevB) }));

    // Destruction lets go of what is still held.
    injector_.reset();
    EXPECT_EQ(take(), QStringList({ QString("key %1.0 0.0").arg(kEvdevA) }));
}

TEST_F(InputInjectorWaylandTest, TypesTextAsKeysymsAndSkipsControlCharacters)
{
    proto::input::TextEvent text;
    text.set_text("a\tb\xc3\xa9\xe2\x82\xac\n");
    injector_->injectTextEvent(text);
    EXPECT_EQ(take(), QStringList({ "keysym 97.0 1.0", "keysym 97.0 0.0", "keysym 98.0 1.0",
                                    "keysym 98.0 0.0", "keysym 233.0 1.0", "keysym 233.0 0.0",
                                    "keysym 16785580.0 1.0", "keysym 16785580.0 0.0" }));
    // Text does not count as held keys.
    injector_->releaseAllInput();
    EXPECT_TRUE(take().isEmpty());
}

TEST(InputInjectorWaylandWithoutSourceTest, DoesNothing)
{
    std::unique_ptr<InputInjectorWayland> injector(InputInjectorWayland::create(nullptr, nullptr));
    EXPECT_EQ(injector->type(), InputInjector::Type::WAYLAND);
    injector->injectKeyEvent(keyEvent(kUsbA, true));
    injector->injectMouseEvent(mouseEvent(1, 1, MouseEvent::LEFT_BUTTON));
    proto::input::TextEvent text;
    text.set_text("x");
    injector->injectTextEvent(text);
    injector->releaseAllInput();
}

} // namespace host
