#ifndef HOST_DESKTOP_AGENT_WORKERS_INPUT_WORKER_H
#define HOST_DESKTOP_AGENT_WORKERS_INPUT_WORKER_H

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>

#include "base/threading/worker.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop/input/input_injector.h"
#include "proto/desktop_input.h"

namespace host {

class ScreenWorker;

// Injects the consoles' input into the desktop agent's session, through the injector that matches
// the screen worker's capture path; on the compositor path the screen worker owns that injector
// and the input goes to its thread. Input is dropped while the host user paused the session or
// locked the mouse or the keyboard.
class InputWorker final : public base::Worker
{
    Q_OBJECT

public:
    // Makes the injector of a kind, or null when it cannot be made.
    using InjectorFactory = std::function<InputInjector*(InputInjector::Type type, QObject* parent)>;

    InputWorker();
    // For tests: injectors from |factory| in place of the platform's.
    explicit InputWorker(InjectorFactory factory);
    ~InputWorker() final;

    // A console's pointer position mapped from its picture, scaled to |scale| per cent of the
    // captured screen, back to the screen; clamped to the 32-bit range. None while the scale is
    // not positive (no picture has been scaled yet).
    static std::optional<int32_t> toScreenCoordinate(int32_t picture_coordinate, double scale);

public slots:
    void onInjectKeyEvent(const proto::input::KeyEvent& event);
    void onInjectTextEvent(const proto::input::TextEvent& event);
    void onInjectMouseEvent(const proto::input::MouseEvent& event);
    void onInjectTouchEvent(const proto::input::TouchEvent& event);
    void onSetPaused(bool paused);
    void onSetMouseLocked(bool locked);
    void onSetKeyboardLocked(bool locked);
    void onSetBlockInput(bool enable);

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;

private slots:
    void onScaleFactorChanged(double scale_x, double scale_y);
    void onScreenInfoChanged(host::ScreenCapturer::Type type, const QSize& screen_size, const QPoint& offset);

private:
    void updateInjectorForCaptureType(ScreenCapturer::Type type);
    // Keeps the injector when it is of |wanted|; otherwise drops it and, when |create| is set,
    // makes one of that kind.
    void useInjectorOfType(InputInjector::Type wanted, bool create);
    void dropInjector();
    void releaseAllInput();
    // Through the worker's own injector, or else the screen worker's.
    template <typename Event>
    void inject(const Event& event, void (InputInjector::*own)(const Event&),
                void (ScreenWorker::*forwarded)(const Event&));
    // After input that can make an application draw: the screen worker captures soon.
    void askForPicture();
    // Runs |call| on the screen worker's thread.
    void passToScreenWorker(std::function<void(ScreenWorker*)> call);

    const InjectorFactory factory_;

    QPointer<InputInjector> injector_;
    QPointer<ScreenWorker> screen_worker_;
    bool paused_ = false;
    bool mouse_locked_ = false;
    bool keyboard_locked_ = false;
    uint32_t last_mouse_mask_ = 0;
    double scale_x_ = 0;
    double scale_y_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_INPUT_WORKER_H
