#ifndef HOST_DESKTOP_INPUT_INPUT_INJECTOR_X11_H
#define HOST_DESKTOP_INPUT_INPUT_INJECTOR_X11_H

#include <QSet>

#include <cstdint>
#include <optional>
#include <vector>

#include "host/desktop/input/input_injector.h"

typedef struct _XDisplay Display;

namespace host {

// Replays the console's keys, text and pointer on the X display named by DISPLAY through XTEST,
// on a connection of its own. While it lives the server's key auto-repeat is off; text is typed
// by lending keysyms to key codes the keyboard map leaves empty. Both are put back when it ends.
class InputInjectorX11 final : public InputInjector
{
    Q_OBJECT

public:
    ~InputInjectorX11() final;

    // Null when the display cannot be opened or lacks XTEST.
    static InputInjectorX11* create(QObject* parent);

    void setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left) final;
    void setBlockInput(bool block) final;
    void injectKeyEvent(const proto::input::KeyEvent& event) final;
    void injectTextEvent(const proto::input::TextEvent& event) final;
    void injectMouseEvent(const proto::input::MouseEvent& event) final;
    void injectTouchEvent(const proto::input::TouchEvent& event) final;
    void releaseAllInput() final;

private:
    explicit InputInjectorX11(QObject* parent);

    bool init();
    void initMouseButtonMap();
    void initTextInjection();
    bool isLockKey(int keycode);
    void setLockStates(bool caps, bool num);
    bool isAutoRepeatEnabled();
    void setAutoRepeatEnabled(bool enable);
    void injectUnicode(uint32_t code_point);
    void restoreBorrowedKeycodes();

    Display* display_ = nullptr;
    unsigned long root_window_;

    int screen_width_ = -1;
    int screen_height_ = -1;
    int screen_offset_x_ = 0;
    int screen_offset_y_ = 0;

    int latest_mouse_x_ = 0;
    int latest_mouse_y_ = 0;
    bool left_button_down_ = false;
    bool right_button_down_ = false;
    bool middle_button_down_ = false;
    bool back_button_down_ = false;
    bool forward_button_down_ = false;

    // Physical button per logical button 1..9, -1 when none produces it.
    int pointer_button_map_[9];

    QSet<int> pressed_keys_;

    std::vector<int> spare_keycodes_;
    size_t next_spare_index_ = 0;
    int keysyms_per_keycode_ = 0;
    // Spare key codes that text has lent a keysym to; emptied again at the end.
    QSet<int> borrowed_keycodes_;

    // The X key codes the server accepts; anything else would be truncated into another key.
    int min_keycode_ = 0;
    int max_keycode_ = 0;
    // The user's setting, given back at the end; none until the injector switched it off.
    std::optional<bool> user_auto_repeat_;
};

} // namespace host

#endif // HOST_DESKTOP_INPUT_INPUT_INJECTOR_X11_H
