#include "host/desktop/input/input_injector_x11.h"

#include <QString>

#include <algorithm>
#include <limits>

#include "base/logging/logging.h"
#include "host/desktop/input/keycode_converter.h"
#include "proto/desktop_input.pb.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace host {

namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

constexpr uint32_t kUsbLeftControl = 0x0700e0;
constexpr uint32_t kUsbRightGui = 0x0700e7;

constexpr int kButtonLeft = 1;
constexpr int kButtonMiddle = 2;
constexpr int kButtonRight = 3;
constexpr int kButtonWheelUp = 4;
constexpr int kButtonWheelDown = 5;
constexpr int kButtonWheelLeft = 6;
constexpr int kButtonWheelRight = 7;
constexpr int kButtonBack = 8;
constexpr int kButtonForward = 9;

bool isModifierKey(uint32_t usb_keycode)
{
    return usb_keycode >= kUsbLeftControl && usb_keycode <= kUsbRightGui;
}

int clampPosition(int64_t value, int size)
{
    const int64_t upper = size > 0 ? size - 1 : std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<int64_t>(value, 0, upper));
}

} // namespace

InputInjectorX11::InputInjectorX11(QObject* parent) : InputInjector(Type::X11, parent), root_window_(BadValue)
{
    LOG(INFO) << "Ctor";
    std::fill(std::begin(pointer_button_map_), std::end(pointer_button_map_), -1);
}

InputInjectorX11::~InputInjectorX11()
{
    LOG(INFO) << "Dtor";
    releaseAllInput();
    if (display_)
    {
        restoreBorrowedKeycodes();
        if (user_auto_repeat_)
            setAutoRepeatEnabled(*user_auto_repeat_);
        XCloseDisplay(display_);
    }
}

// static
InputInjectorX11* InputInjectorX11::create(QObject* parent)
{
    std::unique_ptr<InputInjectorX11> injector(new InputInjectorX11(parent));
    if (!injector->init())
        return nullptr;
    return injector.release();
}

bool InputInjectorX11::init()
{
    display_ = XOpenDisplay(nullptr);
    if (!display_)
    {
        LOG(ERROR) << "XOpenDisplay failed";
        return false;
    }

    root_window_ = RootWindow(display_, DefaultScreen(display_));
    if (root_window_ == BadValue)
    {
        LOG(ERROR) << "Unable to get the root window";
        return false;
    }

    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
    {
        LOG(ERROR) << "Server does not support XTest";
        return false;
    }

    // Our events go through even while another client grabs the server.
    XTestGrabControl(display_, True);

    XDisplayKeycodes(display_, &min_keycode_, &max_keycode_);

    initMouseButtonMap();

    // The console repeats keys itself; the server's repeat would add its own.
    user_auto_repeat_ = isAutoRepeatEnabled();
    setAutoRepeatEnabled(false);

    initTextInjection();
    return true;
}

