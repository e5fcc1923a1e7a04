#include "host/desktop/input/input_injector_uinput.h"

#include <fcntl.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <cstring>

#include "base/logging/logging.h"
#include "host/desktop/input/keycode_converter.h"
#include "proto/desktop_input.pb.h"

namespace host {

namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

constexpr char kDeviceName[] = "Telvo Virtual Input";
constexpr int kAbsMax = 65535;
constexpr int kMaxDeclaredKey = 255;

// In the order the buttons are compared and released.
struct Button
{
    uint32_t mask;
    uint16_t code;
};
constexpr Button kButtons[] = {
    { MouseEvent::LEFT_BUTTON, BTN_LEFT },     { MouseEvent::MIDDLE_BUTTON, BTN_MIDDLE },
    { MouseEvent::RIGHT_BUTTON, BTN_RIGHT },   { MouseEvent::BACK_BUTTON, BTN_SIDE },
    { MouseEvent::FORWARD_BUTTON, BTN_EXTRA },
};

struct Symbol
{
    uint32_t character;
    uint16_t key;
    bool shift;
};

// The characters of the US layout other than letters and digits.
constexpr Symbol kSymbols[] = {
    { ' ', KEY_SPACE, false },     { '\t', KEY_TAB, false },       { '\n', KEY_ENTER, false },
    { '\r', KEY_ENTER, false },    { '!', KEY_1, true },           { '@', KEY_2, true },
    { '#', KEY_3, true },          { '$', KEY_4, true },           { '%', KEY_5, true },
    { '^', KEY_6, true },          { '&', KEY_7, true },           { '*', KEY_8, true },
    { '(', KEY_9, true },          { ')', KEY_0, true },           { '-', KEY_MINUS, false },
    { '_', KEY_MINUS, true },      { '=', KEY_EQUAL, false },      { '+', KEY_EQUAL, true },
    { '[', KEY_LEFTBRACE, false }, { '{', KEY_LEFTBRACE, true },   { ']', KEY_RIGHTBRACE, false },
    { '}', KEY_RIGHTBRACE, true }, { '\\', KEY_BACKSLASH, false }, { '|', KEY_BACKSLASH, true },
    { ';', KEY_SEMICOLON, false }, { ':', KEY_SEMICOLON, true },   { '\'', KEY_APOSTROPHE, false },
    { '"', KEY_APOSTROPHE, true }, { '`', KEY_GRAVE, false },      { '~', KEY_GRAVE, true },
    { ',', KEY_COMMA, false },     { '<', KEY_COMMA, true },       { '.', KEY_DOT, false },
    { '>', KEY_DOT, true },        { '/', KEY_SLASH, false },      { '?', KEY_SLASH, true },
};

constexpr uint16_t kLetters[26] = { KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                    KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                    KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z };
constexpr uint16_t kDigits[10] = { KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9 };

// The position on a range of |size| pixels as an axis value of 0 to kAbsMax.
int32_t axisValue(int position, int size)
{
    const int clamped = std::clamp(position, 0, size - 1);
    return static_cast<int32_t>(static_cast<int64_t>(clamped) * kAbsMax / (size - 1));
}

} // namespace

// static
InputInjectorUinput::Device InputInjectorUinput::Device::system()
{
    return Device { "/dev/uinput", [](int fd, unsigned long request, uintptr_t argument) {
                       return ioctl(fd, request, argument);
                   } };
}

InputInjectorUinput::InputInjectorUinput(const Device& device, QObject* parent)
    : InputInjector(Type::UINPUT, parent), device_(device)
{
}

InputInjectorUinput::~InputInjectorUinput()
{
    if (fd_ < 0)
        return;
    releaseAllInput();
    device_.control(fd_, UI_DEV_DESTROY, 0);
    close(fd_);
}

// static
InputInjectorUinput* InputInjectorUinput::create(QObject* parent)
{
    return create(parent, Device::system());
}

