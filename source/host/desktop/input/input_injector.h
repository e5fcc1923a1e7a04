#ifndef HOST_DESKTOP_INPUT_INPUT_INJECTOR_H
#define HOST_DESKTOP_INPUT_INPUT_INJECTOR_H

#include <QObject>
#include <QPoint>
#include <QSize>

namespace proto::input {
class KeyEvent;
class MouseEvent;
class TextEvent;
class TouchEvent;
} // namespace proto::input

namespace host {

// What every input back-end offers the desktop agent's input worker, which drives one from its
// own thread.
class InputInjector : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        UNKNOWN = 0,
        WINDOWS = 1,
        MAC = 2,
        X11 = 3,
        UINPUT = 4,
        WAYLAND = 5,
        ANDROID_OS = 6
    };
    Q_ENUM(Type)

    InputInjector(Type type, QObject* parent);
    ~InputInjector() override;

    Type type() const { return type_; }

public slots:
    // |desktop_size| is the whole captured desktop, |screen_top_left| the corner of the screen
    // whose pixels the console's pointer positions count in.
    virtual void setScreenInfo(const QSize& desktop_size, const QPoint& screen_top_left) = 0;
    virtual void setBlockInput(bool block) = 0;
    virtual void injectKeyEvent(const proto::input::KeyEvent& event) = 0;
    virtual void injectTextEvent(const proto::input::TextEvent& event) = 0;
    virtual void injectMouseEvent(const proto::input::MouseEvent& event) = 0;
    virtual void injectTouchEvent(const proto::input::TouchEvent& event) = 0;
    // Lets go of every key and button the console holds down.
    virtual void releaseAllInput() = 0;

private:
    const Type type_;
};

} // namespace host

#endif // HOST_DESKTOP_INPUT_INPUT_INJECTOR_H
