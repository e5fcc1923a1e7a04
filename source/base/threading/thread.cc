#include "base/threading/thread.h"

#include "base/crash_handler.h"
#include "base/logging.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/race_annotations.h"

namespace base {

Thread::Thread(EventDispatcher dispatcher, QObject* parent) : QThread(parent)
{
    if (dispatcher == ASIO)
        setEventDispatcher(new AsioEventDispatcher());
}

Thread::~Thread()
{
    stop();
}

bool Thread::stop()
{
    quit();
    const bool finished = wait();
    if (finished)
        TELVO_HAPPENS_AFTER(this); // Qt joins the thread in a way the race checker does not see.
    return finished;
}

void Thread::run()
{
    // The process's alternate signal stack serves only the main thread.
    void* crash_stack = allocateThreadCrashStack();
    if (!crash_stack)
        LOG(WARNING) << "allocateThreadCrashStack failed";

    emit sig_beforeRunning();
    exec();
    emit sig_afterRunning();

    releaseThreadCrashStack(crash_stack);
    TELVO_HAPPENS_BEFORE(this);
}

} // namespace base
