#ifndef HOST_WORKERS_INPUT_WORKER_H
#define HOST_WORKERS_INPUT_WORKER_H

#include "base/threading/worker.h"
#include "proto/desktop_input.h"

namespace host {

// Injects the consoles' input into the desktop agent's session.
class InputWorker final : public base::Worker
{
    Q_OBJECT

public:
    InputWorker();
    ~InputWorker() final;

public slots:
    void onInjectKeyEvent(const proto::input::KeyEvent& /* event */) {}
    void onInjectTextEvent(const proto::input::TextEvent& /* event */) {}
    void onInjectMouseEvent(const proto::input::MouseEvent& /* event */) {}
    void onInjectTouchEvent(const proto::input::TouchEvent& /* event */) {}
    void onSetPaused(bool /* paused */) {}
    void onSetMouseLocked(bool /* locked */) {}
    void onSetKeyboardLocked(bool /* locked */) {}
    void onSetBlockInput(bool /* block */) {}

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_INPUT_WORKER_H
