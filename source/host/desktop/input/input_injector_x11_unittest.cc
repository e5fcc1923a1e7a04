#include "host/desktop/input/input_injector_x11.h"

#include <gtest/gtest.h>

#include <QList>

#include <poll.h>

#include "base/logging/log_capture_test_support.h"
#include "host/desktop/input/input_event_test_support.h"
#include "proto/desktop_input.pb.h"
#include "testing/x11_test_support.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace host {
namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

constexpr uint32_t kUsbA = 0x070004;
constexpr uint32_t kUsbB = 0x070005;
constexpr uint32_t kUsbLeftShift = 0x0700e1;
constexpr uint32_t kUsbCapsLock = 0x070039;
constexpr int kKeycodeA = 38;
constexpr int kKeycodeB = 56;
constexpr int kKeycodeLeftShift = 50;

// What the observing window received, in a form tests compare.
struct Seen
{
    int type;
    int detail; // key code or button
    bool operator==(const Seen& other) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& seen)
{
    return os << "{" << seen.type << "," << seen.detail << "}";
}

// A focused full-screen window of an independent client, receiving keys and buttons.
class ObservingWindow
{
public:
    explicit ObservingWindow(testing_support::XTestClient* client) : window_(client, QSize(1024, 768)) {}

    // The next key or button event, or type 0 after 10 s.
    Seen next(XEvent* raw = nullptr)
    {
        XEvent event;
        if (!window_.waitForInputEvent(&event))
            return { 0, 0 };
        if (raw)
            *raw = event;
        if (event.type == KeyPress || event.type == KeyRelease)
            return { event.type, static_cast<int>(event.xkey.keycode) };
        return { event.type, static_cast<int>(event.xbutton.button) };
    }

    QList<Seen> next(int count)
    {
        QList<Seen> seen;
        for (int i = 0; i < count; ++i)
            seen.append(next());
        return seen;
    }

private:
    testing_support::XInputWindow window_;
};

class InputInjectorX11Test : public testing_support::XvfbTest
{
protected:
    void SetUp() override
    {
        testing_support::XvfbTest::SetUp();
        injector_.reset(InputInjectorX11::create(nullptr));
        ASSERT_TRUE(injector_);
        injector_->setScreenInfo(QSize(1024, 768), QPoint(0, 0));
        window_ = std::make_unique<ObservingWindow>(client());
    }
    void TearDown() override
    {
        injector_.reset();
        window_.reset();
        testing_support::XvfbTest::TearDown();
    }

    // A press and release of B: whatever came before it has arrived.
    QList<Seen> untilMarker()
    {
        injector_->injectKeyEvent(keyEvent(kUsbB, true));
        injector_->injectKeyEvent(keyEvent(kUsbB, false));
        QList<Seen> seen;
        while (true)
        {
            const Seen event = window_->next();
            if (event.type == 0 || (event.type == KeyRelease && event.detail == kKeycodeB))
                break;
            if (!(event.type == KeyPress && event.detail == kKeycodeB))
                seen.append(event);
        }
        return seen;
    }

    unsigned lockedModifiers()
    {
        XkbStateRec state;
        XkbGetState(client()->display(), XkbUseCoreKbd, &state);
        return state.locked_mods;
    }

    std::unique_ptr<InputInjectorX11> injector_;
    std::unique_ptr<ObservingWindow> window_;
};

TEST_F(InputInjectorX11Test, Keys)
{
    injector_->injectKeyEvent(keyEvent(kUsbA, true));
    EXPECT_EQ(window_->next(), (Seen { KeyPress, kKeycodeA }));
    // The console's repeat of a held letter: release, then press.
    injector_->injectKeyEvent(keyEvent(kUsbA, true));
    EXPECT_EQ(window_->next(2), QList<Seen>({ { KeyRelease, kKeycodeA }, { KeyPress, kKeycodeA } }));
    injector_->injectKeyEvent(keyEvent(kUsbA, false));
    EXPECT_EQ(window_->next(), (Seen { KeyRelease, kKeycodeA }));

    // A held modifier pressed again sends nothing.
    injector_->injectKeyEvent(keyEvent(kUsbLeftShift, true));
    injector_->injectKeyEvent(keyEvent(kUsbLeftShift, true));
    injector_->injectKeyEvent(keyEvent(kUsbLeftShift, false));
    EXPECT_EQ(untilMarker(),
              QList<Seen>({ { KeyPress, kKeycodeLeftShift }, { KeyRelease, kKeycodeLeftShift } }));

    base::ScopedLogCapture log;
    // Unknown usages, a consumer key past the one-byte X key codes, and a release never pressed.
    injector_->injectKeyEvent(keyEvent(0x070001, true));
    injector_->injectKeyEvent(keyEvent(0x0c0074, true));
    injector_->injectKeyEvent(keyEvent(0, true));
    injector_->injectKeyEvent(keyEvent(kUsbA, false));
    EXPECT_TRUE(untilMarker().isEmpty());
    EXPECT_EQ(log.takeCount("Invalid key code:"), 3);
}

