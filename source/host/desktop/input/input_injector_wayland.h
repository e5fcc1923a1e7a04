#ifndef HOST_DESKTOP_INPUT_INPUT_INJECTOR_WAYLAND_H
#define HOST_DESKTOP_INPUT_INPUT_INJECTOR_WAYLAND_H

#include <QSet>

#include <array>
#include <cstdint>

#include "host/desktop/input/input_injector.h"

namespace host {

class WaylandCompositorSource;

// Input of Wayland sessions captured through a compositor session: keys, pointer and text go to
// that same session's remote input, so the compositor applies them itself. Lives on the screen
// worker's thread beside the source, which must outlive it.
class InputInjectorWayland final : public InputInjector
{
    Q_OBJECT

public:
    ~InputInjectorWayland() final;

    // Never fails; with a null source every call does nothing.
    static InputInjectorWayland* create(WaylandCompositorSource* source, QObject* parent);

    void setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left) final;
    void setBlockInput(bool block) final;
    void injectKeyEvent(const proto::input::KeyEvent& event) final;
    void injectTextEvent(const proto::input::TextEvent& event) final;
    void injectMouseEvent(const proto::input::MouseEvent& event) final;
    void injectTouchEvent(const proto::input::TouchEvent& event) final;
    void releaseAllInput() final;

private:
    InputInjectorWayland(WaylandCompositorSource* source, QObject* parent);

    void injectUnicode(uint32_t code_point);

    WaylandCompositorSource* const source_;
    QSize screen_size_ { -1, -1 };
    QPoint screen_offset_ { 0, 0 };
    QSet<int> pressed_keys_;
    // Left, middle, right, back, forward.
    std::array<bool, 5> buttons_ {};
};

} // namespace host

#endif // HOST_DESKTOP_INPUT_INPUT_INJECTOR_WAYLAND_H