void InputInjectorX11::initMouseButtonMap()
{
    const int count = XGetPointerMapping(display_, nullptr, 0);
    std::vector<unsigned char> mapping(static_cast<size_t>(std::max(count, 0)));
    const int read = mapping.empty() ? 0 : XGetPointerMapping(display_, mapping.data(), count);

    std::fill(std::begin(pointer_button_map_), std::end(pointer_button_map_), -1);
    for (int physical = 1; physical <= read; ++physical)
    {
        const int logical = mapping[static_cast<size_t>(physical - 1)];
        if (logical >= 1 && logical <= 9)
            pointer_button_map_[logical - 1] = physical;
    }
    for (int logical = 1; logical <= 9; ++logical)
    {
        if (pointer_button_map_[logical - 1] == -1)
            LOG(ERROR) << "Global pointer mapping does not support button" << logical;
    }

    int opcode = 0;
    int event_base = 0;
    int error_base = 0;
    if (!XQueryExtension(display_, "XInputExtension", &opcode, &event_base, &error_base))
    {
        LOG(ERROR) << "X Input extension not available:" << error_base;
        return;
    }

    int device_count = 0;
    XDeviceInfo* devices = XListInputDevices(display_, &device_count);
    XID device_id = 0;
    bool found = false;
    for (int i = 0; i < device_count; ++i)
    {
        if (devices[i].use == IsXExtensionPointer && devices[i].name &&
            qstrcmp(devices[i].name, "Virtual core XTEST pointer") == 0)
        {
            device_id = devices[i].id;
            found = true;
            break;
        }
    }
    if (devices)
        XFreeDeviceList(devices);
    if (!found)
    {
        LOG(ERROR) << "Cannot find XTest device.";
        return;
    }

    XDevice* device = XOpenDevice(display_, device_id);
    if (!device)
    {
        LOG(ERROR) << "Cannot open XTest device.";
        return;
    }

    // Buttons of the XTEST device reach the core pointer's mapping unchanged.
    const int buttons = XGetDeviceButtonMapping(display_, device, nullptr, 0);
    if (buttons > 0)
    {
        std::vector<unsigned char> identity(static_cast<size_t>(buttons));
        for (int i = 0; i < buttons; ++i)
            identity[static_cast<size_t>(i)] = static_cast<unsigned char>(i + 1);
        const int status = XSetDeviceButtonMapping(display_, device, identity.data(), buttons);
        if (status != Success)
            LOG(ERROR) << "Failed to set XTest device button mapping:" << status;
    }
    XCloseDevice(display_, device);
}

void InputInjectorX11::initTextInjection()
{
    int keysyms_per_keycode = 0;
    KeySym* mapping = XGetKeyboardMapping(display_, static_cast<KeyCode>(min_keycode_),
                                          max_keycode_ - min_keycode_ + 1, &keysyms_per_keycode);
    if (!mapping || keysyms_per_keycode <= 0)
    {
        LOG(ERROR) << "Unable to get keyboard mapping for text injection";
        keysyms_per_keycode_ = 0;
        if (mapping)
            XFree(mapping);
        return;
    }
    keysyms_per_keycode_ = keysyms_per_keycode;

    for (int keycode = max_keycode_; keycode >= min_keycode_; --keycode)
    {
        const KeySym* entry = mapping + static_cast<ptrdiff_t>(keycode - min_keycode_) * keysyms_per_keycode;
        if (std::all_of(entry, entry + keysyms_per_keycode, [](KeySym keysym) { return keysym == NoSymbol; }))
            spare_keycodes_.push_back(keycode);
    }
    XFree(mapping);

    if (spare_keycodes_.empty())
        LOG(ERROR) << "No spare keycode available for text injection";
    else
        LOG(INFO) << "Text injection ready, spare keycodes:" << spare_keycodes_.size();
}

void InputInjectorX11::setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left)
{
    screen_width_ = desktop_size.width();
    screen_height_ = desktop_size.height();
    screen_offset_x_ = screen_top_left.x();
    screen_offset_y_ = screen_top_left.y();
}

void InputInjectorX11::setBlockInput(bool /* block */)
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

void InputInjectorX11::injectKeyEvent(const KeyEvent& event)
{
    const int keycode = KeycodeConverter::usbKeycodeToNativeKeycode(event.usb_keycode());
    // An X key code is one byte: a code the server does not know would become another key.
    if (keycode == KeycodeConverter::invalidNativeKeycode() || keycode < min_keycode_ ||
        keycode > max_keycode_)
    {
        LOG(ERROR) << "Invalid key code:" << event.usb_keycode();
        return;
    }

    const bool pressed = (event.flags() & KeyEvent::PRESSED) != 0;
    if (pressed)
    {
        if (pressed_keys_.contains(keycode))
        {
            if (isModifierKey(event.usb_keycode()))
                return;
            // The console's own repeat: a release before the next press.
            XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), False, CurrentTime);
        }

        if (!isLockKey(keycode))
        {
            setLockStates((event.flags() & KeyEvent::CAPSLOCK) != 0,
                          (event.flags() & KeyEvent::NUMLOCK) != 0);
        }

        if (isAutoRepeatEnabled())
            setAutoRepeatEnabled(false);

        pressed_keys_.insert(keycode);
    }
    else
    {
        if (!pressed_keys_.contains(keycode))
        {
            LOG(INFO) << "Button release event has arrived, but such a button has not been pressed before";
            return;
        }
        pressed_keys_.remove(keycode);
    }

    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), pressed ? True : False, CurrentTime);
    XFlush(display_);
}

