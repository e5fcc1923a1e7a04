#ifndef HOST_DESKTOP_INPUT_INPUT_INJECTOR_UINPUT_H
#define HOST_DESKTOP_INPUT_INPUT_INJECTOR_UINPUT_H

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <functional>

#include "host/desktop/input/input_injector.h"

namespace host {

// Replays the console's input as kernel input events of a virtual keyboard with an absolute
// pointer and wheels, made through uinput: the display server sees one more ordinary device. For
// sessions reached neither through X11 nor through a compositor that takes input.
class InputInjectorUinput final : public InputInjector
{
    Q_OBJECT

public:
    // The device node and its requests (UI_SET_*, UI_ABS_SETUP, UI_DEV_*): ioctl on
    // "/dev/uinput", or a test's recorder.
    struct Device
    {
        QByteArray path;
        std::function<int(int fd, unsigned long request, uintptr_t argument)> control;

        static Device system();
    };

    ~InputInjectorUinput() final;

    // Null when the device cannot be opened or made.
    static InputInjectorUinput* create(QObject* parent);
    static InputInjectorUinput* create(QObject* parent, const Device& device);

    void setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left) final;
    void setBlockInput(bool block) final;
    void injectKeyEvent(const proto::input::KeyEvent& event) final;
    void injectTextEvent(const proto::input::TextEvent& event) final;
    void injectMouseEvent(const proto::input::MouseEvent& event) final;
    void injectTouchEvent(const proto::input::TouchEvent& event) final;
    void releaseAllInput() final;

    // The kernel key code of a character on the US layout, and whether it needs shift; false for a
    // character that has no key there.
    static bool charToKey(uint32_t code_point, uint16_t* key, bool* shift);

private:
    InputInjectorUinput(const Device& device, QObject* parent);

    bool init();
    void emitEvent(uint16_t type, uint16_t code, int32_t value);
    void emitReport();

    const Device device_;
    int fd_ = -1;

    int screen_width_ = -1;
    int screen_height_ = -1;
    int screen_offset_x_ = 0;
    int screen_offset_y_ = 0;

    QSet<uint16_t> pressed_keys_;
    // Left, middle, right, back, forward.
    bool buttons_[5] = {};
};

} // namespace host

#endif // HOST_DESKTOP_INPUT_INPUT_INJECTOR_UINPUT_H