TEST_F(InputInjectorX11Test, LockStatesFollowTheConsole)
{
    const unsigned caps = XkbKeysymToModifiers(client()->display(), 0xffe5);
    const unsigned num = XkbKeysymToModifiers(client()->display(), 0xff7f);
    ASSERT_NE(caps, 0u);
    ASSERT_NE(num, 0u);

    injector_->injectKeyEvent(keyEvent(kUsbA, true, KeyEvent::CAPSLOCK | KeyEvent::NUMLOCK));
    injector_->injectKeyEvent(keyEvent(kUsbA, false));
    untilMarker();
    // The marker's press carried no lock flags: both were switched off again by it.
    EXPECT_EQ(lockedModifiers() & (caps | num), 0u);

    injector_->injectKeyEvent(keyEvent(kUsbA, true, KeyEvent::CAPSLOCK));
    EXPECT_EQ(window_->next(), (Seen { KeyPress, kKeycodeA }));
    EXPECT_EQ(lockedModifiers() & (caps | num), caps);
    injector_->injectKeyEvent(keyEvent(kUsbA, false));

    // Caps Lock's own press leaves the states alone (the key itself toggles them).
    injector_->injectKeyEvent(keyEvent(kUsbCapsLock, true, KeyEvent::NUMLOCK));
    injector_->injectKeyEvent(keyEvent(kUsbCapsLock, false, KeyEvent::NUMLOCK));
    window_->next(3);
    EXPECT_EQ(lockedModifiers() & num, 0u);
}

TEST_F(InputInjectorX11Test, TextThroughSpareKeycodes)
{
    proto::input::TextEvent text;
    text.set_text("a\xc3\xa9\xe2\x82\xac\n\v\xd0\x96"); // a é € newline, vertical tab, Ж
    injector_->injectTextEvent(text);

    QList<int> keycodes;
    for (int i = 0; i < 5; ++i)
    {
        const Seen press = window_->next();
        EXPECT_EQ(press.type, KeyPress);
        EXPECT_EQ(window_->next(), (Seen { KeyRelease, press.detail }));
        keycodes.append(press.detail);
    }
    EXPECT_TRUE(untilMarker().isEmpty());

    // The keysyms the borrowed key codes carry now, asked of the server.
    QList<unsigned long> keysyms;
    for (int keycode : keycodes)
    {
        int per_keycode = 0;
        KeySym* map =
            XGetKeyboardMapping(client()->display(), static_cast<KeyCode>(keycode), 1, &per_keycode);
        keysyms.append(map[0]);
        XFree(map);
    }
    EXPECT_EQ(keysyms, QList<unsigned long>({ 0x61, 0xe9, 0x010020ac, 0xff0d, 0x01000416 }));
    // Highest spare code first, then downwards.
    EXPECT_GT(keycodes[0], keycodes[1]);
    EXPECT_GT(keycodes[1], keycodes[2]);

    // Given back empty at the end.
    injector_.reset();
    int per_keycode = 0;
    KeySym* map =
        XGetKeyboardMapping(client()->display(), static_cast<KeyCode>(keycodes[0]), 1, &per_keycode);
    for (int i = 0; i < per_keycode; ++i)
        EXPECT_EQ(map[i], 0u);
    XFree(map);
}

