#include "host/desktop/input/input_injector_wayland.h"

#include <QString>

#include <algorithm>
#include <limits>

#include "base/logging/logging.h"
#include "host/desktop/input/keycode_converter.h"
#include "host/linux/wayland_compositor_source.h"
#include "proto/desktop_input.pb.h"

namespace host {

namespace {

using proto::input::KeyEvent;
using proto::input::MouseEvent;

constexpr int kBtnLeft = 272;
constexpr int kBtnRight = 273;
constexpr int kBtnMiddle = 274;
constexpr int kBtnSide = 275;
constexpr int kBtnExtra = 276;

struct ButtonBinding
{
    uint32_t mask;
    int code;
};
constexpr ButtonBinding kButtons[] = { { MouseEvent::LEFT_BUTTON, kBtnLeft },
                                       { MouseEvent::MIDDLE_BUTTON, kBtnMiddle },
                                       { MouseEvent::RIGHT_BUTTON, kBtnRight },
                                       { MouseEvent::BACK_BUTTON, kBtnSide },
                                       { MouseEvent::FORWARD_BUTTON, kBtnExtra } };

constexpr unsigned int kVerticalAxis = 0;
constexpr unsigned int kHorizontalAxis = 1;
constexpr int kEvdevOffset = 8;

double clampedPosition(int64_t value, int size)
{
    const int64_t upper = size > 0 ? size - 1 : std::numeric_limits<int>::max();
    return static_cast<double>(std::clamp<int64_t>(value, 0, upper));
}

} // namespace

InputInjectorWayland::InputInjectorWayland(WaylandCompositorSource* source, QObject* parent)
    : InputInjector(Type::WAYLAND, parent), source_(source)
{
}

InputInjectorWayland::~InputInjectorWayland()
{
    releaseAllInput();
}

// static
InputInjectorWayland* InputInjectorWayland::create(WaylandCompositorSource* source, QObject* parent)
{
    return new InputInjectorWayland(source, parent);
}

void InputInjectorWayland::setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left)
{
    screen_size_ = desktop_size;
    screen_offset_ = screen_top_left;
}

void InputInjectorWayland::setBlockInput(bool block)
{
    Q_UNUSED(block);
}

void InputInjectorWayland::injectKeyEvent(const KeyEvent& event)
{
    if (!source_)
        return;
    const int native = KeycodeConverter::usbKeycodeToNativeKeycode(event.usb_keycode());
    if (native == KeycodeConverter::invalidNativeKeycode())
    {
        LOG(ERROR) << "Invalid key code:" << event.usb_keycode();
        return;
    }
    const int code = native - kEvdevOffset;
    const bool pressed = (event.flags() & KeyEvent::PRESSED) != 0;
    if (pressed)
        pressed_keys_.insert(code);
    else
        pressed_keys_.remove(code);
    source_->notifyKeyboardKeycode(code, pressed);
}

void InputInjectorWayland::injectTextEvent(const proto::input::TextEvent& event)
{
    if (!source_)
        return;
    const QList<uint> code_points = QString::fromUtf8(event.text()).toUcs4();
    for (uint code_point : code_points)
        injectUnicode(code_point);
}

void InputInjectorWayland::injectUnicode(uint32_t code_point)
{
    // Control characters, tab and line breaks included, have no keysym of their own here.
    if (code_point < 32)
        return;
    const int keysym = static_cast<int>(code_point < 256 ? code_point : (code_point | 0x01000000));
    source_->notifyKeyboardKeysym(keysym, true);
    source_->notifyKeyboardKeysym(keysym, false);
}

void InputInjectorWayland::injectMouseEvent(const MouseEvent& event)
{
    if (!source_)
        return;

    double x = clampedPosition(int64_t { screen_offset_.x() } + event.x(), screen_size_.width());
    double y = clampedPosition(int64_t { screen_offset_.y() } + event.y(), screen_size_.height());
    const QSize stream_size = source_->stream().size;
    if (stream_size.width() >= 0 && stream_size.height() >= 0 && screen_size_.width() > 0 &&
        screen_size_.height() > 0)
    {
        x = x * stream_size.width() / screen_size_.width();
        y = y * stream_size.height() / screen_size_.height();
    }
    source_->notifyPointerMotionAbsolute(x, y);

    const uint32_t mask = event.mask();
    for (size_t i = 0; i < std::size(kButtons); ++i)
    {
        const bool pressed = (mask & kButtons[i].mask) != 0;
        if (pressed == buttons_[i])
            continue;
        source_->notifyPointerButton(kButtons[i].code, pressed);
        buttons_[i] = pressed;
    }

    if (mask & MouseEvent::WHEEL_UP)
        source_->notifyPointerAxisDiscrete(kVerticalAxis, -1);
    else if (mask & MouseEvent::WHEEL_DOWN)
        source_->notifyPointerAxisDiscrete(kVerticalAxis, 1);

    if (mask & MouseEvent::WHEEL_RIGHT)
        source_->notifyPointerAxisDiscrete(kHorizontalAxis, 1);
    else if (mask & MouseEvent::WHEEL_LEFT)
        source_->notifyPointerAxisDiscrete(kHorizontalAxis, -1);
}

void InputInjectorWayland::injectTouchEvent(const proto::input::TouchEvent& event)
{
    Q_UNUSED(event);
    LOG(ERROR) << "NOT IMPLEMENTED";
}

void InputInjectorWayland::releaseAllInput()
{
    if (!source_)
        return;
    for (int code : std::as_const(pressed_keys_))
        source_->notifyKeyboardKeycode(code, false);
    pressed_keys_.clear();
    for (size_t i = 0; i < std::size(kButtons); ++i)
    {
        if (!buttons_[i])
            continue;
        source_->notifyPointerButton(kButtons[i].code, false);
        buttons_[i] = false;
    }
}

} // namespace host