bool InputInjectorX11::isLockKey(int keycode)
{
    XkbStateRec state;
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success)
        return false;

    const unsigned int modifiers = state.base_mods | state.latched_mods | state.locked_mods;
    unsigned int consumed = 0;
    KeySym keysym = NoSymbol;
    if (!XkbLookupKeySym(display_, static_cast<KeyCode>(keycode), modifiers, &consumed, &keysym))
        return false;
    return keysym == XK_Caps_Lock || keysym == XK_Num_Lock;
}

void InputInjectorX11::setLockStates(bool caps, bool num)
{
    const unsigned int caps_mask = XkbKeysymToModifiers(display_, XK_Caps_Lock);
    const unsigned int num_mask = XkbKeysymToModifiers(display_, XK_Num_Lock);
    unsigned int values = 0;
    if (caps)
        values |= caps_mask;
    if (num)
        values |= num_mask;
    XkbLockModifiers(display_, XkbUseCoreKbd, caps_mask | num_mask, values);
}

bool InputInjectorX11::isAutoRepeatEnabled()
{
    XKeyboardState state;
    if (!XGetKeyboardControl(display_, &state))
    {
        LOG(ERROR) << "Failed to get keyboard auto-repeat status, assuming ON";
        return true;
    }
    return state.global_auto_repeat == AutoRepeatModeOn;
}

void InputInjectorX11::setAutoRepeatEnabled(bool enable)
{
    if (!display_)
        return;
    XKeyboardControl control;
    control.auto_repeat_mode = enable ? AutoRepeatModeOn : AutoRepeatModeOff;
    XChangeKeyboardControl(display_, KBAutoRepeatMode, &control);
    XFlush(display_);
}

void InputInjectorX11::injectTextEvent(const proto::input::TextEvent& event)
{
    if (spare_keycodes_.empty())
    {
        LOG(ERROR) << "Text injection is not available: no spare keycodes";
        return;
    }

    const QList<uint> code_points = QString::fromUtf8(event.text()).toUcs4();
    if (code_points.isEmpty())
        return;
    for (uint code_point : code_points)
        injectUnicode(code_point);
    XFlush(display_);
}

void InputInjectorX11::injectUnicode(uint32_t code_point)
{
    KeySym keysym;
    if (code_point == 8)
        keysym = XK_BackSpace;
    else if (code_point == 9)
        keysym = XK_Tab;
    else if (code_point == 10 || code_point == 13)
        keysym = XK_Return;
    else if (code_point < 32)
        return;
    else if (code_point < 256)
        keysym = code_point;
    else
        keysym = code_point | 0x01000000;

    const int keycode = spare_keycodes_[next_spare_index_];
    next_spare_index_ = (next_spare_index_ + 1) % spare_keycodes_.size();

    // The same keysym on every group and level: no modifier state can change it.
    std::vector<KeySym> entry(static_cast<size_t>(keysyms_per_keycode_), keysym);
    XChangeKeyboardMapping(display_, keycode, keysyms_per_keycode_, entry.data(), 1);
    borrowed_keycodes_.insert(keycode);
    XSync(display_, False);

    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), True, CurrentTime);
    XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), False, CurrentTime);
}

void InputInjectorX11::restoreBorrowedKeycodes()
{
    if (borrowed_keycodes_.isEmpty() || keysyms_per_keycode_ <= 0)
        return;
    const std::vector<KeySym> empty(static_cast<size_t>(keysyms_per_keycode_), NoSymbol);
    for (int keycode : std::as_const(borrowed_keycodes_))
        XChangeKeyboardMapping(display_, keycode, keysyms_per_keycode_, const_cast<KeySym*>(empty.data()), 1);
    borrowed_keycodes_.clear();
    XSync(display_, False);
}