TEST_F(InputInjectorX11Test, PointerButtonsAndWheel)
{
    const auto pointer = [this] {
        Window root;
        Window child;
        int x = 0;
        int y = 0;
        int wx = 0;
        int wy = 0;
        unsigned mask = 0;
        XQueryPointer(client()->display(), client()->root(), &root, &child, &x, &y, &wx, &wy, &mask);
        return QPoint(x, y);
    };

    // The injector's motion travels on its own connection, which the server may serve after our
    // query: wait for it rather than sample once.
    const auto settled = [&](QPoint expected) {
        for (int i = 0; i < 1000 && pointer() != expected; ++i)
            poll(nullptr, 0, 10);
        return pointer();
    };

    injector_->injectMouseEvent(mouseEvent(-5, 10));
    EXPECT_EQ(settled(QPoint(0, 10)), QPoint(0, 10));
    injector_->injectMouseEvent(mouseEvent(5000, 5000));
    EXPECT_EQ(settled(QPoint(1023, 767)), QPoint(1023, 767));

    injector_->injectMouseEvent(mouseEvent(50, 60, MouseEvent::LEFT_BUTTON));
    XEvent raw {};
    EXPECT_EQ(window_->next(&raw), (Seen { ButtonPress, 1 }));
    EXPECT_EQ(QPoint(raw.xbutton.x, raw.xbutton.y), QPoint(50, 60));
    injector_->injectMouseEvent(mouseEvent(50, 60));
    EXPECT_EQ(window_->next(), (Seen { ButtonRelease, 1 }));

    injector_->injectMouseEvent(mouseEvent(50, 60, MouseEvent::WHEEL_UP | MouseEvent::WHEEL_DOWN));
    EXPECT_EQ(
        window_->next(4),
        QList<Seen>({ { ButtonPress, 4 }, { ButtonRelease, 4 }, { ButtonPress, 4 }, { ButtonRelease, 4 } }));
    injector_->injectMouseEvent(mouseEvent(50, 60, MouseEvent::WHEEL_LEFT));
    EXPECT_EQ(
        window_->next(4),
        QList<Seen>({ { ButtonPress, 6 }, { ButtonRelease, 6 }, { ButtonPress, 6 }, { ButtonRelease, 6 } }));

    injector_->injectMouseEvent(mouseEvent(50, 60, MouseEvent::RIGHT_BUTTON | MouseEvent::BACK_BUTTON));
    EXPECT_EQ(window_->next(2), QList<Seen>({ { ButtonPress, 3 }, { ButtonPress, 8 } }));

    // Everything held goes up once; a second call has nothing left.
    injector_->injectKeyEvent(keyEvent(kUsbA, true));
    EXPECT_EQ(window_->next(), (Seen { KeyPress, kKeycodeA }));
    injector_->releaseAllInput();
    injector_->releaseAllInput();
    QList<Seen> released = untilMarker();
    std::sort(released.begin(), released.end(),
              [](const Seen& a, const Seen& b) { return a.detail < b.detail; });
    EXPECT_EQ(released,
              QList<Seen>({ { ButtonRelease, 3 }, { ButtonRelease, 8 }, { KeyRelease, kKeycodeA } }));
}

bool autoRepeat(Display* display)
{
    XKeyboardState state;
    XGetKeyboardControl(display, &state);
    return state.global_auto_repeat == AutoRepeatModeOn;
}

void setAutoRepeat(Display* display, bool on)
{
    XKeyboardControl control;
    control.auto_repeat_mode = on ? AutoRepeatModeOn : AutoRepeatModeOff;
    XChangeKeyboardControl(display, KBAutoRepeatMode, &control);
    XSync(display, False);
}

TEST_F(InputInjectorX11Test, AutoRepeatOffWhileAliveThenTheUsersAgain)
{
    injector_.reset();
    for (bool users : { true, false })
    {
        setAutoRepeat(client()->display(), users);
        std::unique_ptr<InputInjectorX11> injector(InputInjectorX11::create(nullptr));
        ASSERT_TRUE(injector);
        EXPECT_FALSE(autoRepeat(client()->display()));

        // Switched on behind its back: off again with the next press.
        setAutoRepeat(client()->display(), true);
        injector->injectKeyEvent(keyEvent(kUsbA, true));
        XSync(client()->display(), False);
        window_->next();
        EXPECT_FALSE(autoRepeat(client()->display()));

        // Ending releases the held key and gives the setting back.
        injector.reset();
        EXPECT_EQ(window_->next(), (Seen { KeyRelease, kKeycodeA }));
        EXPECT_EQ(autoRepeat(client()->display()), users) << users;
    }
}

TEST(InputInjectorX11NoXTestTest, CreateFails)
{
    auto xvfb = testing_support::startXvfb({ "-extension", "XTEST" });
    ASSERT_TRUE(xvfb->ready()) << xvfb->error();
    testing_support::ScopedDisplayVariable display(xvfb->displayName());
    base::ScopedLogCapture log;
    EXPECT_FALSE(InputInjectorX11::create(nullptr));
    EXPECT_EQ(log.takeCount("Server does not support XTest"), 1);
}

} // namespace
} // namespace host
