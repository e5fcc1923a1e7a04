#include "base/threading/thread.h"

#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>

#include <openssl/crypto.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/logging/logging.h"
#include "base/process/crash_handler.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/race_annotations.h"

#include <QCoreApplication>

namespace base {

namespace {

// Qt keeps a thread's dispatcher in the data of the thread, where the dispatcher itself lives.
void takeFromQt(AsioEventDispatcher* dispatcher)
{
    QObjectPrivate::get(dispatcher)
        ->threadData.loadAcquire()
        ->eventDispatcher.testAndSetOrdered(dispatcher, nullptr);
}

} // namespace

Thread::Thread(EventDispatcher dispatcher, QObject* parent) : QThread(parent)
{
    if (dispatcher == ASIO)
    {
        asio_dispatcher_ = new AsioEventDispatcher();
        setEventDispatcher(asio_dispatcher_);
    }
}

Thread::~Thread()
{
    stop();
    if (asio_dispatcher_)
    {
        // Taken back from Qt at the end of run(), or never handed over to a running thread.
        takeFromQt(asio_dispatcher_);
        delete asio_dispatcher_;
    }
    else if (!isRunning())
    {
        // Qt destroys its own dispatcher when the thread ends; a thread that never ran still owns it.
        delete eventDispatcher();
    }
}

bool Thread::stop()
{
    quit();
    const bool finished = wait();
    if (finished)
    {
        waitUntilExited();
        TELVO_HAPPENS_AFTER(this); // Qt joins the thread in a way the race checker does not see.
    }
    return finished;
}

void Thread::waitUntilExited()
{
    // Qt runs its threads detached and reports one finished before the C library destroys the
    // thread's thread-local objects (those of any library used on it), so they could still be alive
    // when the caller goes on, even past the end of the process. Only the kernel knows when the
    // thread is gone: its entry in the process's task list goes with it. Without /proc there is
    // nothing to wait on.
    const pid_t thread_id = thread_id_.exchange(0);
    if (thread_id == 0)
        return;
    const std::string task = "/proc/self/task/" + std::to_string(thread_id);
    while (access(task.c_str(), F_OK) == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void Thread::run()
{
    thread_id_ = gettid();

    // The process's alternate signal stack serves only the main thread.
    void* crash_stack = allocateThreadCrashStack();
    if (!crash_stack)
        LOG(WARNING) << "allocateThreadCrashStack failed";

    emit sig_beforeRunning();
    exec();
    emit sig_afterRunning();

    // OpenSSL frees its state of a thread (error queue, random generator) when the thread exits,
    // which is after Qt reports it finished; freed here, nothing of it outlives a joined thread.
    OPENSSL_thread_stop();

    releaseThreadCrashStack(crash_stack);

    if (asio_dispatcher_)
    {
        // Qt would destroy the dispatcher right after this, as the thread ends: it lets go of the
        // pointer first, but a post from another thread calls wakeUp() outside Qt's queue lock and
        // may already hold the pointer then. Taken from Qt here, the dispatcher stays until this
        // object goes, when the thread has been joined and no post can be on its way into it; posts
        // from now on find no dispatcher to wake. Objects deleted later go first, while they still
        // find their dispatcher.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        takeFromQt(asio_dispatcher_);
    }
    TELVO_HAPPENS_BEFORE(this);
}

} // namespace base
