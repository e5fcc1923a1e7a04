#ifndef BASE_THREADING_THREAD_H
#define BASE_THREADING_THREAD_H

#include <QThread>

#include <sys/types.h>

#include <atomic>

namespace base {

class AsioEventDispatcher;

// A QThread that can carry the asio-based event dispatcher and announces the start and the end of
// its event loop. Both signals are emitted on the new thread; connect to them directly to run code
// there before the loop starts and after it has returned.
//
// Each thread has an alternate signal stack of its own while it runs, so that a stack overflow on it
// still produces the crash report.
class Thread : public QThread
{
    Q_OBJECT

public:
    enum EventDispatcher
    {
        ASIO = 0, // AsioEventDispatcher: asio sockets and timers can be used on the thread.
        QT = 1    // Qt's own dispatcher.
    };

    // The dispatcher is created here and installed by Qt when the thread starts. The asio-based one
    // lives until this object is destroyed, after the thread has been joined.
    Thread(EventDispatcher dispatcher, QObject* parent = nullptr);
    // Stops the thread and waits for it.
    ~Thread() override;

    // Quits the event loop and waits without a time limit until the thread has exited, its
    // thread-local objects destroyed.
    bool stop();

signals:
    void sig_beforeRunning();
    void sig_afterRunning();

protected:
    void run() override;

private:
    void waitUntilExited();

    // The kernel's id of the thread last started, until stop() has seen it exit.
    std::atomic<pid_t> thread_id_ { 0 };
    // The asio-based dispatcher, which this object destroys (see run()).
    AsioEventDispatcher* asio_dispatcher_ = nullptr;
};

} // namespace base

#endif // BASE_THREADING_THREAD_H