void InputInjectorX11::injectMouseEvent(const MouseEvent& event)
{
    const int x = clampPosition(int64_t(screen_offset_x_) + event.x(), screen_width_);
    const int y = clampPosition(int64_t(screen_offset_y_) + event.y(), screen_height_);
    const uint32_t mask = event.mask();

    const bool releasing = (left_button_down_ && !(mask & MouseEvent::LEFT_BUTTON)) ||
                           (middle_button_down_ && !(mask & MouseEvent::MIDDLE_BUTTON)) ||
                           (right_button_down_ && !(mask & MouseEvent::RIGHT_BUTTON)) ||
                           (back_button_down_ && !(mask & MouseEvent::BACK_BUTTON)) ||
                           (forward_button_down_ && !(mask & MouseEvent::FORWARD_BUTTON));
    if (!releasing || x != latest_mouse_x_ || y != latest_mouse_y_)
    {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        latest_mouse_x_ = x;
        latest_mouse_y_ = y;
    }

    struct Button
    {
        uint32_t mask_bit;
        int logical;
        bool* down;
    };
    const Button buttons[] = {
        { MouseEvent::LEFT_BUTTON, kButtonLeft, &left_button_down_ },
        { MouseEvent::MIDDLE_BUTTON, kButtonMiddle, &middle_button_down_ },
        { MouseEvent::RIGHT_BUTTON, kButtonRight, &right_button_down_ },
        { MouseEvent::BACK_BUTTON, kButtonBack, &back_button_down_ },
        { MouseEvent::FORWARD_BUTTON, kButtonForward, &forward_button_down_ },
    };
    for (const Button& button : buttons)
    {
        const bool down = (mask & button.mask_bit) != 0;
        const int physical = pointer_button_map_[button.logical - 1];
        if (down == *button.down || physical < 1)
            continue;
        XTestFakeButtonEvent(display_, static_cast<unsigned>(physical), down ? True : False, CurrentTime);
        *button.down = down;
    }

    const auto click_twice = [this](int logical) {
        const int physical = pointer_button_map_[logical - 1];
        if (physical < 1)
            return;
        for (int i = 0; i < 2; ++i)
        {
            XTestFakeButtonEvent(display_, static_cast<unsigned>(physical), True, CurrentTime);
            XTestFakeButtonEvent(display_, static_cast<unsigned>(physical), False, CurrentTime);
        }
    };
    if (mask & MouseEvent::WHEEL_UP)
        click_twice(kButtonWheelUp);
    else if (mask & MouseEvent::WHEEL_DOWN)
        click_twice(kButtonWheelDown);
    if (mask & MouseEvent::WHEEL_RIGHT)
        click_twice(kButtonWheelRight);
    else if (mask & MouseEvent::WHEEL_LEFT)
        click_twice(kButtonWheelLeft);

    XFlush(display_);
}

void InputInjectorX11::injectTouchEvent(const proto::input::TouchEvent& /* event */)
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

void InputInjectorX11::releaseAllInput()
{
    if (display_)
    {
        for (int keycode : std::as_const(pressed_keys_))
            XTestFakeKeyEvent(display_, static_cast<unsigned>(keycode), False, CurrentTime);
    }
    pressed_keys_.clear();

    const std::pair<bool*, int> buttons[] = { { &left_button_down_, kButtonLeft },
                                              { &middle_button_down_, kButtonMiddle },
                                              { &right_button_down_, kButtonRight },
                                              { &back_button_down_, kButtonBack },
                                              { &forward_button_down_, kButtonForward } };
    for (const auto& [down, logical] : buttons)
    {
        if (!*down)
            continue;
        const int physical = pointer_button_map_[logical - 1];
        if (display_ && physical >= 1)
            XTestFakeButtonEvent(display_, static_cast<unsigned>(physical), False, CurrentTime);
        *down = false;
    }

    if (display_)
        XFlush(display_);
}

} // namespace host