// static
InputInjectorUinput* InputInjectorUinput::create(QObject* parent, const Device& device)
{
    std::unique_ptr<InputInjectorUinput> injector(new InputInjectorUinput(device, parent));
    if (!injector->init())
        return nullptr;
    return injector.release();
}

bool InputInjectorUinput::init()
{
    fd_ = open(device_.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
    {
        PLOG(ERROR) << "Unable to open /dev/uinput";
        return false;
    }

    // The capabilities; a kernel that refuses one still makes the device.
    device_.control(fd_, UI_SET_EVBIT, EV_KEY);
    for (int key = 0; key <= kMaxDeclaredKey; ++key)
        device_.control(fd_, UI_SET_KEYBIT, static_cast<uintptr_t>(key));
    for (uint16_t button : { BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA })
        device_.control(fd_, UI_SET_KEYBIT, button);
    device_.control(fd_, UI_SET_EVBIT, EV_ABS);
    device_.control(fd_, UI_SET_ABSBIT, ABS_X);
    device_.control(fd_, UI_SET_ABSBIT, ABS_Y);
    device_.control(fd_, UI_SET_EVBIT, EV_REL);
    device_.control(fd_, UI_SET_RELBIT, REL_WHEEL);
    device_.control(fd_, UI_SET_RELBIT, REL_HWHEEL);
    device_.control(fd_, UI_SET_EVBIT, EV_SYN);

    for (uint16_t axis : { ABS_X, ABS_Y })
    {
        uinput_abs_setup abs_setup;
        std::memset(&abs_setup, 0, sizeof(abs_setup));
        abs_setup.code = axis;
        abs_setup.absinfo.minimum = 0;
        abs_setup.absinfo.maximum = kAbsMax;
        if (device_.control(fd_, UI_ABS_SETUP, reinterpret_cast<uintptr_t>(&abs_setup)) < 0)
            PLOG(ERROR) << "UI_ABS_SETUP failed";
    }

    uinput_setup setup;
    std::memset(&setup, 0, sizeof(setup));
    setup.id.bustype = BUS_VIRTUAL;
    setup.id.vendor = 0x1234;
    setup.id.product = 0x5678;
    setup.id.version = 0;
    std::strncpy(setup.name, kDeviceName, sizeof(setup.name) - 1);
    setup.ff_effects_max = 0;
    if (device_.control(fd_, UI_DEV_SETUP, reinterpret_cast<uintptr_t>(&setup)) < 0)
    {
        PLOG(ERROR) << "UI_DEV_SETUP failed";
        return false;
    }

    if (device_.control(fd_, UI_DEV_CREATE, 0) < 0)
    {
        PLOG(ERROR) << "UI_DEV_CREATE failed";
        return false;
    }

    LOG(INFO) << "uinput virtual input device created";
    return true;
}

void InputInjectorUinput::setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left)
{
    screen_width_ = desktop_size.width();
    screen_height_ = desktop_size.height();
    screen_offset_x_ = screen_top_left.x();
    screen_offset_y_ = screen_top_left.y();
}

void InputInjectorUinput::setBlockInput(bool /* block */) {}

void InputInjectorUinput::injectKeyEvent(const proto::input::KeyEvent& event)
{
    const int native = KeycodeConverter::usbKeycodeToNativeKeycode(event.usb_keycode());
    if (native == KeycodeConverter::invalidNativeKeycode())
    {
        LOG(ERROR) << "Invalid key code:" << event.usb_keycode();
        return;
    }

    // Native codes are X key codes: the kernel's plus 8.
    const uint16_t code = static_cast<uint16_t>(native - 8);
    const bool pressed = (event.flags() & KeyEvent::PRESSED) != 0;
    if (pressed)
        pressed_keys_.insert(code);
    else
        pressed_keys_.remove(code);
    emitEvent(EV_KEY, code, pressed ? 1 : 0);
    emitReport();
}

void InputInjectorUinput::injectTextEvent(const proto::input::TextEvent& event)
{
    if (fd_ < 0)
        return;

    for (uint code_point : QString::fromUtf8(event.text()).toUcs4())
    {
        uint16_t key = 0;
        bool shift = false;
        if (!charToKey(code_point, &key, &shift))
        {
            LOG(WARNING) << "Unmapped character for text injection:" << code_point;
            continue;
        }
        if (shift)
            emitEvent(EV_KEY, KEY_LEFTSHIFT, 1);
        emitEvent(EV_KEY, key, 1);
        emitEvent(EV_KEY, key, 0);
        if (shift)
            emitEvent(EV_KEY, KEY_LEFTSHIFT, 0);
        emitReport();
    }
}

void InputInjectorUinput::injectMouseEvent(const proto::input::MouseEvent& event)
{
    if (screen_width_ > 1 && screen_height_ > 1)
    {
        // The console counts in the pixels of its screen, which sits at the offset on the desktop
        // that the device's range spans.
        emitEvent(EV_ABS, ABS_X, axisValue(screen_offset_x_ + event.x(), screen_width_));
        emitEvent(EV_ABS, ABS_Y, axisValue(screen_offset_y_ + event.y(), screen_height_));
    }

    const uint32_t mask = event.mask();
    for (size_t i = 0; i < std::size(kButtons); ++i)
    {
        const bool down = (mask & kButtons[i].mask) != 0;
        if (down == buttons_[i])
            continue;
        emitEvent(EV_KEY, kButtons[i].code, down ? 1 : 0);
        buttons_[i] = down;
    }

    if (mask & MouseEvent::WHEEL_UP)
        emitEvent(EV_REL, REL_WHEEL, 1);
    else if (mask & MouseEvent::WHEEL_DOWN)
        emitEvent(EV_REL, REL_WHEEL, -1);
    if (mask & MouseEvent::WHEEL_RIGHT)
        emitEvent(EV_REL, REL_HWHEEL, 1);
    else if (mask & MouseEvent::WHEEL_LEFT)
        emitEvent(EV_REL, REL_HWHEEL, -1);

    emitReport();
}

void InputInjectorUinput::injectTouchEvent(const proto::input::TouchEvent& /* event */)
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

void InputInjectorUinput::releaseAllInput()
{
    for (uint16_t code : std::as_const(pressed_keys_))
        emitEvent(EV_KEY, code, 0);
    pressed_keys_.clear();

    for (size_t i = 0; i < std::size(kButtons); ++i)
    {
        if (!buttons_[i])
            continue;
        emitEvent(EV_KEY, kButtons[i].code, 0);
        buttons_[i] = false;
    }
    emitReport();
}

// static
bool InputInjectorUinput::charToKey(uint32_t code_point, uint16_t* key, bool* shift)
{
    if (code_point >= 'a' && code_point <= 'z')
    {
        *key = kLetters[code_point - 'a'];
        *shift = false;
        return true;
    }
    if (code_point >= 'A' && code_point <= 'Z')
    {
        *key = kLetters[code_point - 'A'];
        *shift = true;
        return true;
    }
    if (code_point >= '0' && code_point <= '9')
    {
        *key = kDigits[code_point - '0'];
        *shift = false;
        return true;
    }
    for (const Symbol& symbol : kSymbols)
    {
        if (symbol.character == code_point)
        {
            *key = symbol.key;
            *shift = symbol.shift;
            return true;
        }
    }
    return false;
}

void InputInjectorUinput::emitEvent(uint16_t type, uint16_t code, int32_t value)
{
    if (fd_ < 0)
        return;

    input_event event;
    std::memset(&event, 0, sizeof(event)); // the kernel stamps the time
    event.type = type;
    event.code = code;
    event.value = value;
    if (write(fd_, &event, sizeof(event)) != static_cast<ssize_t>(sizeof(event)))
        PLOG(ERROR) << "uinput write failed";
}

void InputInjectorUinput::emitReport()
{
    emitEvent(EV_SYN, SYN_REPORT, 0);
}

} // namespace host
